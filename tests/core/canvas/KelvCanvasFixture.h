#ifndef KELVCANVASFIXTURE_H
#define KELVCANVASFIXTURE_H

#include "KelvBlendReference.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTexture2D.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLayerMask.h"
#include "KelvPictureHost.h"

#include <QImage>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

// A current document shown on the process's canvas view, with helpers that fill it with
// layers made from images and read back what the view composited.
class KelvCanvasFixture
{
public:
    static KelvCanvas *canvas() { return KelvCanvas::getInstance(16, 16, nullptr); }

    // A new current document of the given size in a window of the given size.
    void open(QSize document, QSize window)
    {
        close();
        m_document = std::make_unique<KelvContext>();
        KelvContextManager *manager = KelvContextManager::getInstance();
        manager->addContext(m_document.get());
        manager->setCurrentContext(manager->indexOfContext(m_document.get()));
        m_document->setCanvas(canvas());
        canvas()->reSizeCanvas(document.width(), document.height(), false);
        canvas()->setWindowSize(QRect(QPoint(), window));
    }

    void close()
    {
        m_document.reset();
        m_layers.clear();
    }

    KelvContext *document() const { return m_document.get(); }
    const QVector<KelvBlendReference::Layer> &layers() const { return m_layers; }

    // A raster layer above the others, from an ARGB32 image, with a mask when given.
    KelvLayer *addLayer(const QImage &image, QPoint position = QPoint(), int mode = 0, double opacity = 1,
                        const QImage &mask = QImage())
    {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        auto *host = new KelvPictureHost(unsigned(argb.width()), unsigned(argb.height()), 4);
        for (int y = 0; y < argb.height(); ++y)
            memcpy(host->getData() + qint64(y) * argb.width() * 4, argb.constScanLine(y), size_t(argb.width()) * 4);
        auto *layer = new KelvLayer(QStringLiteral("layer %1").arg(m_layers.size()));
        layer->setKelvPictureHost(host);
        layer->setPosition(position);
        layer->setBlendMode(mode);
        layer->setAlpha(float(opacity));
        if (!mask.isNull())
            setMask(layer, mask);
        m_document->getLayerManager()->addLayer(layer, false);
        m_layers.append({argb, position, mode, opacity, mask});
        return layer;
    }

    static void setMask(KelvLayer *layer, const QImage &mask)
    {
        layer->createLayerMask();
        KelvLayerMask *channel = layer->getLayerMask();
        for (int y = 0; y < mask.height(); ++y)
            memcpy(channel->getData() + qint64(y) * channel->getPaddedWidth(), mask.constScanLine(y),
                   size_t(mask.width()));
        channel->update();
    }

    // Sets the view and composites the document.
    void show(float scale, QPointF origin)
    {
        canvas()->setScale(scale, false);
        canvas()->setOrigin(origin, true);
        canvas()->Render(nullptr);
    }

    // The main framebuffer as an image, row 0 at the top of the visible part.
    static QImage framebuffer()
    {
        const QRectF visible = canvas()->getVisibleRect();
        const double f = canvas()->getFboScale();
        const int width = int(std::ceil(visible.width() / f)), height = int(std::ceil(visible.height() / f));
        const unsigned char *bytes = canvas()->getCanvasRawData();
        if (!bytes)
            return QImage();
        QImage image(width, height, QImage::Format_ARGB32);
        memcpy(image.bits(), bytes, size_t(image.sizeInBytes()));
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // What the canvas should show at 100 % from the document point `origin` on.
    QImage reference(QSize size, QPoint origin = QPoint()) const
    {
        return KelvBlendReference::composite(m_layers, size, origin);
    }

private:
    std::unique_ptr<KelvContext> m_document;
    QVector<KelvBlendReference::Layer> m_layers;
};

// Pixels that differ from each other, with alpha spread over the whole range.
inline QImage layerImage(int width, int height, int seed, bool opaque = false)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int alpha = opaque ? 255 : (x * 23 + y * 7 + seed * 31) % 256;
            image.setPixel(x, y, qRgba((x * 37 + y * 11 + seed * 17) & 255, (x * 5 + y * 53 + seed * 101) & 255,
                                       (x * 91 + y * 7 + seed * 59 + 13) & 255, alpha));
        }
    }
    return image;
}

inline QImage maskImage(int width, int height)
{
    QImage mask(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            mask.scanLine(y)[x] = uchar((x * 13 + y * 29) % 256);
    }
    return mask;
}

// Fills a texture with one colour, as a filter's preview overwrites a thumbnail.
inline void fillTexture(KelvGLTexture2D *texture, QColor colour)
{
    std::vector<unsigned> texels(size_t(texture->getWidth()) * texture->getHeight(), colour.rgba());
    glBindTexture(GL_TEXTURE_2D, texture->getHandle());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->getWidth(), texture->getHeight(), GL_BGRA, GL_UNSIGNED_BYTE,
                    texels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

inline QImage solidImage(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

#endif // KELVCANVASFIXTURE_H
