/*
 * Drives the picker with mouse, key and focus events and checks the result on the canvas, the
 * dialog and the document. One document, one canvas window and one picker instance are set up in
 * initTestCase and shared by the tests. Before each test or data row init puts the colours back to
 * black on white, and afterwards cleanup closes the dialog and checks that sampling has ended. Qt
 * Test runs the slots in the order they are declared, and the last one closes the shared document,
 * so a test that needs a document has to stand before it.
 */
#include "KelvAppTestSupport.h"
#include "KelvCanvasFixture.h"
#include "KelvColorDialog.h"
#include "KelvColorPicker.h"
#include "KelvColorPickerFullScreen.h"
#include "KelvGLTestContext.h"
#include "KelvMessageSink.h"
#include "KelvTestActions.h"
#include "KelvUIController.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// The two colours share red 30 and differ in green and blue, so a sample from the wrong half
// cannot pass for the right one.
const QColor kLeft(30, 200, 40);
const QColor kRight(30, 60, 220);
const QSize kDocument(120, 90);
// Twice the document in each direction. At 100 % with a margin of 60 by 45, the document covers x
// 60 to 179 and y 45 to 134, and its halves meet at x 120.
const QSize kWindow(240, 180);
// Window points over the document's left and right halves at 100 %.
const QPoint kOverLeft(90, 90);
const QPoint kOverRight(150, 90);

} // namespace

