/*
 * Drives a selection tool through its real window with synthetic mouse, wheel and button events,
 * then compares the marks, alpha image, selection mask and layer bytes with values computed here.
 * A test that needs a document calls openTool(), waits on idle() for the worker thread to finish,
 * acts on the window, and reads the result back through the small accessors. The tool with its
 * window and view is created once and shared, so whatever a test changes in it carries over unless
 * the test or cleanup() puts it back. initTestCase() has to load the action list before the other
 * set-up, since the Delete action is bound there.
 */
#include "KelvActionManager.h"
#include "KelvFilterContainer.h"
#include "KelvHistory.h"
#include "KelvInsideToolDelete.h"
#include "KelvLayer.h"
#include "KelvPictureHost.h"
#include "KelvQuickSelectCut.h"
#include "KelvSelectionToolFixture.h"
#include "KelvToolQuickSelect.h"
#include "KelvToolQuickSelectImageBox.h"
#include "KelvToolQuickSelectWidget.h"
#include "Thread.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <atomic>
#include <cmath>

namespace {

// Phases on a full working image take a few seconds on a loaded machine.
constexpr int kPhaseTimeout = 120000;

// A picture whose left part is a warm texture and right part a cool one, with the given alpha.
QImage twoHalves(int width, int height, int alpha = 255)
{
    // The grain runs from 0 to 23, so red stays within 200 to 223 on the warm side and blue within
    // 190 to 213 on the cool side; the halves never come close in colour. At a width of 1, width /
    // 2 is 0 and the whole picture is cool.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int grain = (x * 7 + y * 13) % 24;
            image.setPixel(x, y, x < width / 2 ? qRgba(200 + grain, 60 + grain, 40, alpha)
                                               : qRgba(30, 70 + grain, 190 + grain, alpha));
        }
    }
    return image;
}

// The weights 11, 16 and 5 add up to 32 and the shift divides by 32, so a gray pixel returns
// exactly its own level: 255 * 32 >> 5 is 255.
int grayOf(QRgb pixel)
{
    return (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) >> 5;
}

// The stretch of an alpha image to a canvas, worked out pixel by pixel.
int stretchedAt(const QImage &alpha, int width, int height, int x, int y)
{
    // Corners map to corners: with 13 pixels stretched to 50, x = 49 gives 49 * 12 / 49 = 12, the
    // last source column. A canvas side of one pixel uses position 0, which avoids a division by
    // zero.
    const double fx = width > 1 ? x * double(alpha.width() - 1) / (width - 1) : 0;
    const double fy = height > 1 ? y * double(alpha.height() - 1) / (height - 1) : 0;
    const int x0 = int(fx);
    const int y0 = int(fy);
    // On the last column or row there is no further neighbour, so the pixel is paired with itself
    // and the blend stays inside the image.
    const int x1 = qMin(x0 + 1, alpha.width() - 1);
    const int y1 = qMin(y0 + 1, alpha.height() - 1);
    const double tx = fx - x0;
    const double ty = fy - y0;
    const double top = (1 - tx) * grayOf(alpha.pixel(x0, y0)) + tx * grayOf(alpha.pixel(x1, y0));
    const double bottom = (1 - tx) * grayOf(alpha.pixel(x0, y1)) + tx * grayOf(alpha.pixel(x1, y1));
    // The fraction is cut off, not rounded, which is one reason the comparisons with this value
    // allow a difference of 1.
    return int(qBound(0.0, (1 - ty) * top + ty * bottom, 255.0));
}

// The three channels are equal, so grayOf() returns v unchanged. The steps of 37 and 91 wrap at
// 256, for example x = 7 in the first row gives 259 - 256 = 3, which puts sharp jumps between
// neighbours and makes a wrong interpolation visible.
QImage grayRamp(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int v = (x * 37 + y * 91) % 256;
            image.setPixel(x, y, qRgb(v, v, v));
        }
    }
    return image;
}

} // namespace

// The quick-select tool: loading the document into its window, painting marks, the
// zoomed view, the worker's phases, Cancel and OK with the Delete command behind it.
class TestKelvQuickSelect : public KelvSelectionToolTestCase
{
    Q_OBJECT

private:
    // The fixture is dereferenced unchecked, so this may be called only while a test's fixture
    // exists; code that can run outside that time tests m_fixture first.
    KelvSelectionToolFixture &f() const { return *m_fixture; }

