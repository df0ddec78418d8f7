#ifndef KELVRECORDINGPAINTER_H
#define KELVRECORDINGPAINTER_H

#include "KelvBrushPainter.h"
#include "KelvChannel.h"
#include "KelvCoordPixel.h"
#include "KelvPictureHost.h"
#include "KelvSparsePicture.h"
#include "KelvStrokeCoverageMap.h"

#include <QPointF>
#include <QVector>

// Records every dab and paints one pixel at its centre, once a stroke: a channel target
// gets 0 there, a picture the pixel value kPainted, each with its old value in the
// stroke's undo picture.
class KelvRecordingPainter : public KelvBrushPainter
{
public:
    static constexpr quint32 kPainted = 0xFF0000FFu;

    void paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                  QPointF centre) override
    {
        dabs << centre;
        const int x = int(centre.x()), y = int(centre.y());
        if (x < 0 || y < 0 || x >= map->getWidth() || y >= map->getHeight())
            return;
        qint16 &cell = map->getData()[y * map->getWidth() + x];
        if (cell >= 0)
            return;
        cell = 16384;
        if (isChannelTarget()) {
            unsigned char &value = getTargetChannel()->getData()[y * getTargetChannel()->getPaddedWidth() + x];
            picture->getChannelData()->push_back({packPosition(x, y), value});
            value = 0;
        } else if (host) {
            quint32 &pixel = reinterpret_cast<quint32 *>(host->getData())[y * host->getWidth() + x];
            picture->getData8bit()->push_back({packPosition(x, y), pixel});
            pixel = kPainted;
        }
    }

    QVector<QPointF> dabs;
};

#endif // KELVRECORDINGPAINTER_H
