/*
 * Drives the shared canvas view through its public calls and compares the resulting scale, origin,
 * percentage, signals and framebuffer geometry with numbers worked out by hand. The scale counts
 * document pixels per screen pixel, so zooming in makes it smaller and the percentage is 100
 * divided by it. A window point maps to the document as point * scale - origin, which puts the
 * origin in document pixels too. Test functions usually open a document through the fixture, set
 * scale and then origin, and read the view back. The canvas outlives each test, so settings such
 * as the preview switch carry over unless a test restores them.
 */
#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvTestActions.h"
#include "KelvGlobalSettings.h"
#include "KelvSelection.h"
#include "KelvTextLayer.h"
#include "KelvToolBase.h"

#include <QOpenGLFramebufferObject>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

// Zoom, fit, centre, scrolling, coordinates and the timer of the canvas view, without a
// window: the view's state and its framebuffer follow the document and the window size
// it is given.
class TestKelvCanvasView : public QObject
{
    Q_OBJECT

private:
    // The same canvas serves all test functions here; cleanup() closes only the document, and the
    // canvas itself is deleted once, in cleanupTestCase().
    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }

    // A document of the given size with one small layer (zooming needs layers).
    void open(QSize document, QSize window)
    {
        m_fixture.open(document, window);
        m_fixture.addLayer(solidImage(8, 8, Qt::red));
    }

    // Within `tolerance` on each axis.
    static bool near(QPointF a, QPointF b, double tolerance)
    {
        // Each axis is judged alone: with a tolerance of 1, an offset of (0.9, 0.9) passes
        // although the distance is about 1.27.
        return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance;
    }

