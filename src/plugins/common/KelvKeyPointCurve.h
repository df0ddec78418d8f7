#ifndef KELVKEYPOINTCURVE_H
#define KELVKEYPOINTCURVE_H

#include <QList>
#include <QPointF>

// A smooth curve through key points in the 0 to 255 square, kept in strictly increasing
// x with fixed ends at x 0 and 255: the editing rules and the evaluation that the curves
// tools share.
class KelvKeyPointCurve
{
public:
    static constexpr int kMaxLevel = 255;

    // Inserts a point strictly inside the square whose x no point has yet, keeping the
    // order; its new index, or -1 when refused.
    static int insertKeyPoint(QList<QPointF> &points, QPointF point);
    // Removes an inner point; false for an index at or past the end and for either end
    // point. A negative index removes nothing and succeeds.
    static bool deleteKeyPoint(QList<QPointF> &points, int index);
    // Deletes the point at `index` (nothing for -1) and inserts `to`: the new index, or
    // -1 when `to` was refused, the old point being gone all the same. -1 for an index
    // at or past the end and for the end points, which stay where they are.
    static int moveKeyPoint(QList<QPointF> &points, int index, QPointF to);
    // The curve at x: the straight line through two points, otherwise the cubic segment
    // starting at the last point at or left of x (the last one at or past the last point).
    static float interpolate(const QList<QPointF> &points, float x);
    // The cubic segment from point i1 to point i2 at x, i0 and i3 being its neighbours
    // (equal to i1 or i2 at the ends), clamped to 0 to 255.
    static float plotCurves(const QList<QPointF> &points, float x, int i0, int i1, int i2, int i3);
};

#endif // KELVKEYPOINTCURVE_H
