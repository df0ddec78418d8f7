#ifndef KELVPICTUREHOST_H
#define KELVPICTUREHOST_H

#include "KelvCoreGlobal.h"
#include "KelvPixelTypes.h"

#include <QColor>
#include <QDataStream>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class KelvGLTexture2D;
class KelvPictureBlock;

// A picture in host memory: one contiguous buffer of 4 or 8 bytes a pixel (blue,
// green, red, alpha; rows packed, row 0 first) from the tracked allocator, seen as
// strips of at most 2048 rows through which it moves to and from textures.
class KELVCORE_EXPORT KelvPictureHost
{
public:
    static constexpr int kStripRows = 2048;

    // A new uninitialised buffer from KelvMemory.
    KelvPictureHost(unsigned width, unsigned height, unsigned bytesPerPixel);
    // Takes over data, which must come from KelvMemory::alloc.
    KelvPictureHost(unsigned width, unsigned height, unsigned char *data, unsigned bytesPerPixel);
    // A copy of another host's pixels, size and depth.
    explicit KelvPictureHost(KelvPictureHost *other);
    ~KelvPictureHost();

    KelvPictureHost(const KelvPictureHost &) = delete;
    KelvPictureHost &operator=(const KelvPictureHost &) = delete;

    int getWidth() const { return int(m_width); }
    int getHeight() const { return int(m_height); }
    int getPixelWidth() const { return int(m_bytesPerPixel); }
    unsigned char *getData() const { return m_data; }
    // False when the buffer could not be had: the host holds no pixels.
    bool isValid() const { return m_data != nullptr || byteSize() == 0; }
    qint64 byteSize() const { return qint64(m_width) * m_height * m_bytesPerPixel; }

    KelvPictureBlock *getBlock(unsigned column, unsigned row) const;
    KelvPictureBlock *getBlockOfPoint(int x, int y) const;
    KelvPictureBlock *getBlockOfPoint(QPoint point) const;
    KelvPictureBlock *getBlockOfPoint(QPointF point) const;
    int getBlockRows() const { return m_blockRows; }
    int getBlockColumns() const { return m_blockColumns; }

    // For 8-byte pixels the high byte of each channel; zero outside the picture.
    Pixel8bit getPixel8bit(int x, int y) const;
    // Opaque white fills with 255, transparent black with 0; other colours do nothing.
    void initHostData(QColor &colour);
    void read(const unsigned char *source);
    void write(unsigned char *destination) const;
    void saveBlocks(QString prefix) const;

    void writeEntireTexture(KelvGLTexture2D *texture) const;
    KelvGLTexture2D *getEntireTexture() const;
    void readEntireTexture(KelvGLTexture2D *texture);
    void writeTexture(KelvGLTexture2D *texture, QRect rect, QPoint origin) const;
    void readTexture(KelvGLTexture2D *texture, QRect rect, QPoint origin);
    KelvGLTexture2D *getPartTexture(QRect rect) const;
    void writeThumbTexture(KelvGLTexture2D *texture, QRect rect, double scaleX, double scaleY,
                           QPointF origin) const;
    KelvGLTexture2D *getThumbTexture(QRect rect, double scaleX, double scaleY) const;

    unsigned textureFormat() const;

private:
    void buildBlocks();

    unsigned m_width = 0;
    unsigned m_height = 0;
    int m_blockColumns = 0;
    int m_blockRows = 0;
    unsigned m_bytesPerPixel = 4;
    unsigned char *m_data = nullptr;
    std::vector<std::unique_ptr<KelvPictureBlock>> m_blocks;
};

KELVCORE_EXPORT QDataStream &operator<<(QDataStream &stream, KelvPictureHost *picture);
// Refuses (sets the stream's status, leaves *picture null) sizes that the stream or
// the configured limits cannot hold, before anything is allocated.
KELVCORE_EXPORT QDataStream &operator>>(QDataStream &stream, KelvPictureHost **picture);

#endif // KELVPICTUREHOST_H
