/*
 * Checks the tool that turns closeness to the foreground colour into selection mask values, using
 * the tool's dialog as a user would. The tests put a generated picture in a document, set the
 * view's foreground colour, activate the tool and answer the dialog with its buttons or keys. The
 * expected masks and previews are computed with the tool's own colorValue, whose results are
 * checked separately against fixed numbers. The tool is one instance shared by the whole run, so
 * its tolerance and active state would carry over from test to test; the cleanup resets both.
 */
#include "KelvFilterContainer.h"
#include "KelvSelectionToolFixture.h"
#include "KelvToolColorRangeCanvas.h"
#include "KelvToolSelectionColorRange.h"
#include "KelvToolSelectionColorRangeWidget.h"

#include <QAbstractButton>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>

namespace {

// A document picture whose pixels all differ in colour, so that every value occurs.
QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // Red falls from 255 to 0 along a row and starts again every 256 columns. Pixel (0, 0) is
        // pure red, which some tests rely on.
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(255 - x % 256, (y * 3) % 256, (x * y) % 256));
    }
    return image;
}

// What the preview should show for the image thumbnail.
QImage expectedThumb(const QImage &image, QColor foreground, int tolerance)
{
    // Works on a converted copy, so the caller's thumbnail stays as it was and can serve again for
    // another colour or tolerance.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            const int v = KelvToolSelectionColorRange::colorValue(grey.pixel(x, y), foreground, tolerance);
            // Opaque grey is needed for an exact match, since comparing ARGB images takes alpha
            // into account.
            grey.setPixel(x, y, qRgba(v, v, v, 255));
        }
    }
    return grey;
}

// A colour picker panel that counts the dialog's requests.
class PickerPanel : public QWidget
{
    Q_OBJECT

public:
    int started = 0;
    int stopped = 0;

public slots:
    // The view receives this panel as a plain QWidget and the slots are not virtual, so the calls
    // can arrive only by slot name through Qt's meta-object system. Both names, including the
    // spelling of the second, must stay as they are.
    void onColorRangeToolPickStarted() { ++started; }
    void onColorRangeToolPickStoped() { ++stopped; }
};

} // namespace

// The colour range tool: its value, the dialog's preview and its throttle, OK and
// Cancel, and the one shared instance with its reused dialog.
class TestKelvColorRange : public KelvSelectionToolTestCase
{
    Q_OBJECT

private:
    KelvSelectionToolFixture &f() { return *m_fixture; }
    // Not a multiple of the row padding, so the mask rows end in two spare columns, 598 and 599,
    // that can be checked too.
    static constexpr int kWidth = 598; // rows padded to 600
    static constexpr int kHeight = 300;

    // Fetches the shared instance with the application folder current, because the call that
    // creates it may load images by relative path. The caller doesn't own the result and must not
    // delete it.
    KelvToolSelectionColorRange *tool()
    {
        return inApplicationFolder([] { return KelvToolSelectionColorRange::getInstance(nullptr); });
    }
    // Opens a document whose single layer is the generated picture; the false argument keeps out
    // the fixture's plain grey layer. The foreground colour is set before the activation, so the
    // first preview is already made with it.
    KelvToolSelectionColorRange *openRange(QColor foreground = Qt::red)
    {
        f().open(kWidth, kHeight, 1, false);
        f().addLayer(picture(kWidth, kHeight));
        KelvSelectionToolFixture::canvas()->setFgColor(foreground);
        KelvToolSelectionColorRange *range = tool();
        f().activate(range);
        return range;
    }
    // A copy of the mask's bytes, including the row padding, that stays unchanged when the
    // selection is modified later.
    QByteArray mask()
    {
        return QByteArray(reinterpret_cast<const char *>(f().selection()->getMask()),
                          int(f().selection()->byteSize()));
    }

private slots:
    // The tool outlives each test: it leaves with the tolerance it started with.
    void cleanup()
    {
        KelvToolSelectionColorRange *range = KelvToolSelectionColorRange::getInstance(nullptr);
        // Deactivated first, while the document it was used on still exists; the base cleanup
        // comes last.
        range->disActive();
        // The panel is null until an activation has created the dialog, as after a test that only
        // reads the tool's identity. 40 is the tolerance that later tests expect to find.
        if (range->getPanel())
            range->getPanel()->toleranceSpin()->setValue(40);
        // A test's picker panel is a local variable, so the view must not keep it for the next
        // test.
        KelvSelectionToolFixture::canvas()->setColorPickerWidget(nullptr);
        KelvSelectionToolTestCase::cleanup();
    }

