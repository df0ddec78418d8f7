#include "KelvBrush.h"
#include "KelvRecordingPainter.h"
#include "KelvSparsePicture.h"
#include "KelvStrokeCoverageMap.h"
#include "KelvStrokeSegment.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

constexpr qint16 kFreshCell = -25444; // the byte 0x9C twice

qint64 s_now = 0; // the replaced admission clock, in ms

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// One drag of a segment through a recording painter: each move offers the point and
// paints, as the painting tools do.
class Drag
{
public:
    explicit Drag(int diameter, float spacing = 0.25f)
        : m_tip(KelvBrush::createRoundBrush(diameter, 0.5f))
        , m_spacing(spacing)
    {
        painter.setBrush(m_tip.get());
    }

    void press(QPointF point)
    {
        segment = std::make_unique<KelvStrokeSegment>(point);
        segment->setPainter(&painter);
        segment->setSpacing(m_spacing);
        move(point);
    }
    // The dabs this move painted.
    QVector<QPointF> move(QPointF point)
    {
        const int before = painter.dabs.size();
        segment->addPoint(point);
        segment->paint(&map, nullptr, &picture);
        return painter.dabs.mid(before);
    }
    QVector<QPointF> release(QPointF point)
    {
        const int before = painter.dabs.size();
        segment->paintToEnd(&map, nullptr, &picture, point);
        return painter.dabs.mid(before);
    }
    // The distance between dabs along a curve piece.
    double step() const { return std::max(0.3, double(m_spacing * m_tip->getDiameter() * 0.5f)); }
    const QVector<QPointF> &dabs() const { return painter.dabs; }

    KelvRecordingPainter painter;
    KelvStrokeCoverageMap map{200, 200};
    KelvSparsePicture picture{200, 200, 4};
    std::unique_ptr<KelvStrokeSegment> segment;

private:
    std::unique_ptr<KelvBrush> m_tip;
    float m_spacing;
};

// Dabs one step apart in a row, each on the straight line of the first two.
void verifyEvenLine(const QVector<QPointF> &dabs, double step)
{
    QVERIFY(dabs.size() >= 2);
    const QPointF u = (dabs[1] - dabs[0]) / distance(dabs[1], dabs[0]);
    for (int i = 1; i < dabs.size(); ++i) {
        QVERIFY2(std::abs(distance(dabs[i], dabs[i - 1]) - step) < 1e-6, qPrintable(QString::number(i)));
        const QPointF d = dabs[i] - dabs[0];
        QVERIFY(std::abs(d.x() * u.y() - d.y() * u.x()) < 1e-6);
    }
}

} // namespace

