/*
 * Keeps the bytes of one rectangle of a channel and exchanges them with the channel's present
 * ones, so a second swap brings back the state before the first.
 */
#include "KelvBlockedSparseChannel.h"

#include "KelvChannel.h"
#include "KelvMemory.h"
#include "KelvRectExchange.h"

namespace {

KelvRectExchange::Target channelTargetOf(KelvChannel *channel)
{
    // Rows are stepped by the padded width, not the visible one, at one byte per pixel.
    return {channel->getData(), channel->getWidth(), channel->getHeight(), channel->getPaddedWidth(), 1};
}

} // namespace

KelvBlockedSparseChannel::KelvBlockedSparseChannel(QRect rect, KelvChannel *channel, QObject *parent)
    : QObject(parent)
    , m_rect(rect)
    , m_channelWidth(channel->getWidth())
    , m_channelHeight(channel->getHeight())
{
    m_saved = KelvMemory::getInstance()->alloc(memoryTaken());
    if (m_saved) // parts outside the target keep defined bytes
        KelvMemory::kelvMemset(m_saved, 0, size_t(memoryTaken()));
    getData(channel);
}

KelvBlockedSparseChannel::~KelvBlockedSparseChannel()
{
    KelvMemory::getInstance()->release(m_saved);
}

qint64 KelvBlockedSparseChannel::memoryTaken() const
{
    // A negative side counts as 0, and the product is taken in 64 bits: 50000 x 50000 gives
    // 2500000000, too much for an int.
    return qint64(qMax(0, m_rect.width())) * qMax(0, m_rect.height());
}

void KelvBlockedSparseChannel::getData(KelvChannel *channel)
{
    if (channel)
        KelvRectExchange::copyOut(channelTargetOf(channel), m_rect, m_saved);
}

void KelvBlockedSparseChannel::swapToMask(KelvChannel *channel)
{
    if (channel)
        KelvRectExchange::exchange(channelTargetOf(channel), m_rect, m_saved);
}
