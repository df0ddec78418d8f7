#include "KelvToolMotionBlur.h"

#include "KelvPictureHost.h"
#include "KelvPreviewDivisor.h"

#include <QOpenGLShaderProgram>

#include <cmath>

namespace {

// Whole samples for `value`: zero for anything below 1 (or not a number), and never
// more than an int holds, so that a crafted radius cannot overflow the count; the
// program takes no more samples than the panel's longest blur in any case.
int wholeSamples(double value)
{
    if (!(value >= 1.0))
        return 0;
    return int(std::min(value, 1.0e9));
}

} // namespace

KelvToolMotionBlur::KelvToolMotionBlur(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/motionblur.glsl_");
    m_params.add("radius", &m_radius, 40.0f).control("radius");
    m_params.add("angle", &m_angle, 0.0f).control("angle");
}

void KelvToolMotionBlur::setToolInfo()
{
    m_GUID = QStringLiteral("F97DC592-67AF-4fba-842C-906561989632");
    m_name = QStringLiteral("MotionBlur");
    m_info = tr("MotionBlur style");
    m_version = QStringLiteral("1.0");
}

KelvToolMotionBlur::Samples KelvToolMotionBlur::samples(float radius, float angle, int width, int height,
                                                        float divisor)
{
    const int perEight = wholeSamples(double(radius) / 8.0);
    Samples result;
    result.count = wholeSamples(double(perEight) / double(divisor));
    const double a = double(angle) * M_PI / 180.0;
    const float steps = 2.0f * float(result.count + 1);
    result.cos = float(std::cos(a) * double(radius) / (2.0 * width)) / steps;
    result.sin = float(std::sin(a) * double(radius) / (2.0 * height)) / steps;
    return result;
}

void KelvToolMotionBlur::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    KelvPictureHost *host = m_layer ? m_layer->getPictureHost() : nullptr;
    if (!host || !m_document)
        return;
    const Samples s = samples(m_radius, m_angle, int(host->getWidth()), int(host->getHeight()),
                              kelvPreviewDivisor(m_applyingEntire, m_document->getCanvas()));
    m_program->setUniformValue("sample_num", s.count);
    m_program->setUniformValue("cos", s.cos);
    m_program->setUniformValue("sin", s.sin);
}
