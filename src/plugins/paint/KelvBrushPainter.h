#ifndef KELVBRUSHPAINTER_H
#define KELVBRUSHPAINTER_H

#include "KelvCoordPixel.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QStringList>

#include <optional>
#include <random>
#include <vector>

class KelvBrush;
class KelvChannel;
class KelvPictureHost;
class KelvSparsePicture;
class KelvStrokeCoverageMap;
class KelvToolPaintBase;

// Paints one dab of a stroke on the CPU: the tip sampled around a sub-pixel centre,
// weighted by the opacity and the selection, blended into the layer's pixels (4 or 8
// bytes a pixel, blue, green, red, alpha) or into a single channel (the layer mask or
// the edited selection). The first time a stroke touches a pixel, its value goes to the
// stroke's undo picture; the coverage map tells which pixels the stroke has touched.
//
// The rows of a dab are spread over one thread per processor, interleaved; each thread
// collects its undo entries in a list of its own, and the lists join the undo picture
// in thread order after the loop. Tools whose dab does something else derive from this
// class, replace paintDab and reuse prepareDab, the tip and selection weights and the
// per-thread lists.
class KelvBrushPainter : public QObject
{
    Q_OBJECT

public:
    enum BlendMode { Normal = 0, Dissolve = 1, SoftLight = 2 };

    KelvBrushPainter();
    ~KelvBrushPainter() override;

    // The paint colour's components at the target's depth (255 or 65535 for full).
    virtual void prepareColors();
    // The host is null for a single-channel target (a layer mask or the edited selection).
    virtual void paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                          QPointF centre);
    // Blends the components into the pixel with weight a, at the current depth.
    virtual void blendPixel(unsigned char *pixel, const int components[4], float a);
    // The colour is weighted by a and the pixel's remaining alpha, not normalised.
    virtual void blendPixel16(quint16 *pixel, const int components[4], float a);
    // The colour is normalised by the resulting alpha.
    virtual void blendPixel8(unsigned char *pixel, const int components[4], float a);
    virtual void blendChannelValue(unsigned char *byte, int value, float a);
    // The tip is not owned.
    virtual void setBrush(KelvBrush *brush);

    KelvBrush *getBrush() const { return m_brush; }
    void setOpacity(float opacity) { m_opacity = opacity; }
    float getOpacity() const { return m_opacity; }
    void setBlendMode(int mode) { m_blendMode = mode; }
    int getBlendMode() const { return m_blendMode; }
    float getDissolveThreshold() const { return m_dissolveThreshold; }
    // 4 or 8 bytes a pixel: the last host painted.
    int getDepth() const { return m_depth; }
    void setColors(QColor paint, QColor second);
    QColor getPaintColor() const { return m_paintColor; }
    QColor getSecondColor() const { return m_secondColor; }
    const int *getComponents() const { return m_components; }
    // With false the channel is forgotten.
    void setTarget(bool channelTarget, KelvChannel *channel);
    bool isChannelTarget() const { return m_channelTarget; }
    KelvChannel *getTargetChannel() const { return m_targetChannel; }
    // The pencil: every pixel the tip covers gets the full weight.
    void setHardEdge(bool on) { m_hardEdge = on; }
    bool isHardEdge() const { return m_hardEdge; }
    void setTool(KelvToolPaintBase *tool) { m_tool = tool; }
    KelvToolPaintBase *getTool() const { return m_tool; }
    int getThreadCount() const { return m_threadCount; }
    // The current document's channels decide which colour components are written
    // (4 the first, 2 the second, 1 the third); alpha always is.
    void updateChannelMask();
    const bool *getChannelWriteMask() const { return m_writeMask; }
    // Empties the per-thread lists of the current kind of target.
    void clearPixelLists();

    // "Normal", "Dissolve" and "Soft Light", translated, in the order of the modes.
    static QStringList getBlendModeNames();