    // Built on first use and then kept for the whole run. Settings such as the slider value,
    // button captions and worker phases therefore survive from one test to the next.
    static KelvToolQuickSelect *tool()
    {
        static KelvToolQuickSelect *made = inApplicationFolder([] { return new KelvToolQuickSelect(nullptr); });
        return made;
    }
    static KelvToolQuickSelectWidget *window() { return tool()->getWindow(); }
    static KelvToolQuickSelectImageBox *view() { return window()->getImageBox(); }

    // Looks a control up by its visible caption and returns the first match, or null if there is
    // none. Most callers use the result without a check, so a caption changed in the window must
    // be changed in the tests too.
    template <class Widget>
    static Widget *control(const QString &text)
    {
        for (Widget *each : window()->findChildren<Widget *>()) {
            if (each->text() == text)
                return each;
        }
        return nullptr;
    }
    static QPushButton *button(const QString &text) { return control<QPushButton>(text); }
    static QSlider *radiusSlider() { return window()->findChildren<QSlider *>().value(0); }

    // Opens a document with one layer of `picture` and activates the tool on it; the
    // modal run returns at once, so the window can be driven.
    void openTool(const QImage &picture)
    {
        // The document and its layer have to exist before the tool is activated, because
        // activation loads the picture into the window: load() checks title and sizes straight
        // after this call.
        f().open(picture.width(), picture.height(), 1, false);
        f().addLayer(picture);
        f().activate(tool());
    }
    // Both halves are needed: the worker must have finished and the view must be accepting strokes
    // again. It is meant to be polled with QTRY_VERIFY_WITH_TIMEOUT, which keeps the event loop
    // running so that queued reports of the worker arrive.
    static bool idle() { return !window()->isWorking() && view()->isPainting(); }

    // QByteArray copies the pixels here, so a snapshot taken before OK or Cancel keeps the old
    // content and can be compared with the layer afterwards.
    QByteArray layerBytes() const
    {
        auto *layer = qobject_cast<KelvLayer *>(f().document()->getLayerManager()->getActiveLayer());
        KelvPictureHost *host = layer->getPictureHost();
        return QByteArray(reinterpret_cast<const char *>(host->getData()),
                          int(host->getWidth() * host->getHeight() * 4));
    }
    // A copy of the whole mask, taken for the same before-and-after comparison as layerBytes().
    QByteArray maskBytes() const
    {
        return QByteArray(reinterpret_cast<const char *>(f().selection()->getMask()),
                          int(f().selection()->byteSize()));
    }
    // Alpha is the fourth byte of a pixel. On a canvas 2000 wide, (10, 10) is pixel 20010 and its
    // alpha is byte 80043. The index uses the canvas width, so it holds only for a layer as wide
    // as the canvas, which is what openTool() creates.
    int layerAlphaAt(int x, int y) const
    {
        const QByteArray bytes = layerBytes();
        const int width = f().document()->getCanvas()->getCanvasWidth();
        return uchar(bytes[(y * width + x) * 4 + 3]);
    }
    // Any non-zero alpha counts as marked, whichever kind of mark it is; returning 1 or 0 lets the
    // counting methods below simply add the results.
    int marked(int x, int y) const { return qAlpha(window()->getData().marksImage.pixel(x, y)) ? 1 : 0; }
    int markedRow(int y) const
    {
        int count = 0;
        for (int x = 0; x < window()->getData().marksImage.width(); ++x)
            count += marked(x, y);
        return count;
    }
    int markedCount() const
    {
        int count = 0;
        for (int y = 0; y < window()->getData().marksImage.height(); ++y)
            count += markedRow(y);
        return count;
    }
    // Positions are in view coordinates; they equal working-image pixels only while the view is
    // shown unzoomed. There is a single move event, so whatever lies between the two points is
    // covered only if the view joins them with a line.
    static void stroke(QPoint from, QPoint to, Qt::MouseButton mouse = Qt::LeftButton)
    {
        QTest::mousePress(view(), mouse, Qt::NoModifier, from);
        QTest::mouseMove(view(), to);
        QTest::mouseRelease(view(), mouse, Qt::NoModifier, to);
    }
    static void wheel(Qt::KeyboardModifiers modifiers = Qt::NoModifier, int delta = 120)
    {
        // A delta of 120 is one notch of an ordinary wheel. The event is sent, not posted, so its
        // effect can be checked as soon as this returns.
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view(), &event);
    }

    // Holds the action list written by initTestCase(); the folder is removed together with the
    // test object.
    QTemporaryDir m_folder;
    // Created once in initTestCase() and run by the Delete action on whichever document is current
    // at that moment.
    std::unique_ptr<KelvInsideToolDelete> m_delete;

