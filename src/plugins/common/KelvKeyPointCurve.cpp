/*
 * Edits a sorted list of key points and evaluates a piecewise cubic through them. A move is a
 * deletion followed by an insertion; interpolate chooses a segment and hands its ends and their
 * neighbours to plotCurves. No state is kept here. The slopes divide by differences in x, so
 * evaluation relies on the strictly increasing order that insertion keeps.
 */
#include "KelvKeyPointCurve.h"

#include <algorithm>

namespace {

bool isInside(const QPointF &point)
{
    // Written so that a coordinate that is not a number is outside.
    return point.x() > 0 && point.x() < KelvKeyPointCurve::kMaxLevel && point.y() > 0 &&
           point.y() < KelvKeyPointCurve::kMaxLevel;
}

} // namespace

int KelvKeyPointCurve::insertKeyPoint(QList<QPointF> &points, QPointF point)
{
    if (!isInside(point))
        return -1;
    // Stops at the first point further right: among x = 0, 100 and 255, a point at 120 gets index
    // 2.
    int index = 0;
    for (; index < points.size() && points[index].x() <= point.x(); ++index) {
        if (points[index].x() == point.x())
            return -1;
    }
    points.insert(index, point);
    return index;
}

bool KelvKeyPointCurve::deleteKeyPoint(QList<QPointF> &points, int index)
{
    if (index >= points.size() || index == 0 || index == points.size() - 1)
        return false; // the ends stay
    if (index > 0)
        points.removeAt(index);
    return true;
}

int KelvKeyPointCurve::moveKeyPoint(QList<QPointF> &points, int index, QPointF to)
{
    if (!deleteKeyPoint(points, index))
        return -1;
    return insertKeyPoint(points, to);
}

float KelvKeyPointCurve::interpolate(const QList<QPointF> &p, float x)
{
    const int n = int(p.size());
    if (n < 2)
        return x;
    if (n == 2) {
        const double x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), y1 = p[1].y();
        return float(((x - x1) * y0 - (x - x0) * y1) / (x0 - x1));
    }
    // k is the segment's right end. For points at 0, 100 and 255, x = 100 gives k = 2, and the
    // missing right neighbour is clamped to 2 as well.
    int k = n - 1;
    for (int i = 0; i < n; ++i) {
        if (p[i].x() > x) {
            k = i;
            break;
        }
    }
    k = std::max(k, 1); // a level left of the first point takes the first segment
    const auto index = [n](int i) { return std::clamp(i, 0, n - 1); };
    return plotCurves(p, x, index(k - 2), index(k - 1), index(k), index(k + 1));
}

float KelvKeyPointCurve::plotCurves(const QList<QPointF> &p, float x, int i0, int i1, int i2, int i3)
{
    const double x0 = p[i0].x(), y0 = p[i0].y(), x1 = p[i1].x(), y1 = p[i1].y();
    const double x2 = p[i2].x(), y2 = p[i2].y(), x3 = p[i3].x(), y3 = p[i3].y();
    const double dx = x2 - x1, dy = y2 - y1;
    const bool first = i0 == i1, last = i2 == i3;
    // Each inner end's tangent is the slope between its two neighbours; an outer end
    // takes its control value half-way to the other one.
    double c1 = 0, c2 = 0;
    if (first && last) {
        c1 = y1 + dy / 3;
        c2 = y1 + 2 * dy / 3;
    } else if (first) {
        // c2 comes first because c1 is derived from it. For (0,0), (100,150) and (255,255), the
        // first segment has c2 = 116.67 and c1 = 58.33, which gives 84.375 at x = 50.
        c2 = y2 - (y3 - y1) / (x3 - x1) * dx / 3;
        c1 = y1 + (c2 - y1) / 2;
    } else if (last) {
        c1 = y1 + (y2 - y0) / (x2 - x0) * dx / 3;
        c2 = y2 + (c1 - y2) / 2;
    } else {
        c1 = y1 + (y2 - y0) / (x2 - x0) * dx / 3;
        c2 = y2 - (y3 - y1) / (x3 - x1) * dx / 3;
    }
    // The control values belong to thirds of dx, which makes x linear in t, so t follows directly
    // without solving a cubic.
    const double t = (double(x) - x1) / dx, u = 1 - t;
    const double value = y1 * u * u * u + 3 * c1 * u * u * t + 3 * c2 * u * t * t + y2 * t * t * t;
    return float(std::clamp(value, 0.0, double(kMaxLevel)));
}
