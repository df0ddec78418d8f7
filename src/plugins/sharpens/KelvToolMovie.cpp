/*
 * Gives pictures a film look by overlaying them with a blurred copy and running the result through
 * tone curves chosen by the style. For layers, the base's blur pyramid and the program do the
 * work, and passParamsToShader supplies the curve weights. For the icon, getPreview does a similar
 * grade on the CPU, with boxMean in place of the pyramid. Both take their weights from
 * KelvMovieLook by m_style.
 */
#include "KelvToolMovie.h"

#include "KelvMovieLook.h"
#include "KelvPercentScale.h"

#include <QColor>
#include <QImage>
#include <QOpenGLShaderProgram>

#include <algorithm>

namespace {

// The graded colour of the icon: the hue and saturation of the curves' result with the
// lightness of the mean colour, so the look tints without brightening.
QColor movieGrade(const float curved[3], const QColor &mean)
{
    // The curves' results arrive as blue, green, red, hence the reversed indices; fromRgbF needs
    // values from 0 to 1.
    const QColor tint = QColor::fromRgbF(std::clamp(curved[2], 0.0f, 1.0f), std::clamp(curved[1], 0.0f, 1.0f),
                                         std::clamp(curved[0], 0.0f, 1.0f));
    // A grey tint has no hue and reports -1, which is held to 0; its saturation of 0 makes the hue
    // irrelevant.
    return QColor::fromHslF(std::max(tint.hslHueF(), 0.0f), tint.hslSaturationF(), mean.lightnessF());
}

} // namespace

KelvToolMovie::KelvToolMovie(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/movie.glsl_");
    m_pyramid = true;
    m_readsOwnTexel = true;
    // Stored in this order, the style as a 32-bit integer.
    m_params.add("radius", &m_blurRadius, 1.25f).control("radiusSlider");
    // The field holds a fraction while the slider shows percent, so the two conversions must stay
    // a pair.
    m_params.add("amount", &m_amount, 0.25f)
        .uniform("amount")
        .control("amountSlider", KelvPercentScale::toPercent, KelvPercentScale::toFraction);
    m_params.add("style", &m_style, 0).control("hueCBox");
}

void KelvToolMovie::setToolInfo()
{
    m_GUID = QStringLiteral("7D7CFEB8-89AB-43FF-8E1D-3AA48F5D3638");
    m_name = QStringLiteral("Movie");
    m_info = tr("Moive style");
    m_version = QStringLiteral("1.0");
    setChannelSupported(false);
}

void KelvToolMovie::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    // Derived from the style at each call, so setStyle has no weights to update.
    m_program->setUniformValue("redParams", KelvMovieLook::weights(m_style, KelvMovieLook::Red));
    m_program->setUniformValue("greenParams", KelvMovieLook::weights(m_style, KelvMovieLook::Green));
    m_program->setUniformValue("blueParams", KelvMovieLook::weights(m_style, KelvMovieLook::Blue));
}

QImage *KelvToolMovie::getPreview(QImage *source)
{
    if (!source || source->isNull())
        return nullptr;
    const QImage input = source->depth() == 32 ? *source : source->convertToFormat(QImage::Format_ARGB32);
    auto *icon = new QImage(input);
    // Ordered blue, green, red to match the byte order that index c follows below.
    const QVector3D weights[3] = {KelvMovieLook::weights(m_style, KelvMovieLook::Blue),
                                  KelvMovieLook::weights(m_style, KelvMovieLook::Green),
                                  KelvMovieLook::weights(m_style, KelvMovieLook::Red)};
    for (int y = 0; y < input.height(); ++y) {
        const uchar *in = input.constScanLine(y);
        uchar *out = icon->scanLine(y);
        for (int x = 0; x < input.width(); ++x) {
            int mean[3];
            // Taken from the input, not the icon, so pixels already written do not affect their
            // neighbours' means.
            boxMean(input, x, y, mean);
            const QColor meanColour(mean[2], mean[1], mean[0]);
            const float luminance = 0.299f * mean[2] / 255 + 0.587f * mean[1] / 255 + 0.114f * mean[0] / 255;
            float overlaid[3], curved[3];
            for (int c = 0; c < 3; ++c) { // blue, green, red
                const float s = in[4 * x + c] / 255.0f, r = mean[c] / 255.0f;
                // The picture's own channel picks the branch. With luminance and r both 0.5, s =
                // 0.4 gives 2 * 0.5 * 0.4 = 0.4, and s = 0.8 gives 1 - 2 * 0.5 * 0.5 = 0.5.
                const float o = s > 0.5f ? 1 - 2 * (1 - luminance) * (1 - r) : 2 * luminance * s;
                overlaid[c] = std::clamp(o, 0.0f, 1.0f);
                curved[c] = KelvMovieLook::toneCurve(overlaid[c], weights[c]);
            }
            const QColor graded = movieGrade(curved, meanColour);
            const float gradedValues[3] = {float(graded.blueF()), float(graded.greenF()), float(graded.redF())};
            for (int c = 0; c < 3; ++c) {
                // One quarter graded, three quarters overlaid: 0.8 and 0.4 give 0.2 + 0.3 = 0.5,
                // stored as 127.
                const float w = 0.25f * std::clamp(gradedValues[c], 0.0f, 1.0f) + 0.75f * overlaid[c];
                out[4 * x + c] = uchar(std::clamp(255 * w, 0.0f, 255.0f));
            }
        }
    }
    return icon;
}

void KelvToolMovie::boxMean(const QImage &image, int x, int y, int mean[3])
{
    int sum[3] = {0, 0, 0}, count = 0;
    // The window is cut at the picture's edges: 9 pixels inside, 4 in the corner of a larger
    // picture. For a point within the picture count is at least 1, so the division below holds.
    for (int yy = std::max(y - 1, 0); yy <= std::min(y + 1, image.height() - 1); ++yy) {
        const uchar *row = image.constScanLine(yy);
        for (int xx = std::max(x - 1, 0); xx <= std::min(x + 1, image.width() - 1); ++xx, ++count)
            for (int c = 0; c < 3; ++c)
                sum[c] += row[4 * xx + c];
    }
    for (int c = 0; c < 3; ++c)
        mean[c] = sum[c] / count;
}

void KelvToolMovie::setRadius(float radius)
{
    // The field is written first, then handed to the base, which blurs by it.
    m_params.set(m_blurRadius, radius);
    setBlurRadius(m_blurRadius);
}

void KelvToolMovie::setAmount(float amount)
{
    m_params.set(m_amount, amount);
}

void KelvToolMovie::setStyle(int style)
{
    m_params.set(m_style, style);
}
