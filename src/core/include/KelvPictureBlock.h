#ifndef KELVPICTUREBLOCK_H
#define KELVPICTUREBLOCK_H

#include "KelvCoreGlobal.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <memory>

class KelvGLTexture2D;

// A rectangle of pixels of 4 or 8 bytes each: either a view into a host picture's
// buffer (borrowed) or a zero-filled buffer of its own. Host pictures move their
// pixels to and from textures strip by strip through these.
class KELVCORE_EXPORT KelvPictureBlock
{
public:
    // Borrows data when it is not null, else owns a zero-filled buffer of the region.
    KelvPictureBlock(QRect region, unsigned bytesPerPixel, unsigned char *data);
    ~KelvPictureBlock();

    KelvPictureBlock(const KelvPictureBlock &) = delete;
    KelvPictureBlock &operator=(const KelvPictureBlock &) = delete;

    QRect getRegion() const { return m_region; }
    QPoint getLeftTop() const { return m_region.topLeft(); }
    QPoint getRightBottom() const { return m_region.bottomRight(); }
    int getWidth() const { return m_region.width(); }
    int getHeight() const { return m_region.height(); }
    unsigned char *getData() const { return m_data; }
    unsigned getBytesPerPixel() const { return m_bytesPerPixel; }

    // Moves the block; the overlap of old and new regions keeps its pixels.
    void setRegion(QRect region);

    // Copy the pixels of (region ∩ rect) to or from a buffer holding rect row by row.
    void write(unsigned char *destination, QRect rect) const;
    void read(const unsigned char *source, QRect rect);

    QImage toQimage() const;

    // Texel (x − origin.x, y − origin.y) of the texture takes host pixel (x, y) of
    // region ∩ rect, and the reverse.
    void writeTexture(KelvGLTexture2D *texture, QRect rect, QPoint origin) const;
    void readTexture(KelvGLTexture2D *texture, QRect rect, QPoint origin);
    // Draws region ∩ rect reduced by the scales (host pixels per texel).
    void writeThumbTexture(KelvGLTexture2D *texture, QRect rect, double scaleX, double scaleY,
                           QPointF origin) const;

    static unsigned validDepth(unsigned bytesPerPixel);

private:
    qint64 rowBytes() const { return qint64(m_region.width()) * m_bytesPerPixel; }
    // A temporary texture holding the pixels of part, a sub-rectangle of the region.
    std::unique_ptr<KelvGLTexture2D> makeTexture(QRect part) const;

    QRect m_region;
    unsigned m_bytesPerPixel;
    unsigned char *m_data = nullptr;
    std::unique_ptr<unsigned char[]> m_owned; // null when the data is borrowed
};

#endif // KELVPICTUREBLOCK_H
