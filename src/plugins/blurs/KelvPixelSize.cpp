/*
 * Uploads the size of one picture pixel; a 200 by 100 picture gives 0.005 and 0.01.
 */
#include "KelvPixelSize.h"

#include "KelvLayer.h"
#include "KelvPictureHost.h"

#include <QOpenGLShaderProgram>

void kelvUploadPixelSize(QOpenGLShaderProgram &program, KelvLayer *layer)
{
    KelvPictureHost *host = layer ? layer->getPictureHost() : nullptr;
    // This also rules out a division by zero.
    if (!host || host->getWidth() <= 0 || host->getHeight() <= 0)
        return;
    program.setUniformValue("x_distance", float(1.0 / host->getWidth()));
    program.setUniformValue("y_distance", float(1.0 / host->getHeight()));
}
