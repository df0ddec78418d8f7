/*
 * Declares the diffuse filter's one parameter, the mode, and feeds its shader program. The mode
 * reaches the program through its parameter binding; passParamsToShader adds the picture's size,
 * which no parameter holds.
 */
#include "KelvToolDiffuse.h"

#include "KelvPictureHost.h"

#include <QOpenGLShaderProgram>

KelvToolDiffuse::KelvToolDiffuse(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/diffuse.glsl_");
    m_presetsEnabled = false;
    // The panel's radio buttons show the mode by hand.
    m_params.add("mode", &m_mode, int(Normal)).uniform("mode");
}

void KelvToolDiffuse::setToolInfo()
{
    m_GUID = QStringLiteral("8C90753A-1851-4829-991C-08DE29F38C46");
    m_name = QStringLiteral("Diffuse");
    m_info = tr("Diffuse style");
    m_version = QStringLiteral("1.0");
}

void KelvToolDiffuse::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    // Without a layer or a picture host, neither size uniform is set here.
    if (KelvPictureHost *host = m_layer ? m_layer->getPictureHost() : nullptr) {
        m_program->setUniformValue("width", int(host->getWidth()));
        m_program->setUniformValue("height", int(host->getHeight()));
    }
}
