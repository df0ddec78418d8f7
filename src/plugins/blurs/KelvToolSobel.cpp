/*
 * Sets up the one-shot edge tool's identity and shader, and gives the program the size of one
 * pixel so it can reach neighbouring texels.
 */
#include "KelvToolSobel.h"

#include "KelvPictureHost.h"

#include <QOpenGLShaderProgram>

KelvToolSobel::KelvToolSobel(QObject *parent)
    : KelvOneShotTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/sobel.glsl_");
}

void KelvToolSobel::setToolInfo()
{
    m_GUID = QStringLiteral("8C90753A-1851-4829-991C-08DE29F38C43");
    m_name = QStringLiteral("Detect edge");
    m_info = tr("Detect edge");
    m_version = QStringLiteral("1.0");
}

void KelvToolSobel::passParamsToShader()
{
    if (KelvPictureHost *host = m_layer ? m_layer->getPictureHost() : nullptr) {
        // 1.0 keeps the division fractional: a picture 800 wide gives 0.00125.
        m_program->setUniformValue("x", float(1.0 / host->getWidth()));
        m_program->setUniformValue("y", float(1.0 / host->getHeight()));
    }
}
