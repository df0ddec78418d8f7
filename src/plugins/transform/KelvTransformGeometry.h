#ifndef KELVTRANSFORMGEOMETRY_H
#define KELVTRANSFORMGEOMETRY_H

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QVector2D>
#include <Qt>

// The free transform's geometry on the CPU, in the layer's own pixel coordinates. The
// outline's corners 0 to 3 carry the texture corners (0, 0), (1, 0), (1, 1), (0, 1).
namespace KelvTransformGeometry {

enum Hit { Centre = 8, Inside = 9, Outside = 10 };

// 2i for the handle on corner i, 2i + 1 for the middle of edge i, Centre for the centre,
// else Inside or Outside (odd-even). The squared distance is compared with the tolerance
// itself, so a handle is only hit well inside its box.
int hit(const QPolygonF &quad, QPointF centre, QPointF p, float tolerance);

// The projection of b onto the direction of a; distance gets b's distance from a's line.
QVector2D getProjection(const QVector2D &a, const QVector2D &b, float &distance);

QPointF centreOf(const QPolygonF &quad);

// The cell size that keeps a w x h layer near `cellTarget` triangles.
float cellSizeFor(int width, int height, float minCellSize = 4.0f, int cellTarget = 2000);
// One triangle strip over the layer in texture coordinates, row by row in serpentine
// order, rows joined by degenerate triangles.
QList<QPointF> trianglarize(int width, int height, float cellSize);
// The grid points mapped bilinearly onto the outline.
QList<QPointF> mapGrid(const QList<QPointF> &grid, const QPolygonF &quad);

// Drags: each takes the outline at the press and gives the new one.
QPolygonF dragEdge(const QPolygonF &saved, int edge, QPointF pos);
QPolygonF dragCorner(const QPolygonF &saved, int corner, QPointF pos, bool keepProportions);
QPolygonF dragEdgeMiddle(const QPolygonF &saved, int edge, QPointF pos);
QPolygonF rotateAbout(const QPolygonF &saved, QPointF centre, QPointF pressPoint, QPointF pos);

// The size cursor closest to a direction.
Qt::CursorShape sizeCursorFor(QVector2D direction);

} // namespace KelvTransformGeometry

#endif // KELVTRANSFORMGEOMETRY_H
