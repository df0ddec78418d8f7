#ifndef KELVCANVASINFO_H
#define KELVCANVASINFO_H

#include "KelvCoreGlobal.h"

#include <QDataStream>

// The document size as the canvas view reports it: height first, then width.
struct KELVCORE_EXPORT KelvCanvasInfo {
    qint32 height = 0;
    qint32 width = 0;
};

KELVCORE_EXPORT QDataStream &operator<<(QDataStream &stream, KelvCanvasInfo *info);
// Creates the record the caller owns; on a short stream it holds what could be read.
KELVCORE_EXPORT QDataStream &operator>>(QDataStream &stream, KelvCanvasInfo **info);

#endif // KELVCANVASINFO_H
