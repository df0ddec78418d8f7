/*
 * Removes haze by measuring the brightest dark-channel value of a layer and handing it to the
 * defog program beside the user's three parameters. Activation and whole-layer applies both go
 * through darkChannelMaximum, which leaves its result in m_darkMaximum for passParamsToShader to
 * send. The scan has to come before the base's work, since the passes read that field. getPreview
 * does not use the field: it measures its own picture and works wholly on the CPU.
 */
#include "KelvToolDefog.h"

#include "GLExtensionFunctions.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLContext.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"

#include <QImage>
#include <QOpenGLShaderProgram>

#include <algorithm>
#include <vector>

namespace {

// Rows read back at a time: the scan never holds more of the layer than this.
constexpr int kDefogScanRows = 256;
// The icon's fixed weight of the dark value against the sky and lowest transmission.
constexpr double kDefogIconStrength = 0.65;
constexpr double kDefogIconThreshold = 0.1;

// Reads the first three bytes of a pixel and ignores the fourth, alpha: 200, 120, 90, 255 gives
// 90.
int darkValue(const uchar *bgra)
{
    return std::min({bgra[0], bgra[1], bgra[2]});
}

} // namespace

KelvToolDefog::KelvToolDefog(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/defog.glsl_");
    m_presetsEnabled = false;
    // Stored in this order.
    m_params.add("strength", &m_strength, 0.65f).uniform("w0").control("strengthSlider");
    m_params.add("threshold", &m_threshold, 0.1f).uniform("t0").control("thresholdSlider");
    m_params.add("brightness", &m_brightness, 1.0f).uniform("brightness").control("brightnessSlider");
}

void KelvToolDefog::setToolInfo()
{
    m_GUID = QStringLiteral("79155EEF-DC69-4be7-BB7D-973F4A82BCE4");
    m_name = QStringLiteral("Advanced Defog");
    m_info = tr("Advanced Defog");
    m_version = QStringLiteral("1.0");
}

void KelvToolDefog::active(KelvContext *context)
{
    // An active tool is not scanned again here, and a failed scan returns before the base is
    // activated.
    if (isActive() || !scanActiveLayer())
        return;
    KelvFilterTool::active(context);
}

void KelvToolDefog::applyEntire(bool replay)
{
    // The layer as it is now, read before the base starts its passes (the undo step it
    // records first leaves the pixels as they are).
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    // Without a document or an active KelvLayer the previous maximum stays in place.
    if (auto *layer = document ? qobject_cast<KelvLayer *>(document->getLayerManager()->getActiveLayer()) : nullptr)
        m_darkMaximum = darkChannelMaximum(layer);
    KelvFilterTool::applyEntire(replay);
}

void KelvToolDefog::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    // The program works with colours from 0 to 1, so a maximum of 204 is sent as 0.8.
    m_program->setUniformValue("skyLuminance", float(m_darkMaximum / 255.0));
}

bool KelvToolDefog::scanActiveLayer()
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    m_document = document;
    KelvLayerBase *active = document ? document->getLayerManager()->getActiveLayer() : nullptr;
    if (!active)
        return false;
    if (active->getType() != KelvLayerBase::RasterLayer) {
        KelvMessageSink::information(
            tr("Error"), tr("This tool doesn't support text layer, please choose an image layer on the layer manager."));
        return false;
    }
    // Set only once the layer type has been accepted; a refused layer leaves the earlier m_layer
    // untouched.
    m_layer = qobject_cast<KelvLayer *>(active);
    if (!m_layer)
        return false;
    m_darkMaximum = darkChannelMaximum(m_layer);
    return true;
}

int KelvToolDefog::darkChannelMaximum(KelvLayer *layer)
{
    if (!layer->getEntireTexture()) { // a layer filtered while not shown (batch playback)
        layer->active();
        if (!layer->getEntireTexture())
            layer->refresh();
    } else if (layer->getLatestPlace() == 0) { // the newest pixels are on the host
        // The texture must be brought up to date before it is read. Moving the place away from 0
        // keeps the next scan from refreshing again.
        layer->refresh();
        layer->setLatestPlace(2);
    }
    // Fetched anew because the steps above may have created the texture; if there is still none,
    // the maximum is 0.
    KelvGLTexture2D *texture = layer->getEntireTexture();
    if (!texture || texture->getWidth() < 1 || texture->getHeight() < 1)
        return 0;
    // The framebuffer object and the read-back below need a current GL context.
    KelvGLContext::getInstance()->makeCurrent();
    const int width = texture->getWidth(), height = texture->getHeight();
    KelvGLFramebufferObject fbo(width, height);
    fbo.begin(texture->getHandle());
    // Sized for the tallest band at 4 bytes a pixel and reused for each one. A layer of 4000 by
    // 3000 takes 4,096,000 bytes and is read in 12 bands, the last of 184 rows.
    std::vector<uchar> band(size_t(width) * 4 * size_t(std::min(height, kDefogScanRows)));
    int maximum = 0;
    // No byte exceeds 255, so the scan stops after the band that reaches it.
    for (int top = 0; top < height && maximum < 255; top += kDefogScanRows) {
        const int rows = std::min(kDefogScanRows, height - top);
        glReadPixels(0, top, width, rows, GL_BGRA, GL_UNSIGNED_BYTE, band.data());
        for (size_t i = 0, end = size_t(width) * 4 * size_t(rows); i < end; i += 4)
            maximum = std::max(maximum, darkValue(&band[i]));
    }
    fbo.end();
    return maximum;
}

QImage *KelvToolDefog::getPreview(QImage *source)
{
    if (!source || source->isNull())
        return nullptr;
    const QImage input = source->depth() == 32 ? *source : source->convertToFormat(QImage::Format_ARGB32);
    // Shares its pixels with the input until scanLine detaches it, so writing the icon leaves the
    // input as it was. Alpha is carried over by this copy.
    auto *icon = new QImage(input);
    int sky = 0;
    for (int y = 0; y < input.height(); ++y) {
        const uchar *row = input.constScanLine(y);
        for (int x = 0; x < input.width(); ++x)
            sky = std::max(sky, darkValue(row + 4 * x));
    }
    // Returning here also keeps the division by sky below from dividing by zero.
    if (sky == 0) // no haze to measure: the picture as it is
        return icon;
    for (int y = 0; y < input.height(); ++y) {
        const uchar *in = input.constScanLine(y);
        uchar *out = icon->scanLine(y);
        for (int x = 0; x < input.width(); ++x, in += 4, out += 4) {
            // Each step rounded to single precision, as stored icons have always been made.
            const float t = std::max(float(1 - kDefogIconStrength * darkValue(in) / sky), float(kDefogIconThreshold));
            // With sky 200 and a dark value of 100, t is 1 - 0.65 * 0.5 = 0.675 and haze 65; a
            // channel of 150 becomes 85 / 0.675, stored as 125.
            const float haze = float((1 - double(t)) * sky);
            for (int c = 0; c < 3; ++c)
                out[c] = uchar(std::clamp((in[c] - haze) / t, 0.0f, 255.0f));
        }
    }
    return icon;
}

void KelvToolDefog::setStrength(float strength)
{
    m_params.set(m_strength, strength);
}

void KelvToolDefog::setThreshold(float threshold)
{
    m_params.set(m_threshold, threshold);
}

void KelvToolDefog::setBrightness(float brightness)
{
    m_params.set(m_brightness, brightness);
}
