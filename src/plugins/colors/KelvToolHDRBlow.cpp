/*
 * Supplies the HDR/BLOW shader and its texts, and adds the picture's size to the strength uniform
 * that the shared HDR base declares.
 */
#include "KelvToolHDRBlow.h"

#include "KelvLayer.h"
#include "KelvPictureHost.h"

#include <QOpenGLShaderProgram>

KelvToolHDRBlow::KelvToolHDRBlow(QObject *parent)
    : KelvToolHDRBase(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/hdrblow.glsl_");
}

void KelvToolHDRBlow::setToolInfo()
{
    m_GUID = QStringLiteral("78FA91D6-6FAA-43DD-8f4E-D518B6639008");
    m_name = QStringLiteral("HDR/BLOW");
    m_info = tr("HDR/BLOW Style");
    m_version = QStringLiteral("1.1");
}

void KelvToolHDRBlow::passParamsToShader()
{
    KelvToolHDRBase::passParamsToShader();
    // The size comes from the picture host, not from the texture being rendered; without a layer
    // or a host both uniforms are 0.
    KelvPictureHost *host = m_layer ? m_layer->getPictureHost() : nullptr;
    m_program->setUniformValue("width", host ? host->getWidth() : 0);
    m_program->setUniformValue("height", host ? host->getHeight() : 0);
}
