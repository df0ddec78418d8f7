#ifndef KELVLIQUIFYPAINTER_H
#define KELVLIQUIFYPAINTER_H

#include "KelvBrushPainter.h"

#include <QPointF>
#include <QRect>

#include <vector>

class KelvPictureHost;

// The push warp of the liquify brush. For every layer pixel the tool keeps the position
// in the stroke's original picture from which the pixel is taken (the source
// coordinates, the identity between strokes). Each dab but the first of a stroke moves
// the source positions under the brush half the way from the previous dab, with the
// weight (1 - N²) × strength at the distance N (in radii) from the dab's middle, and
// resamples the pixels it moved bilinearly from the original picture. Only the tip's
// diameter is used; the colours, opacity, coverage and undo lists of the base play no
// part (the tool records the stroke's changes at its end).
//
// The window of a dab is cut at the layer's border and its targets clamped into the
// layer, so several window rows may fall on the first or last layer row: such rows are
// always worked through by one thread, in window order, so that the result does not
// depend on the number of threads.
class KelvLiquifyPainter : public KelvBrushPainter
{
    Q_OBJECT

public:
    KelvLiquifyPainter();

    void paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                  QPointF centre) override;
    // Also sizes the window buffer for the tip's diameter.
    void setBrush(KelvBrush *brush) override;
    // The bilinear sample of the original picture at the source coordinates of layer
    // pixel (x, y), four 16-bit values or four bytes.
    virtual void samplePixel16(quint16 *out, int x, int y);
    virtual void samplePixel8(unsigned char *out, int x, int y);

    // percent × 0.01 becomes the weight of a dab's middle.
    void setWarpStrength(float percent) { m_warpStrength = percent * 0.01f; }
    float getWarpStrength() const { return m_warpStrength; }
    // Both lent by the tool: the layer as the stroke began, and its width × height pairs
    // of source coordinates (x, y) row after row.
    void setOriginalPicture(KelvPictureHost *picture) { m_original = picture; }
    KelvPictureHost *getOriginalPicture() const { return m_original; }
    void setSourceCoordinates(float *coordinates) { m_coordinates = coordinates; }
    float *getSourceCoordinates() const { return m_coordinates; }
    // The next dab is the first of a stroke: it only records its position.
    void resetStroke() { m_strokeStarted = false; }
    bool isStrokeStarted() const { return m_strokeStarted; }
    // The layer pixels the dabs of the stroke may have written.
    QRect getDirtyRect() const { return m_dirtyRect; }
    QPointF getMovement() const { return m_movement; }
    // The threads a dab's passes are spread over (at least 1).
    void setThreadCount(int count);
    int getWindowSize() const { return int(m_window.size() / 2); }

private:
    // One pass over the window rows, rows that meet on one target row kept together.
    template <class Row>
    void forEachTargetRow(const std::vector<int> &targetRows, Row row);
    template <class T>
    void sample(T *out, int x, int y, int full) const;

    float m_warpStrength = 0.5f;
    std::vector<float> m_window; // (x, y) pairs, m_windowStride pairs a row
    int m_windowStride = 0;
    KelvPictureHost *m_original = nullptr;
    float *m_coordinates = nullptr;
    bool m_strokeStarted = false;
    QPointF m_movement;
    QPointF m_lastPosition;
    QRect m_dirtyRect;
};

#endif // KELVLIQUIFYPAINTER_H
