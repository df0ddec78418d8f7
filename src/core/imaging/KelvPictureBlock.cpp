/*
 * Holds a rectangle of a picture's pixels, either in a zeroed buffer of its own or as a view into
 * one passed in, which it does not free. Transfers take a rectangle in the picture's coordinates
 * and touch just its overlap with the block. Memory transfers copy rows, while texture transfers
 * draw through a temporary texture the size of the overlap.
 */
#include "KelvPictureBlock.h"

#include "KelvGLTexture2D.h"
#include "KelvPixelTypes.h"
#include "KelvToolUtil.h"

#include <cstring>

namespace {

// Negative sides count as zero, and an empty region still gets one byte. The zeroes matter to
// setRegion(), which leaves pixels outside the old region as they come from here.
std::unique_ptr<unsigned char[]> zeroFilled(QRect region, unsigned bytesPerPixel)
{
    const size_t size = size_t(qMax(0, region.width())) * size_t(qMax(0, region.height())) * bytesPerPixel;
    return std::unique_ptr<unsigned char[]>(new unsigned char[qMax<size_t>(size, 1)]());
}

// Copies the rows of rect ∩ (a rectangle of buffer a) into the same place of buffer b.
void copyRows(const unsigned char *from, QRect fromRect, unsigned char *to, QRect toRect, QRect part,
              unsigned bytesPerPixel)
{
    const size_t rowLength = size_t(part.width()) * bytesPerPixel;
    const size_t fromStride = size_t(fromRect.width()) * bytesPerPixel;
    const size_t toStride = size_t(toRect.width()) * bytesPerPixel;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        // The part must lie inside both rectangles. For a source rectangle at (0, 256), 100 wide
        // with 4 bytes a pixel, a part starting at (10, 260) begins 4 * 400 + 40 = 1640 bytes in.
        const unsigned char *source = from + size_t(y - fromRect.top()) * fromStride
                                      + size_t(part.left() - fromRect.left()) * bytesPerPixel;
        unsigned char *target = to + size_t(y - toRect.top()) * toStride
                                + size_t(part.left() - toRect.left()) * bytesPerPixel;
        memcpy(target, source, rowLength);
    }
}

unsigned textureFormat(unsigned bytesPerPixel)
{
    return bytesPerPixel == 8 ? GL_RGBA16 : GL_RGBA8;
}

} // namespace

// Anything but 8 becomes 4, so the rest of the code has two pixel sizes to handle.
unsigned KelvPictureBlock::validDepth(unsigned bytesPerPixel)
{
    return bytesPerPixel == 8 ? 8 : 4;
}

KelvPictureBlock::KelvPictureBlock(QRect region, unsigned bytesPerPixel, unsigned char *data)
    : m_region(region)
    , m_bytesPerPixel(validDepth(bytesPerPixel))
{
    // A buffer passed in must outlive the block and hold the region's rows without gaps.
    if (data) {
        m_data = data;
    } else {
        m_owned = zeroFilled(region, m_bytesPerPixel);
        m_data = m_owned.get();
    }
}

KelvPictureBlock::~KelvPictureBlock() = default;

void KelvPictureBlock::setRegion(QRect region)
{
    if (region == m_region)
        return;
    std::unique_ptr<unsigned char[]> buffer = zeroFilled(region, m_bytesPerPixel);
    const QRect overlap = region & m_region;
    if (!overlap.isEmpty())
        copyRows(m_data, m_region, buffer.get(), region, overlap, m_bytesPerPixel);
    // The old buffer may be the one m_data points into, so it is replaced after the overlap has
    // been copied. A block that viewed outside memory owns its pixels from here on, and writes no
    // longer reach that memory.
    m_owned = std::move(buffer);
    m_data = m_owned.get();
    m_region = region;
}

void KelvPictureBlock::write(unsigned char *destination, QRect rect) const
{
    // The destination is laid out as the whole of rect, not as the overlap: its first byte is
    // rect's top-left pixel and its rows are rect.width() pixels long.
    const QRect part = m_region & rect;
    if (!part.isEmpty() && destination)
        copyRows(m_data, m_region, destination, rect, part, m_bytesPerPixel);
}

