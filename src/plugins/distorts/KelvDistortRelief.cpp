#include "KelvDistortRelief.h"

#include "KelvDistortLight.h"
#include "KelvHeightMap.h"
#include "KelvLayer.h"
#include "KelvPictureHost.h"

#include <QOpenGLShaderProgram>

void KelvDistortRelief::upload(QOpenGLShaderProgram &program, KelvLayer *layer, float minimum, float maximum,
                               float angleXY, float angleZ)
{
    program.setUniformValue("maxheight", maximum / 255);
    program.setUniformValue("minheight", minimum / 255);
    program.setUniformValue(KelvHeightMap::kUniform, KelvHeightMap::kUnit);
    // The relief is laid over the layer's own pixels, so a reduced preview shows it as the
    // full render does.
    if (KelvPictureHost *picture = layer ? layer->getPictureHost() : nullptr) {
        program.setUniformValue("width", GLint(picture->getWidth()));
        program.setUniformValue("height", GLint(picture->getHeight()));
    }
    KelvDistortLight::upload(program, angleXY, angleZ);
}
