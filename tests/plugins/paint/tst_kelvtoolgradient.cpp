/*
 * Draws gradients with mouse drags on a small one-layer document and compares single pixels, mask
 * bytes and undo counts with values worked out by hand. A test normally calls open() for a fresh
 * document and an active tool, sets options through the bar, drags, then reads the layer back
 * through component(). One tool and its bar serve the whole run, so settings would leak from test
 * to test: init() puts the canvas colours back and cleanup() resets style, inverse and opacity.
 * The chosen preset is not reset, so a test that checks ramp colours chooses its own first.
 */
#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvLayerMask.h"
#include "KelvMessageRecorder.h"
#include "KelvPaintTestDrag.h"
#include "KelvPaintTestHost.h"
#include "KelvSelection.h"
#include "KelvTestActions.h"
#include "KelvToolGradient.h"
#include "KelvToolGradientWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

constexpr int kWidth = 240, kHeight = 120;
// Position in the preset list, whose order presetsFollowColours() pins down: Foreground to
// Background is 0, so this is the third entry.
constexpr int kBlackToWhite = 2;
// The three channels hold different levels, so a mix-up of red, green and blue shows in the
// checks. It is opaque, which lets styles() expect full alpha afterwards.
const QColor kBase(10, 200, 30);
const QColor kForeground(250, 100, 20);

} // namespace

