#ifndef KELVBEAUTYPAINTER_H
#define KELVBEAUTYPAINTER_H

#include "KelvBrushPainter.h"

#include <vector>

class KelvPictureHost;

// The beauty brush's dab: each painted pixel moves towards a strongly blurred version of
// the layer, read from a coarse grid of Gaussian-weighted averages by cubic B-spline
// interpolation. The grid is built from the tool's layer snapshot once (activation, blur
// radius change), with cells s / 2 pixels apart, each the weighted sum of 7 x 7 samples
// s / 3 pixels apart around its point (s the blur radius). A 16-bit layer gets a grid
// of 16-bit values. Cells, interpolated values and painted pixels are sums kept in double
// precision and rounded once to the nearest step of the grid's depth, so that a stroke
// over a flat area leaves it as it was; cells past the grid's borders read the border
// cells. Dabs are painted on the calling thread.
class KelvBeautyPainter : public KelvBrushPainter
{
    Q_OBJECT

public:
    KelvBeautyPainter();

    void paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                  QPointF centre) override;

    // Not owned; the grid follows it at the next build.
    void setSourcePicture(KelvPictureHost *source) { m_sourcePicture = source; }
    KelvPictureHost *getSourcePicture() const { return m_sourcePicture; }
    void setPaintStrength(float strength) { m_paintStrength = strength; }
    float getPaintStrength() const { return m_paintStrength; }
    // Sets the grid step control and rebuilds the grid.
    void setBlurRadius(int radius);
    int getBlurRadius() const { return m_blurRadius; }

    // Sizes the grid for the source (empty without one); a blur radius below 2 becomes 2.
    void allocateGrid();
    // Allocates and fills the grid from the source.
    void buildGrid();

    int getGridWidth() const { return m_gridWidth; }
    int getGridHeight() const { return m_gridHeight; }
    // 4 or 8: the bytes a pixel of the pictures the grid was built from.
    int getGridDepth() const { return m_gridDepth; }
    // Component c (0 blue, 1 green, 2 red) of the cell; no range check.
    int getGridValue(int column, int row, int c) const;
    // The interpolated component c at grid position (gx, gy), for an 8-bit grid and for a
    // 16-bit one.
    int sampleGrid8(float gx, float gy, int c) const;
    int sampleGrid16(float gx, float gy, int c) const;

private:
    template <class T>
    void fillGrid(std::vector<T> &grid) const;
    template <class T>
    T sampleGrid(const std::vector<T> &grid, int g, int m, const float wu[4], const float wv[4], int c) const;
    template <class T>
    void paintPixel(T *pixel, int x, int y, float weight, const std::vector<T> &grid) const;

    KelvPictureHost *m_sourcePicture = nullptr;
    float m_paintStrength = 0.3f;
    int m_blurRadius = 20;
    std::vector<unsigned char> m_grid8; // 4 components a cell, the fourth unused
    std::vector<quint16> m_grid16;
    int m_gridWidth = 0;
    int m_gridHeight = 0;
    int m_gridDepth = 4;
};

#endif // KELVBEAUTYPAINTER_H