protected:
    // What one dab works on, settled before its parallel loop.
    struct Dab {
        int px = 0, py = 0;    // the centre's whole part
        float fx = 0, fy = 0;  // and its fraction
        int radius = 0;        // half the tip's diameter, rounded down
        int firstColumn = 0, lastColumn = -1, firstRow = 0, lastRow = -1; // offsets from (px, py)
        int originX = 0, originY = 0; // the layer's corner on the canvas
        const unsigned char *selection = nullptr; // canvas-sized, or null: all selected
        int selectionStride = 0, canvasWidth = 0, canvasHeight = 0;
        int axisMode = 0; // 0 free, 1 horizontal lock, 2 vertical lock
        bool shift = false;
        qint16 *coverage = nullptr;
        int mapWidth = 0, mapHeight = 0;
        unsigned char *pixels = nullptr; // the host's, null for a channel target
        unsigned char *channel = nullptr;
        int channelStride = 0, channelWidth = 0, channelHeight = 0;
        int channelValue = 0; // what a channel target is painted towards
    };

    // Works out the dab (tip, channels, colours, bounds); false when there is nothing to
    // paint on.
    bool prepareDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, QPointF centre, Dab &dab);
    // The same for a dab on layer pixels that reads a snapshot of the layer: false also
    // for a channel stroke and for a missing snapshot or one of another size or depth.
    bool prepareSnapshotDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, const KelvPictureHost *source,
                            QPointF centre, Dab &dab);
    // Layer pixel (x, y) of the dab's picture.
    unsigned char *pixelAt(const Dab &dab, int x, int y) const
    {
        return dab.pixels + (qint64(y) * dab.mapWidth + x) * m_depth;
    }
    // Frames the dab anew around its whole centre with half-size `half` (the tip sampled
    // at `half` plus the offset): offsets from -half to half + after on each axis,
    // clipped to the layer.
    static void reframeDab(Dab &dab, int half, int after);
    // Half a diameter rounded up: the half-size of the dabs framed around the tip's
    // middle cell.
    static int upperHalf(int diameter) { return (diameter + 1) / 2; }
    // The selection's weight (0 to 1) of a layer pixel; 0 off the canvas.
    float selectionWeight(const Dab &dab, int x, int y) const;
    // The tip's value for the offset (i, j) from the dab's whole centre.
    float tipValue(const Dab &dab, int i, int j) const;
    // The tip's bilinear sample there, whatever the hard edge and the axis lock.
    float softTipValue(const Dab &dab, int i, int j) const;
    // Dissolve's draw for a pixel: true when it is left out.
    bool dissolves(int thread);
    // Appends the pixel's value to the thread's undo list.
    void recordPixel(int thread, const Dab &dab, int x, int y);
    // Blends the paint into the layer pixel or channel value with weight a.
    void paintPixel(const Dab &dab, int x, int y, float a);
    // Small dabs are painted on the calling thread (same rows, same list order).
    static bool parallelWorthIt(const Dab &dab);
    // Appends the per-thread lists to the undo picture, in thread order, and empties them.
    void appendPixelLists(KelvSparsePicture *picture);
    // Walks the dab's pixels, rows dealt round the threads. weigh(thread, i, j, selection)
    // gives a selected pixel's weight, or nothing to leave it alone; the weight goes into
    // the coverage map, a pixel's first touch is recorded, then apply(x, y, weight) paints.
    template <class Weigh, class Apply>
    void forEachDabPixel(const Dab &dab, Weigh weigh, Apply apply);
    // The same walk weighing each pixel by the strength, the tip's bilinear sample (no
    // hard edge, no axis lock) and the selection.
    template <class Apply>
    void forEachSoftDabPixel(const Dab &dab, float strength, Apply apply);

    // A coverage cell's value for a full weight.
    static constexpr float kFullCoverage = 16384.0f;

    KelvBrush *m_brush = nullptr;
    float m_opacity = 1.0f;
    float m_dissolveThreshold = 0.6f;
    int m_depth = 4;
    int m_blendMode = Normal;
    int m_components[4] = {0, 0, 0, 0};
    QColor m_paintColor = QColor(0, 0, 0, 255);
    QColor m_secondColor;
    bool m_hardEdge = false;
    int m_threadCount = 1;
    // Painters whose dab must stay on the calling thread set it.
    bool m_serialDabs = false;
    int m_currentChannel = 7;
    bool m_writeMask[4] = {true, true, true, true};
    bool m_channelTarget = false;
    KelvChannel *m_targetChannel = nullptr;
    std::vector<std::vector<CoordPixel8bit>> m_pixels8;
    std::vector<std::vector<CoordPixel16bit>> m_pixels16;
    std::vector<std::vector<CoordPixel>> m_channelValues;
    std::vector<std::minstd_rand> m_generators; // one a thread, for Dissolve
    KelvToolPaintBase *m_tool = nullptr;
};

template <class Weigh, class Apply>
void KelvBrushPainter::forEachDabPixel(const Dab &dab, Weigh weigh, Apply apply)
{
    const int threads = m_threadCount;
#pragma omp parallel for schedule(static, 1) if (!m_serialDabs && parallelWorthIt(dab))
    for (int t = 0; t < threads; ++t) {
        for (int j = dab.firstRow + t; j <= dab.lastRow; j += threads) {
            const int y = dab.py + j;
            qint16 *cells = dab.coverage + qint64(y) * dab.mapWidth;
            for (int i = dab.firstColumn; i <= dab.lastColumn; ++i) {
                const int x = dab.px + i;
                const float selection = selectionWeight(dab, x, y);
                if (selection <= 0)
                    continue;
                const std::optional<float> weight = weigh(t, i, j, selection);
                if (!weight)
                    continue;
                const bool firstTouch = cells[x] < 0;
                cells[x] = qint16(*weight * kFullCoverage);
                if (firstTouch)
                    recordPixel(t, dab, x, y);
                apply(x, y, *weight);
            }
        }
    }
}

template <class Apply>
void KelvBrushPainter::forEachSoftDabPixel(const Dab &dab, float strength, Apply apply)
{
    forEachDabPixel(
        dab,
        [&](int, int i, int j, float selection) -> std::optional<float> {
            return strength * softTipValue(dab, i, j) * selection;
        },
        apply);
}

#endif // KELVBRUSHPAINTER_H
