/*
 * Declares the oil painting's two parameters; the sampling level has a uniform of its own, while
 * the radius reaches the shader only as a sampling step per axis, worked out from the picture's
 * size.
 */
#include "KelvToolPainting.h"

#include "KelvPictureHost.h"

#include <QOpenGLShaderProgram>

KelvToolPainting::KelvToolPainting(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/painting.glsl_");
    m_presetsEnabled = false;
    m_params.add("radius", &m_radius, 16.0f).control("radius");
    // The list shows "Level 1" at index 0.
    m_params.add("sampling", &m_sampling, 1)
        .uniform("sampleLevel")
        .control("sampling", [](double s) { return s - 1; }, [](double index) { return index + 1; });
}

void KelvToolPainting::setToolInfo()
{
    m_GUID = QStringLiteral("753A8C90-1851-4829-991C-38C4408DE29F");
    m_name = QStringLiteral("Oil Painting");
    m_info = tr("Oil Painting style");
    m_version = QStringLiteral("1.0");
}

void KelvToolPainting::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    if (KelvPictureHost *host = m_layer ? m_layer->getPictureHost() : nullptr) {
        // Radius 32 makes a step of 2 pixels, so a picture 800 wide gets stepX 2 / 800 = 0.0025.
        const double step = double(m_radius) / 16.0;
        m_program->setUniformValue("stepX", float(step / host->getWidth()));
        m_program->setUniformValue("stepY", float(step / host->getHeight()));
    }
}
