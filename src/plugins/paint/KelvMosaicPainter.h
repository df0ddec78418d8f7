#ifndef KELVMOSAICPAINTER_H
#define KELVMOSAICPAINTER_H

#include "KelvBrushPainter.h"

class KelvPictureHost;

// The mosaic dab: the layer is divided into square cells from its origin, and each layer
// pixel under the tip moves towards one sample of its cell (the pixel half a cell in,
// limited to the last row and column) read from a snapshot of the layer. In restore mode
// it moves towards its own pixel of the snapshot instead, which takes back mosaic painted
// since the snapshot. All three colour channels change whatever channel is current;
// alpha never does. The tool's opacity is not used.
class KelvMosaicPainter : public KelvBrushPainter
{
    Q_OBJECT

public:
    void paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                  QPointF centre) override;
    // Layer pixel (x, y) of the current depth with strength s.
    void paintPixel(unsigned char *pixel, int x, int y, float s);
    void paintPixel16(quint16 *pixel, int x, int y, float s);
    void paintPixel8(unsigned char *pixel, int x, int y, float s);

    // Not owned; a dab without a snapshot, or with one of another size or depth, paints
    // nothing.
    void setSourcePicture(KelvPictureHost *source) { m_source = source; }
    KelvPictureHost *getSourcePicture() const { return m_source; }
    // The cell's edge in pixels, at least 1.
    void setCellSize(int size);
    int getCellSize() const { return m_cellSize; }
    void setRestoreMode(bool restore) { m_restore = restore; }
    bool isRestoreMode() const { return m_restore; }

private:
    template <class T>
    void mosaicPixel(T *pixel, int x, int y, float s, int full) const;

    KelvPictureHost *m_source = nullptr;
    int m_cellSize = 10;
    bool m_restore = false;
};

#endif // KELVMOSAICPAINTER_H
