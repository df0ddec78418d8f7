#ifndef KELVERASERPAINTER_H
#define KELVERASERPAINTER_H

#include "KelvBrushPainter.h"

// The eraser's dab. On layer pixels it lowers alpha while all colour channels are
// current, otherwise it paints the background colour into the current channels; on a
// layer mask or the edited selection it paints the background colour's lightness. The
// mode decides the tip's weight: "Brush" samples the tip between pixels, "Pencil" takes
// every pixel the tip reaches at full weight, "Block" the whole square of the dab.
// Every dab blends the pixel again, so overlapping dabs keep erasing.
class KelvEraserPainter : public KelvBrushPainter
{
    Q_OBJECT

public:
    enum Mode { BrushMode = 0, PencilMode = 1, BlockMode = 2 };

    // Reads the foreground and background colours; the background is what the eraser
    // paints, at the current depth.
    void prepareColors() override;
    void paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                  QPointF centre) override;
    // Erases a layer pixel of the current depth with strength s.
    void paintPixel(unsigned char *pixel, float s);
    void paintPixel16(quint16 *pixel, float s);
    void paintPixel8(unsigned char *pixel, float s);

    // The background colour's components (blue, green, red, alpha) at the current depth.
    const int *getBackgroundComponents() const { return m_background; }

    // "Brush", "Pencil" and "Block", translated, in the order of the modes.
    static QStringList getModeNames();

private:
    // The tip's weight at offset (i, j) from the dab's whole centre; negative: skip.
    float eraserTipValue(const Dab &dab, int i, int j) const;

    int m_background[4] = {255, 255, 255, 255};
};

#endif // KELVERASERPAINTER_H
