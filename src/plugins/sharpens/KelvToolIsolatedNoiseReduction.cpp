/*
 * Holds the radius and threshold of the isolated noise filter, sends them to its program and shows
 * loaded values on an open panel.
 */
#include "KelvToolIsolatedNoiseReduction.h"

#include "KelvLayer.h"

#include <QOpenGLShaderProgram>
#include <QVector2D>

#include <algorithm>
#include <cmath>

KelvToolIsolatedNoiseReduction::KelvToolIsolatedNoiseReduction(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/isolatedNosieReduction.glsl_");
    // Stored in this order, the radius as a 32-bit integer.
    m_params.add("radius", &m_radius, 2);
    // Kept as a fraction of full scale: 30 of 255 levels is about 0.118.
    m_params.add("threshold", &m_threshold, 30 / 255.0f).uniform("threshold");
}

void KelvToolIsolatedNoiseReduction::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4636588");
    m_name = QStringLiteral("Isolated Point Noise Reduction");
    m_info = tr("Remove isolated noise points (especially useful for RAW picture denoising)");
    m_version = QStringLiteral("1.0");
}

void KelvToolIsolatedNoiseReduction::passParamsToShader()
{
    const float width = m_layer ? m_layer->getWidth() : 0, height = m_layer ? m_layer->getHeight() : 0;
    // The size of one pixel in texture coordinates: a width of 4000 gives 0.00025. Without a layer
    // both steps are 0, which avoids dividing by zero.
    m_program->setUniformValue("texel", QVector2D(width > 0 ? 1 / width : 0, height > 0 ? 1 / height : 0));
    // A stored radius outside the panel's range (a crafted preset or step) is held to it.
    m_program->setUniformValue("radius", std::clamp(m_radius, 1, 3));
    KelvFilterTool::passParamsToShader();
}

void KelvToolIsolatedNoiseReduction::deserializeParams(QDataStream &stream)
{
    KelvFilterTool::deserializeParams(stream);
    // The base has read the new values by now. Rounding brings the fraction back to its whole
    // level, where truncation could show 29 for 30.
    if (KelvToolIsolatedNoiseReductionWidget *shown = panel(); shown && shown->isVisible())
        shown->showValues(m_radius, int(std::lround(m_threshold * 255)));
}

void KelvToolIsolatedNoiseReduction::setRadius(int radius)
{
    m_params.set(m_radius, radius);
}

void KelvToolIsolatedNoiseReduction::setThreshold(float threshold)
{
    m_params.set(m_threshold, threshold);
}
