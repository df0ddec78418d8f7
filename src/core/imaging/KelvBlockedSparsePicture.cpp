/*
 * Keeps the pixels of one rectangle of a picture and exchanges them with the picture's present
 * ones, so the same object serves to go back and forth.
 */
#include "KelvBlockedSparsePicture.h"

#include "KelvMemory.h"
#include "KelvPictureHost.h"
#include "KelvRectExchange.h"

namespace {

KelvRectExchange::Target targetOf(KelvPictureHost *host)
{
    // Rows follow each other without padding: the stride is the width times the bytes per pixel,
    // taken in 64 bits.
    return {host->getData(), host->getWidth(), host->getHeight(),
            qint64(host->getWidth()) * host->getPixelWidth(), host->getPixelWidth()};
}

} // namespace

KelvBlockedSparsePicture::KelvBlockedSparsePicture(QRect rect, KelvPictureHost *host, QObject *parent)
    : KelvSparsePicture(host->getWidth(), host->getHeight(), host->getPixelWidth(), parent)
    , m_rect(rect)
{
    m_saved = KelvMemory::getInstance()->alloc(memoryTaken());
    if (m_saved) // parts outside the target keep defined bytes
        KelvMemory::kelvMemset(m_saved, 0, size_t(memoryTaken()));
    getData(host);
}

KelvBlockedSparsePicture::~KelvBlockedSparsePicture()
{
    KelvMemory::getInstance()->release(m_saved);
}

qint64 KelvBlockedSparsePicture::memoryTaken() const
{
    // A 100 x 50 rectangle at 4 bytes per pixel takes 20000 bytes; a negative side gives 0.
    return qint64(qMax(0, m_rect.width())) * qMax(0, m_rect.height()) * m_bytesPerPixel;
}

void KelvBlockedSparsePicture::getData(KelvPictureHost *host)
{
    // The buffer was sized for the pixel width at construction, so a host with another one is left
    // alone.
    if (host && host->getPixelWidth() == m_bytesPerPixel)
        KelvRectExchange::copyOut(targetOf(host), m_rect, m_saved);
}

void KelvBlockedSparsePicture::swapToPicture(KelvPictureHost *host)
{
    // Exchanging in place needs no second buffer and gives the same result.
    if (host && host->getPixelWidth() == m_bytesPerPixel)
        KelvRectExchange::exchange(targetOf(host), m_rect, m_saved);
}
