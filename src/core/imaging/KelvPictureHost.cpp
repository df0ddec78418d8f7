/*
 * Holds a whole picture in one buffer from KelvMemory and lays full-width strips over it, each a
 * KelvPictureBlock that views its rows in place. Transfers of a rectangle go to the strips in
 * turn, and each handles its own overlap; whole-picture calls use the buffer directly. A failed
 * allocation leaves the buffer null and the strip list empty, which the pixel accessors check for.
 * Saving writes the sides, the pixel size and the raw bytes, and loading validates them before it
 * allocates.
 */
#include "KelvPictureHost.h"

#include "KelvGLContext.h"
#include "KelvGLTexture2D.h"
#include "KelvLog.h"
#include "KelvMemory.h"
#include "KelvPictureBlock.h"
#include "KelvSafeStream.h"
#include "KelvToolUtil.h"

#include <QElapsedTimer>
#include <QIODevice>

#include <cstring>

namespace {

// Positions are packed as (y << 16) | x elsewhere, so no side may pass 16 bits.
constexpr qint64 kMaxHostSide = 65535;
// The stream's raw calls take int lengths; pictures over 2 GiB go in pieces.
constexpr qint64 kStreamChunk = qint64(1) << 30;

// A picture of 2.5 GiB goes out as pieces of 1, 1 and 0.5 GiB.
void writeRaw(QDataStream &stream, const unsigned char *data, qint64 size)
{
    for (qint64 done = 0; done < size; done += kStreamChunk)
        stream.writeRawData(reinterpret_cast<const char *>(data + done), int(qMin(kStreamChunk, size - done)));
}

} // namespace

KelvPictureHost::KelvPictureHost(unsigned width, unsigned height, unsigned bytesPerPixel)
    : m_width(width)
    , m_height(height)
    , m_bytesPerPixel(KelvPictureBlock::validDepth(bytesPerPixel))
{
    m_data = KelvMemory::getInstance()->alloc(byteSize());
    buildBlocks();
}

// Takes ownership of the data: the destructor hands it to KelvMemory::release(), which frees it or
// keeps it for reuse. It should therefore come from KelvMemory::alloc(), as it does when loading,
// and the caller must not free it.
KelvPictureHost::KelvPictureHost(unsigned width, unsigned height, unsigned char *data,
                                 unsigned bytesPerPixel)
    : m_width(width)
    , m_height(height)
    , m_bytesPerPixel(KelvPictureBlock::validDepth(bytesPerPixel))
    , m_data(data)
{
    buildBlocks();
}

KelvPictureHost::KelvPictureHost(KelvPictureHost *other)
    : m_width(other->m_width)
    , m_height(other->m_height)
    , m_bytesPerPixel(other->m_bytesPerPixel)
{
    m_data = KelvMemory::getInstance()->alloc(byteSize());
    // A deep copy, so the two hosts can change and die independently. If either buffer is missing,
    // no pixels are copied.
    if (m_data && other->m_data)
        memcpy(m_data, other->m_data, size_t(byteSize()));
    buildBlocks();
}

KelvPictureHost::~KelvPictureHost()
{
    // The strips point into the buffer, so they go before it does.
    m_blocks.clear();
    KelvMemory::getInstance()->release(m_data);
}

void KelvPictureHost::buildBlocks()
{
    m_blocks.clear();
    m_blockColumns = 1;
    // Rounded up, so leftover rows at the bottom get a shorter strip of their own.
    m_blockRows = int((m_height + kStripRows - 1) / kStripRows);
    if (!m_data)
        return; // no buffer: no strips to see it through
    // Starting from size_t keeps the product from overflowing 32 bits on very wide pictures.
    const size_t stripBytes = size_t(kStripRows) * m_width * m_bytesPerPixel;
    for (int row = 0; row < m_blockRows; ++row) {
        const int top = row * kStripRows;
        // QRect's corner points are inclusive, hence the minus one. The last strip stops at the
        // picture's height.
        const int bottom = qMin<int>((row + 1) * kStripRows, int(m_height)) - 1;
        const QRect region(QPoint(0, top), QPoint(int(m_width) - 1, bottom));
        m_blocks.push_back(std::make_unique<KelvPictureBlock>(region, m_bytesPerPixel,
                                                              m_data + stripBytes * size_t(row)));
    }
}

