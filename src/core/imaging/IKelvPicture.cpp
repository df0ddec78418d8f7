/*
 * Owns a picture's pixel bytes along with its size and depth; a copy gets a buffer of its own.
 */
#include "IKelvPicture.h"

#include "KelvGLTexture2D.h"

#include <cstring>

// The length is computed in 64 bits: 50000 x 50000 at 4 bytes is 10,000,000,000. Without source
// bytes, the buffer's contents are left uninitialised.
IKelvPicture::IKelvPicture(unsigned width, unsigned height, PictureDepth depth)
    : m_width(width)
    , m_height(height)
    , m_length(qint64(width) * height * depth)
    , m_depth(depth)
{
    m_bytes.reset(new unsigned char[size_t(qMax<qint64>(m_length, 1))]);
}

IKelvPicture::IKelvPicture(const unsigned char *bytes, unsigned width, unsigned height, PictureDepth depth)
    : IKelvPicture(width, height, depth)
{
    if (bytes)
        memcpy(m_bytes.get(), bytes, size_t(m_length));
}

IKelvPicture::IKelvPicture(const IKelvPicture &other)
    : IKelvPicture(other.m_bytes.get(), other.m_width, other.m_height, other.m_depth)
{
    m_dataSpace = other.m_dataSpace;
    m_dataIdentical = other.m_dataIdentical;
}

IKelvPicture::~IKelvPicture() = default;
