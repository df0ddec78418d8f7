#ifndef KELVBACKGROUNDMONOPAINTER_H
#define KELVBACKGROUNDMONOPAINTER_H

#include "KelvBrushPainter.h"

class KelvPictureHost;

// The dab of the background brushes: each layer pixel under the tip takes back the
// colour channels of the layer's snapshot (taken before the whole-layer pass) with the
// weight opacity × tip × selection; alpha is never changed. The tip is always sampled
// bilinearly; layer pixels only.
class KelvBackgroundMonoPainter : public KelvBrushPainter
{
    Q_OBJECT

public:
    void paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                  QPointF centre) override;
    // Layer pixel (x, y) at the current depth.
    void paintPixel(unsigned char *pixel, int x, int y, float weight);
    void paintPixel16(quint16 *pixel, int x, int y, float weight);
    void paintPixel8(unsigned char *pixel, int x, int y, float weight);

    // Not owned; without one (or with one of another size or depth) a dab paints nothing.
    void setSourcePicture(KelvPictureHost *source) { m_source = source; }
    KelvPictureHost *getSourcePicture() const { return m_source; }
    // Set by every dab; the tool clears it at activation.
    void setPainted(bool painted) { m_painted = painted; }
    bool hasPainted() const { return m_painted; }

private:
    template <class T>
    void blendSource(T *pixel, int x, int y, float weight, double full) const;

    KelvPictureHost *m_source = nullptr;
    bool m_painted = false;
};

#endif // KELVBACKGROUNDMONOPAINTER_H
