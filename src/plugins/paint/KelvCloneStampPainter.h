#ifndef KELVCLONESTAMPPAINTER_H
#define KELVCLONESTAMPPAINTER_H

#include "KelvBrushPainter.h"

class KelvPictureHost;

// The clone stamp's dab: each layer pixel under the tip is blended towards the source
// pixel at a fixed offset in a snapshot of the layer, every current channel and alpha.
// Source positions outside the snapshot read its nearest edge pixel.
class KelvCloneStampPainter : public KelvBrushPainter
{
    Q_OBJECT

public:
    void paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                  QPointF centre) override;

    // Not owned; a dab without a source, or with one of another depth, paints nothing.
    void setSourcePicture(KelvPictureHost *source) { m_source = source; }
    KelvPictureHost *getSourcePicture() const { return m_source; }
    // The destination minus the source: a pixel at (x, y) copies (x - dx, y - dy).
    void setSourceOffset(int dx, int dy);
    int getOffsetX() const { return m_dx; }
    int getOffsetY() const { return m_dy; }

private:
    template <class T>
    void clonePixel(T *pixel, const T *source, float s, int full) const;

    KelvPictureHost *m_source = nullptr;
    int m_dx = 0;
    int m_dy = 0;
};

#endif // KELVCLONESTAMPPAINTER_H
