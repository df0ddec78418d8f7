/*
 * Checks the transform's geometry as plain functions on points, polygons and vectors, with no
 * canvas or tool involved. The tests are table driven: a _data slot lists inputs and expected
 * results, and the slot of the same name runs once for each row. Outlines are four corners counted
 * clockwise on screen from the top left, and edge i runs from corner i to the next one. rect()
 * builds such outlines, and compareQuads() compares them with a small tolerance.
 */
#include "KelvTransformGeometry.h"

#include <QTest>

namespace G = KelvTransformGeometry;

namespace {

// The order of the corners matters, as the indices in the tables count on it: edge 0 is the top,
// edge 1 the right side, edge 2 the bottom and edge 3 the left side.
QPolygonF rect(double w, double h)
{
    return QPolygonF({QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)});
}

// The size is compared first so that the loop cannot index past the end. A failed check returns
// from this helper only; the calling test is marked as failed but runs on.
void compareQuads(const QPolygonF &actual, const QPolygonF &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        const QPointF d = actual[i] - expected[i];
        QVERIFY2(std::abs(d.x()) < 1e-3 && std::abs(d.y()) < 1e-3,
                 qPrintable(QStringLiteral("corner %1: (%2, %3)").arg(i).arg(actual[i].x()).arg(actual[i].y())));
    }
}

} // namespace