// The gradient tool on 8- and 16-bit layers of a document shown in the canvas view, driven
// with mouse drags: the five styles and inverse, the presets following the canvas view's
// colours, transparent ramps, the selection, the layer mask, Shift, and the option bar.
class TestKelvToolGradient : public QObject
{
    Q_OBJECT

private:
    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }
    KelvContext *document() { return m_fixture.document(); }
    KelvHistory *history() { return document()->getHistory(); }
    KelvLayer *layer() { return qobject_cast<KelvLayer *>(document()->getLayerManager()->getActiveLayer()); }
    // The index c counts in memory order: 0 is blue, 1 green, 2 red and 3 alpha. Values are 0 to
    // 255 on a layer of 4 bytes a pixel and 0 to 65535 on one of 8.
    int component(int x, int y, int c) { return kelvTestComponent(layer()->getPictureHost(), x, y, c); }
    KelvToolGradientWidget *bar() { return m_tool->getOptionBar(); }

    // The depth is in bytes a pixel, 4 or 8. The tool is activated last, when the document already
    // has its selection and its layer and is on view; canvas colours must be changed after this
    // call if the test wants to see the active tool react.
    void open(int depth = 4)
    {
        m_fixture.open(QSize(kWidth, kHeight), canvas()->size());
        document()->setSelection(new KelvSelection(nullptr, kWidth, kHeight));
        auto *layer = new KelvLayer(QStringLiteral("ramp"));
        layer->setKelvPictureHost(kelvTestHostOf(solidImage(kWidth, kHeight, kBase), depth));
        document()->getLayerManager()->addLayer(layer, false);
        m_fixture.show(1, QPointF());
        m_tool->active(document());
    }
    void drag(QPoint from, QPoint to) { kelvTestDrag(m_tool.get(), {from, to}); }
    void choose(int preset) { bar()->getPresetSelect()->setCurrentIndex(preset); }
    void setStyle(int style) { QTest::mouseClick(bar()->getStyleButton(style), Qt::LeftButton); }
    // A click toggles the box, so it is sent only when the state differs; an unconditional click
    // would turn inverse off when it is already on.
    void setInverse(bool on)
    {
        if (bar()->getInverseCheck()->isChecked() != on)
            QTest::mouseClick(bar()->getInverseCheck(), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        // Done before the tool is built, so that relative paths used from here on resolve against
        // the application folder.
        QDir::setCurrent(qEnvironmentVariable("KELV_APP_DIR"));
        m_tool = std::make_unique<KelvToolGradient>(nullptr);
        // Leaves 40 spare pixels each way, so the whole document has room at scale 1 and the drags
        // stay inside the view.
        canvas()->resize(kWidth + 40, kHeight + 40);
        canvas()->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas()));
    }
    // Runs before each test function and each data row, while the tool is inactive. It undoes the
    // colour changes that selection() and presetsFollowColours() leave on the shared canvas.
    void init()
    {
        canvas()->setFgColor(kForeground);
        canvas()->setBgColor(Qt::white);
    }
    // The tool is stopped before the document it was activated on is closed. Opacity item 0 is 100
    // %, as the list counts down from there.
    void cleanup()
    {
        m_tool->disActive();
        setStyle(KelvToolGradient::Linear);
        setInverse(false);
        bar()->getOpacitySelect()->setCurrentIndex(0);
        m_fixture.close();
        // A recorded message fails the test even if its own checks passed. This comes last because
        // a failing compare returns at once and would skip the resets above.
        QCOMPARE(m_messages.messages.size(), 0);
    }

    // Has to stay the first test: the presets are empty only until the tool is first activated,
    // and they survive deactivation. It opens no document, so cleanup() also has to work with
    // nothing open.
    void identity()
    {
        QCOMPARE(m_tool->getName(), QString("Gradient Tool"));
        QCOMPARE(m_tool->getGUID(), QString("78FA90D6-64AA-4FDD-8840-D5C8B463N9A"));
        QCOMPARE(m_tool->getToolType(), QString("Tools"));
        QCOMPARE(m_tool->getToolCursor().shape(), Qt::CrossCursor);
        QVERIFY(m_tool->getPresets().isEmpty());
        QVERIFY(m_tool->getWidget()->isHidden());
    }

    // "Black to White" over an opaque layer: the grey at a point for each style, with and
    // without inverse. The drag runs to the right from (100, 60); quarter turns on the
    // screen run clockwise with y pointing down.
    void styles_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("inverse");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<QPoint>("probe");
        // The expected level on the 8-bit scale, also for 16-bit rows; styles() scales it up.
        QTest::addColumn<int>("grey");
        const int linear = KelvToolGradient::Linear, radial = KelvToolGradient::Radial;
        const int angular = KelvToolGradient::Angular, reflected = KelvToolGradient::Reflected;
        const int diamond = KelvToolGradient::Diamond;
        // From the start at (100, 60) these give drags of 100 and 40 pixels.
        const QPoint far(200, 60), near(140, 60);
        // The position on the ramp is the share of the drag covered: (150 - 100) / 100 = 0.5, and
        // half of 255 is 127.
        QTest::newRow("linear middle") << 4 << linear << false << far << QPoint(150, 60) << 127;
        QTest::newRow("linear before the start") << 4 << linear << false << far << QPoint(40, 60) << 0;
        // The probe lies well off the drag line on purpose: only the distance along the drag
        // counts, here 130 / 100, which is held at 1.
        QTest::newRow("linear past the end") << 4 << linear << false << far << QPoint(230, 10) << 255;
        QTest::newRow("linear 16-bit middle") << 8 << linear << false << far << QPoint(150, 60) << 127;
        QTest::newRow("linear inverse start") << 4 << linear << true << far << QPoint(100, 60) << 255;
        QTest::newRow("linear inverse end") << 4 << linear << true << far << QPoint(200, 60) << 0;
        // 20 pixels from the centre with a radius of 40 gives 0.5, whatever the direction.
        QTest::newRow("radial half") << 4 << radial << false << near << QPoint(100, 80) << 127;
        QTest::newRow("radial beyond") << 4 << radial << false << near << QPoint(100, 105) << 255;
        QTest::newRow("radial inverse beyond") << 4 << radial << true << near << QPoint(100, 115) << 0;
        // The drag direction itself is the middle of the ramp. A quarter turn clockwise adds 0.25,
        // so 0.75 × 255 = 191, and one the other way takes 0.25 off, leaving 63.
        QTest::newRow("angular along") << 4 << angular << false << near << QPoint(130, 60) << 127;
        QTest::newRow("angular clockwise") << 4 << angular << false << near << QPoint(100, 90) << 191;
        QTest::newRow("angular counter-clockwise") << 4 << angular << false << near << QPoint(100, 30) << 63;
        // Both sides of the start read the distance without its sign: 20 / 40 ahead and behind.
        QTest::newRow("reflected ahead") << 4 << reflected << false << near << QPoint(120, 60) << 127;
        QTest::newRow("reflected behind") << 4 << reflected << false << near << QPoint(80, 60) << 127;
        QTest::newRow("diamond half") << 4 << diamond << false << near << QPoint(120, 60) << 127;
        QTest::newRow("diamond along") << 4 << diamond << false << near << QPoint(140, 60) << 255;
        QTest::newRow("diamond across") << 4 << diamond << false << near << QPoint(100, 100) << 255;
        // Separates diamond from radial. The horizontal and vertical distances add up, 21 + 21 =
        // 42, which is past 40 and so white; the straight distance is about 29.7 and would give a
        // grey near 189.
        QTest::newRow("diamond diagonal") << 4 << diamond << false << near << QPoint(121, 81) << 255;
        QTest::newRow("diamond inverse beyond") << 4 << diamond << true << near << QPoint(100, 110) << 0;
    }
    void styles()
    {
        QFETCH(int, depth);
        QFETCH(int, style);
        QFETCH(bool, inverse);
        QFETCH(QPoint, end);
        QFETCH(QPoint, probe);
        QFETCH(int, grey);
        open(depth);
        choose(kBlackToWhite);
        setStyle(style);
        setInverse(inverse);
        QCOMPARE(m_tool->getStyle(), style);
        drag({100, 60}, end);
        QCOMPARE(history()->getMemoCount(), 1);
        // 255 × 257 = 65535, so this factor maps the 8-bit levels onto the full 16-bit range.
        const int scale = depth == 4 ? 1 : 257;
        // The tolerance is one 8-bit step at either depth. The 16-bit middle needs it: half of
        // 65535 is 32767, while 127 × 257 is 32639.
        for (int c = 0; c < 3; ++c)
            QVERIFY2(qAbs(component(probe.x(), probe.y(), c) - grey * scale) <= scale,
                     qPrintable(QString::number(component(probe.x(), probe.y(), c))));
        QCOMPARE(component(probe.x(), probe.y(), 3), 255 * scale);
        // The drag recorded exactly one step, so a single step back must restore the base colour.
        history()->stepBackward();
        QCOMPARE(component(probe.x(), probe.y(), 2), kBase.red() * scale);
    }

    // "Foreground to Transparent" at half opacity: the far end keeps the layer, the start
    // mixes half of the colour in.
    void transparentEnd()
    {
        open();
        choose(1);
        // Item 50 of the list that counts down from 100 is 50 %.
        bar()->getOpacitySelect()->setCurrentIndex(50);
        QCOMPARE(m_tool->getOpacity(), 0.5f);
        drag({100, 60}, {200, 60});
        QCOMPARE(component(220, 60, 2), kBase.red());
        QCOMPARE(component(220, 60, 1), kBase.green());
        // (50, 60) lies before the start, so it takes the pure foreground at half strength: (250 +
        // 10) / 2 = 130.
        QVERIFY(qAbs(component(50, 60, 2) - (kForeground.red() + kBase.red()) / 2) <= 1);
        QCOMPARE(component(50, 60, 3), 255);
    }

    // Nothing outside the selection's bounding box or where the selection byte is 0;
    // a partly selected pixel takes part of the colour.
    void selection()
    {
        open();
        choose(0);
        // Set while the tool is active, so the first preset is rebuilt as black to white; white
        // comes from init().
        canvas()->setFgColor(Qt::black);
        KelvSelection *selection = document()->getSelection();
        unsigned char *mask = selection->getMask();
        // Mask rows are padded, so a pixel is found with this stride and not with the document
        // width.
        const int stride = selection->getPaddedWidth();
        std::fill(mask, mask + qint64(stride) * kHeight, 0);
        // The left half of the rectangle is fully selected. The right half has 102, which is 0.4 ×
        // 255.
        for (int y = 20; y < 40; ++y)
            for (int x = 20; x < 60; ++x)
                mask[y * stride + x] = x < 40 ? 255 : 102;
        selection->update();
        drag({20, 30}, {220, 30}); // Foreground to Background: black to white
        // At x = 25 the ramp is 5 / 200 of the way, about 6, which is just below the base red of
        // 10; a start further left would break this check.
        QVERIFY(component(25, 25, 2) < kBase.red());
        QCOMPARE(component(10, 10, 2), kBase.red());
        QCOMPARE(component(100, 100, 2), kBase.red());
        // Coverage 0.4: 0.6 of the old green stays.
        const int ramp = component(25, 25, 1);
        QVERIFY(ramp < 40);
        // The ramp at x = 50 is 30 × 255 / 200 = 38, so the result is 0.6 × 200 + 0.4 × 38, about
        // 135.
        const int expected = int(0.6 * kBase.green() + 0.4 * ((50 - 20) * 255 / 200));
        QVERIFY2(qAbs(component(50, 25, 1) - expected) <= 2, qPrintable(QString::number(component(50, 25, 1))));
    }

    // A drag of one pixel or less changes nothing and records nothing.
    void shortDrag()
    {
        open();
        // Exactly one pixel long, which tests the limit itself.
        drag({100, 60}, {101, 60});
        QCOMPARE(history()->getMemoCount(), 0);
        QCOMPARE(component(100, 60, 2), kBase.red());
    }

    // The mask ramp uses the lightness and undoes in one step.
    void maskRamp()
    {
        open();
        layer()->createLayerMask();
        KelvLayerMask *mask = layer()->getLayerMask();
        QVERIFY(mask);
        layer()->setEdittingMask(true);
        // Read at x = 20 but compared at x = 220 after the undo, so the test relies on a new mask
        // holding the same value at both places.
        const int before = mask->getData()[60 * mask->getPaddedWidth() + 20];
        choose(kBlackToWhite);
        setInverse(true);
        drag({100, 60}, {200, 60});
        const int stride = mask->getPaddedWidth();
        // Inverse puts white at the start, so the part before x = 100 is 255 and the part past x =
        // 200 is 0.
        QCOMPARE(int(mask->getData()[60 * stride + 20]), 255);
        QVERIFY(qAbs(mask->getData()[60 * stride + 150] - 127) <= 1);
        QCOMPARE(int(mask->getData()[60 * stride + 220]), 0);
        QCOMPARE(component(220, 60, 2), kBase.red()); // the pixels stay
        QCOMPARE(history()->getMemoCount(), 1);
        history()->stepBackward();
        // The mask is fetched again, so the check holds even if undo puts another mask object in
        // place.
        QCOMPARE(int(layer()->getLayerMask()->getData()[60 * stride + 220]), before);
    }

    // Colour changes while active rebuild the presets and keep the chosen one; while
    // inactive they are not seen.
    void presetsFollowColours()
    {
        open();
        QCOMPARE(m_tool->getPresetNames(),
                 QStringList({"Foreground to Background", "Foreground to Transparent", "Black to White", "Red to Green"}));
        choose(1);
        canvas()->setFgColor(Qt::blue);
        QCOMPARE(bar()->getPresetSelect()->currentIndex(), 1);
        // The transparent end is the foreground itself with alpha 0, not a transparent black, so
        // the hue stays the same along the ramp.
        QColor clear(Qt::blue);
        clear.setAlpha(0);
        QCOMPARE(m_tool->getCurrentColors(), QVector<QColor>({QColor(Qt::blue), clear}));
        choose(3);
        canvas()->setBgColor(Qt::red);
        QCOMPARE(bar()->getPresetSelect()->currentIndex(), 3);
        // The first preset follows the new background although another one is chosen.
        QCOMPARE(m_tool->getPresets().first(), QVector<QColor>({QColor(Qt::blue), QColor(Qt::red)}));
        choose(0);
        m_tool->disActive();
        canvas()->setFgColor(Qt::green);
        QCOMPARE(m_tool->getPresets().first().first(), QColor(Qt::blue));
    }

    // Shift holds the end on an axis through the start; a tie goes vertical.
    void shiftSnapping_data()
    {
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<QPoint>("snapped");
        QTest::newRow("wide") << QPoint(150, 70) << QPoint(150, 60);
        QTest::newRow("tall") << QPoint(110, 100) << QPoint(100, 100);
        // Both distances are 30, and x is the one held.
        QTest::newRow("tie") << QPoint(130, 90) << QPoint(100, 90);
    }
    void shiftSnapping()
    {
        QFETCH(QPoint, end);
        QFETCH(QPoint, snapped);
        open();
        QWindow *window = canvas()->windowHandle();
        // The real key state is set and waited for, besides the modifier passed with the mouse
        // events.
        QTest::keyPress(window, Qt::Key_Shift, Qt::ShiftModifier);
        QTRY_COMPARE(QGuiApplication::keyboardModifiers(), Qt::ShiftModifier);
        QTest::mousePress(canvas(), Qt::LeftButton, Qt::ShiftModifier, kelvTestViewPoint({100, 60}));
        // The move goes to the view directly, so that the held key stays held.
        const QPoint view = kelvTestViewPoint(end);
        // A move is caused by no button, hence NoButton, while the left one is reported as held
        // down.
        QMouseEvent move(QEvent::MouseMove, view, canvas()->mapToGlobal(view), Qt::NoButton, Qt::LeftButton,
                         Qt::ShiftModifier);
        QApplication::sendEvent(canvas(), &move);
        QVERIFY(m_tool->isDragging());
        QCOMPARE(m_tool->getEndPoint().toPoint(), snapped);
        // Released on the axis already, so snapping has nothing left to move.
        QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::ShiftModifier, kelvTestViewPoint(snapped));
        QTest::keyRelease(window, Qt::Key_Shift);
        QTRY_COMPARE(QGuiApplication::keyboardModifiers(), Qt::NoModifier);
        QVERIFY(!m_tool->isDragging());
        QCOMPARE(history()->getMemoCount(), 1);
    }

    // The bar: styles, inverse, opacity and presets reach the tool; the mode list is
    // filled. KELV_SCREENSHOT_DIR receives a picture of it.
    void optionBar()
    {
        open();
        QVERIFY(bar()->isVisible());
        // Relies on the style values running from 0 to Diamond without gaps.
        for (int style = KelvToolGradient::Diamond; style >= 0; --style) {
            QPushButton *button = bar()->getStyleButton(style);
            QCOMPARE(button->property("style").toString(), QString("gradient tool"));
            QVERIFY(!button->icon().isNull());
            setStyle(style);
            QVERIFY(button->isChecked());
            QCOMPARE(m_tool->getStyle(), style);
        }
        setInverse(true);
        QVERIFY(m_tool->isInverse());
        QComboBox *opacity = bar()->getOpacitySelect();
        QCOMPARE(opacity->count(), 101);
        opacity->setFocus();
        // The list stands on its first item, 100, so one step down is 99.
        QTest::keyClick(opacity, Qt::Key_Down);
        QCOMPARE(m_tool->getOpacity(), 0.99f);
        QCOMPARE(bar()->getModeSelect()->count(), 3);
        QCOMPARE(bar()->getPresetSelect()->count(), 4);
        choose(kBlackToWhite);
        QCOMPARE(m_tool->getCurrentColors(), QVector<QColor>({QColor("#000000"), QColor("#ffffff")}));
        // The preset icon: the checkerboard shows through the transparent end.
        QColor clear(Qt::red);
        clear.setAlpha(0);
        const QImage icon = KelvToolGradientWidget::presetIcon({Qt::red, clear});
        QCOMPARE(icon.size(), QSize(80, 20));
        QCOMPARE(icon.pixelColor(0, 0), QColor(Qt::red));
        // The compare is exact, so the last column must show no trace of red. Rows 0 and 10 fall
        // on a white and a grey square.
        QCOMPARE(icon.pixelColor(79, 0), QColor("#ffffff"));
        QCOMPARE(icon.pixelColor(79, 10), QColor("#cccccc"));
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(bar()->grab().save(folder + QStringLiteral("/gradient-bar.png")));
    }

private:
    KelvMessageRecorder m_messages;
    KelvCanvasFixture m_fixture;
    // Created in initTestCase(), after the OpenGL check, and not with the test object. As the last
    // member it is destroyed first, before the fixture and the recorder.
    std::unique_ptr<KelvToolGradient> m_tool;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvToolGradient)

#include "tst_kelvtoolgradient.moc"
