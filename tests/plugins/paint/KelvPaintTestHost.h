#ifndef KELVPAINTTESTHOST_H
#define KELVPAINTTESTHOST_H

#include "KelvCanvasFixture.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"

#include <QImage>

// A host picture of the image's pixels at 4 or 8 bytes a pixel (each byte v as v × 257).
inline KelvPictureHost *kelvTestHostOf(const QImage &image, int depth)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    auto *host = new KelvPictureHost(unsigned(argb.width()), unsigned(argb.height()), unsigned(depth));
    for (int y = 0; y < argb.height(); ++y) {
        const uchar *from = argb.constScanLine(y);
        for (int i = 0; i < argb.width() * 4; ++i) {
            unsigned char *to = host->getData() + (qint64(y) * argb.width() * 4 + i) * (depth / 4);
            if (depth == 4)
                *to = from[i];
            else
                *reinterpret_cast<quint16 *>(to) = quint16(from[i] * 257);
        }
    }
    return host;
}

// Component c (blue, green, red, alpha) of pixel (x, y), at the picture's depth.
inline int kelvTestComponent(const KelvPictureHost *host, int x, int y, int c)
{
    const qint64 index = (qint64(y) * host->getWidth() + x) * 4 + c;
    if (host->getPixelWidth() == 4)
        return host->getData()[index];
    return reinterpret_cast<const quint16 *>(host->getData())[index];
}

// A new current document of the image's size, everything selected, with one layer of
// the image's pixels at 4 or 8 bytes a pixel; the layer is returned.
inline KelvLayer *kelvTestOpenLayer(KelvCanvasFixture &fixture, const QImage &image, int depth)
{
    fixture.open(image.size(), QSize(96, 72));
    KelvContext *document = fixture.document();
    document->setSelection(new KelvSelection(nullptr, image.width(), image.height()));
    auto *layer = new KelvLayer(QStringLiteral("painted"));
    layer->setKelvPictureHost(kelvTestHostOf(image, depth));
    document->getLayerManager()->addLayer(layer, false);
    return layer;
}

#endif // KELVPAINTTESTHOST_H