// The free transform's geometry: handles, projections, drags, the tessellation grid and
// its mapping, and the cursor chosen from a direction.
class TestKelvTransformGeometry : public QObject
{
    Q_OBJECT

private slots:
    void grid_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<float>("cellSize");
        QTest::addColumn<int>("nx");
        QTest::addColumn<int>("ny");
        // sqrt(2 * 100 * 100 / 2000) is below the smallest cell of 4 pixels.
        QTest::newRow("100 x 100") << QSize(100, 100) << 4.0f << 25 << 25;
        // sqrt(2 * 2000 * 1000 / 2000) is about 44.7. Rounding up, 2000 / 44.7 needs 45 columns
        // and 1000 / 44.7 needs 23 rows.
        QTest::newRow("2000 x 1000") << QSize(2000, 1000) << std::sqrt(2000.0f) << 45 << 23;
        // Even a single pixel gets one whole cell, as the counts round up from 1 / 4.
        QTest::newRow("1 x 1") << QSize(1, 1) << 4.0f << 1 << 1;
    }
    void grid()
    {
        QFETCH(QSize, size);
        QFETCH(float, cellSize);
        QFETCH(int, nx);
        QFETCH(int, ny);
        const float cell = G::cellSizeFor(size.width(), size.height());
        QCOMPARE(cell, cellSize);
        const QList<QPointF> grid = G::trianglarize(size.width(), size.height(), cell);
        // A row of the strip has two points for each of its nx + 1 columns, and one extra point
        // joins each pair of rows. For 25 x 25 cells that is 25 * 52 + 24 = 1324.
        QCOMPARE(grid.size(), ny * 2 * (nx + 1) + ny - 1);
        QCOMPARE(grid.first(), QPointF(0, 0));
        // Row 0 runs left to right, row 1 back; each row ends on the bottom edge of its cells.
        QCOMPARE(grid[2 * nx + 1], QPointF(1, std::min(double(cell) / size.height(), 1.0)));
        if (ny > 1) {
            QCOMPARE(grid[2 * nx + 2], grid[2 * nx + 1]); // the degenerate join
            // Row 1 starts after the join, at index 2 * nx + 3, on the right side. Its last point
            // is at 4 * nx + 4, back at the left.
            QCOMPARE(grid[2 * nx + 3].x(), 1.0);
            QCOMPARE(grid[2 * (nx + 1) * 2].x(), 0.0);
        }
        // The grid is in fractions of the layer's size, so nothing may leave the unit square.
        for (const QPointF &p : grid)
            QVERIFY(p.x() >= 0 && p.x() <= 1 && p.y() >= 0 && p.y() <= 1);
        // The last row is cut to end on the edge: 23 cells of 44.7 would reach 1028 of 1000
        // pixels.
        QCOMPARE(grid.last().y(), 1.0);
    }

    // The corners of the unit square must land on the outline's corners in order. Its middle
    // becomes their average, here (52.5, 65), and the middle of the top edge falls halfway between
    // corners 0 and 1, at (60, 15).
    void bilinearMapping()
    {
        const QPolygonF quad({QPointF(10, 10), QPointF(110, 20), QPointF(90, 130), QPointF(0, 100)});
        const QList<QPointF> mapped = G::mapGrid({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1),
                                                 QPointF(0.5, 0.5), QPointF(0.5, 0)},
                                                quad);
        QCOMPARE(mapped.mid(0, 4), QList<QPointF>(quad.begin(), quad.end()));
        QCOMPARE(mapped[4], G::centreOf(quad));
        QCOMPARE(mapped[5], QPointF(60, 15));
    }

    // b is projected onto the line along a, and the distance is how far b lies from that line. (3,
    // 4) on the x axis gives (3, 0) and 4. A zero vector on either side gives zeros, with no
    // division by its length.
    void projection_data()
    {
        QTest::addColumn<QVector2D>("a");
        QTest::addColumn<QVector2D>("b");
        QTest::addColumn<QVector2D>("projected");
        QTest::addColumn<float>("distance");
        QTest::newRow("across") << QVector2D(10, 0) << QVector2D(3, 4) << QVector2D(3, 0) << 4.0f;
        QTest::newRow("backwards") << QVector2D(0, 2) << QVector2D(5, -7) << QVector2D(0, -7) << 5.0f;
        QTest::newRow("no a") << QVector2D(0, 0) << QVector2D(3, 4) << QVector2D(0, 0) << 0.0f;
        QTest::newRow("no b") << QVector2D(1, 1) << QVector2D(0, 0) << QVector2D(0, 0) << 0.0f;
    }
    void projection()
    {
        QFETCH(QVector2D, a);
        QFETCH(QVector2D, b);
        QFETCH(QVector2D, projected);
        QFETCH(float, distance);
        // Starts at a value no row expects, so a distance that is never written fails the test.
        float d = -1;
        const QVector2D p = G::getProjection(a, b, d);
        QVERIFY((p - projected).length() < 1e-4f);
        QVERIFY(std::abs(d - distance) < 1e-3f);
    }

    // The squared distance is compared with the tolerance itself: a point well inside a
    // handle's box can still miss it.
    void hits_data()
    {
        // The result is 2i for corner i, 2i + 1 for the middle of edge i, 8 for the centre, 9 for
        // the inside and 10 for the outside.
        QTest::addColumn<QPointF>("p");
        QTest::addColumn<float>("tolerance");
        QTest::addColumn<int>("expected");
        QTest::newRow("corner 0") << QPointF(1, 1) << 80.0f << 0;
        QTest::newRow("corner 2") << QPointF(199, 99) << 80.0f << 4;
        // The point lies outside the outline, yet the handle wins: 3 pixels off is 9 squared,
        // below 80.
        QTest::newRow("middle of edge 1") << QPointF(203, 50) << 80.0f << 3;
        QTest::newRow("middle of edge 3") << QPointF(0, 52) << 80.0f << 7;
        QTest::newRow("centre") << QPointF(100, 50) << 80.0f << 8;
        // The middle of edge 0 is at 40 * 40 + 2 * 2 = 1604 and is chosen; corner 0, at 3604, is
        // out of reach.
        QTest::newRow("nearest of two") << QPointF(60, 2) << 2000.0f << 1;
        // 8 * 8 + 4 * 4 is exactly 80, which no longer counts as a hit, so the point is merely
        // inside. In the next row 128 is above the limit and the point is outside.
        QTest::newRow("in the box, squared distance at the tolerance") << QPointF(8, 4) << 80.0f << 9;
        QTest::newRow("in the box, squared distance above") << QPointF(-8, -8) << 80.0f << 10;
        QTest::newRow("inside") << QPointF(40, 30) << 10.0f << 9;
        QTest::newRow("outside") << QPointF(250, 30) << 10.0f << 10;
    }
    void hits()
    {
        QFETCH(QPointF, p);
        QFETCH(float, tolerance);
        QFETCH(int, expected);
        const QPolygonF quad = rect(200, 100);
        QCOMPARE(G::hit(quad, G::centreOf(quad), p, tolerance), expected);
    }

    void drags_data()
    {
        QTest::addColumn<int>("kind"); // 0 edge, 1 corner, 2 corner with Shift, 3 Ctrl edge
        QTest::addColumn<int>("index");
        QTest::addColumn<QPolygonF>("saved");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QPolygonF>("expected");
        const double w = 120, h = 80, a = 100;
        QTest::newRow("corner 2 to (2w, 2h)") << 1 << 2 << rect(w, h) << QPointF(2 * w, 2 * h) << rect(2 * w, 2 * h);
        // The corner opposite the dragged one stays put, so corner 2 remains at (w, h) while the
        // others stretch away from it.
        QTest::newRow("corner 0 to (-w, -h)")
            << 1 << 0 << rect(w, h) << QPointF(-w, -h)
            << QPolygonF({QPointF(-w, -h), QPointF(w, -h), QPointF(w, h), QPointF(-w, h)});
        // The pointer at (200, 100) is projected onto the diagonal, which gives (150, 150), so
        // both sides grow by half.
        QTest::newRow("Shift holds the diagonal") << 2 << 2 << rect(a, a) << QPointF(2 * a, a)
                                                  << rect(1.5 * a, 1.5 * a);
        // Only the part of the move across the edge counts. Sliding 30 along it changes nothing,
        // and the next row keeps just the 10 pixels across.
        QTest::newRow("edge 0 along itself") << 0 << 0 << rect(w, h) << QPointF(w / 2 + 30, 0) << rect(w, h);
        QTest::newRow("edge 0 ten across")
            << 0 << 0 << rect(w, h) << QPointF(w / 2 + 30, -10)
            << QPolygonF({QPointF(0, -10), QPointF(w, -10), QPointF(w, h), QPointF(0, h)});
        QTest::newRow("edge 1 ten across")
            << 0 << 1 << rect(w, h) << QPointF(w + 10, 5)
            << QPolygonF({QPointF(0, 0), QPointF(w + 10, 0), QPointF(w + 10, h), QPointF(0, h)});
        // With Ctrl the whole move counts. The middle of edge 2 goes from (60, 80) to (90, 85),
        // and both its corners shift by (30, 5).
        QTest::newRow("Ctrl edge follows the pointer")
            << 3 << 2 << rect(w, h) << QPointF(w / 2 + 30, h + 5)
            << QPolygonF({QPointF(0, 0), QPointF(w, 0), QPointF(w + 30, h + 5), QPointF(30, h + 5)});
    }
    void drags()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(QPolygonF, saved);
        QFETCH(QPointF, pos);
        QFETCH(QPolygonF, expected);
        QPolygonF quad;
        switch (kind) {
        case 0:
            quad = G::dragEdge(saved, index, pos);
            break;
        // Kinds 1 and 2 share one call and differ only in the flag that holds the diagonal.
        case 1:
        case 2:
            quad = G::dragCorner(saved, index, pos, kind == 2);
            break;
        default:
            quad = G::dragEdgeMiddle(saved, index, pos);
        }
        compareQuads(quad, expected);
    }

    // Dragging from the right of the centre down (y grows downwards) turns clockwise on
    // screen; the sign follows the pointer either way.
    void rotationSign_data()
    {
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<double>("degrees");
        QTest::newRow("a quarter down") << QPointF(0, 50) << 90.0;
        QTest::newRow("a quarter up") << QPointF(0, -50) << -90.0;
        // The targets are 50 from the centre while the press is at 40, so only the pointer's
        // direction may matter, not its distance.
        QTest::newRow("30 down") << QPointF(50 * std::cos(M_PI / 6), 50 * std::sin(M_PI / 6)) << 30.0;
        QTest::newRow("30 up") << QPointF(50 * std::cos(M_PI / 6), -50 * std::sin(M_PI / 6)) << -30.0;
    }
    void rotationSign()
    {
        QFETCH(QPointF, to);
        QFETCH(double, degrees);
        const QPolygonF saved({QPointF(-20, -10), QPointF(20, -10), QPointF(20, 10), QPointF(-20, 10)});
        const QPolygonF turned = G::rotateAbout(saved, QPointF(0, 0), QPointF(40, 0), to);
        // QTransform turns by positive degrees clockwise where y grows downwards, the same sign as
        // in the table, so it serves as an independent reference.
        QTransform expected;
        expected.rotate(degrees);
        compareQuads(turned, expected.map(saved));
    }

    // Opposite directions share a cursor, as a resize arrow points both ways. Up has a negative y
    // here.
    void cursors_data()
    {
        QTest::addColumn<QVector2D>("direction");
        QTest::addColumn<int>("shape");
        QTest::newRow("right") << QVector2D(1, 0) << int(Qt::SizeHorCursor);
        QTest::newRow("left") << QVector2D(-1, 0) << int(Qt::SizeHorCursor);
        QTest::newRow("up") << QVector2D(0, -1) << int(Qt::SizeVerCursor);
        QTest::newRow("down") << QVector2D(0, 1) << int(Qt::SizeVerCursor);
        QTest::newRow("up right") << QVector2D(1, -1).normalized() << int(Qt::SizeBDiagCursor);
        QTest::newRow("down right") << QVector2D(1, 1).normalized() << int(Qt::SizeFDiagCursor);
        QTest::newRow("up left") << QVector2D(-1, -1).normalized() << int(Qt::SizeFDiagCursor);
        // This row and the next lie on either side of 22.5 degrees, halfway between the horizontal
        // and the diagonal, where the choice changes.
        QTest::newRow("20 degrees") << QVector2D(std::cos(0.349f), -std::sin(0.349f)) << int(Qt::SizeHorCursor);
        QTest::newRow("25 degrees") << QVector2D(std::cos(0.436f), -std::sin(0.436f)) << int(Qt::SizeBDiagCursor);
    }
    void cursors()
    {
        QFETCH(QVector2D, direction);
        QFETCH(int, shape);
        QCOMPARE(int(G::sizeCursorFor(direction)), shape);
    }
};

// No application object is created; the tests use only value types and enum constants.
QTEST_APPLESS_MAIN(TestKelvTransformGeometry)
#include "tst_kelvtransformgeometry.moc"
