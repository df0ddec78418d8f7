/*
 * Registers one strength parameter for the shader and the panel, and computes the icon on the CPU
 * without using that strength.
 */
#include "KelvToolABColor.h"

#include "KelvPixelPreview.h"

#include <algorithm>

KelvToolABColor::KelvToolABColor(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/abcolor.glsl_");
    // The factor 100 links the two scales: alpha 0.5 is 50 on the control.
    m_params.add("alpha", &m_alpha, 0.5f).range(0, 1).uniform("alpha").control("alpha", 100);
}

void KelvToolABColor::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632008");
    m_name = QStringLiteral("ABColor");
    m_info = tr("ABColor Style");
    m_version = QStringLiteral("1.1");
}

void KelvToolABColor::setAlpha(float alpha)
{
    m_params.set(m_alpha, alpha);
}

QImage *KelvToolABColor::getPreview(QImage *source)
{
    return kelvPixelPreview(source, [](const uchar *in, uchar *out) {
        const float weight = 1.0f; // the icon shows the full effect
        // With weight 1 the blue term vanishes, so blue takes the green value.
        const float mixed = weight * (in[1] / 255.0f) + (1.0f - weight) * (in[0] / 255.0f);
        out[0] = uchar(std::clamp(mixed * 255.0f, 0.0f, 255.0f));
    });
}
