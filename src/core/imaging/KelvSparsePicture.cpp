/*
 * Keeps scattered pixels of a picture or a channel as pairs of position and value, and exchanges
 * them with the live buffer. Each swap leaves the buffer's former value in the record, so a second
 * swap undoes the first, as long as no position is stored twice.
 */
#include "KelvSparsePicture.h"

#include "KelvChannel.h"
#include "KelvPictureHost.h"

#include <algorithm>
#include <cstring>

KelvSparsePicture::KelvSparsePicture(int width, int height, int bytesPerPixel, QObject *parent)
    : QObject(parent)
    , m_width(width)
    , m_height(height)
    , m_bytesPerPixel(bytesPerPixel)
{
}

KelvSparsePicture::~KelvSparsePicture() = default;

void KelvSparsePicture::swapToPicture(KelvPictureHost *host)
{
    // Stored positions and pixel size only make sense for a picture of the same shape; with
    // another one nothing is exchanged.
    if (!host || !host->getData() || host->getWidth() != m_width || host->getHeight() != m_height
        || host->getPixelWidth() != m_bytesPerPixel)
        return;
    auto inside = [this](quint32 position) { return positionX(position) < m_width && positionY(position) < m_height; };
    if (m_bytesPerPixel == 4) {
        auto *pixels = reinterpret_cast<quint32 *>(host->getData());
        for (CoordPixel8bit &saved : m_data8bit) {
            // The index is widened before multiplying, as a large picture can exceed int. In a
            // width of 100, x 5 and y 2 give 205.
            if (inside(saved.position))
                std::swap(pixels[qint64(positionY(saved.position)) * m_width + positionX(saved.position)], saved.pixel);
        }
    } else if (m_bytesPerPixel == 8) {
        unsigned char *bytes = host->getData();
        for (CoordPixel16bit &saved : m_data16bit) {
            if (!inside(saved.position))
                continue;
            unsigned char *pixel = bytes + (qint64(positionY(saved.position)) * m_width + positionX(saved.position)) * 8;
            quint16 current[4];
            memcpy(current, pixel, 8);
            memcpy(pixel, saved.pixel, 8);
            memcpy(saved.pixel, current, 8);
        }
    }
}

void KelvSparsePicture::swapToChannel(KelvChannel *channel)
{
    if (!channel || !channel->getData())
        return;
    unsigned char *bytes = channel->getData();
    // Rows lie a padded width apart, but x is checked against the real width, so padding bytes are
    // not exchanged.
    const int width = channel->getWidth(), height = channel->getHeight(), stride = channel->getPaddedWidth();
    for (CoordPixel &saved : m_channelData) {
        const int x = positionX(saved.position), y = positionY(saved.position);
        if (x >= width || y >= height)
            continue;
        unsigned char &byte = bytes[qint64(y) * stride + x];
        const quint32 old = byte;
        byte = quint8(saved.value);
        saved.value = old;
    }
}

qint64 KelvSparsePicture::memoryTaken() const
{
    // Counts the elements in use, not the spare capacity of the containers.
    return qint64(m_data8bit.size() * sizeof(CoordPixel8bit) + m_data16bit.size() * sizeof(CoordPixel16bit)
                  + m_channelData.size() * sizeof(CoordPixel));
}
