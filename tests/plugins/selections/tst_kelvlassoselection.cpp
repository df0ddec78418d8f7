#include "KelvSelectionToolFixture.h"
#include "KelvToolLasso.h"
#include "KelvToolLassoPolygon.h"
#include "KelvToolLassoPolygonWidget.h"
#include "KelvToolSelectionWidget.h"

#include <QAbstractButton>
#include <QLineF>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace {

QVector<QPointF> pointsOf(KelvSelectionPath *path)
{
    return path ? path->getData() : QVector<QPointF>();
}

// The distance from p to the nearest edge of the closed polygon.
double distanceToOutline(const QPolygonF &polygon, QPointF p)
{
    double nearest = 1e9;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const QPointF ab = b - a;
        const double length = QPointF::dotProduct(ab, ab);
        const double t = length > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, QLineF(p, a + t * ab).length());
    }
    return nearest;
}

// A star-like loop in view pixels, with a point every few pixels as a hand draws it.
QVector<QPoint> drawnLoop()
{
    QVector<QPoint> loop;
    for (int i = 0; i < 120; ++i) {
        const double angle = i * 2 * M_PI / 120;
        const double radius = 100 + 40 * std::sin(5 * angle);
        loop << QPoint(int(std::lround(200 + radius * std::cos(angle))),
                       int(std::lround(150 + radius * std::sin(angle))));
    }
    return loop;
}

} // namespace

// The free-hand and polygonal lassos on the canvas view, driven by the mouse and keys
// the way a user does (the main window hands Esc and Delete to processEvent, Alt+Z and
// Alt+Y to toolUndo and toolRedo).
class TestKelvLassoSelection : public KelvSelectionToolTestCase
{
    Q_OBJECT

private:
    KelvSelectionToolFixture &f() { return *m_fixture; }
    qint64 m_now = 0;

    std::unique_ptr<KelvToolLassoPolygon> openPolygon(float scale = 1)
    {
        f().open(200, 150, scale);
        auto tool = inApplicationFolder([] { return std::make_unique<KelvToolLassoPolygon>(nullptr); });
        m_now = 0;
        tool->setClock([this] { return m_now; });
        m_now += 1000; // long after the tool was made
        f().activate(tool.get());
        return tool;
    }
    std::unique_ptr<KelvToolLasso> openLasso(float scale = 1)
    {
        f().open(200, 150, scale);
        auto tool = inApplicationFolder([] { return std::make_unique<KelvToolLasso>(nullptr); });
        f().activate(tool.get());
        return tool;
    }
    // The events of a double click as the view gets them: press, release, double
    // click, release.
    void doubleClick(QPoint at)
    {
        f().click(at);
        QTest::mouseDClick(KelvSelectionToolFixture::canvas(), Qt::LeftButton, Qt::NoModifier, at);
        f().release(at);
    }
    static QVector<QPointF> points(KelvToolLassoPolygon *tool)
    {
        std::unique_ptr<KelvSelectionPath> copy(tool->getPath());
        return copy->getData();
    }
    static void checkButtons(KelvToolLassoPolygon *tool, bool undo, bool redo)
    {
        QCOMPARE(tool->getPointWidget()->undoButton()->isEnabled(), undo);
        QCOMPARE(tool->getPointWidget()->redoButton()->isEnabled(), redo);
    }

    const QPoint A{20, 20}, B{120, 20}, C{70, 100}, D{20, 100};

private slots:
    void identities()
    {
        KelvToolLasso lasso(nullptr);
        KelvToolLassoPolygon polygon(nullptr);
        QCOMPARE(lasso.getName(), QStringLiteral("Lasso Tool"));
        QCOMPARE(lasso.getGUID(), QStringLiteral("95EDCB73-6A06-4479-BC81-893395270522"));
        QCOMPARE(lasso.getInfo(), QStringLiteral("This tool is to make selection"));
        QCOMPARE(polygon.getName(), QStringLiteral("Polygonal Lasso Tool"));
        QCOMPARE(polygon.getGUID(), QStringLiteral("95EDCB73-6A06-4479-BC81-893395270523"));
        QCOMPARE(polygon.getInfo(),
                 QStringLiteral("Alt+Z to delete/recover latest point, double click to close the path"));
        for (IKelvTool *tool : {static_cast<IKelvTool *>(&lasso), static_cast<IKelvTool *>(&polygon)}) {
            QCOMPARE(tool->getToolType(), QStringLiteral("Selection"));
            QCOMPARE(tool->getVersion(), QStringLiteral("1.0"));
        }
        for (const char *name : {"DOUBLE_CLICK", "ESC", "DELETE"})
            QVERIFY(polygon.eventRegistered(QString::fromLatin1(name)));
        QCOMPARE(lasso.getWidget(), static_cast<QWidget *>(lasso.getModeWidget()));
        QCOMPARE(polygon.getModeWidget()->parentWidget(), polygon.getWidget());
        QCOMPARE(polygon.getPointWidget()->parentWidget(), polygon.getWidget());
        QCOMPARE(polygon.getFirstPoint(), QPointF(-1, -1));
    }