KelvPictureBlock *KelvPictureHost::getBlock(unsigned column, unsigned row) const
{
    // The row is checked against the list and not against m_blockRows, which stays set when there
    // is no buffer and the list is empty.
    if (column >= unsigned(m_blockColumns) || row >= m_blocks.size())
        return nullptr;
    return m_blocks[row].get();
}

KelvPictureBlock *KelvPictureHost::getBlockOfPoint(int x, int y) const
{
    // Negative values are turned away first, because as unsigned numbers they would turn huge. The
    // strip then follows from y alone, as strips span the full width.
    if (x < 0 || y < 0 || unsigned(x) >= m_width || unsigned(y) >= m_height)
        return nullptr;
    return getBlock(0, unsigned(y / kStripRows));
}

KelvPictureBlock *KelvPictureHost::getBlockOfPoint(QPoint point) const
{
    return getBlockOfPoint(point.x(), point.y());
}

KelvPictureBlock *KelvPictureHost::getBlockOfPoint(QPointF point) const
{
    return getBlockOfPoint(int(point.x()), int(point.y()));
}

Pixel8bit KelvPictureHost::getPixel8bit(int x, int y) const
{
    Pixel8bit pixel;
    if (!m_data || x < 0 || y < 0 || unsigned(x) >= m_width || unsigned(y) >= m_height)
        return pixel;
    // In a picture 100 wide with 4 bytes a pixel, (3, 2) is at (200 + 3) * 4 = 812.
    const size_t offset = (size_t(y) * m_width + size_t(x)) * m_bytesPerPixel;
    if (m_bytesPerPixel == 4) {
        memcpy(&pixel, m_data + offset, sizeof pixel);
        return pixel;
    }
    Pixel16bit wide;
    memcpy(&wide, m_data + offset, sizeof wide);
    pixel = narrowed(wide);
    return pixel;
}

void KelvPictureHost::initHostData(QColor &colour)
{
    if (!m_data)
        return;
    // Opaque white and transparent black have the same byte in each channel at either pixel size,
    // so memset can fill them. Other colours leave the buffer as it is.
    if (colour == QColor(255, 255, 255, 255))
        memset(m_data, 255, size_t(byteSize()));
    else if (colour == QColor(0, 0, 0, 0))
        memset(m_data, 0, size_t(byteSize()));
}

void KelvPictureHost::read(const unsigned char *source)
{
    if (m_data && source)
        memcpy(m_data, source, size_t(byteSize()));
}

void KelvPictureHost::write(unsigned char *destination) const
{
    if (m_data && destination)
        memcpy(destination, m_data, size_t(byteSize()));
}

void KelvPictureHost::saveBlocks(QString prefix) const
{
    if (m_bytesPerPixel != 4)
        return;
    // The third strip with prefix "p" is saved as p2_0.jpg; the second number is the column, fixed
    // at 0.
    for (int row = 0; row < int(m_blocks.size()); ++row)
        m_blocks[size_t(row)]->toQimage().save(prefix + QString::asprintf("%d_%d.jpg", row, 0));
}

unsigned KelvPictureHost::textureFormat() const
{
    return m_bytesPerPixel == 8 ? GL_RGBA16 : GL_RGBA8;
}

void KelvPictureHost::writeEntireTexture(KelvGLTexture2D *texture) const
{
    if (texture)
        texture->load(int(m_width), int(m_height), reinterpret_cast<unsigned *>(m_data), true);
}

KelvGLTexture2D *KelvPictureHost::getEntireTexture() const
{
    // The caller owns the new texture.
    return new KelvGLTexture2D(int(m_width), int(m_height), reinterpret_cast<unsigned *>(m_data),
                               textureFormat(), true);
}

