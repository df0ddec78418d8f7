/*
 * Binds the stained glass settings to shader uniforms and panel controls by name, then completes
 * the upload by hand. Three numbers travel through the parameter list alone; the border colour and
 * the picture size are added in passParamsToShader.
 */
#include "KelvToolStainedGlass.h"

#include "KelvColorUniform.h"
#include "KelvPictureHost.h"

#include <QOpenGLShaderProgram>

KelvToolStainedGlass::KelvToolStainedGlass(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/stainedglass.glsl_");
    m_presetsEnabled = false;
    // The strings must match the uniform in the program and the control in the panel.
    m_params.add("radius", &m_radius, 5.0f).uniform("radius").control("radius");
    m_params.add("alpha", &m_alpha, 100.0f).uniform("alpha").control("alpha");
    m_params.add("borderThickness", &m_borderThickness, 15.0f).uniform("borderThickness").control("borderThickness");
    // Sent by hand: each channel over 256, and an opaque alpha whatever the colour's own.
    m_params.add("borderColor", &m_borderColor, QColor(255, 255, 255));
}

void KelvToolStainedGlass::setToolInfo()
{
    m_GUID = QStringLiteral("753A8C90-1851-4829-991C-38C4508DE290");
    m_name = QStringLiteral("Stained Glass");
    m_info = tr("Stained Glass style");
    m_version = QStringLiteral("1.0");
}

void KelvToolStainedGlass::passParamsToShader()
{
    // Sends radius, alpha and borderThickness; borderColor has no uniform bound, so it follows
    // separately.
    KelvFilterTool::passParamsToShader();
    kelvUploadColor256(*m_program, "borderColor", m_borderColor);
    if (KelvPictureHost *host = m_layer ? m_layer->getPictureHost() : nullptr) {
        m_program->setUniformValue("width", float(host->getWidth()));
        m_program->setUniformValue("height", float(host->getHeight()));
    }
}
