#ifndef KELVLAYERMASK_H
#define KELVLAYERMASK_H

#include "KelvChannel.h"

// A raster layer's mask: a channel that starts fully opaque (255).
class KELVCORE_EXPORT KelvLayerMask : public KelvChannel
{
    Q_OBJECT

public:
    KelvLayerMask(int width, int height, QObject *parent = nullptr);
};

KELVCORE_EXPORT QDataStream &operator<<(QDataStream &stream, KelvLayerMask *mask);
KELVCORE_EXPORT QDataStream &operator>>(QDataStream &stream, KelvLayerMask *&mask);

#endif // KELVLAYERMASK_H
