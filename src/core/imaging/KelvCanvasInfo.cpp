/*
 * Streams a canvas record, height before width in both directions.
 */
#include "KelvCanvasInfo.h"

QDataStream &operator<<(QDataStream &stream, KelvCanvasInfo *info)
{
    return stream << info->height << info->width;
}

QDataStream &operator>>(QDataStream &stream, KelvCanvasInfo **info)
{
    // The caller owns this record; whatever *info pointed to before is not deleted.
    auto *record = new KelvCanvasInfo;
    stream >> record->height >> record->width;
    *info = record;
    return stream;
}