    // The cursors of the cursor folder, with their hot spot in the centre.
    void cursors()
    {
        auto lasso = inApplicationFolder([] { return std::make_unique<KelvToolLasso>(nullptr); });
        auto polygon = inApplicationFolder([] { return std::make_unique<KelvToolLassoPolygon>(nullptr); });
        f().open(200, 150);
        for (IKelvTool *tool : {static_cast<IKelvTool *>(lasso.get()), static_cast<IKelvTool *>(polygon.get())}) {
            f().activate(tool);
            KelvCanvas *view = KelvSelectionToolFixture::canvas();
            view->setCursor(QCursor(Qt::ArrowCursor));
            emit view->mouseEnter();
            QCOMPARE(view->cursor().shape(), Qt::BitmapCursor);
            const QPixmap image = view->cursor().pixmap();
            QVERIFY(!image.isNull());
            QCOMPARE(view->cursor().hotSpot(), QPoint(image.width() / 2, image.height() / 2));
            tool->disActive();
        }
    }

    // Free-hand ---------------------------------------------------------------------------

    void freeHandClickRemovesTheSelection()
    {
        auto tool = openLasso();
        f().selectPixels(QRect(20, 20, 30, 30));
        f().click(QPoint(100, 100));
        QVERIFY(!f().document()->hasSelection());
        QCOMPARE(f().selection()->getPathCount(), 0);
        QVERIFY(!tool->isStroking());
    }

    // Two points are no outline: the stroke is dropped and the selection left alone.
    void freeHandStrokeOfTwoPointsAddsNothing()
    {
        auto tool = openLasso();
        tool->getModeWidget()->modeButton(KelvSelection::Add)->click();
        f().selectPixels(QRect(20, 20, 30, 30));
        const int before = f().selectedCount();
        f().drag(QPoint(100, 100), QPoint(150, 120));
        QCOMPARE(f().selection()->getPathCount(), 1); // the rectangle's
        QCOMPARE(f().selectedCount(), before);
    }

