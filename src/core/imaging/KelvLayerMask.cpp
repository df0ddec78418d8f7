/*
 * Saves a layer mask through its channel base class and loads it in two steps, size then bytes;
 * the pointer stays null if either fails, otherwise the caller owns the new mask.
 */
#include "KelvLayerMask.h"

#include <memory>

KelvLayerMask::KelvLayerMask(int width, int height, QObject *parent)
    : KelvChannel(width, height, parent)
{
}

QDataStream &operator<<(QDataStream &stream, KelvLayerMask *mask)
{
    return stream << static_cast<KelvChannel *>(mask);
}

QDataStream &operator>>(QDataStream &stream, KelvLayerMask *&mask)
{
    mask = nullptr;
    int width = 0, height = 0;
    if (!readChannelSize(stream, width, height))
        return stream;
    auto read = std::make_unique<KelvLayerMask>(width, height);
    if (readChannelBytes(stream, read.get()))
        mask = read.release();
    return stream;
}
