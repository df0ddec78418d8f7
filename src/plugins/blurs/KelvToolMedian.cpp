/*
 * Declares the median's radius and part bits, both sent as uniforms, and restores their defaults
 * on request. With no control bound, initParams has to reset the panel and the parameters
 * separately.
 */
#include "KelvToolMedian.h"

#include "KelvPixelSize.h"

#include <QOpenGLShaderProgram>

KelvToolMedian::KelvToolMedian(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/median.glsl_");
    // The panel drives the tool itself (every change renders), so no control is bound.
    m_params.add("radius", &m_radius, 2).uniform("radius");
    // 3 sets both bits; clearing luma leaves 2, clearing chroma leaves 1.
    m_params.add("space", &m_space, 3).uniform("space");
}

void KelvToolMedian::setToolInfo()
{
    m_GUID = QStringLiteral("F97DC592-67AF-4fba-842C-90656198963e");
    m_name = QStringLiteral("Median");
    m_info = tr("Median filter");
    m_version = QStringLiteral("1.0");
}

void KelvToolMedian::initParams()
{
    if (KelvToolMedianWidget *shown = panel())
        shown->showDefaults();
    // Needed after the panel's reset too: controls already at their defaults signal nothing, and
    // there may be no panel.
    m_params.reset();
    apply();
}

void KelvToolMedian::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    kelvUploadPixelSize(*m_program, m_layer);
}