    // A loop drawn at 200 % fills like a CPU polygon fill, away from its edge, and
    // the selection shows an outline sampled every 5 pixels.
    void freeHandLoopMatchesAPolygonFill()
    {
        auto tool = openLasso(0.5f);
        const QVector<QPoint> loop = drawnLoop();
        f().hover(loop.first());
        f().press(loop.first());
        for (const QPoint &p : loop.mid(1))
            f().moveTo(p);
        f().release(loop.last());

        QPolygonF outline;
        for (const QPoint &p : loop)
            outline << QPointF(p) * 0.5;
        QCOMPARE(f().selection()->getPathCount(), 1);
        KelvSelectionPath *path = f().selection()->getPath(0);
        QCOMPARE(path->getType(), int(KelvSelectionPath::Polygon));
        QCOMPARE(path->getData(), QVector<QPointF>(outline.begin(), outline.end()));
        QVERIFY(path->isSampled());
        QVERIFY(path->isClosed());

        int compared = 0;
        for (int y = 0; y < 150; ++y) {
            for (int x = 0; x < 200; ++x) {
                const QPointF centre(x + 0.5, y + 0.5);
                if (distanceToOutline(outline, centre) < 1.5)
                    continue;
                const bool inside = outline.containsPoint(centre, Qt::OddEvenFill);
                QVERIFY2((f().maskAt(x, y) >= 128) == inside, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++compared;
            }
        }
        QVERIFY(compared > 20000);
        QVERIFY(!tool->isStroking());
    }

    // The stroke shows while it is drawn, inverted, and goes with the release.
    void freeHandOutlineWhileDrawing()
    {
        auto tool = openLasso();
        const QImage plain = snapshot();
        QCOMPARE(brightPixels(plain), 0);
        f().hover(QPoint(10, 10));
        f().press(QPoint(10, 10));
        f().moveTo(QPoint(100, 10));
        f().moveTo(QPoint(100, 80));
        const QImage outlined = snapshot();
        const int bright = brightPixels(outlined);
        QVERIFY2(bright > 150 && bright < 400, qPrintable(QString::number(bright)));
        QVERIFY(qGray(outlined.pixel(60, 10)) > 160 || qGray(outlined.pixel(60, 9)) > 160);
        QCOMPARE(qGray(outlined.pixel(60, 50)), qGray(plain.pixel(60, 50)));
        tool->disActive(); // leaving mid-stroke drops it
        QVERIFY(!tool->isStroking());
        QCOMPARE(brightPixels(snapshot()), 0);
        QCOMPARE(f().selection()->getPathCount(), 0);
    }

    void freeHandLeavesClicksToTheColourPicker()
    {
        auto tool = openLasso();
        f().document()->setColorPickerMode(true);
        f().drag(QPoint(10, 10), QPoint(60, 60));
        QVERIFY(!tool->isStroking());
        QCOMPARE(f().selection()->getPathCount(), 0);
    }

    // Polygon -----------------------------------------------------------------------------

    // Clicks at A, B and C and one near A (within 5 view pixels, at any zoom) add the
    // triangle; a click just beyond adds a fourth point.
    void closingClick_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("closes");
        QTest::newRow("100 %, on A") << 1.0f << QPoint(0, 0) << true;
        QTest::newRow("100 %, 4.2 pixels") << 1.0f << QPoint(3, 3) << true;
        QTest::newRow("100 %, 5 pixels") << 1.0f << QPoint(0, 5) << true;
        QTest::newRow("100 %, 5.7 pixels") << 1.0f << QPoint(4, 4) << false;
        QTest::newRow("50 %, 4.2 view pixels") << 2.0f << QPoint(3, 3) << true;
        QTest::newRow("50 %, 5.7 view pixels") << 2.0f << QPoint(4, 4) << false;
        QTest::newRow("200 %, 5 view pixels") << 0.5f << QPoint(5, 0) << true;
        QTest::newRow("200 %, 6 view pixels") << 0.5f << QPoint(6, 0) << false;
    }
    void closingClick()
    {
        QFETCH(float, scale);
        QFETCH(QPoint, offset);
        QFETCH(bool, closes);
        auto tool = openPolygon(scale);
        // A, B and C are where they lie on the canvas at this scale.
        auto onView = [scale](QPoint canvasPoint) { return (QPointF(canvasPoint) / scale).toPoint(); };
        auto onCanvas = [](QPoint viewPoint) {
            return KelvSelectionToolFixture::canvas()->uiToCanvasCoord(viewPoint.x(), viewPoint.y(), true);
        };
        QVector<QPointF> triangle;
        for (QPoint p : {A, B, C}) {
            f().click(onView(p));
            triangle << onCanvas(onView(p));
        }
        QCOMPARE(points(tool.get()).size(), 3);
        QVERIFY(tool->isDrawing());
        f().click(onView(A) + offset);
        if (!closes) {
            QCOMPARE(points(tool.get()), triangle + QVector<QPointF>{onCanvas(onView(A) + offset)});
            QCOMPARE(f().selection()->getPathCount(), 0);
            return;
        }
        QCOMPARE(f().selection()->getPathCount(), 1);
        QCOMPARE(pointsOf(f().selection()->getPath(0)), triangle);
        QVERIFY(!tool->isDrawing());
        QCOMPARE(points(tool.get()), QVector<QPointF>());
        QVERIFY(!tool->getUndoStack()->canUndo());
        checkButtons(tool.get(), false, false);
        QCOMPARE(f().maskAt(70, 50), 255);  // inside the triangle
        QCOMPARE(f().maskAt(118, 98), 0);   // beside it
    }

