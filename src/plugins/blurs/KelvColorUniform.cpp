/*
 * Uploads a colour to a bound shader program as four floats; red 128 becomes 0.5.
 */
#include "KelvColorUniform.h"

#include <QColor>
#include <QOpenGLShaderProgram>

void kelvUploadColor256(QOpenGLShaderProgram &program, const char *name, const QColor &color)
{
    program.setUniformValue(name, float(color.red()) / 256.0f, float(color.green()) / 256.0f,
                            float(color.blue()) / 256.0f, 1.0f);
}
