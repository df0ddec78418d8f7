#ifndef KELVDISTORTRELIEF_H
#define KELVDISTORTRELIEF_H

class KelvLayer;
class QOpenGLShaderProgram;

// What the programs of the filters that lay a lit relief over the layer (rain drops,
// water marks) receive beside their own uniforms: the relief on its unit with its
// lowest and highest heights, the layer's own size in pixels and the light's direction.
class KelvDistortRelief
{
public:
    static void upload(QOpenGLShaderProgram &program, KelvLayer *layer, float minimum, float maximum,
                       float angleXY, float angleZ);
};

#endif // KELVDISTORTRELIEF_H