    // The first click of a double click adds D; the release that ends it, and any
    // within 500 ms of closing, start nothing; a later click starts a new polygon.
    void doubleClickCloses()
    {
        auto tool = openPolygon();
        for (QPoint p : {A, B, C})
            f().click(p);
        doubleClick(D);
        QCOMPARE(f().selection()->getPathCount(), 1);
        QCOMPARE(pointsOf(f().selection()->getPath(0)),
                 (QVector<QPointF>{QPointF(A), QPointF(B), QPointF(C), QPointF(D)}));
        QVERIFY(!tool->isDrawing());
        QCOMPARE(points(tool.get()), QVector<QPointF>());

        m_now += 499;
        f().click(QPoint(150, 120));
        QVERIFY(!tool->isDrawing());
        m_now += 1;
        f().click(QPoint(150, 120));
        QVERIFY(tool->isDrawing());
        QCOMPARE(points(tool.get()), QVector<QPointF>{QPointF(150, 120)});
        QCOMPARE(tool->getFirstPoint(), QPointF(150, 120));
    }

    // A closing click or double click on fewer than 3 points drops the outline. Only a
    // polygon added to the selection starts the 500 ms pause, so the release that ends
    // a dropping double click begins the next outline there.
    void shortOutlinesAreDropped()
    {
        auto tool = openPolygon();
        f().click(A);
        f().click(B);
        f().click(A + QPoint(1, 1));
        QVERIFY(!tool->isDrawing());
        QCOMPARE(f().selection()->getPathCount(), 0);
        QVERIFY(!tool->getUndoStack()->canUndo());

        f().click(A);
        doubleClick(B); // its first click adds B: two points
        QCOMPARE(f().selection()->getPathCount(), 0);
        QVERIFY(tool->isDrawing());
        QCOMPARE(points(tool.get()), QVector<QPointF>{QPointF(B)});
        QCOMPARE(tool->getFirstPoint(), QPointF(B));
    }

    // Alt+Z and Alt+Y through the main window, and the panel's buttons, step through
    // the points; the buttons follow the history.
    void undoAndRedo()
    {
        auto tool = openPolygon();
        checkButtons(tool.get(), false, false);
        for (QPoint p : {A, B, C})
            f().click(p);
        checkButtons(tool.get(), true, false);
        tool->toolUndo(); // Alt+Z
        QCOMPARE(points(tool.get()), (QVector<QPointF>{QPointF(A), QPointF(B)}));
        checkButtons(tool.get(), true, true);
        tool->toolRedo(); // Alt+Y
        QCOMPARE(points(tool.get()), (QVector<QPointF>{QPointF(A), QPointF(B), QPointF(C)}));
        checkButtons(tool.get(), true, false);

        KelvToolLassoPolygonWidget *panel = tool->getPointWidget();
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(panel->undoButton(), Qt::LeftButton);
        // Undoing the first point leaves an empty outline while drawing goes on.
        QCOMPARE(points(tool.get()), QVector<QPointF>());
        QVERIFY(tool->isDrawing());
        checkButtons(tool.get(), false, true);
        QTest::mouseClick(panel->redoButton(), Qt::LeftButton);
        QCOMPARE(points(tool.get()), QVector<QPointF>{QPointF(A)});
        checkButtons(tool.get(), true, true);
    }

    void deleteTakesTheLastPoint()
    {
        auto tool = openPolygon();
        for (QPoint p : {A, B, C})
            f().click(p);
        tool->processEvent(QStringLiteral("DELETE"));
        QCOMPARE(points(tool.get()), (QVector<QPointF>{QPointF(A), QPointF(B)}));
        tool->processEvent(QStringLiteral("delete")); // names count in upper case
        QCOMPARE(points(tool.get()), QVector<QPointF>{QPointF(A)});
        tool->toolUndo();
        tool->toolUndo();
        QCOMPARE(points(tool.get()), (QVector<QPointF>{QPointF(A), QPointF(B), QPointF(C)}));
        tool->processEvent(QStringLiteral("ARROWS")); // not the tool's
        QCOMPARE(points(tool.get()).size(), 3);
    }

