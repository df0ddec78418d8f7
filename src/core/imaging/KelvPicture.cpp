/*
 * Keeps a picture both as bytes and as a GL texture that the constructors here build from them.
 * sync() fills the bytes from the texture, so toQImage() and saving call it before they read,
 * whereas getRgb24() hands the bytes out as they stand. Loading checks the header before it reads
 * pixels and leaves the pointer null on failure.
 */
#include "KelvPicture.h"

#include "KelvGLTexture2D.h"
#include "KelvSafeStream.h"

#include <QIODevice>

#include <cstring>
#include <limits>

namespace {

// The largest side that loading accepts. Two such sides make about 17 billion bytes, which 64 bits
// hold but an int does not, so the product is checked separately.
constexpr qint32 kMaxSide = 65535;

} // namespace

KelvPicture::KelvPicture(const KelvPicture &other)
    : IKelvPicture(other)
{
    makeTexture();
}

KelvPicture::KelvPicture(unsigned width, unsigned height, unsigned)
    : IKelvPicture(width, height, Depth8)
{
    makeTexture();
}

KelvPicture::KelvPicture(const unsigned *bytes, unsigned width, unsigned height, unsigned)
    : IKelvPicture(reinterpret_cast<const unsigned char *>(bytes), width, height, Depth8)
{
    makeTexture();
}

KelvPicture::~KelvPicture() = default;

// Runs after the base class has set the sides and the bytes. A copied picture thus gets a texture
// of its own instead of sharing one.
void KelvPicture::makeTexture()
{
    m_texture = std::make_unique<KelvGLTexture2D>(int(m_width), int(m_height),
                                                  reinterpret_cast<unsigned *>(m_bytes.get()), GL_RGBA8, true);
}

QImage KelvPicture::toQImage()
{
    sync();
    QImage image(int(m_width), int(m_height), QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    const size_t rowBytes = size_t(m_width) * 4;
    for (int y = 0; y < int(m_height); ++y)
        memcpy(image.scanLine(y), m_bytes.get() + rowBytes * size_t(y), rowBytes);
    return image;
}

void KelvPicture::sync()
{
    if (m_texture)
        m_texture->write(reinterpret_cast<unsigned *>(m_bytes.get()));
    m_dataSpace = Bytes;
}

// Marks the bytes as current without reading the texture back; the arguments are ignored.
void KelvPicture::sync(unsigned, unsigned char, unsigned char *)
{
    m_dataSpace = Bytes;
}

void KelvPicture::updateTexture()
{
    m_dataSpace = Texture;
}

unsigned *KelvPicture::getRgb24()
{
    return reinterpret_cast<unsigned *>(m_bytes.get());
}

QDataStream &operator<<(QDataStream &stream, KelvPicture *picture)
{
    picture->sync();
    stream << qint32(picture->getDepth()) << qint32(picture->getHeight()) << qint32(picture->getWidth())
           << qint32(picture->getLength());
    stream.writeBytes(reinterpret_cast<const char *>(picture->getBytes()), uint(picture->getLength()));
    return stream;
}

QDataStream &operator>>(QDataStream &stream, KelvPicture **picture)
{
    *picture = nullptr;
    qint32 depth = 0, height = 0, width = 0, length = 0;
    quint32 blockLength = 0;
    // writeBytes() puts its own 32-bit length before the data, so the byte count appears twice: a
    // 10 x 20 picture stores 800 in both length and blockLength, and both must match the sides.
    stream >> depth >> height >> width >> length >> blockLength;
    const bool sidesValid = stream.status() == QDataStream::Ok && depth == 4 && width >= 0 && height >= 0
                            && width <= kMaxSide && height <= kMaxSide;
    const qint64 expected = sidesValid ? qint64(width) * height * 4 : -1;
    const bool valid = sidesValid && length == expected
                       && blockLength == quint32(expected) && expected <= std::numeric_limits<int>::max()
                       && KelvSafeStream::fits(stream, expected);
    if (!valid) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    QByteArray bytes;
    if (!KelvSafeStream::readChunked(stream, expected, bytes))
        return stream;
    *picture = new KelvPicture(reinterpret_cast<const unsigned *>(bytes.constData()), unsigned(width),
                               unsigned(height), 4);
    return stream;
}