private slots:
    void initTestCase()
    {
        // A failed check in initTestCase() makes Qt Test skip the test functions, which is why
        // they use canvas() without testing it for null.
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        QVERIFY(canvas());
    }
    // Runs after each test function and each data row, also after tests that have already closed
    // the document themselves.
    void cleanup() { m_fixture.close(); }
    void cleanupTestCase() { delete canvas(); }

    void zoomSteps()
    {
        open(QSize(4000, 3000), QSize(1000, 800));
        // resetToActualPixels() with a point is a toggle, so the view is centred first; the call
        // that follows a centring goes to 100 %.
        canvas()->moveToCenter(false);
        // 100 % is step 16; the steps run from 1/16 to 32 with percent values to two places.
        canvas()->resetToActualPixels(500, 400, false);
        QCOMPARE(canvas()->getCanvasScaleText(), 100.0);
        QCOMPARE(canvas()->getScale(), 1.0f);
        const QList<double> percents{120, 150, 180, 200, 250, 300, 400, 500, 600, 700, 800, 1200, 1600, 3200};
        for (double percent : percents) {
            canvas()->zoomIn(false);
            QCOMPARE(canvas()->getCanvasScaleText(), percent);
        }
        canvas()->zoomIn(false); // stays at the last step
        QCOMPARE(canvas()->getCanvasScaleText(), 3200.0);
        // At 3200 % the 4000 document pixels span 4000 * 32 = 128000 screen pixels, giving a scale
        // of 0.03125.
        QCOMPARE(canvas()->getScale(), 4000.0f / 128000);

        // More calls than there are steps, so the surplus ones check that zooming out stops at the
        // lowest step: 6.25 %, a scale of 100 / 6.25 = 16.
        for (int i = 0; i < 40; ++i)
            canvas()->zoomOut(false);
        QCOMPARE(canvas()->getCanvasScaleText(), 6.25);
        QCOMPARE(canvas()->getScale(), 16.0f);
        canvas()->zoomIn(false);
        // The next step is 1/12. The comparison with 8.33 holds only because the value is already
        // rounded to two places; 8.3333 would fail it.
        QCOMPARE(canvas()->getCanvasScaleText(), 8.33);
    }

    void zoomKeepsThePointUnderThePointer_data()
    {
        QTest::addColumn<int>("steps");
        QTest::newRow("in") << 1;
        QTest::newRow("out") << -1;
        QTest::newRow("two in") << 2;
    }

    void zoomKeepsThePointUnderThePointer()
    {
        QFETCH(int, steps);
        open(QSize(20000, 15000), QSize(1000, 800));
        canvas()->resetToActualPixels(false);
        // At scale 1 this origin puts the pointer (300, 200) over document point (5300, 4200), far
        // from every edge, so the clamping that uiToCanvasCoord() does when its last argument is
        // true does not interfere.
        canvas()->setOrigin(QPointF(-5000, -4000), true);
        const QPoint pointer(300, 200);
        const QPointF before = canvas()->uiToCanvasCoord(pointer.x(), pointer.y(), true);
        canvas()->zoom(pointer.x(), pointer.y(), steps, false);
        // The origin is rounded to whole document pixels (plus 1/s when zoomed out).
        QVERIFY(near(canvas()->uiToCanvasCoord(pointer.x(), pointer.y(), true), before, 1.0));
        // Guards against a zoom that does nothing, which would trivially keep the point in place.
        QVERIFY(canvas()->getScale() != 1.0f);
    }

    void zoomWithoutLayersDoesNothing()
    {
        // Calls the fixture directly because open() of this class would add a layer.
        m_fixture.open(QSize(400, 300), QSize(100, 100));
        canvas()->setScale(1, false);
        canvas()->zoomIn(false);
        QCOMPARE(canvas()->getScale(), 1.0f);
    }

    void fitAndCentre_data()
    {
        QTest::addColumn<QSize>("document");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QPointF>("origin");
        QTest::addColumn<double>("percent");
        // The scale is the larger of 4000 / 1000 = 4 and 3000 / 800 = 3.75, so both sides fit.
        // Centring gives (1000 * 4 - 4000) / 2 = 0 and (800 * 4 - 3000) / 2 = 100, and the
        // rounding of the origin adds 1 / 4 to each when zoomed out.
        QTest::newRow("fitted") << QSize(4000, 3000) << QSize(1000, 800) << 4.0f << QPointF(0.25, 100.25) << 25.0;
        QTest::newRow("fits at 100 %") << QSize(500, 400) << QSize(1000, 800) << 1.0f << QPointF(250, 200) << 100.0;
        // Never enlarged beyond 100 %: r is at least 1.
        QTest::newRow("just too tall") << QSize(500, 800) << QSize(1000, 800) << 1.0f << QPointF(250, 0) << 100.0;
        // Width decides: 3000 / 1000 = 3 against 1000 / 800. The vertical origin is (800 * 3 -
        // 1000) / 2 = 700 plus the 1 / 3 of the rounding.
        QTest::newRow("a third") << QSize(3000, 1000) << QSize(1000, 800) << 3.0f << QPointF(1 / 3.0, 700 + 1 / 3.0)
                                 << 33.33;
    }

    void fitAndCentre()
    {
        QFETCH(QSize, document);
        QFETCH(QSize, window);
        QFETCH(float, scale);
        QFETCH(QPointF, origin);
        QFETCH(double, percent);
        open(document, window);
        // Starts from 100 %, so the fitted rows can pass only if moveToCenter() changes the scale
        // itself.
        canvas()->resetToActualPixels(false);
        canvas()->moveToCenter(false);
        QVERIFY(qAbs(canvas()->getScale() - scale) < 1e-3);
        QVERIFY2(near(canvas()->getOrigin(), origin, 0.01),
                 qPrintable(QString("%1, %2").arg(canvas()->getOrigin().x()).arg(canvas()->getOrigin().y())));
        QCOMPARE(canvas()->getCanvasScaleText(), percent);
    }

    void scaleSnapsToWholeScreenPixels()
    {
        open(QSize(1000, 600), QSize(300, 300));
        QSignalSpy scales(canvas(), &KelvCanvas::scaleChanged);
        canvas()->setScale(3, false);
        // 1000 / 3 is 333.33 screen pixels, cut to 333, so the stored scale is about 3.003. The
        // signal carries this snapped value, not the 3 that was asked for.
        QCOMPARE(canvas()->getScale(), 1000.0f / 333);
        QCOMPARE(scales.size(), 1);
        QCOMPARE(scales.at(0).at(0).toFloat(), 1000.0f / 333);

        // Narrower than a screen pixel at the requested scale: one screen pixel wide.
        open(QSize(10, 10), QSize(300, 300));
        // 10 / 16 is 0.625 of a screen pixel; with the width held at one pixel the scale becomes
        // 10 / 1.
        canvas()->setScale(16, true);
        QCOMPARE(canvas()->getScale(), 10.0f);
        canvas()->setScale(0, true); // refused: no scale of zero
        QCOMPARE(canvas()->getScale(), 10.0f);
        // Thirty steps out on a document that is already one screen pixel wide must not end in a
        // zero width and an infinite scale.
        canvas()->zoom(150, 150, -30, false);
        QVERIFY(std::isfinite(canvas()->getScale()) && canvas()->getScale() > 0);
    }

    void originRounding_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QPointF>("stored");
        // Rounding goes down, also for negative values: 10.7 becomes 10 and -3.2 becomes -4. Above
        // scale 1 the reciprocal of the scale is added, here 1 / 2, which gives 10.5 and -3.5.
        QTest::newRow("zoomed out") << 2.0f << QPointF(10.5, -3.5);
        QTest::newRow("100 %") << 1.0f << QPointF(10, -4);
        QTest::newRow("zoomed in") << 0.5f << QPointF(10, -4);
    }

    void originRounding()
    {
        QFETCH(float, scale);
        QFETCH(QPointF, stored);
        open(QSize(1000, 1000), QSize(300, 300));
        canvas()->setScale(scale, false);
        QSignalSpy origins(canvas(), &KelvCanvas::originChanged);
        canvas()->setOrigin(QPointF(10.7, -3.2), true);
        QCOMPARE(canvas()->getOrigin(), stored);
        QCOMPARE(origins.size(), 1);
        // The signal passes on the origin as requested, while getOrigin() returns the rounded one,
        // so a receiver that needs the stored value has to ask for it.
        QCOMPARE(origins.at(0).at(0).toPointF(), QPointF(10.7, -3.2));
    }

    void coordinatesAndVisibleRect()
    {
        open(QSize(1000, 800), QSize(300, 200));
        canvas()->setScale(2, false);
        canvas()->setOrigin(QPointF(-100, 50), true);
        const QPointF origin = canvas()->getOrigin(); // (-99.5, 50.5)
        QCOMPARE(origin, QPointF(-99.5, 50.5));
        QCOMPARE(canvas()->uiToCanvasCoord(10, 20, false), QPointF(20 + 99.5, 40 - 50.5));
        // The point is (119.5, -10.5) before clamping; with the last argument true, the negative y
        // is brought to the document's top edge.
        QCOMPARE(canvas()->uiToCanvasCoord(10, 20, true), QPointF(119.5, 0));
        QCOMPARE(canvas()->canvasCoordtoUI(QPointF(119.5, -10.5)), QPointF(10, 20));
        // Left of the view, a margin above the document.
        QCOMPARE(canvas()->getVisibleRect(), QRectF(QPointF(99.5, 0), QPointF(300 * 2 + 99.5 + 1, 400 - 50.5 + 1)));
        QCOMPARE(canvas()->getFboScale(), 2.0f);
        // The framebuffer holds the visible part at half resolution.
        const QRectF region = canvas()->getFboRegion();
        QCOMPARE(region.topLeft(), QPointF(99.5, 0));
        // The visible part is 601 by 350.5 document pixels. Each side is rounded up to whole
        // framebuffer pixels and scaled back: 301 * 2 = 602 and 176 * 2 = 352.
        QCOMPARE(region.size(), QSizeF(std::ceil(601 / 2.0) * 2, std::ceil(350.5 / 2.0) * 2));
        // Relative to the region's corner, then divided by the framebuffer scale: (109.5 - 99.5) /
        // 2 = 5 and 20 / 2 = 10.
        QCOMPARE(canvas()->getScaledFboRegion(QRectF(109.5, 20, 10, 30)), QRectF(5, 10, 5, 15));

        // Zoomed in beyond 200 %: the framebuffer holds document pixels.
        canvas()->setScale(0.25f, false);
        canvas()->setOrigin(QPointF(-10, -20), true);
        // The framebuffer scale does not go below 1, although the view's scale is 0.25;
        // magnification beyond document pixels is not stored in it.
        QCOMPARE(canvas()->getFboScale(), 1.0f);
        QCOMPARE(canvas()->getVisibleRect(), QRectF(10, 20, 300 * 0.25 + 1, 200 * 0.25 + 1));
    }

    void scrolling()
    {
        open(QSize(1000, 800), QSize(300, 200));
        canvas()->setScale(1, false);
        canvas()->setOrigin(QPointF(-100, -50), true);
        canvas()->horizonSroll(-20);
        canvas()->verticalSroll(30);
        // The deltas are added to the origin, and the visible rectangle moves the opposite way:
        // -100 - 20 = -120 shows the document from x = 120.
        QCOMPARE(canvas()->getOrigin(), QPointF(-120, -20));
        QCOMPARE(canvas()->getVisibleRect().topLeft(), QPointF(120, 20));
    }

    void actualPixelsToggles()
    {
        open(QSize(4000, 3000), QSize(1000, 800));
        canvas()->moveToCenter(false);
        QCOMPARE(canvas()->getCanvasScaleText(), 25.0);
        canvas()->resetToActualPixels(500, 400, false);
        QCOMPARE(canvas()->getCanvasScaleText(), 100.0);
        canvas()->resetToActualPixels(500, 400, false);
        // A second call returns to the view from before the first one, here the fitted scale of 4,
        // not merely to some smaller step.
        QCOMPARE(canvas()->getCanvasScaleText(), 25.0);
        QCOMPARE(canvas()->getScale(), 4.0f);
        canvas()->resetToActualPixels(500, 400, false);
        QCOMPARE(canvas()->getCanvasScaleText(), 100.0);
        // Another view change in between: the next call goes to 100 % again.
        canvas()->resetToActualPixels(500, 400, false);
        canvas()->zoomIn(false);
        canvas()->resetToActualPixels(500, 400, false);
        QCOMPARE(canvas()->getCanvasScaleText(), 100.0);
        canvas()->resetToActualPixels(false); // always 100 %
        QCOMPARE(canvas()->getCanvasScaleText(), 100.0);

        // Without a document nothing changes.
        m_fixture.close();
        canvas()->moveToCenter(false);
        const float scale = canvas()->getScale();
        canvas()->resetToActualPixels(10, 10, false);
        QCOMPARE(canvas()->getScale(), scale);
    }

    void zoomByFactor()
    {
        open(QSize(4000, 3000), QSize(1000, 800));
        canvas()->setScale(2, false);
        canvas()->setOrigin(QPointF(-500, -400), true);
        const QPointF before = canvas()->uiToCanvasCoord(400, 300, false);
        // The factor multiplies the scale, 2 * 0.5 = 1, so a factor below 1 zooms in. The
        // fractional pointer and the origin's rounding are why the point is checked to within one
        // document pixel.
        canvas()->zoomAlpha(QPointF(400.7, 300.2), 0.5f, false);
        QCOMPARE(canvas()->getScale(), 1.0f);
        QVERIFY(near(canvas()->uiToCanvasCoord(400, 300, false), before, 1.0));
        // Zoomed out beyond a scale of 10 it does nothing.
        canvas()->setScale(12, false);
        canvas()->zoomAlpha(QPointF(400, 300), 0.5f, false);
        // 4000 / 12 snaps to 333 screen pixels, a scale of about 12.01, and the call leaves that
        // untouched.
        QCOMPARE(canvas()->getScale(), 4000.0f / 333);
    }

    void timerTick()
    {
        QSignalSpy ticks(canvas(), &KelvCanvas::timeOut);
        m_fixture.close();
        canvas()->onCanvasTimeout(); // counts, but no document: no signal
        QCOMPARE(ticks.size(), 0);
        open(QSize(100, 100), QSize(100, 100));
        canvas()->onCanvasTimeout();
        QCOMPARE(ticks.size(), 1);
        canvas()->startCanvasTimer(5);
        // Two signals beyond the manual one have to come from the running timer; QTRY_VERIFY keeps
        // the event loop going so that it can fire.
        QTRY_VERIFY(ticks.size() >= 3);
        // The canvas is shared, so a timer left running would tick into the tests that follow.
        canvas()->stopCanvasTimer();
    }

    // The tick redraws the ants of a selection into the selection framebuffer, at most
    // every 30 ms of counted time; a new canvas size resizes the selection.
    void selectionOutline()
    {
        open(QSize(64, 64), QSize(64, 64));
        canvas()->setScale(1, false);
        canvas()->setOrigin(QPointF(0, 0), true);
        // The document takes ownership in setSelection() below and deletes the selection on close;
        // the canvas only refers to it.
        auto *selection = new KelvSelection(nullptr, 64, 64);
        const std::vector<unsigned char> square(32 * 32, 255);
        selection->addMask(square.data(), 32, 32, 16, 16);
        QCOMPARE(selection->getType(), int(KelvSelection::Mask));
        m_fixture.document()->setSelection(selection);
        canvas()->setSelection(selection);
        QVERIFY(!canvas()->getSelectionFbo()); // made when an outline is first drawn

        // Reads the framebuffer back and counts the pixels that are not fully transparent.
        auto drawn = [this] {
            const QImage ants = canvas()->getSelectionFbo()->toImage();
            int count = 0;
            for (int y = 0; y < ants.height(); ++y) {
                for (int x = 0; x < ants.width(); ++x)
                    count += qAlpha(ants.pixel(x, y)) != 0;
            }
            return count;
        };
        // Starting sets the time each tick counts for, and stopping at once leaves the ticks to
        // the direct calls below, so the result does not depend on real time.
        canvas()->startCanvasTimer(20); // each tick counts 20 ms
        canvas()->stopCanvasTimer();
        const int before = KelvSelection::getAntsPhase();
        // How much time is already counted is unknown here, so up to three ticks are allowed. The
        // loop ends at the tick that draws, which makes that the starting point for the two ticks
        // after it: 20 ms is below the 30 ms limit, 40 ms is past it.
        for (int i = 0; i < 3 && KelvSelection::getAntsPhase() == before; ++i)
            canvas()->onCanvasTimeout();
        QVERIFY(KelvSelection::getAntsPhase() != before);
        QVERIFY(drawn() > 0);
        const int phase = KelvSelection::getAntsPhase();
        canvas()->onCanvasTimeout(); // 20 ms after the last outline: too early
        QCOMPARE(KelvSelection::getAntsPhase(), phase);
        canvas()->onCanvasTimeout();
        QVERIFY(KelvSelection::getAntsPhase() != phase);

        canvas()->reSizeCanvas(80, 40, true);
        QCOMPARE(QSize(selection->getWidth(), selection->getHeight()), QSize(80, 40));
        // Nothing selected at the new size, as a new state; undo steps keep the older ones.
        QCOMPARE(selection->getType(), int(KelvSelection::Whole));
        QVERIFY(!selection->hasSelection());
        // The current state is the last one in the list, so the resize appended a state instead of
        // replacing the one before.
        QCOMPARE(selection->getCurrentCompressedSelection(), selection->getCompressedSelectionCount() - 1);
        QVERIFY(selection->getCompressedSelection(0));
        m_fixture.close(); // the document deletes its selection; the view forgets it
        QCOMPARE(canvas()->getSelection(), nullptr);
    }

    void colours()
    {
        QSignalSpy fg(canvas(), &KelvCanvas::FgColorChange);
        QSignalSpy bg(canvas(), &KelvCanvas::BgColorChange);
        canvas()->setFgColor(QColor(1, 2, 3));
        canvas()->setBgColor(QColor(4, 5, 6));
        QCOMPARE(KelvGlobalSettings::getInstance()->getFgColor(), QColor(1, 2, 3));
        QCOMPARE(canvas()->getBgColor(), QColor(4, 5, 6));
        QCOMPARE(fg.size(), 1);
        QCOMPARE(bg.size(), 1);
    }

    void previewSwitchSignalsChanges()
    {
        QSignalSpy switched(canvas(), &KelvCanvas::previewSwitched);
        canvas()->setPreviewWhenApply(true);
        // Expects the preview to be on already when the test starts, so setting it again is no
        // change.
        QCOMPARE(switched.size(), 0);
        canvas()->setPreviewWhenApply(false);
        canvas()->setPreviewWhenApply(false);
        QCOMPARE(switched.size(), 1);
        QVERIFY(!canvas()->isShowPreviewWhenApply());
        // Puts the shared canvas back to showing the preview for the tests after this one.
        canvas()->setPreviewWhenApply(true);
    }

    void editingTextLayerFollowsTheActiveLayer()
    {
        open(QSize(100, 100), QSize(100, 100));
        KelvLayer *raster = m_fixture.addLayer(solidImage(4, 4, Qt::blue));
        auto *text = new KelvTextLayer(QStringLiteral("text"));
        KelvLayerManager *layers = m_fixture.document()->getLayerManager();
        layers->addLayer(text, false); // the document relays the activation to the view
        QCOMPARE(canvas()->getEditingTextLayer(), text);
        // Activating the raster layer has to clear the editing text layer, even though the text
        // layer is still in the document.
        layers->setActiveLayer(unsigned(layers->getLayerIndex(raster)));
        QCOMPARE(canvas()->getEditingTextLayer(), nullptr);
    }

    // After a view change a filter that follows the view renders its own preview.
    void viewChangesReachAFilterThatFollowsTheView()
    {
        class WheelFilter : public KelvToolBase
        {
        public:
            WheelFilter()
                : KelvToolBase(nullptr)
            {
            }
            bool isSupportWheel() override { return true; }
            // Counts instead of rendering, so the total shows how often the view asked for a
            // preview.
            void actuallyApply() override { ++previews; }
            int previews = 0;
        } filter;
        open(QSize(4000, 3000), QSize(1000, 800));
        m_fixture.document()->setCurrentTool(&filter);
        canvas()->moveToCenter(true);
        canvas()->resetToActualPixels(true);
        // One preview for each of the two view changes, both called with true.
        QCOMPARE(filter.previews, 2);
        // The filter lives on this function's stack while the document stays open until cleanup(),
        // so it must be taken off before it goes out of scope.
        m_fixture.document()->setCurrentTool(nullptr);
    }

    void readPixelOutsideAnswersGrey()
    {
        // No document is open at this point, so any position in the window lies outside one.
        QCOMPARE(canvas()->readPixel(0, 5), QColor::fromRgbF(0.55f, 0.55f, 0.55f));
        QCOMPARE(canvas()->readPixel(5, canvas()->height() - 1), QColor::fromRgbF(0.55f, 0.55f, 0.55f));
    }

private:
    KelvCanvasFixture m_fixture;
};

// Supplies main() with the application object that the widget and its timer need. The class is
// declared in a .cpp file, so its moc output has to be included here, after the class.
QTEST_MAIN(TestKelvCanvasView)
#include "tst_kelvcanvasview.moc"
