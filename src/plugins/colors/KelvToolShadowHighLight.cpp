/*
 * Brightens shadows and darkens highlights by changing only the HSL lightness of a pixel. adjust()
 * converts to HSL, applies both amounts and converts back; the preview runs it over the picture on
 * the CPU, while the tool's own amounts are registered as uniforms for the shader.
 */
#include "KelvToolShadowHighLight.h"

#include "KelvPixelPreview.h"

#include <algorithm>

namespace {

constexpr float kPreviewAmount = 0.25f;
// The back conversion's hue offsets are these nine-digit decimals, as the program uses.
constexpr float kThird = 0.333333333f;
constexpr float kTwoThirds = 0.666666666f;

// Hue is a fraction of a full turn, not degrees: (0.8, 0.4, 0.2) gives about h 0.056, s 0.6 and l
// 0.5.
void rgbToHsl(float r, float g, float b, float &h, float &s, float &l)
{
    const float max = std::max({r, g, b}), min = std::min({r, g, b});
    l = (max + min) / 2;
    // A grey has no hue, and going on would divide by a zero d.
    if (max == min) {
        h = s = 0;
        return;
    }
    const float d = max - min;
    s = l < 0.5f ? d / (max + min) : d / (2 - max - min);
    const float dR = ((max - r) / 6 + d / 2) / d, dG = ((max - g) / 6 + d / 2) / d, dB = ((max - b) / 6 + d / 2) / d;
    // With green and blue equal, as in pure red, this gives exactly 1, which the last step wraps
    // to 0.
    if (r == max)
        h = dB - dG + (b >= g ? 1.0f : 0.0f);
    else if (g == max)
        h = 1.0f / 3 + dR - dB;
    else
        h = 2.0f / 3 + dG - dR;
    if (h < 0)
        h += 1;
    if (h >= 1)
        h -= 1;
}

// One channel's value between the low level u and the high level t, at hue x. The callers shift x
// by a third either way, hence the wrap: 0.9 + 0.333 becomes 0.233.
float hueToRgb(float u, float t, float x)
{
    if (x < 0)
        x += 1;
    if (x > 1)
        x -= 1;
    if (6 * x < 1)
        return u + (t - u) * 6 * x;
    if (2 * x < 1)
        return t;
    if (3 * x < 2)
        return u + (t - u) * (kTwoThirds - x) * 6;
    return u;
}

void hslToRgb(float h, float s, float l, float rgb[3])
{
    if (h < 0)
        h += 1;
    if (h > 1)
        h -= 1;
    h = std::clamp(h, 0.0f, 1.0f);
    s = std::clamp(s, 0.0f, 1.0f);
    l = std::clamp(l, 0.0f, 1.0f);
    if (s == 0) {
        rgb[0] = rgb[1] = rgb[2] = l;
        return;
    }
    // For h 0.056, s 0.6 and l 0.5, t is 0.8 and u 0.2; red gets t, blue u, and green lies on the
    // ramp at about 0.4.
    const float t = l < 0.5f ? l * (1 + s) : l + s - s * l, u = 2 * l - t;
    rgb[0] = hueToRgb(u, t, h + kThird);
    rgb[1] = hueToRgb(u, t, h);
    rgb[2] = hueToRgb(u, t, h - kThird);
}

} // namespace

KelvToolShadowHighLight::KelvToolShadowHighLight(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/shadowhighlight.glsl_");
    m_params.add("shadow", &m_shadow, 0.0f).range(0, 1).uniform("shadow").control("shadow", 100.0);
    m_params.add("highlight", &m_highlight, 0.0f).range(0, 1).uniform("highlight").control("highlight", 100.0);
}

void KelvToolShadowHighLight::setToolInfo()
{
    m_GUID = QStringLiteral("1FF6F111-4BA4-4726-AA15-62D4A325C9E2");
    m_name = QStringLiteral("Shadow/Highlight");
    m_info = tr("Shadow/Highlight");
    m_version = QStringLiteral("1.0");
}

void KelvToolShadowHighLight::setShadow(float shadow)
{
    m_params.set(m_shadow, shadow);
}

void KelvToolShadowHighLight::setHighlight(float highlight)
{
    m_params.set(m_highlight, highlight);
}

void KelvToolShadowHighLight::adjust(float rgb[3], float shadow, float highlight)
{
    float h, s, l;
    rgbToHsl(rgb[0], rgb[1], rgb[2], h, s, l);
    // The highlight term works on the lifted lightness, so the order matters. With both amounts
    // 0.25, l 0.2 is lifted to 0.36 and ends at 0.3276.
    const float lifted = l + shadow * (1 - l) * (1 - l);
    hslToRgb(h, s, lifted - highlight * lifted * lifted, rgb);
}

QImage *KelvToolShadowHighLight::getPreview(QImage *image)
{
    if (!image || image->isNull())
        return nullptr;
    // The pixel function below reads four-byte pixels, so other depths are converted first.
    const QImage source = image->depth() == 32 ? *image : image->convertToFormat(QImage::Format_ARGB32);
    return kelvPixelPreview(&source, [](const uchar *in, uchar *out) {
        // The bytes lie blue, green, red, so the indices are reversed here and again on output.
        float rgb[3] = {in[2] / 255.0f, in[1] / 255.0f, in[0] / 255.0f};
        adjust(rgb, kPreviewAmount, kPreviewAmount);
        for (int i = 0; i < 3; ++i)
            out[2 - i] = uchar(std::clamp(rgb[i] * 255.0f, 0.0f, 255.0f));
    });
}