// The colour picker panel under an X server of its own: its buttons, the colour dialog
// with the hexadecimal entry, sampling on the canvas, the desktop sampler and the lock
// of the main window while the dialog shows.
class TestKelvColorPicker : public QObject
{
    Q_OBJECT

private:
    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }
    KelvColorPicker *picker() { return KelvColorPicker::getInstance(); }
    KelvColorDialog *dialog() { return picker()->colorDialog(); }
    // Looks the button up by its object name. findChild gives null for an unknown name and the
    // callers use the result unchecked, so a renamed button must be renamed here too.
    QPushButton *button(const char *name) { return picker()->findChild<QPushButton *>(QLatin1String(name)); }
    QLineEdit *entry() { return dialog()->hexEntry(); }

    // A two-coloured document shown on the canvas window, with its pixels on screen.
    void showDocument()
    {
        QImage picture(kDocument, QImage::Format_ARGB32);
        picture.fill(kRight);
        // The temporary painter is destroyed at the end of this statement, which ends the painting
        // before the picture is handed on as a layer. Columns 0 to 59 become kLeft and the rest
        // stay kRight.
        QPainter(&picture).fillRect(0, 0, kDocument.width() / 2, kDocument.height(), kLeft);
        m_document.open(kDocument, kWindow);
        m_document.addLayer(picture);
        canvas()->resize(kWindow);
        canvas()->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas()));
        // Exposure of the window does not tell that the canvas has taken in its new size, so this
        // polls until it reports 240.
        QTRY_COMPARE(canvas()->getWindowWidth(), kWindow.width());
        m_document.show(1.0f, QPointF(60, 45));
        // The spy exists before the update is asked for, so the swap cannot be missed. Only after
        // a swap does the pixel check below read a frame with the document in it.
        QSignalSpy swapped(canvas(), &QOpenGLWidget::frameSwapped);
        canvas()->update();
        QVERIFY(swapped.wait(5000));
        QCOMPARE(canvas()->readPixel(kOverLeft.x(), kOverLeft.y()), kLeft);
    }

    // Moves the pointer over the canvas: the sample is read where the pointer is.
    void pointAt(QPoint point)
    {
        // QTest mouse events carry a position but leave the real cursor where it is, so it is
        // moved separately before an event that samples. The move may take effect late, hence the
        // polling.
        QCursor::setPos(canvas()->mapToGlobal(point));
        QTRY_COMPARE(canvas()->mapFromGlobal(QCursor::pos()), point);
    }

    // Open from initTestCase until noDocumentNoPick closes it; cleanupTestCase then calls close()
    // once more.
    KelvCanvasFixture m_document;

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        showDocument();
        // Built on first use, on the current document's canvas.
        QVERIFY(picker());
        picker()->show();
        QVERIFY(QTest::qWaitForWindowExposed(picker()));
    }

    void init()
    {
        // The tests rely on these values: a cancelled background pick must return to white, and an
        // escaped desktop pick must leave black.
        canvas()->setFgColor(Qt::black);
        canvas()->setBgColor(Qt::white);
    }

    void cleanup()
    {
        // Some tests end with the dialog still open, such as desktopPick. Hiding it comes first
        // because the check below expects sampling to be over once the dialog is gone.
        picker()->hideColorDialog();
        QVERIFY(!picker()->isSampling());
    }

    void cleanupTestCase()
    {
        // The sink is a shared instance, so no handler that captured a test's local variables may
        // stay in it.
        KelvMessageSink::getInstance()->setDialogHandler({});
        m_document.close();
    }

    void form()
    {
        QCOMPARE(picker()->objectName(), QStringLiteral("KelvColorPickerClass"));
        QCOMPARE(picker()->windowTitle(), QStringLiteral("KelvColorPicker"));
        QCOMPARE(picker()->size(), QSize(94, 30));
        QCOMPARE(picker()->minimumSize(), QSize(50, 30));
        // Minimum and maximum height are both 30, so only the width can change, between 50 and 94.
        QCOMPARE(picker()->maximumSize(), QSize(94, 30));
        QPushButton *fg = button("fgColorPicker"), *bg = button("bgColorPicker");
        QCOMPARE(fg->geometry(), QRect(5, 2, 16, 16));
        // The foreground button covers x 5 to 20 and y 2 to 17, this one x 14 to 29 and y 11 to
        // 26. They share x 14 to 20 and y 11 to 17, whose centre is the point (17, 14) tested
        // below.
        QCOMPARE(bg->geometry(), QRect(14, 11, 16, 16));
        QCOMPARE(fg->toolTip(), QStringLiteral("Foreground Color"));
        QCOMPARE(bg->toolTip(), QStringLiteral("Background Color"));
        QCOMPARE(fg->focusPolicy(), Qt::NoFocus);
        QCOMPARE(fg->property("style").toString(), QStringLiteral("ColorPicker"));
        // The foreground button lies over the background one where they overlap.
        QCOMPARE(picker()->childAt(17, 14), fg);
        QCOMPARE(canvas()->getColorPickerWidget(), picker());
        // testFlags is true only if both flags are set.
        QVERIFY(dialog()->windowFlags().testFlags(Qt::Tool | Qt::WindowStaysOnTopHint));
        QVERIFY(!dialog()->parent());
    }

    // The buttons follow the canvas's colours.
    void buttonsShowTheColours()
    {
        // The colours are set on the canvas and the picker is not called, so the style sheets can
        // only be right if the panel follows the canvas by itself.
        canvas()->setFgColor(QColor(0x12, 0x34, 0x56));
        canvas()->setBgColor(Qt::red);
        QCOMPARE(button("fgColorPicker")->styleSheet(),
                 QStringLiteral("QPushButton {border:none;background-color:#123456;}"));
        QCOMPARE(button("bgColorPicker")->styleSheet(),
                 QStringLiteral("QPushButton {border:none;background-color:#ff0000;}"));
        saveShot(picker()->grab().toImage(), QStringLiteral("colorpicker.png"));
    }

    // "#f00" is red, "#ff" is nothing yet, and leaving the entry writes the colour out.
    void hexEntry()
    {
        QTest::mouseClick(button("fgColorPicker"), Qt::LeftButton);
        QVERIFY(dialog()->isVisible());
        QCOMPARE(entry()->text(), QStringLiteral("#000000"));
        QCOMPARE(entry()->geometry(), QRect(246, dialog()->height() - 40, 60, 20));
        // In a Qt input mask a bare # stands for a digit or sign, so it is escaped to be a
        // literal. Each H takes one hexadecimal digit.
        QCOMPARE(entry()->inputMask(), QStringLiteral("\\#HHHHHH"));
        entry()->setFocus();

        // Clearing a masked entry leaves its literal # in place, so only the digits are typed.
        entry()->clear();
        QTest::keyClicks(entry(), QStringLiteral("ff"));
        QCOMPARE(entry()->text(), QStringLiteral("#ff"));
        QCOMPARE(dialog()->currentColor(), QColor(Qt::black));

        entry()->clear();
        QTest::keyClicks(entry(), QStringLiteral("f00"));
        QCOMPARE(dialog()->currentColor(), QColor(Qt::red));
        QCOMPARE(entry()->text(), QStringLiteral("#f00"));

        // Typing goes on after f00, which makes #f000a0. Six digits are read in pairs, f0, 00 and
        // a0, while three digits are each doubled, so f00 alone was ff, 00, 00.
        QTest::keyClicks(entry(), QStringLiteral("0a0"));
        QCOMPARE(dialog()->currentColor(), QColor(0xf0, 0x00, 0xa0));
        entry()->clear();
        QTest::keyClicks(entry(), QStringLiteral("f00"));
        // The event is sent straight to the entry, so the test does not depend on the window
        // system moving the focus.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(entry(), &leave);
        QCOMPARE(entry()->text(), QStringLiteral("#ff0000"));
        saveShot(dialog()->grab().toImage(), QStringLiteral("colordialog.png"));
        dialog()->accept();
        QCOMPARE(canvas()->getFgColor(), QColor(Qt::red));
    }

    void lockWhileTheDialogShows()
    {
        QSignalSpy locked(KelvUIController::getInstance(), &KelvUIController::lockUISignal);
        QSignalSpy unlocked(KelvUIController::getInstance(), &KelvUIController::unlockUISignal);
        QTest::mouseClick(button("bgColorPicker"), Qt::LeftButton);
        QCOMPARE(locked.count(), 1);
        QCOMPARE(locked.first(), (QList<QVariant>{QStringLiteral("Color Picker"), QString()}));
        QCOMPARE(unlocked.count(), 0);
        dialog()->reject();
        QCOMPARE(unlocked.count(), 1);
        // Closing the dialog must not lock again: one showing gives exactly one lock and one
        // unlock.
        QCOMPARE(locked.count(), 1);
    }

    // A background pick samples while the left button drags over the canvas; Cancel
    // gives the colour back. A colour chosen afterwards still goes to the background.
    void backgroundPickThenCancel()
    {
        QTest::mouseClick(button("bgColorPicker"), Qt::LeftButton);
        QCOMPARE(dialog()->windowTitle(), QStringLiteral("Select Background Color"));
        QCOMPARE(dialog()->currentColor(), QColor(Qt::white));
        QCOMPARE(picker()->target(), int(KelvColorPicker::Background));
        QVERIFY(picker()->isSampling());
        // The picker and the document each keep a sampling state. Both must switch on with the
        // dialog and off again when it closes.
        QVERIFY(m_document.document()->isColorPickerMode());

        pointAt(kOverLeft);
        QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, kOverLeft);
        pointAt(kOverRight);
        QTest::mouseMove(canvas(), kOverRight);
        QCOMPARE(canvas()->getBgColor(), kRight);
        QCOMPARE(dialog()->currentColor(), kRight);
        pointAt(kOverLeft);
        // The release samples as well: the drag left kRight in the background, and letting go over
        // the left half turns it into kLeft.
        QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, kOverLeft);
        QCOMPARE(canvas()->getBgColor(), kLeft);
        QCOMPARE(canvas()->getFgColor(), QColor(Qt::black));

        dialog()->reject();
        QCOMPARE(canvas()->getBgColor(), QColor(Qt::white));
        QVERIFY(!picker()->isSampling());
        QVERIFY(!m_document.document()->isColorPickerMode());

        // Moves without a button held and releases after sampling ended change nothing.
        QTest::mouseMove(canvas(), kOverRight);
        QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, kOverLeft);
        QCOMPARE(canvas()->getBgColor(), QColor(Qt::white));

        // The slot is called directly with the dialog closed. The target is still Background from
        // the click above, so blue goes there.
        picker()->onColorDialogSelected(Qt::blue);
        QCOMPARE(canvas()->getBgColor(), QColor(Qt::blue));
        QCOMPARE(canvas()->getFgColor(), QColor(Qt::black));
    }

    // The colour-range tool samples into the foreground without the dialog.
    void colorRangeSampling()
    {
        // A cancelled background pick leaves the target on Background, so the check for Foreground
        // below shows that starting the range pick switches it.
        QTest::mouseClick(button("bgColorPicker"), Qt::LeftButton);
        dialog()->reject();
        picker()->onColorRangeToolPickStarted();
        QCOMPARE(picker()->target(), int(KelvColorPicker::Foreground));
        QVERIFY(!dialog()->isVisible());
        QVERIFY(picker()->isSampling());
        // Starting twice still samples once per release.
        picker()->onColorRangeToolPickStarted();
        QSignalSpy changed(canvas(), &KelvCanvas::FgColorChange);
        pointAt(kOverRight);
        QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, kOverRight);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(canvas()->getFgColor(), kRight);
        // No dialog was opened here whose closing could end the sampling, so it is stopped by its
        // own call.
        picker()->onColorRangeToolPickStoped();
        QVERIFY(!picker()->isSampling());
        QVERIFY(!m_document.document()->isColorPickerMode());
    }

    void swatchOffset_data()
    {
        QTest::addColumn<QPoint>("mouse");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("open space") << QPoint(100, 100) << QPoint(20, 20);
        QTest::newRow("last room on the right") << QPoint(1859, 100) << QPoint(20, 20);
        QTest::newRow("near the right") << QPoint(1860, 100) << QPoint(-80, 20);
        QTest::newRow("near the bottom") << QPoint(100, 1030) << QPoint(20, -80);
        QTest::newRow("corner") << QPoint(1919, 1079) << QPoint(-80, -80);
    }

    // The swatch sits 20 pixels right of and below the pointer. From 60 pixels before an edge it
    // flips to -80 on that axis: with a width of 1920, x 1859 keeps 20 and x 1860 gives -80. The
    // axes flip independently, as the corner row shows.
    void swatchOffset()
    {
        QFETCH(QPoint, mouse);
        QFETCH(QPoint, offset);
        QCOMPARE(KelvColorPickerFullScreen::swatchOffset(mouse, QSize(1920, 1080)), offset);
    }

    // Ctrl and a click sample the desktop: a release picks what is under the pointer,
    // Escape keeps the colour.
    void desktopPick_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("release picks") << false << QColor(Qt::magenta);
        QTest::newRow("escape keeps") << true << QColor(Qt::black);
    }

    void desktopPick()
    {
        QFETCH(bool, escape);
        QFETCH(QColor, expected);
        // Without a frame the geometry is the coloured area itself: x 600 to 679 and y 500 to 559,
        // with (640, 530) at its centre.
        QWidget patch(nullptr, Qt::FramelessWindowHint);
        patch.setAutoFillBackground(true);
        patch.setPalette(QPalette(Qt::magenta));
        patch.setGeometry(600, 500, 80, 60);
        patch.show();
        QVERIFY(QTest::qWaitForWindowExposed(&patch));
        QScreen *screen = QGuiApplication::primaryScreen();
        // An exposed window may not have its pixels on screen yet. The sampler reads the desktop,
        // so the test waits until a screen grab shows the patch.
        QTRY_COMPARE(screen->grabWindow(0).toImage().pixelColor(640, 530), QColor(Qt::magenta));

        int runs = 0;
        QImage shown;
        // The handler gets the dialog while the Ctrl click below is still being processed and
        // plays the user's part. It captures locals by reference, so it is removed right after
        // that click.
        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *dialog) {
            ++runs;
            auto *sampler = qobject_cast<KelvColorPickerFullScreen *>(dialog);
            if (!sampler)
                return int(QDialog::Rejected);
            QMouseEvent move(QEvent::MouseMove, QPointF(640, 530), QPointF(640, 530), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(sampler, &move);
            // Grabbed between the move, which places the swatch, and the event that ends the
            // sampling.
            shown = sampler->grab().toImage();
            if (escape) {
                QTest::keyClick(sampler, Qt::Key_Escape);
            } else {
                // The right button is released here although the left one opened the sampler, so
                // the pick is not tied to the left button.
                QMouseEvent release(QEvent::MouseButtonRelease, QPointF(640, 530), QPointF(640, 530), Qt::RightButton,
                                    Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(sampler, &release);
            }
            // Rejected is returned for the release too, so the picked colour has to reach the
            // canvas without help from this result.
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(button("fgColorPicker"), Qt::LeftButton, Qt::ControlModifier);
        KelvMessageSink::getInstance()->setDialogHandler({});
        QCOMPARE(runs, 1);
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(canvas()->getFgColor(), expected);
        // The swatch at (660, 550) shows the colour under the pointer, outlined.
        saveShot(shown, QStringLiteral("desktoppick.png"));
        // Both points lie outside the patch, which ends at x 679 and y 559, so their colours come
        // from the swatch and not from the desktop behind it. The second one is on its left edge,
        // 20 pixels from the pointer.
        QCOMPARE(shown.pixelColor(680, 570), QColor(Qt::magenta));
        QCOMPARE(shown.pixelColor(660, 560), QColor(0xff, 0x66, 0x00));
        // A plain click afterwards opens the dialog again.
        QTest::mouseClick(button("fgColorPicker"), Qt::LeftButton);
        QVERIFY(dialog()->isVisible());
    }

    // Without a document every pick does nothing.
    void noDocumentNoPick()
    {
        m_document.close();
        // The rest of the test means something only if closing the document left no other one
        // current.
        QVERIFY(!KelvContextManager::getInstance()->getCurrentContext());
        QTest::mouseClick(button("bgColorPicker"), Qt::LeftButton);
        QVERIFY(!dialog()->isVisible());
        picker()->onColorRangeToolPickStarted();
        QVERIFY(!picker()->isSampling());
        picker()->onColorDialogSelected(Qt::red);
        QCOMPARE(canvas()->getBgColor(), QColor(Qt::white));
    }
};

KELV_SHARED_GL_TEST_MAIN(TestKelvColorPicker)
#include "tst_kelvcolorpicker.moc"