private slots:
    // The "Delete" action runs the built-in command on the current document, as the
    // main window binds it. The list, with the actions documents ask for, is loaded
    // before anything else asks the action manager.
    void initTestCase()
    {
        // Answers each dialog at once with 0, so that a modal run does not block the test waiting
        // for a user.
        KelvMessageSink::getInstance()->setDialogHandler([](QDialog *) { return 0; });
        const QString list = m_folder.filePath(QStringLiteral("actions.xml"));
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Actions>\n"
                   "  <Action name=\"Save\" guid=\"{SAVE}\" type=\"inside\"/>\n"
                   "  <Action name=\"Undo\" guid=\"{UNDO}\" type=\"inside\"/>\n"
                   "  <Action name=\"Redo\" guid=\"{REDO}\" type=\"inside\"/>\n"
                   "  <Action name=\"Delete\" guid=\"AEF8BDE8-BB8C-49ED-97D8-9F881EAE1987\" type=\"inside\" "
                   "shortcutkey=\"Del\"/>\n</Actions>\n");
        // Closing flushes the text to disk; the action manager reads the file by its path in the
        // next statement.
        file.close();
        QAction *action = KelvActionManager::getInstance(list)->getActionByName(QStringLiteral("Delete"));
        QVERIFY(action);
        KelvSelectionToolTestCase::initTestCase();
        m_delete = std::make_unique<KelvInsideToolDelete>(nullptr);
        // The connection outlives the single tests, so the fixture is looked up when the action
        // fires and skipped when there is none. Capturing a document here would leave a dangling
        // pointer after the first test.
        connect(action, &QAction::triggered, this, [this] {
            if (m_fixture)
                m_delete->active(m_fixture->document(), nullptr);
        });
    }

    void cleanup()
    {
        // The tool lets go of the document before the base class cleans up after the test. This
        // also runs when a check has failed halfway and the tool is still active.
        tool()->disActive();
        // Puts the real cut back as phase 1. cancelDuringPhase() installs a lambda that refers to
        // its own local variables, and the shared worker must not call it once that test has
        // returned.
        if (window())
            window()->getWorker()->setPhase(1, &KelvQuickSelectCut::cutRegionGraph);
        KelvSelectionToolTestCase::cleanup();
    }

    void identity()
    {
        // A separate, never activated instance, since the shared one may already have a window and
        // getWidget() is expected to be null here.
        KelvToolQuickSelect quick(nullptr);
        QCOMPARE(quick.getName(), QStringLiteral("Quick Select Tool"));
        QCOMPARE(quick.getToolType(), QString());
        QCOMPARE(quick.getGUID(), QStringLiteral("C19B4288-9DD2-4308-9D38-1EE056F7D9C3"));
        QCOMPARE(quick.getInfo(), QStringLiteral("This tool is to make quick selection"));
        QCOMPARE(quick.getVersion(), QStringLiteral("1.0"));
        QCOMPARE(quick.getWidget(), nullptr);
    }

    // The working image fits 1536 x 1536, nearest pixel, opaque; the title tells its size.
    void load_data()
    {
        QTest::addColumn<QSize>("document");
        QTest::addColumn<QSize>("working");
        // The longer side sets the scale: 1536 / 4000 is 0.384, and 3000 * 0.384 is 1152. For the
        // strip, a width of 1 scales to about 0.5 and has to be held at one pixel.
        QTest::newRow("4000 x 3000") << QSize(4000, 3000) << QSize(1536, 1152);
        QTest::newRow("800 x 600 kept") << QSize(800, 600) << QSize(800, 600);
        QTest::newRow("1 x 3000 strip") << QSize(1, 3000) << QSize(1, 1536);
    }
    void load()
    {
        QFETCH(QSize, document);
        QFETCH(QSize, working);
        // The layer has alpha 100, so the later check for 255 proves that the working image is
        // made opaque and not merely copied.
        openTool(twoHalves(document.width(), document.height(), 100));
        QVERIFY(tool()->isActive());
        QCOMPARE(tool()->getWidget(), window());
        const KelvQuickSelectData &data = window()->getData();
        QCOMPARE(data.workingImage.size(), working);
        QCOMPARE(window()->windowTitle(),
                 QStringLiteral("%1 x %2 - Extract Tool").arg(working.width()).arg(working.height()));
        QCOMPARE(qAlpha(data.workingImage.pixel(0, 0)), 255);
        // Before any cut the alpha image is opaque white, meaning everything is selected;
        // okAfterLoading() depends on this.
        QCOMPARE(data.alphaImage.pixel(working.width() - 1, working.height() - 1), 0xFFFFFFFFu);
        QCOMPARE(view()->size(), working);
        // Size, title and images are there as soon as the tool is activated, but the region graph
        // comes from the worker, so it can be checked only after this wait. `data` is a reference
        // and shows the finished state.
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kPhaseTimeout);
        QVERIFY(data.hasRegionGraph());
    }

    // The frame around the window tells what the window's title tells: first that it is
    // loading, then the working size.
    void frameFollowsTheWindowTitle()
    {
        // The first opening is there to make sure the frame exists, so that the spy can be
        // attached before the second one. The second document has another size, so its title
        // cannot be mistaken for the one left over.
        openTool(twoHalves(80, 60, 100));
        tool()->disActive();
        KelvFilterContainer *frame = tool()->getContainer();
        QVERIFY(frame);
        QSignalSpy titles(frame, &QWidget::windowTitleChanged);
        openTool(twoHalves(64, 48, 100));
        const QString loaded = QStringLiteral("64 x 48 - Extract Tool");
        QCOMPARE(window()->windowTitle(), loaded);
        QCOMPARE(titles.size(), 2);
        QCOMPARE(titles.at(0).at(0).toString(), QStringLiteral("Initializing..."));
        QCOMPARE(titles.at(1).at(0).toString(), loaded);
        QCOMPARE(frame->windowTitle(), loaded);
        QCOMPARE(frame->getTitleWidget()->title(), loaded);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kPhaseTimeout);
    }

    // Preview without marks asks for them in a box titled with the window's name, the
    // name the Select menu gives the tool.
    void previewWithoutMarksAsksForThem()
    {
        openTool(twoHalves(80, 60, 100));
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kPhaseTimeout);
        button(QStringLiteral("Preview"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kPhaseTimeout);
        // The message is polled for as well, because it may arrive after the worker has already
        // gone idle.
        QTRY_COMPARE(f().messages(), QStringList{QStringLiteral("Extract Tool: Please mark foreground objects.")});
        f().messages().clear();
    }

    // A translation longer than the step buttons' 140 pixels or the status text's 150
    // widens them rather than being cut; shorter ones keep those widths.
    void longTextsWidenTheirControls()
    {
        openTool(twoHalves(80, 60, 100));
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kPhaseTimeout);
        // Shown as the modal run shows it.
        tool()->getContainer()->show();
        QVERIFY(QTest::qWaitForWindowExposed(tool()->getContainer()));
        QPushButton *step = button(QStringLiteral("Mark Background"));
        QVERIFY(step);
        QVERIFY(step->width() >= 140);
        step->setText(QStringLiteral("Hintergrund markieren und noch etwas mehr"));
        const QString done = QStringLiteral("Initialisierung abgeschlossen, alles bereit.");
        // The progress slot is called directly, so the long status text does not depend on what
        // the worker happens to report.
        window()->on_progress(done, 0);
        QLabel *status = nullptr;
        // The status label is found by the text just set; if several labels carried it, the last
        // one would be used.
        for (QLabel *label : window()->statusBar()->findChildren<QLabel *>())
            if (label->text() == done)
                status = label;
        QVERIFY(status);
        // Layouts are recalculated through the event loop, so the new widths are waited for and
        // not read at once.
        QTRY_VERIFY(step->width() >= step->sizeHint().width());
        QTRY_VERIFY(status->width() >= status->sizeHint().width());
        QVERIFY(status->width() > 150);
        // The window is shared and button() searches by caption: without this, later tests looking
        // for "Mark Background" would get null.
        step->setText(QStringLiteral("Mark Background"));
        tool()->getContainer()->hide();
    }

    // A click leaves a dot as wide as Mark Radius; both buttons paint the checked mark;
    // Clear Marks erases; strokes land only while the image is shown.
    void marks()
    {
        openTool(twoHalves(200, 150));
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kPhaseTimeout);
        radiusSlider()->setValue(10);
        // The slider gives the width of the dot and the pen takes half of it, so 10 becomes a
        // radius of 5. Row 50 should then hold about 10 marked pixels, and (50, 60) lies well
        // outside the dot.
        QCOMPARE(view()->getPenRadius(), 5);
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QVERIFY2(qAbs(markedRow(50) - 10) <= 1, qPrintable(QString::number(markedRow(50))));
        QCOMPARE(window()->getData().marksImage.pixel(50, 50), KelvQuickSelectData::kForegroundMark);
        QCOMPARE(marked(50, 60), 0);
        // The view shows the mark over the image.
        QVERIFY(view()->getViewImage()->pixel(50, 50) != window()->getData().workingImage.pixel(50, 50));

        button(QStringLiteral("Mark Background"))->click();
        QTest::mouseClick(view(), Qt::RightButton, Qt::NoModifier, QPoint(150, 50));
        QCOMPARE(window()->getData().marksImage.pixel(150, 50), KelvQuickSelectData::kBackgroundMark);

        button(QStringLiteral("Clear Marks"))->click();
        // With Clear Marks checked the stroke itself does the erasing. It runs from x = 40 to 160
        // along row 50, over the dots at 50 and 150, and its ends alone would not cover their
        // centres.
        stroke(QPoint(40, 50), QPoint(160, 50));
        QCOMPARE(markedCount(), 0);

        button(QStringLiteral("Mark Boundary"))->click();
        control<QRadioButton>(QStringLiteral("View Matte"))->click();
        // The same stroke is tried in the matte view, where it must leave nothing, and again in
        // the image view, where it must mark (100, 100), halfway along the line.
        stroke(QPoint(20, 100), QPoint(180, 100));
        QCOMPARE(markedCount(), 0);
        control<QRadioButton>(QStringLiteral("View Image"))->click();
        stroke(QPoint(20, 100), QPoint(180, 100));
        QCOMPARE(window()->getData().marksImage.pixel(100, 100), KelvQuickSelectData::kBoundaryMark);

        radiusSlider()->setValue(0);
        const int before = markedCount();
        // The point is far from the stroke on row 100, so even a single painted pixel would raise
        // the count.
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
        QCOMPARE(markedCount(), before);

        // Reset clears the marks and keeps the regions.
        button(QStringLiteral("Reset"))->click();
        QCOMPARE(markedCount(), 0);
        QCOMPARE(radiusSlider()->value(), 10);
        QVERIFY(window()->getData().hasRegionGraph());
    }

    // The wheel takes one zoom step per busy period and none with a modifier held.
    void wheelZoom()
    {
        openTool(twoHalves(120, 80));
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kPhaseTimeout);
        const int start = view()->getZoomIndex();
        // Ends the busy period by hand, so the test does not wait for the timer and the next wheel
        // event is certain to be accepted.
        view()->onBusyTimeout();
        wheel(Qt::ControlModifier);
        QCOMPARE(view()->getZoomIndex(), start);
        wheel();
        wheel();
        wheel();
        // Wheeling forward lowers the index and enlarges the view: 120 / 0.95 is 126.3 and 80 /
        // 0.95 is 84.2, cut to 126 x 84.
        QCOMPARE(view()->getZoomIndex(), start - 1);
        QCOMPARE(view()->size(), QSize(int(120 / 0.95), int(80 / 0.95)));
        view()->onBusyTimeout();
        wheel(Qt::NoModifier, -120);
        QCOMPARE(view()->getZoomIndex(), start);
        // Steps far beyond either end stop at 0 and at kMaxZoomIndex. Unlike the wheel, zoomStep()
        // is not held back by the busy period, so the calls can follow each other directly.
        view()->zoomStep(-100);
        QCOMPARE(view()->getZoomIndex(), 0);
        view()->zoomStep(100);
        QCOMPARE(view()->getZoomIndex(), KelvToolQuickSelectImageBox::kMaxZoomIndex);
        // The difference is negative and leads from the maximum back to the starting index, where
        // the view has the exact size of the image.
        view()->zoomStep(start - KelvToolQuickSelectImageBox::kMaxZoomIndex);
        QCOMPARE(view()->size(), QSize(120, 80));
    }

    // OK before any cut keeps the layer and selects everything.
    void okAfterLoading_data()
    {
        QTest::addColumn<QSize>("document");
        QTest::newRow("300 x 200") << QSize(300, 200);
        // The strips are longer than the 1536 limit and one pixel thin, so the mask is stretched
        // along one side while the other has no second pixel to blend with.
        QTest::newRow("1 x 3000") << QSize(1, 3000);
        QTest::newRow("3000 x 1") << QSize(3000, 1);
    }
    void okAfterLoading()
    {
        QFETCH(QSize, document);
        openTool(twoHalves(document.width(), document.height(), 180));
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kPhaseTimeout);
        // The layer has alpha 180, so a run that wrote full opacity, or cleared anything, would
        // show up in the byte comparison.
        const QByteArray before = layerBytes();
        button(QStringLiteral("OK"))->click();
        QVERIFY(!tool()->isActive());
        QCOMPARE(layerBytes(), before);
        QCOMPARE(f().selectedCount(), document.width() * document.height());
        QCOMPARE(f().messages(), QStringList());
    }

    // OK after a cut on a document larger than the working image: the selection is the
    // stretched alpha, the background loses its alpha in one undo step.
    void okAfterPreview()
    {
        const int width = 2000;
        const int height = 1000;
        openTool(twoHalves(width, height));
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kPhaseTimeout);
        const QSize working = window()->getData().workingImage.size();
        QCOMPARE(working, QSize(1536, 768));
        // Halved at x = 768 in the working image, the picture takes the foreground stroke, x 100
        // to 500, wholly in the warm part and the background stroke, x 1000 to 1400, wholly in the
        // cool part.
        stroke(QPoint(100, 100), QPoint(500, 600));
        button(QStringLiteral("Mark Background"))->click();
        stroke(QPoint(1000, 100), QPoint(1400, 600), Qt::RightButton);
        button(QStringLiteral("Preview"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kPhaseTimeout);
        QCOMPARE(f().messages(), QStringList());
        // A copy of its own, so the expected values do not depend on what the window keeps after
        // OK has closed it.
        const QImage alpha = window()->getData().alphaImage.copy();
        QCOMPARE(grayOf(alpha.pixel(10, 10)), 255);
        QCOMPARE(grayOf(alpha.pixel(1500, 700)), 0);
        // Saved for looking at by eye; no check depends on the picture or on whether saving works.
        QImage screenshot = window()->grab().toImage();
        screenshot.save(QDir::temp().filePath(QStringLiteral("kelv-quickselect-cut.png")));

        const int memos = f().document()->getHistory()->getMemoCount();
        button(QStringLiteral("OK"))->click();
        QVERIFY(!tool()->isActive());
        QCOMPARE(f().document()->getHistory()->getMemoCount(), memos + 1);
        int soft = 0;
        // Steps of 7 and 3 sample 143 rows by 667 columns, about 95,000 points in place of two
        // million, and still meet the columns and rows at varying offsets.
        for (int y = 0; y < height; y += 7) {
            for (int x = 0; x < width; x += 3) {
                const int expected = stretchedAt(alpha, width, height, x, y);
                QVERIFY2(qAbs(f().maskAt(x, y) - expected) <= 1,
                         qPrintable(QStringLiteral("(%1, %2): %3 for %4").arg(x).arg(y).arg(f().maskAt(x, y)).arg(expected)));
                // Counts the levels strictly between 0 and 255. Without any, the comparison would
                // have seen only flat areas and proved nothing about the interpolation at the
                // edge.
                soft += expected > 0 && expected < 255 ? 1 : 0;
            }
        }
        QVERIFY(soft > 0);
        QCOMPARE(layerAlphaAt(10, 10), 255);
        QCOMPARE(layerAlphaAt(width - 10, height - 10), 0);
    }

    // Cancel while a phase runs stops the worker and changes nothing; a second start
    // meanwhile is ignored.
    void cancelDuringPhase()
    {
        openTool(twoHalves(160, 120));
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kPhaseTimeout);
        // Both are written on the worker thread and read on the test's thread, hence the atomics.
        std::atomic<int> runs{0};
        std::atomic<bool> entered{false};
        // Stands in for the cut: it switches painting off, signals that it has started, and spins
        // until a stop is requested. The phase therefore cannot end by itself before Cancel is
        // clicked.
        window()->getWorker()->setPhase(1, [&](KelvQuickSelectData &data) {
            ++runs;
            data.reportPainting(false);
            entered = true;
            while (!data.isStopRequested())
                QThread::yieldCurrentThread();
            return false;
        });
        const QByteArray layer = layerBytes();
        const QByteArray mask = maskBytes();
        button(QStringLiteral("Preview"))->click();
        // Without this wait Cancel could come before the phase has begun, and the run count would
        // be 0 instead of 1.
        QTRY_VERIFY(entered);
        // These calls and the second Preview all arrive while the phase is running; the count
        // checked below shows that none of them entered it again.
        window()->mark();
        window()->matte();
        button(QStringLiteral("Preview"))->click();
        QVERIFY(!button(QStringLiteral("OK"))->isEnabled());
        button(QStringLiteral("Cancel"))->click();
        QVERIFY(!tool()->isActive());
        // Checked right after the click with no waiting, so Cancel has to return only when the
        // worker is done. The lambda's references to local variables depend on that as well.
        QVERIFY(!window()->isWorking());
        QVERIFY(!window()->isVisible());
        QCOMPARE(runs.load(), 1);
        QVERIFY(window()->getData().workingImage.isNull());
        QCOMPARE(layerBytes(), layer);
        QCOMPARE(maskBytes(), mask);
        // The queued reports of the stopped phase find nothing to draw into.
        QCoreApplication::processEvents();
        QVERIFY(!view()->getViewImage());
    }

    // The mask of an alpha image: gray levels unstretched at the canvas size, the
    // bilinear stretch otherwise, a side of one pixel included.
    void alphaToMask_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("canvas");
        QTest::newRow("same size") << QSize(13, 7) << QSize(13, 7);
        QTest::newRow("stretch") << QSize(13, 7) << QSize(50, 31);
        QTest::newRow("shrink") << QSize(40, 30) << QSize(9, 5);
        QTest::newRow("one column") << QSize(1, 20) << QSize(1, 77);
        QTest::newRow("one row") << QSize(20, 1) << QSize(77, 1);
        QTest::newRow("one pixel") << QSize(1, 1) << QSize(5, 3);
    }
    void alphaToMask()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, canvas);
        const QImage alpha = grayRamp(image.width(), image.height());
        // Rows are padded to a multiple of 4 bytes: a width of 50 gives 52, 13 gives 16 and 1
        // gives 4. Pixels must be addressed by the stride, not by the width.
        const int stride = (canvas.width() + 3) / 4 * 4;
        // Filled with a value other than 0 or 255, so that pixels the function fails to write tend
        // to differ from the expected level.
        QByteArray mask(stride * canvas.height(), char(0x55));
        KelvToolQuickSelect::alphaToMask(alpha, canvas.width(), canvas.height(), stride,
                                         reinterpret_cast<uchar *>(mask.data()));
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const int expected = image == canvas ? grayOf(alpha.pixel(x, y))
                                                     : stretchedAt(alpha, canvas.width(), canvas.height(), x, y);
                QVERIFY(qAbs(uchar(mask[y * stride + x]) - expected) <= 1);
                // Without stretching there is no rounding, so the tolerance of 1 is dropped and
                // the levels must match exactly.
                if (image == canvas)
                    QCOMPARE(int(uchar(mask[y * stride + x])), expected);
            }
        }
    }
};

// Supplies main() with an application object and runs the private slots; those ending in _data
// feed their rows to the test of the same name. The include below is needed because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(TestKelvQuickSelect)
#include "tst_kelvquickselect.moc"
