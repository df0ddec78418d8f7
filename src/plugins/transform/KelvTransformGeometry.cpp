/*
 * Holds the pure arithmetic behind the free transform: finding what the pointer hit, reshaping a
 * saved outline, building and mapping the preview grid, and choosing a cursor. The drag functions
 * take the outline as it was at the press and return a new one, keeping no state between calls.
 * Outlines must have four corners in order, as they are indexed without a check.
 */
#include "KelvTransformGeometry.h"

#include <algorithm>
#include <cmath>

namespace KelvTransformGeometry {

namespace {

QVector2D vec(QPointF p)
{
    return QVector2D(float(p.x()), float(p.y()));
}

QPointF point(QVector2D v)
{
    return QPointF(double(v.x()), double(v.y()));
}

QVector2D projection(QPointF onto, QPointF b)
{
    float distance = 0;
    return getProjection(vec(onto), vec(b), distance);
}

} // namespace

// Corner i answers as 2i and the middle of edge i as 2i + 1. The nearest candidate wins, and on a
// tie the one tried first, so a handle beats the centre.
int hit(const QPolygonF &quad, QPointF centre, QPointF p, float tolerance)
{
    double best = 1e9;
    int result = -1;
    const auto consider = [&](QPointF candidate, int index) {
        const QPointF d = p - candidate;
        if (std::abs(d.x()) >= tolerance || std::abs(d.y()) >= tolerance)
            return;
        const double value = d.x() * d.x() + d.y() * d.y();
        if (value < best) {
            best = value;
            result = index;
        }
    };
    for (int i = 0; i < 4; ++i) {
        consider(quad[i], 2 * i);
        consider((quad[i] + quad[(i + 1) % 4]) / 2, 2 * i + 1);
    }
    consider(centre, Centre);
    if (result >= 0 && best < tolerance)
        return result;
    return quad.containsPoint(p, Qt::OddEvenFill) ? Inside : Outside;
}

// Returns the part of b that lies along a, with the length of the rest in distance: a = (4, 0) and
// b = (3, 2) give (3, 0) and 2. The clamp keeps rounding from putting a negative number under the
// root.
QVector2D getProjection(const QVector2D &a, const QVector2D &b, float &distance)
{
    const float la = a.length(), lb = b.length();
    if (la * lb == 0) {
        distance = 0;
        return QVector2D(0, 0);
    }
    const float c = QVector2D::dotProduct(a, b) / (la * lb);
    distance = lb * std::sqrt(std::max(0.0f, 1 - c * c));
    return a / la * (lb * c);
}

QPointF centreOf(const QPolygonF &quad)
{
    return (quad[0] + quad[1] + quad[2] + quad[3]) / 4;
}

// A cell makes two triangles, so this size yields about cellTarget of them: 1000 by 500 with a
// target of 10000 gives cells of 10. The leading 2.0 makes the product a double, which avoids
// integer overflow.
float cellSizeFor(int width, int height, float minCellSize, int cellTarget)
{
    return std::max(minCellSize, float(std::sqrt(2.0 * width * height / cellTarget)));
}

// Builds one triangle strip in unit coordinates, with rows running alternately right and left. A
// width of 10 with cells of 4 gives columns at 0, 0.4, 0.8 and 1, the last one cut short.
// Repeating a row's last point joins it to the next row and keeps the winding the same.
QList<QPointF> trianglarize(int width, int height, float cellSize)
{
    QList<QPointF> grid;
    if (width <= 0 || height <= 0 || cellSize <= 0)
        return grid;
    const int nx = int(std::ceil(width / cellSize)), ny = int(std::ceil(height / cellSize));
    const double dx = double(cellSize) / width, dy = double(cellSize) / height;
    grid.reserve(ny * (2 * (nx + 1)) + ny - 1);
    for (int r = 0; r < ny; ++r) {
        const double top = std::min(r * dy, 1.0), bottom = std::min((r + 1) * dy, 1.0);
        for (int i = 0; i <= nx; ++i) {
            const int k = r % 2 == 0 ? i : nx - i;
            const double s = std::min(k * dx, 1.0);
            grid << QPointF(s, top) << QPointF(s, bottom);
        }
        if (r + 1 < ny)
            grid << grid.last();
    }
    return grid;
}

QList<QPointF> mapGrid(const QList<QPointF> &grid, const QPolygonF &quad)
{
    QList<QPointF> vertices;
    vertices.reserve(grid.size());
    for (const QPointF &g : grid) {
        const double s = g.x(), t = g.y();
        vertices << (1 - s) * (1 - t) * quad[0] + s * (1 - t) * quad[1] + s * t * quad[2] + (1 - s) * t * quad[3];
    }
    return vertices;
}

// Drops the part of the movement that runs along the edge, so the edge stays parallel to itself.
// Dragging the top of a 100 by 50 outline to (30, -10) moves it by (0, -10).
QPolygonF dragEdge(const QPolygonF &saved, int edge, QPointF pos)
{
    const int next = (edge + 1) % 4;
    const QPointF w = pos - saved[edge];
    const QPointF offset = w - point(projection(saved[next] - saved[edge], w));
    QPolygonF quad = saved;
    quad[edge] = saved[edge] + offset;
    quad[next] = saved[next] + offset;
    return quad;
}

// The opposite corner stays fixed and the two neighbours slide along their sides through it, so
// the sides keep their directions. With proportions kept, pos is first put on the diagonal: corner
// (100, 50) dragged to (100, 100) becomes (120, 60), 1.2 times both sides.
QPolygonF dragCorner(const QPolygonF &saved, int corner, QPointF pos, bool keepProportions)
{
    const int anchor = (corner + 2) % 4;
    const QPointF t = saved[anchor];
    if (keepProportions)
        pos = t + point(projection(saved[corner] - t, pos - t));
    QPolygonF quad = saved;
    for (int n : {(anchor + 1) % 4, (anchor + 3) % 4}) {
        const QPointF e = saved[n] - t;
        const QPointF a1 = point(projection(e, pos - t));
        const QPointF a0 = point(projection(e, saved[corner] - t));
        const QPointF r1 = a1 - (pos - t), r0 = a0 - (saved[corner] - t);
        // Both remainders are at right angles to the same side, so either component gives the
        // ratio; 1 stands in when the old one is zero.
        double ratio = 1;
        if (r0.x() != 0)
            ratio = r1.x() / r0.x();
        else if (r0.y() != 0)
            ratio = r1.y() / r0.y();
        quad[n] = t + a1 + ratio * (saved[n] - t - a0);
    }
    quad[corner] = pos;
    quad[anchor] = t;
    return quad;
}

QPolygonF dragEdgeMiddle(const QPolygonF &saved, int edge, QPointF pos)
{
    const int next = (edge + 1) % 4;
    const QPointF offset = pos - (saved[edge] + saved[next]) / 2;
    QPolygonF quad = saved;
    quad[edge] = saved[edge] + offset;
    quad[next] = saved[next] + offset;
    return quad;
}

// The cosine does not tell which way to turn, so the press direction is turned both ways and the
// sign that lands nearer the pointer is kept.
QPolygonF rotateAbout(const QPolygonF &saved, QPointF centre, QPointF pressPoint, QPointF pos)
{
    const QVector2D u = vec(pressPoint - centre).normalized(), v = vec(pos - centre).normalized();
    const float c = std::clamp(QVector2D::dotProduct(u, v), -1.0f, 1.0f);
    float s = std::clamp(std::sqrt(1 - c * c), -1.0f, 1.0f);
    const QVector2D plus(u.x() * c - u.y() * s, u.x() * s + u.y() * c);
    const QVector2D minus(u.x() * c + u.y() * s, -u.x() * s + u.y() * c);
    if ((plus - v).length() > (minus - v).length())
        s = -s;
    QPolygonF quad = saved;
    for (int i = 0; i < 4; ++i) {
        const QPointF d = saved[i] - centre;
        quad[i] = centre + QPointF(d.x() * c - d.y() * s, d.x() * s + d.y() * c);
    }
    return quad;
}

// Expects a unit vector. Opposite directions share a cursor, so the angle is folded into 0 to 180
// and rounded to the nearest 45: (-0.71, -0.71) gives 135 and entry 3. The last entry repeats the
// first because 180 is horizontal again.
Qt::CursorShape sizeCursorFor(QVector2D d)
{
    if (d.y() > 0)
        d.setX(-d.x());
    const double a = std::acos(std::clamp(double(d.x()), -1.0, 1.0)) * 180 / 3.1415926;
    int k = int(std::floor(a / 45));
    if (a - 45 * k > 22.5)
        ++k;
    static const Qt::CursorShape shapes[] = {Qt::SizeHorCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
                                             Qt::SizeFDiagCursor, Qt::SizeHorCursor};
    return shapes[std::clamp(k, 0, 4)];
}

} // namespace KelvTransformGeometry