    void identity()
    {
        KelvToolSelectionColorRange *range = tool();
        QCOMPARE(KelvToolSelectionColorRange::getInstance(nullptr), range);
        QCOMPARE(range->getName(), QStringLiteral("Color Range"));
        QCOMPARE(range->getGUID(), QStringLiteral("95EDCB73-6A06-4479-BC81-8933952705Q3"));
        QCOMPARE(range->getToolType(), QStringLiteral("Selection"));
        QCOMPARE(range->getInfo(), QStringLiteral("From color to selection"));
        QVERIFY(range->eventRegistered(QStringLiteral("DOUBLE_CLICK")));
        // The tool has no option bar; its controls are in the dialog.
        QCOMPARE(range->getWidget(), nullptr);
    }

    // 255 for the colour itself down to 0 at three times the tolerance.
    void value_data()
    {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<int>("value");
        const QColor red(255, 0, 0);
        QTest::newRow("40, the colour") << red << 40 << qRgb(255, 0, 0) << 255;
        // The value falls in a straight line and is rounded down: 255 x (1 - 60 / 120) = 127.5,
        // which gives 127.
        QTest::newRow("40, 60 away") << red << 40 << qRgb(195, 0, 0) << 127;
        // 120 is exactly three times the tolerance, the first distance at which the value is 0.
        QTest::newRow("40, 120 away") << red << 40 << qRgb(135, 0, 0) << 0;
        QTest::newRow("40, farther") << red << 40 << qRgb(0, 0, 0) << 0;
        QTest::newRow("alpha unused") << red << 40 << qRgba(255, 0, 0, 0) << 255;
        // With a tolerance of 0 the range is empty, so even the foreground colour itself gets 0.
        QTest::newRow("0, the colour") << red << 0 << qRgb(255, 0, 0) << 0;
        QTest::newRow("0, another") << red << 0 << qRgb(0, 255, 0) << 0;
        // The distance is the straight line through the three channels: 255 x √3 is about 441.7.
        // Over a range of 3 x 255 = 765 that leaves 255 x (1 - 0.577), or 107 rounded down.
        QTest::newRow("255, the farthest") << red << 255 << qRgb(0, 255, 255) << 107;
        QTest::newRow("255, the colour") << red << 255 << qRgb(255, 0, 0) << 255;
    }
    void value()
    {
        QFETCH(QColor, foreground);
        QFETCH(int, tolerance);
        QFETCH(QRgb, pixel);
        QFETCH(int, value);
        QCOMPARE(KelvToolSelectionColorRange::colorValue(pixel, foreground, tolerance), value);
    }

