#ifndef KELVREPAIRPAINTER_H
#define KELVREPAIRPAINTER_H

#include "KelvBrushPainter.h"

class KelvPictureHost;

// The repair dab: each layer pixel under the tip moves towards a blend of four pixels of
// a snapshot of the layer, found by mirroring the pixel's position across the four sides
// of a square of the tip's diameter around the dab's centre. For tips of 4 pixels and
// more that is the plain average of the four, so a spot smaller than the tip takes the
// colour around it. Positions off the snapshot read its nearest edge pixel. Only the
// current colour channels change; the dab runs on the calling thread.
class KelvRepairPainter : public KelvBrushPainter
{
    Q_OBJECT

public:
    KelvRepairPainter();

    void paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                  QPointF centre) override;
    // Pixel (cx + dx, cy + dy) of the current depth, for the dab's whole centre (cx, cy),
    // with strength s.
    void paintPixel(unsigned char *pixel, int dx, int dy, int cx, int cy, float s);
    void paintPixel16(quint16 *pixel, int dx, int dy, int cx, int cy, float s);
    void paintPixel8(unsigned char *pixel, int dx, int dy, int cx, int cy, float s);

    // Not owned; a dab without a snapshot, or with one of another depth, paints nothing.
    void setSourcePicture(KelvPictureHost *source) { m_source = source; }
    KelvPictureHost *getSourcePicture() const { return m_source; }
    // 0 to 1; the opacity is not used.
    void setRepairStrength(float strength) { m_strength = strength; }
    float getRepairStrength() const { return m_strength; }

private:
    template <class T>
    void repairPixel(T *pixel, int dx, int dy, int cx, int cy, float s, int full) const;

    KelvPictureHost *m_source = nullptr;
    float m_strength = 0.5f;
};

#endif // KELVREPAIRPAINTER_H