void KelvPictureHost::readEntireTexture(KelvGLTexture2D *texture)
{
    // Errors left by earlier GL calls are logged first, so that they are not blamed on the
    // read-back.
    KelvGLContext::logPendingError("GL Error before readEntireTexture:%d\n");
    QElapsedTimer clock;
    clock.start();
    if (texture && m_data)
        texture->write(reinterpret_cast<unsigned *>(m_data));
    // Every picture is read back many times a session: the log file keeps the time.
    KelvLog::Instance()->LogEx(KelvLog::ToFile, 0, "readEntireTexture Time:%d ms\n", int(clock.elapsed()));
}

void KelvPictureHost::writeTexture(KelvGLTexture2D *texture, QRect rect, QPoint origin) const
{
    // No test against rect is needed here, since a strip that does not overlap it returns at once.
    for (const auto &block : m_blocks)
        block->writeTexture(texture, rect, origin);
}

void KelvPictureHost::readTexture(KelvGLTexture2D *texture, QRect rect, QPoint origin)
{
    for (const auto &block : m_blocks)
        block->readTexture(texture, rect, origin);
}

KelvGLTexture2D *KelvPictureHost::getPartTexture(QRect rect) const
{
    // The texture is as large as the whole picture, but rect's pixels are moved to its top-left
    // corner, because rect's own corner is passed as the origin. The caller owns it.
    auto *texture = new KelvGLTexture2D(int(m_width), int(m_height), textureFormat(), true);
    writeTexture(texture, rect, rect.topLeft());
    return texture;
}

void KelvPictureHost::writeThumbTexture(KelvGLTexture2D *texture, QRect rect, double scaleX,
                                        double scaleY, QPointF origin) const
{
    for (const auto &block : m_blocks)
        block->writeThumbTexture(texture, rect, scaleX, scaleY, origin);
}

KelvGLTexture2D *KelvPictureHost::getThumbTexture(QRect rect, double scaleX, double scaleY) const
{
    // Sides are truncated: 1001 pixels at scale 4 give 250. Both scales must be above zero, and
    // the caller owns the result.
    auto *texture = new KelvGLTexture2D(int(rect.width() / scaleX), int(rect.height() / scaleY),
                                        textureFormat(), true);
    writeThumbTexture(texture, rect, scaleX, scaleY, rect.topLeft());
    return texture;
}

QDataStream &operator<<(QDataStream &stream, KelvPictureHost *picture)
{
    // No byte count is stored; the reader works it out from these three numbers, so their order
    // and meaning must match there.
    stream << qint32(picture->getWidth()) << qint32(picture->getHeight())
           << qint32(picture->getPixelWidth());
    if (picture->getData())
        writeRaw(stream, picture->getData(), picture->byteSize());
    return stream;
}

QDataStream &operator>>(QDataStream &stream, KelvPictureHost **picture)
{
    *picture = nullptr;
    qint32 width = 0;
    qint32 height = 0;
    qint32 depth = 0;
    stream >> width >> height >> depth;
    // The sides are checked before they are multiplied: three 32-bit numbers overflow
    // even a 64-bit product.
    const bool sizesValid = stream.status() == QDataStream::Ok && width >= 0 && height >= 0
                            && width <= kMaxHostSide && height <= kMaxHostSide && (depth == 4 || depth == 8);
    // With both sides at the limit and 8 bytes a pixel this is about 34 billion, well within 64
    // bits.
    const qint64 size = sizesValid ? qint64(width) * height * depth : 0;
    if (!sizesValid || !KelvSafeStream::fits(stream, size)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    // Nothing is booked before the pixels are known to be there.
    unsigned char *data = nullptr;
    // The buffer is allocated inside the callback and its address kept in data, so that both
    // outcomes below can reach it.
    if (!KelvSafeStream::readRawInto(stream, size, [&data, size] {
            data = KelvMemory::getInstance()->alloc(size);
            return reinterpret_cast<char *>(data);
        })) {
        // Data is still null if the read failed before allocating or the allocation itself failed;
        // release() ignores null. On success the new host takes the buffer over instead.
        KelvMemory::getInstance()->release(data);
        return stream;
    }
    *picture = new KelvPictureHost(unsigned(width), unsigned(height), data, unsigned(depth));
    return stream;
}