    // OK replaces the selection, whatever its mode, with the value of every pixel of the
    // full-size picture; the padding of the mask rows stays 0.
    void okReplacesTheSelection_data()
    {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("red, 40") << QColor(Qt::red) << 40;
        // At this tolerance the whole expected mask is 0, so anything left of the earlier
        // selection would show up.
        QTest::newRow("green, 0") << QColor(Qt::green) << 0;
        QTest::newRow("blue, 255") << QColor(Qt::blue) << 255;
    }
    void okReplacesTheSelection()
    {
        QFETCH(QColor, foreground);
        QFETCH(int, tolerance);
        f().open(kWidth, kHeight, 1, false);
        f().addLayer(picture(kWidth, kHeight));
        // An earlier selection and the Add mode are set up on purpose: if OK combined the two, the
        // pixels of this square would keep their old values.
        f().selectPixels(QRect(300, 200, 50, 50));
        f().selection()->mode = KelvSelection::Add;
        KelvSelectionToolFixture::canvas()->setFgColor(foreground);
        KelvToolSelectionColorRange *range = tool();
        f().activate(range);
        // Changed after the activation, as a user would do it in the open dialog.
        range->getPanel()->toleranceSpin()->setValue(tolerance);
        QTest::mouseClick(range->getPanel()->okButton(), Qt::LeftButton);

        QVERIFY(!range->isActive());
        QVERIFY(range->getContainer()->isHidden());
        // OK also ends the tool's role as the document's current tool, besides hiding the dialog.
        QCOMPARE(f().document()->getCurrentTool(), nullptr);
        const QImage image = picture(kWidth, kHeight);
        const int stride = f().selection()->getPaddedWidth();
        const unsigned char *bytes = f().selection()->getMask();
        for (int y = 0; y < kHeight; ++y) {
            // Runs over the padded width, so the spare columns after the picture are compared with
            // 0.
            for (int x = 0; x < stride; ++x) {
                const int expected =
                    x < kWidth ? KelvToolSelectionColorRange::colorValue(image.pixel(x, y), foreground, tolerance) : 0;
                // A plain comparison that fails only on a mismatch lets the message name the
                // pixel; QFAIL also leaves the test at the first wrong one.
                if (bytes[qint64(y) * stride + x] != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(bytes[qint64(y) * stride + x])
                                         .arg(expected)));
            }
        }
    }

    // The values come from the whole document as composited, not from the active layer.
    void okUsesTheComposite()
    {
        f().open(kWidth, kHeight, 1, false);
        f().addLayer(picture(kWidth, kHeight));
        // Added last, the patch becomes the active layer. Being smaller than the document, it
        // would give a different mask if the tool read the active layer alone.
        QImage patch(100, 80, QImage::Format_ARGB32);
        patch.fill(Qt::red);
        f().addLayer(patch, QPoint(250, 100));
        KelvSelectionToolFixture::canvas()->setFgColor(Qt::red);
        KelvToolSelectionColorRange *range = tool();
        f().activate(range);
        QTest::mouseClick(range->getPanel()->okButton(), Qt::LeftButton);
        // Builds the expected composite by hand. The patch is opaque, so it simply replaces
        // columns 250 to 349 and rows 100 to 179.
        QImage composite = picture(kWidth, kHeight);
        QPainter(&composite).drawImage(250, 100, patch);
        // The points lie on both sides of the patch's borders: (249, 150) is just left of it,
        // (250, 100) and (349, 179) are its first and last pixels, and (350, 180) is just beyond.
        for (QPoint p : {QPoint(0, 0), QPoint(249, 150), QPoint(250, 100), QPoint(300, 150), QPoint(349, 179),
                         QPoint(350, 180), QPoint(597, 299)})
            QCOMPARE(f().maskAt(p.x(), p.y()),
                     KelvToolSelectionColorRange::colorValue(composite.pixel(p), Qt::red, 40));
        QCOMPARE(f().maskAt(300, 150), 255);
    }

    void cancelChangesNothing()
    {
        f().open(kWidth, kHeight, 1, false);
        f().addLayer(picture(kWidth, kHeight));
        f().selectPixels(QRect(300, 200, 50, 50));
        // Taken before the activation, so a change made by merely opening the dialog would also be
        // noticed.
        const QByteArray before = mask();
        KelvToolSelectionColorRange *range = tool();
        f().activate(range);
        QVERIFY(range->isActive());
        QVERIFY(range->getContainer()->isVisible());
        QTest::mouseClick(range->getPanel()->cancelButton(), Qt::LeftButton);
        QVERIFY(!range->isActive());
        QVERIFY(range->getContainer()->isHidden());
        QCOMPARE(mask(), before);
    }

    // Keys typed in the dialog, where the tolerance box has the keyboard: Escape cancels
    // it, Return and the keypad's Enter apply it, as in every dialog.
    void keysAnswerTheDialog_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        // Whether the key should act as OK (true) or as Cancel (false).
        QTest::addColumn<bool>("applies");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << false;
        QTest::newRow("Return") << int(Qt::Key_Return) << false << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true << true;
    }
    void keysAnswerTheDialog()
    {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(bool, applies);
        f().open(kWidth, kHeight, 1, false);
        f().addLayer(picture(kWidth, kHeight));
        f().selectPixels(QRect(300, 200, 50, 50));
        const QByteArray before = mask();
        KelvSelectionToolFixture::canvas()->setFgColor(Qt::red);
        KelvToolSelectionColorRange *range = tool();
        f().activate(range);
        KelvFilterContainer *container = range->getContainer();
        QSpinBox *tolerance = range->getPanel()->toleranceSpin();
        // The key goes to the spin box and not to the dialog, so the test covers keys that the box
        // might otherwise keep for itself.
        tolerance->setFocus();

        // A real Enter from the numeric keypad carries the keypad modifier, so the simulated one
        // does too.
        QTest::keyClick(tolerance, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QVERIFY(!range->isActive());
        QVERIFY(container->isHidden());
        if (!applies) {
            QCOMPARE(mask(), before);
            return;
        }
        // The 1 x 1 picture has the same first pixel as the large one, pure red, so the expected
        // value is 255.
        QCOMPARE(f().maskAt(0, 0), KelvToolSelectionColorRange::colorValue(picture(1, 1).pixel(0, 0), Qt::red, 40));
        // This pixel was inside the earlier selection. Its colour is (191, 148, 0), about 161 from
        // red and past the limit of 120, so applying the dialog must clear it.
        QCOMPARE(f().maskAt(320, 220), 0);
    }

    // The preview: a thumbnail within 300 x 300 that follows a new foreground colour and
    // the tolerance slider within one view tick.
    void previewFollows()
    {
        // The view's tick runs from here on, as in the program.
        KelvCanvas *view = KelvSelectionToolFixture::canvas();
        view->startCanvasTimer(50);
        KelvToolSelectionColorRange *range = openRange(Qt::red);
        const QImage thumb = range->getImageThumb();
        // 598 x 300 is fitted into 300 x 300 with its proportions kept: the height becomes 300 x
        // 300 / 598, about 150.
        QCOMPARE(thumb.size(), QSize(300, 150));
        QCOMPARE(range->getSelectionThumb(), expectedThumb(thumb, Qt::red, 40));
        KelvToolSelectionColorRangeWidget *panel = range->getPanel();
        QCOMPARE(panel->previewCanvas()->getImage(), range->getSelectionThumb());

        view->setFgColor(Qt::green);
        // The preview is recomputed on a later tick of the view's timer, so the check runs the
        // event loop and retries instead of comparing at once.
        QTRY_COMPARE(range->getSelectionThumb(), expectedThumb(thumb, Qt::green, 40));
        QTest::keyClick(panel->toleranceSlider(), Qt::Key_PageUp); // a page of 10
        QCOMPARE(panel->toleranceSpin()->value(), 50);
        // The tolerance itself changes immediately with the slider; only the thumbnail waits for
        // the tick.
        QCOMPARE(range->getTolerance(), 50);
        QTRY_COMPARE(range->getSelectionThumb(), expectedThumb(thumb, Qt::green, 50));
        QTRY_COMPARE(panel->previewCanvas()->getImage(), range->getSelectionThumb());

        // The two radio buttons switch what the preview shows, the picture or the selection
        // values, and this takes effect without waiting for a tick.
        QTest::mouseClick(panel->imageRadio(), Qt::LeftButton);
        QCOMPARE(panel->previewCanvas()->getImage(), thumb);
        QTest::mouseClick(panel->selectionRadio(), Qt::LeftButton);
        QCOMPARE(panel->previewCanvas()->getImage(), range->getSelectionThumb());
    }

    // The dialog is made once and shown again at the next activation.
    void dialogIsReused()
    {
        KelvToolSelectionColorRange *range = openRange();
        KelvFilterContainer *container = range->getContainer();
        QVERIFY(container);
        // Deactivating hides the dialog but keeps it, so the second activation must give the same
        // pointer.
        range->disActive();
        f().activate(range);
        QCOMPARE(range->getContainer(), container);
        QVERIFY(container->isVisible());
    }

    void noLayersNoDialog()
    {
        f().open(kWidth, kHeight, 1, false);
        KelvToolSelectionColorRange *range = tool();
        // Without a layer the activation is refused, and the fixture then doesn't make the tool
        // the document's current one.
        f().activate(range);
        QVERIFY(!range->isActive());
    }

    // With a colour picker panel the dialog tells it when picking starts and stops.
    void tellsTheColourPicker()
    {
        PickerPanel picker;
        // Has to be set before openRange, because the activation is what announces the start of
        // picking.
        KelvSelectionToolFixture::canvas()->setColorPickerWidget(&picker);
        KelvToolSelectionColorRange *range = openRange();
        QCOMPARE(picker.started, 1);
        QTest::mouseClick(range->getPanel()->cancelButton(), Qt::LeftButton);
        QCOMPARE(picker.stopped, 1);
        // Closing the dialog must not announce a second start.
        QCOMPARE(picker.started, 1);
    }

    // The dialog as it shows; KELV_SCREENSHOT_DIR keeps a picture of it.
    void dialog()
    {
        KelvToolSelectionColorRange *range = openRange();
        KelvToolSelectionColorRangeWidget *panel = range->getPanel();
        QVERIFY(panel->width() >= 400 && panel->height() >= 500);
        // These controls exist in the panel but stay hidden. They are found by object name, so a
        // renamed control would give a null pointer here.
        for (const char *hidden : {"newModeBtn", "addModeBtn", "substractModeBtn", "modeLabel"})
            QVERIFY(panel->findChild<QWidget *>(hidden)->isHidden());
        // Holds whatever ran before, because the cleanup puts the shared tool's tolerance back to
        // 40.
        QCOMPARE(panel->toleranceSpin()->value(), 40);
        const QImage shot = range->getContainer()->grab().toImage();
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(shot.save(folder + QStringLiteral("/color-range-dialog.png")));
    }
};

// The moc output included below covers both Q_OBJECT classes of this source file, the picker panel
// and the test case.
QTEST_MAIN(TestKelvColorRange)
#include "tst_kelvcolorrange.moc"
