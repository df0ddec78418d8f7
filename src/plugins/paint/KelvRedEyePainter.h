#ifndef KELVREDEYEPAINTER_H
#define KELVREDEYEPAINTER_H

#include "KelvBrushPainter.h"

// The red-eye dab: under the tip the red channel is pulled towards
// (59 × green + 11 × blue) / 70 of the same pixel, weighted by the opacity, the tip and the
// selection, so saturated reds turn dark and neutral. Green, blue and alpha never change,
// whatever channel is current. The dab runs on the calling thread.
class KelvRedEyePainter : public KelvBrushPainter
{
    Q_OBJECT

public:
    KelvRedEyePainter();

    void paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                  QPointF centre) override;
    // A layer pixel of the current depth with strength s.
    void paintPixel(unsigned char *pixel, float s);
    void paintPixel16(quint16 *pixel, float s);
    void paintPixel8(unsigned char *pixel, float s);
};

#endif // KELVREDEYEPAINTER_H
