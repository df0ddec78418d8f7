#ifndef KELVTOOLCURVES_H
#define KELVTOOLCURVES_H

#include "KelvFilterTool.h"
#include "KelvTableTool.h"
#include "KelvToolCurvesWidget.h"

#include <QList>
#include <QPointF>

#include <array>

// Curves: four tone curves, the master curve ("RGB", curve 0) over all three colour
// channels and one each for red, green and blue (curves 1 to 3), each through key points
// the curve editor places. x is the input level and y the output level, both 0 to 255.
// The curves become the mapping table on the CPU (column c is curve c) and the curves
// program looks every pixel up in it: each colour in its own curve, then in the master.
//
// Every key-point list keeps these rules: at least two points, the first (0, 0) and the
// last (255, 255); x strictly rising; every point between the ends with 0 < x < 255 and
// 0 < y < 255. Insertions and moves that would break them are refused with -1, and a
// refused move has already removed the moved point (the editor deletes points so).
//
// The parameter bytes are the four lists (each a 32-bit count, then x and y of each point
// as doubles), the current curve and the table's 4096 raw bytes. A stored list breaking
// the rules is read as the identity (and logged); the stored table renders as stored.
class KelvToolCurves : public KelvTableTool<KelvFilterTool<KelvToolCurvesWidget>>
{
    Q_OBJECT

public:
    static constexpr int kCurves = 4;
    static constexpr int kMaxLevel = 255;

    explicit KelvToolCurves(QObject *parent);

    void initParamWidget() override;
    // The identity curves; unlike other panels it is not refreshed and nothing previews.
    void initParams() override;
    void setToolInfo() override;

    // The key points of curve `channel` (0 RGB, 1 red, 2 green, 3 blue); null for
    // another number.
    QList<QPointF> *getKeyPoints(int channel);
    // Every curve becomes [(0, 0), (255, 255)] and the table is rebuilt.
    void initKeyPoints();
    // The index of the new point, or -1 when refused: on or outside the border, or on
    // the x of a point already there.
    int insertKeyPoint(QPointF point, int channel);
    // False when index is not below the list's size or names an end point; a negative
    // index removes nothing.
    bool deleteKeyPoint(int index, int channel);
    // Removes the point at `index`, then inserts `to`: its new index, or -1 (the point is
    // gone) when the destination is refused. -1 without a change for an index beyond the
    // list or an end point.
    int moveKeyPoint(int index, QPointF to, int channel);
    // The curve's value at level x, 0 to 255.
    float interpolate(float x, int channel) const;
    // The value at x of the cubic segment between points i1 and i2 with neighbours i0
    // and i3, clamped to 0 to 255.
    float plotCurves(float x, int i0, int i1, int i2, int i3, int channel) const;
    void buildMappingTable();
    // The curve the editor shows and edits; stored in the parameter bytes, without effect
    // on the rendering.
    void setCurrentChannel(int channel) { m_currentChannel = channel; }
    int getCurrentChannel() const { return m_currentChannel; }

    // Whether `points` keeps the rules of a key-point list.
    static bool isValidCurve(const QList<QPointF> &points);

private:
    static QList<QPointF> identityCurve();
    void writeKeyPoints(QDataStream &stream, int channel) const;
    void readKeyPoints(QDataStream &stream, int channel);
    bool isCurve(int channel) const { return channel >= 0 && channel < kCurves; }

    std::array<QList<QPointF>, kCurves> m_keyPoints;
    int m_currentChannel = 0;
};

#endif // KELVTOOLCURVES_H
