#ifndef KELVCOLORUNIFORM_H
#define KELVCOLORUNIFORM_H

class QColor;
class QOpenGLShaderProgram;

// Sends a colour as the frame and glass programs take it: each channel over 256 (so a
// full channel gives 255/256) and always opaque, whatever the colour's own alpha.
void kelvUploadColor256(QOpenGLShaderProgram &program, const char *name, const QColor &color);

#endif // KELVCOLORUNIFORM_H