void KelvPictureBlock::read(const unsigned char *source, QRect rect)
{
    const QRect part = m_region & rect;
    if (!part.isEmpty() && source)
        copyRows(source, rect, m_data, m_region, part, m_bytesPerPixel);
}

QImage KelvPictureBlock::toQimage() const
{
    QImage image(m_region.size(), QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    const int width = m_region.width();
    for (int y = 0; y < m_region.height(); ++y) {
        const unsigned char *row = m_data + size_t(y) * size_t(rowBytes());
        if (m_bytesPerPixel == 4) {
            memcpy(image.scanLine(y), row, size_t(rowBytes()));
            continue;
        }
        // Wide pixels are narrowed one by one; their rows are twice as long.
        auto *to = reinterpret_cast<Pixel8bit *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            Pixel16bit wide;
            // Copied out instead of cast, so the read does not depend on the row's alignment.
            memcpy(&wide, row + size_t(x) * sizeof wide, sizeof wide);
            to[x] = narrowed(wide);
        }
    }
    return image;
}

std::unique_ptr<KelvGLTexture2D> KelvPictureBlock::makeTexture(QRect part) const
{
    // The whole block is already contiguous and can be handed over directly. A smaller part has
    // gaps between its rows and must be packed first.
    if (part == m_region)
        return std::make_unique<KelvGLTexture2D>(part.width(), part.height(),
                                                 reinterpret_cast<unsigned *>(m_data),
                                                 textureFormat(m_bytesPerPixel), true);
    std::unique_ptr<unsigned char[]> rows = zeroFilled(part, m_bytesPerPixel);
    write(rows.get(), part);
    return std::make_unique<KelvGLTexture2D>(part.width(), part.height(),
                                             reinterpret_cast<unsigned *>(rows.get()),
                                             textureFormat(m_bytesPerPixel), true);
}

void KelvPictureBlock::writeTexture(KelvGLTexture2D *texture, QRect rect, QPoint origin) const
{
    const QRect part = m_region & rect;
    if (part.isEmpty() || !texture)
        return;
    // Origin is the picture position that lands on the texture's corner: a part at (300, 256) with
    // origin (200, 256) is drawn at (100, 0).
    std::unique_ptr<KelvGLTexture2D> temporary = makeTexture(part);
    KelvToolUtil::copyTextureToTexture(texture, temporary.get(),
                                       QRectF(part.translated(-origin)),
                                       QRectF(0, 0, part.width(), part.height()));
}

void KelvPictureBlock::readTexture(KelvGLTexture2D *texture, QRect rect, QPoint origin)
{
    const QRect part = m_region & rect;
    if (part.isEmpty() || !texture)
        return;
    KelvGLTexture2D temporary(part.width(), part.height(), textureFormat(m_bytesPerPixel), true);
    KelvToolUtil::copyTextureToTexture(&temporary, texture, QRectF(0, 0, part.width(), part.height()),
                                       QRectF(part.translated(-origin)));
    // The temporary has exactly the part's size, so when that is the whole block its pixels can go
    // straight into the buffer; otherwise they pass through packed rows.
    if (part == m_region) {
        temporary.write(reinterpret_cast<unsigned *>(m_data));
        return;
    }
    std::unique_ptr<unsigned char[]> rows = zeroFilled(part, m_bytesPerPixel);
    temporary.write(reinterpret_cast<unsigned *>(rows.get()));
    read(rows.get(), part);
}

void KelvPictureBlock::writeThumbTexture(KelvGLTexture2D *texture, QRect rect, double scaleX,
                                         double scaleY, QPointF origin) const
{
    const QRect part = m_region & rect;
    if (part.isEmpty() || !texture || scaleX <= 0 || scaleY <= 0)
        return;
    std::unique_ptr<KelvGLTexture2D> temporary = makeTexture(part);
    // A scale is picture pixels per texture pixel. At scale 4 with origin 0, a part at x = 512 and
    // 256 wide lands at 128 and is 64 wide.
    const QRectF target((part.x() - origin.x()) / scaleX, (part.y() - origin.y()) / scaleY,
                        part.width() / scaleX, part.height() / scaleY);
    KelvToolUtil::copyTextureToTexture(texture, temporary.get(), target,
                                       QRectF(0, 0, part.width(), part.height()));
}