// Stroke segments turning mouse positions into dabs, driven through a painter that only
// records, with the admission clock replaced; and the stroke's coverage map.
class TestKelvStroke : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KelvStrokeSegment::setClock([] { return s_now; });
    }
    void cleanupTestCase() { KelvStrokeSegment::setClock({}); }
    void init() { s_now = 1000; }

    // A click paints one dab, at the press; releasing there adds nothing.
    void clickPaintsOneDab()
    {
        Drag drag(20);
        drag.press(QPointF(50.5, 40.25));
        QCOMPARE(drag.dabs(), QVector<QPointF>{QPointF(50.5, 40.25)});
        QCOMPARE(drag.segment->getUpdateRect(), QRectF(35.5, 25.25, 30, 30)); // centre ± (r + 5)
        QVERIFY(drag.release(QPointF(50.5, 40.25)).isEmpty());
    }

    // A piece is painted once the point after it is admitted: two points paint nothing
    // until the third. The release paints the pending piece and on to the release point.
    void piecesLagOnePoint_data()
    {
        QTest::addColumn<QVector<QPointF>>("moves");
        QTest::addColumn<QPointF>("releasePoint");
        QTest::newRow("two points") << QVector<QPointF>{{60, 50}} << QPointF(60, 50);
        QTest::newRow("three points") << QVector<QPointF>{{60, 50}, {100, 50}} << QPointF(100, 50);
        QTest::newRow("release beyond the last move") << QVector<QPointF>{{60, 50}, {100, 50}} << QPointF(140, 50);
        QTest::newRow("no move before the release") << QVector<QPointF>{} << QPointF(100, 50);
    }
    void piecesLagOnePoint()
    {
        QFETCH(QVector<QPointF>, moves);
        QFETCH(QPointF, releasePoint);
        Drag drag(20);
        const QPointF start(20, 50);
        drag.press(start);
        for (int i = 0; i < moves.size(); ++i) {
            const QVector<QPointF> painted = drag.move(moves[i]);
            if (i == 0) {
                QVERIFY(painted.isEmpty());
            } else {
                // The piece before the newest point, up to a step before its end.
                QVERIFY(!painted.isEmpty());
                QVERIFY(distance(painted.last(), moves[i - 1]) <= drag.step() + 1e-9);
                QCOMPARE(drag.segment->getLastPoint(), painted.last());
            }
        }
        const QVector<QPointF> tail = drag.release(releasePoint);
        QVERIFY(!tail.isEmpty());
        QVERIFY(distance(drag.dabs().last(), releasePoint) <= drag.step() + 1e-9);
        // One even line from the press to the release.
        QCOMPARE(drag.dabs().first(), start);
        verifyEvenLine(drag.dabs(), drag.step());
    }

    // A resting cursor is rejected once two points are in; a slow drag (each move
    // shorter than the spacing) is admitted every 100 ms.
    void restingAndSlowDrag()
    {
        Drag drag(100); // admission from 12.5 pixels on
        const QPointF start(50, 50);
        drag.press(start);
        drag.move(start); // a second point at distance 0 still counts
        QCOMPARE(drag.segment->getPoints().size(), 2);
        s_now += 500;
        drag.move(start);
        QCOMPARE(drag.segment->getPoints().size(), 2);
        QVERIFY(!drag.segment->isPending());

        s_now = 2000;
        drag.move(start + QPointF(1, 0)); // 1000 ms after the last admission
        QCOMPARE(drag.segment->getPoints().size(), 3);
        for (int k = 1; k <= 12; ++k) {
            s_now += 25;
            drag.move(start + QPointF(1 + k * 0.5, 0));
            QCOMPARE(drag.segment->getPoints().size(), 3 + k / 4);
        }
    }

    // A zig-zag monotone in neither x nor y is painted along straight lines, one for
    // each piece, evenly.
    void zigZagIsPaintedStraight()
    {
        Drag drag(20);
        drag.press(QPointF(10, 10));
        const QVector<QPointF> corners{{40, 40}, {10, 20}, {40, 50}, {10, 30}, {40, 60}, {10, 40}};
        int pieces = 0;
        for (const QPointF &corner : corners) {
            const QVector<QPointF> painted = drag.move(corner);
            if (painted.size() < 2)
                continue;
            ++pieces;
            verifyEvenLine(painted, drag.step());
        }
        QCOMPARE(pieces, corners.size() - 1);
    }

    // Along a smooth arc the dabs follow the curve through the admitted points, not
    // their chords, each 0.95 to 1.05 steps from the one before; pieces steeper than
    // 45° walk along y.
    void curvesAreWalkedEvenly_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("degreesApart");
        QTest::addColumn<bool>("wholePixels");
        QTest::addColumn<double>("offArc"); // steep pieces are built from whole pixels
        QTest::newRow("whole pixels, 30 degrees apart") << 60.0 << 30 << true << 1.2;
        QTest::newRow("fractions, 10 degrees apart") << 70.0 << 10 << false << 2.0;
    }
    void curvesAreWalkedEvenly()
    {
        QFETCH(double, radius);
        QFETCH(int, degreesApart);
        QFETCH(bool, wholePixels);
        QFETCH(double, offArc);
        const QPointF centre(100, 20);
        const auto onArc = [&](int degrees) {
            const double a = degrees * M_PI / 180;
            const QPointF p = centre + QPointF(std::cos(a), std::sin(a)) * radius;
            return wholePixels ? QPointF(std::round(p.x()), std::round(p.y())) : p;
        };
        Drag drag(12);
        drag.press(onArc(0));
        for (int degrees = degreesApart; degrees <= 90; degrees += degreesApart)
            drag.move(onArc(degrees));
        drag.release(onArc(90));

        const QVector<QPointF> &dabs = drag.dabs();
        QVERIFY(dabs.size() > 0.9 * radius * M_PI / 2 / drag.step());
        double worst = 0;
        for (int i = 1; i < dabs.size(); ++i) {
            const double ratio = distance(dabs[i], dabs[i - 1]) / drag.step();
            QVERIFY2(ratio >= 0.95 - 1e-9 && ratio <= 1.05 + 1e-9, qPrintable(QString::number(ratio)));
            worst = std::max(worst, std::abs(distance(dabs[i], centre) - radius));
        }
        // The chords of 30 degrees lie 2 pixels inside the arc at their middle.
        QVERIFY2(worst < offArc, qPrintable(QString::number(worst)));
        QVERIFY(distance(dabs.last(), onArc(90)) <= drag.step() + 1e-9);
    }

    // Without curve mode (the liquify stroke) every point is admitted at once and each
    // paint lays dabs from the previous point, the first on it, with no lower bound on
    // the step; nothing is left for the release.
    void straightStepping()
    {
        Drag drag(2, 0.1f); // a step of 0.1 pixel
        drag.segment = std::make_unique<KelvStrokeSegment>(QPointF(10, 10));
        drag.segment->setPainter(&drag.painter);
        drag.segment->setSpacing(0.1f);
        drag.segment->setCurveMode(false);
        drag.move(QPointF(10, 10));
        QCOMPARE(drag.dabs(), QVector<QPointF>{QPointF(10, 10)});

        const QVector<QPointF> painted = drag.move(QPointF(10, 11));
        QCOMPARE(painted.size(), 11); // 0, 0.1, ... 1.0 (in float steps)
        QCOMPARE(painted.first(), QPointF(10, 10));
        QVERIFY(std::abs(painted.last().y() - 11) < 1e-5);
        QRectF expected;
        for (const QPointF &dab : painted)
            expected |= QRectF(dab.x() - 6, dab.y() - 6, 12, 12);
        QCOMPARE(drag.segment->getUpdateRect(), expected);

        QVERIFY(drag.release(QPointF(30, 30)).isEmpty());
    }

    // Untouched cells read negative: a fresh map in every byte 0x9C; a stroke's cells
    // go back to -100 by its undo picture's entries, or by rectangle.
    void coverageMap()
    {
        KelvStrokeCoverageMap map(7, 5);
        QCOMPARE(map.getWidth(), 7);
        QCOMPARE(map.getHeight(), 5);
        for (int i = 0; i < 35; ++i)
            QCOMPARE(map.getData()[i], kFreshCell);

        std::fill(map.getData(), map.getData() + 35, qint16(16384));
        map.resetRect(QRect(5, 3, 10, 10)); // clipped to the map
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 7; ++x)
                QCOMPARE(map.getData()[y * 7 + x], x >= 5 && y >= 3 ? kFreshCell : qint16(16384));
        }

        // Each depth resets the cells of its own kind of entry.
        for (int depth : {1, 4, 8}) {
            std::fill(map.getData(), map.getData() + 35, qint16(100));
            KelvSparsePicture picture(7, 5, depth);
            picture.getChannelData()->push_back({packPosition(1, 1), 0});
            picture.getData8bit()->push_back({packPosition(2, 2), 0});
            CoordPixel16bit wide;
            wide.position = packPosition(3, 3);
            picture.getData16bit()->push_back(wide);
            map.resetPixels(&picture);
            const int reset = depth == 1 ? 1 : depth == 4 ? 2 : 3;
            for (int y = 0; y < 5; ++y) {
                for (int x = 0; x < 7; ++x)
                    QCOMPARE(map.getData()[y * 7 + x],
                             x == reset && y == reset ? KelvStrokeCoverageMap::kResetCell : qint16(100));
            }
        }
        map.resetPixels(nullptr);
        QCOMPARE(map.getData()[12], kFreshCell);

        map.allocate();
        QCOMPARE(map.getData()[34], kFreshCell);
        map.release();
        QCOMPARE(map.getData(), nullptr);
        map.resetPixels(nullptr); // nothing to reset, no crash
    }
};

QTEST_MAIN(TestKelvStroke)

#include "tst_kelvstroke.moc"
