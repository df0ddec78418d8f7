#include "KelvToolSurfaceBlur.h"

#include "KelvPictureHost.h"

#include <QOpenGLShaderProgram>

#include <cmath>

namespace {

// The base's blur radius for a radius: its square root, none for a radius below 0 (or
// not a number).
float baseRadius(float radius)
{
    return radius > 0.0f ? std::sqrt(radius) : 0.0f;
}

// The program samples no more than this many neighbours on each side: the panel's
// largest radius gives 15. A stored radius beyond it keeps its reach with longer steps.
constexpr int kMostSteps = 16;

} // namespace

KelvToolSurfaceBlur::KelvToolSurfaceBlur(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/surfaceblur.glsl_");
    m_pyramid = true;
    m_readsOwnTexel = true;
    // The radius reaches its control and the program by hand (the base follows it).
    m_params.add("radius", &m_radius, 2.5f);
    m_params.add("tresholdInv", &m_tresholdInv, 100.0f / 3.0f)
        .uniform("treshold_inv")
        .control("treshold", [](double inverse) { return 100.0 / inverse; },
                 [](double threshold) { return 100.0 / threshold; });
    setBlurRadius(baseRadius(m_radius));
}

void KelvToolSurfaceBlur::setToolInfo()
{
    m_GUID = QStringLiteral("F97DC592-67AF-4fba-842C-906561989633");
    m_name = QStringLiteral("SurfaceBlur");
    m_info = tr("Surface Blur");
    m_version = QStringLiteral("1.0");
}

void KelvToolSurfaceBlur::initParams()
{
    m_params.reset();
    setBlurRadius(baseRadius(m_radius));
    if (panel())
        panel()->updateWidget();
}

void KelvToolSurfaceBlur::setRadius(float radius)
{
    m_radius = radius;
    setBlurRadius(baseRadius(radius));
}

void KelvToolSurfaceBlur::deserializeParams(QDataStream &stream)
{
    KelvFilterTool::deserializeParams(stream);
    setBlurRadius(baseRadius(m_radius));
}

KelvToolSurfaceBlur::Steps KelvToolSurfaceBlur::steps(float radius, int width, int height)
{
    Steps result;
    const float root = baseRadius(radius);
    result.count = root >= 1.0f ? int(std::min(root, float(kMostSteps))) : 1;
    // Past the program's bound the reach stays and the steps grow.
    const float reach = std::isfinite(radius) ? radius : 0.0f;
    result.x = reach / float(result.count) / float(width);
    result.y = reach / float(result.count) / float(height);
    return result;
}

void KelvToolSurfaceBlur::passParamsToShader()
{
    KelvPictureHost *host = m_layer ? m_layer->getPictureHost() : nullptr;
    if (host && host->getWidth() > 0 && host->getHeight() > 0) {
        const Steps s = steps(m_radius, int(host->getWidth()), int(host->getHeight()));
        m_program->setUniformValue("radius", s.count);
        m_program->setUniformValue("x_distance", s.x);
        m_program->setUniformValue("y_distance", s.y);
    }
    // The threshold, then the base's pyramid uniforms.
    KelvFilterTool::passParamsToShader();
}
