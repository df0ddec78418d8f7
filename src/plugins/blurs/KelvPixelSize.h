#ifndef KELVPIXELSIZE_H
#define KELVPIXELSIZE_H

class KelvLayer;
class QOpenGLShaderProgram;

// Sends "x_distance" and "y_distance", one pixel of the layer's whole picture in texture
// coordinates (the same in previews and full renders); nothing without a picture.
void kelvUploadPixelSize(QOpenGLShaderProgram &program, KelvLayer *layer);

#endif // KELVPIXELSIZE_H