    // Esc and Clear empty the outline as one step; drawing goes on and the first point
    // stays, so a click near it still closes (and drops the empty outline).
    void escAndClear_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("Esc") << false;
        QTest::newRow("Clear") << true;
    }
    void escAndClear()
    {
        QFETCH(bool, button);
        auto tool = openPolygon();
        for (QPoint p : {A, B, C})
            f().click(p);
        auto empty = [&] {
            if (button)
                QTest::mouseClick(tool->getPointWidget()->clearButton(), Qt::LeftButton);
            else
                tool->processEvent(QStringLiteral("ESC"));
        };
        empty();
        QCOMPARE(points(tool.get()), QVector<QPointF>());
        QVERIFY(tool->isDrawing());
        QCOMPARE(tool->getFirstPoint(), QPointF(A));
        tool->toolUndo();
        QCOMPARE(points(tool.get()), (QVector<QPointF>{QPointF(A), QPointF(B), QPointF(C)}));
        tool->toolRedo();
        QCOMPARE(points(tool.get()), QVector<QPointF>());

        // A click elsewhere starts the new outline, still measured from A.
        f().click(B);
        QCOMPARE(points(tool.get()), QVector<QPointF>{QPointF(B)});
        QCOMPARE(tool->getFirstPoint(), QPointF(A));
        empty();
        f().click(A + QPoint(2, 2));
        QVERIFY(!tool->isDrawing());
        QCOMPARE(f().selection()->getPathCount(), 0);
    }

    // Leaving the tool drops the polygon and its history; coming back starts afresh.
    void switchingToolsDiscards()
    {
        auto tool = openPolygon();
        f().click(A);
        f().click(B);
        tool->disActive();
        QVERIFY(!tool->isDrawing());
        QCOMPARE(points(tool.get()), QVector<QPointF>());
        QVERIFY(!tool->getUndoStack()->canUndo());
        QVERIFY(tool->getWidget()->isHidden());
        f().activate(tool.get());
        checkButtons(tool.get(), false, false);
        f().click(C);
        QCOMPARE(points(tool.get()), QVector<QPointF>{QPointF(C)});
        QCOMPARE(tool->getFirstPoint(), QPointF(C));
    }

    // In mode new the first click removes the selection; in add it stays and the
    // polygon joins it.
    void firstClickAndMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("new") << 0;
        QTest::newRow("add") << 1;
    }
    void firstClickAndMode()
    {
        QFETCH(int, mode);
        auto tool = openPolygon();
        f().selectPixels(QRect(150, 110, 20, 20));
        tool->getModeWidget()->modeButton(mode)->click();
        f().click(A);
        QCOMPARE(f().document()->hasSelection(), mode == KelvSelection::Add);
        f().click(B);
        f().click(C);
        f().click(A);
        QCOMPARE(f().maskAt(70, 50), 255);
        QCOMPARE(f().maskAt(160, 120), mode == KelvSelection::Add ? 255 : 0);
    }

    // Points and lines show inverted while the polygon is drawn, and go when it closes.
    void outlineWhileDrawing()
    {
        auto tool = openPolygon();
        const QImage plain = snapshot();
        f().click(A);
        f().click(B);
        const QImage outlined = snapshot();
        const int bright = brightPixels(outlined);
        QVERIFY2(bright > 90 && bright < 200, qPrintable(QString::number(bright)));
        QVERIFY(qGray(outlined.pixel(70, 20)) > 160 || qGray(outlined.pixel(70, 19)) > 160);
        QCOMPARE(qGray(outlined.pixel(70, 50)), qGray(plain.pixel(70, 50)));
        tool->processEvent(QStringLiteral("ESC"));
        QCOMPARE(brightPixels(snapshot()), 0);
    }

    void polygonLeavesClicksToTheColourPicker()
    {
        auto tool = openPolygon();
        f().document()->setColorPickerMode(true);
        f().click(A);
        QVERIFY(!tool->isDrawing());
        QVERIFY(!tool->getUndoStack()->canUndo());
    }

    // The option bar of the active polygonal lasso; KELV_SCREENSHOT_DIR keeps a picture.
    void optionBar()
    {
        auto tool = openPolygon();
        f().click(A);
        QWidget *bar = tool->getWidget();
        QVERIFY(!bar->isHidden());
        KelvToolLassoPolygonWidget *panel = tool->getPointWidget();
        QCOMPARE(panel->undoButton()->text(), QStringLiteral("Undo"));
        QCOMPARE(panel->redoButton()->text(), QStringLiteral("Redo"));
        QCOMPARE(panel->clearButton()->text(), QStringLiteral("Clear"));
        const QImage picture = bar->grab().toImage();
        QVERIFY(picture.width() >= tool->getModeWidget()->width() + panel->width());
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(picture.save(folder + QStringLiteral("/polygon-lasso-option-bar.png")));
    }
};

QTEST_MAIN(TestKelvLassoSelection)
#include "tst_kelvlassoselection.moc"
