/*
 * Streams a logo action as head, placement, image and alignment, in the same order for writing and
 * reading.
 */
#include "KelvBatchActionLogo.h"

#include "KelvSafeStream.h"

#include <QDataStream>

KelvBatchActionLogo::KelvBatchActionLogo()
    : KelvBatchActionLogoBase(Logo)
{
}

QDataStream &operator<<(QDataStream &stream, const KelvBatchActionLogo *action)
{
    action->writeHead(stream);
    action->writePlacement(stream);
    stream << action->getImage();
    action->writeAlignment(stream);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, KelvBatchActionLogo **action)
{
    *action = nullptr;
    KelvBatchActionLogo read;
    QImage image;
    // The chain stops at the first part that fails, and the caller then gets null instead of a
    // half-filled action.
    if (read.readHead(stream, KelvBatchAction::Logo) && read.readPlacement(stream)
        && KelvSafeStream::readImage(stream, image) && read.readAlignment(stream)) {
        read.setImage(image);
        *action = new KelvBatchActionLogo(read);
    }
    return stream;
}
