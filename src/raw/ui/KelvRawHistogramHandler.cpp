/*
 * Counts a histogram from a small GPU copy of the picture instead of the full one. setRawData
 * sizes the sample, allocates its textures, framebuffer and byte buffer, and scales the picture
 * into the source texture. The mapped picture has to be drawn into the target texture before
 * refresh, which copies that texture to memory, counts it and announces the result. m_size ties
 * the textures and the buffer together, so they are replaced as one set.
 */
#include "KelvRawHistogramHandler.h"

#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvHistogram.h"
#include "KelvPixelTypes.h"
#include "KelvRawCanvas.h"
#include "KelvRawData.h"
#include "KelvToolUtil.h"

#include <QtGui/qopengl.h>

#include <cmath>
#include <cstring>

KelvRawHistogramHandler::KelvRawHistogramHandler(QObject *parent)
    : QObject(parent)
    , m_histogram(std::make_unique<KelvHistogram>())
{
    m_histogram->clear();
}

KelvRawHistogramHandler::~KelvRawHistogramHandler()
{
    releaseSample();
}

QSize KelvRawHistogramHandler::sampleSize(int width, int height)
{
    if (width < 1 || height < 1)
        return QSize();
    // The root spreads the reduction over both sides: 1024 x 512 is four times the budget, so x is
    // 0.5 and the sample 512 x 256 = 131072 pixels. Smaller pictures keep their size.
    const double x = qMin(1.0, std::sqrt(double(kSampleBudget) / (double(width) * height)));
    return QSize(qMax(1, int(width * x)), qMax(1, int(height * x)));
}

void KelvRawHistogramHandler::releaseSample()
{
    // With nothing held, the canvas's context is left alone.
    if (!m_source && !m_target && !m_fbo)
        return;
    KelvRawCanvas *canvas = KelvRawCanvas::existingInstance();
    if (canvas)
        canvas->makeCurrent();
    m_fbo.reset();
    m_source.reset();
    m_target.reset();
}

void KelvRawHistogramHandler::setRawData(KelvRawData *data)
{
    KelvRawCanvas *canvas = KelvRawCanvas::existingInstance();
    if (!canvas || !canvas->makeCurrent())
        return;
    // Comes after the context check, so without a usable canvas the previous sample stays whole.
    releaseSample();
    m_pixels.clear();
    m_size = QSize();
    if (!data || !data->getTexture())
        return;
    m_size = sampleSize(data->getWidth(), data->getHeight());
    m_pixels.assign(size_t(m_size.width()) * size_t(m_size.height()) * 4, 0);
    m_source = std::make_unique<KelvGLTexture2D>(m_size.width(), m_size.height(), GL_RGBA, true);
    m_target = std::make_unique<KelvGLTexture2D>(m_size.width(), m_size.height(), GL_RGBA, true);
    m_fbo = std::make_unique<KelvGLFramebufferObject>(m_size.width(), m_size.height());
    KelvGLTexture2D *texture = data->getTexture();
    KelvToolUtil::copyTextureToTexture(m_source.get(), texture, QRectF(0, 0, m_size.width(), m_size.height()),
                                       QRectF(0, 0, texture->getWidth(), texture->getHeight()));
}

void KelvRawHistogramHandler::refresh()
{
    if (!m_target)
        return;
    KelvRawCanvas *canvas = KelvRawCanvas::existingInstance();
    if (!canvas || !canvas->makeCurrent())
        return;
    const QImage image = m_target->toQImage().convertToFormat(QImage::Format_ARGB32);
    const int width = m_size.width();
    const int height = m_size.height();
    // Rows are packed without gaps at four bytes per pixel, as ARGB32 has them: in a sample 512
    // wide, row 2 starts at byte 4096.
    for (int y = 0; y < height && y < image.height(); ++y)
        std::memcpy(m_pixels.data() + size_t(y) * width * 4, image.constScanLine(y), size_t(width) * 4);
    m_histogram->clear();
    m_histogram->updateData(reinterpret_cast<const Pixel8bit *>(m_pixels.data()), width, height);
    emit updated();
}
