/*
 * Drives a slider widget with synthetic press, move and wheel events and checks the values it
 * stores, the signals it emits and the pixels it paints. Table rows hold lists of steps, which are
 * replayed one by one through the application's event delivery while a signal spy counts the
 * results. Painting is checked by rendering into an off-screen image and reading single pixels.
 * Sizes are set before events are sent or pixels read, because the pixel-to-value mapping depends
 * on the width.
 */
#include "KelvColorSliderWidget.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

// One user action on the slider: a left or right press, a move with or without the left
// button held, or a wheel step with an angle delta.
struct Step
{
    enum Kind { Press, RightPress, Drag, Hover, Wheel } kind;
    // For Wheel this is the vertical angle delta; for the other kinds it is the x coordinate in
    // widget pixels, which may lie outside the widget, as 400 and -50 do below.
    double amount;
};

// Delivery through sendEvent is synchronous, so values and signals can be checked as soon as this
// returns, and the widget need not be shown.
void perform(QWidget *widget, const Step &step)
{
    if (step.kind == Step::Wheel) {
        // The pixel delta is left null, so only the angle delta carries the step. The position is
        // fixed at x = 50, which would mean 0.23 on a 209-pixel slider; the wheel rows expect
        // results that do not depend on it.
        QWheelEvent event(QPointF(50, 5), QPointF(50, 5), QPoint(), QPoint(0, int(step.amount)),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
        return;
    }
    const QPointF at(step.amount, 5);
    QEvent::Type type = QEvent::MouseButtonPress;
    Qt::MouseButton button = Qt::LeftButton;
    Qt::MouseButtons held = Qt::LeftButton;
    if (step.kind == Step::RightPress) {
        button = Qt::RightButton;
        held = Qt::RightButton;
    } else if (step.kind == Step::Drag || step.kind == Step::Hover) {
        type = QEvent::MouseMove;
        // Qt reports no causing button for a move; the held buttons alone tell a drag from a
        // hover.
        button = Qt::NoButton;
        held = step.kind == Step::Drag ? Qt::LeftButton : Qt::NoButton;
    }
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Values computed from pixels, such as (150 - 4) / 200, need not equal the literal 0.73f bit for
// bit. The tolerance is far below the 0.005 that one pixel is worth on a 209-pixel slider, so an
// error of one pixel still fails.
bool fuzzyEqual(float a, float b)
{
    return qAbs(a - b) < 1e-5f;
}

QImage render(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    // DrawChildren without DrawWindowBackground leaves the background out, so pixels the widget
    // does not paint stay white. The checks for unpainted pixels rely on this fill.
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Compares channel by channel and ignores alpha; meant for interpolated colours, where rounding
// may shift a channel slightly.
bool near(const QColor &a, const QColor &b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// Test table columns pass through QVariant, which needs the types known to the meta-type system.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QList<Step>)

class TestKelvColorSliderWidget : public QObject
{
    Q_OBJECT

private slots:
    void startsWithOneOrangePointerAtZero()
    {
        KelvColorSliderWidget slider;
        QCOMPARE(slider.paintType(), KelvColorSliderWidget::GradientPaint);
        QCOMPARE(slider.getValue(0), 0.0f);
        slider.resize(209, 30);
        const QImage image = render(slider);
        // Value 0 puts the pointer at x = 4, and four pixels above the bottom edge lies inside its
        // fill.
        QCOMPARE(image.pixelColor(4, 30 - 4), QColor(250, 175, 60));
    }

    // A 209-pixel slider: L = 200, value v at x = 4 + 200 v.
    void userActions_data()
    {
        QTest::addColumn<int>("pointers");
        QTest::addColumn<QVector<float>>("values");
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QVector<float>>("expected");
        // How many signals, and the last one's index and value.
        QTest::addColumn<int>("emitted");
        // Rows that expect no signal put -1 and 0.0f in the last two columns; userActions does not
        // read them when emitted is 0.
        QTest::addColumn<int>("lastIndex");
        QTest::addColumn<float>("lastValue");

        using S = Step;
        QTest::newRow("click in the middle")
            << 1 << QVector<float>{0} << QList<S>{{S::Press, 104}} << QVector<float>{0.5f} << 1 << 0 << 0.5f;
        // x = 0 lies left of the track and gives -4 / 200 = -0.02, which is clamped to 0.
        QTest::newRow("click at the left edge")
            << 1 << QVector<float>{0.7f} << QList<S>{{S::Press, 0}} << QVector<float>{0} << 1 << 0 << 0.0f;
        QTest::newRow("click at the right edge clamps")
            << 1 << QVector<float>{0} << QList<S>{{S::Press, 208}} << QVector<float>{1} << 1 << 0 << 1.0f;
        QTest::newRow("right press is ignored")
            << 1 << QVector<float>{0.3f} << QList<S>{{S::RightPress, 104}} << QVector<float>{0.3f} << 0 << -1 << 0.0f;
        // x = 84 is value 0.4, at distance 0.2 from both pointers; the tie goes to the lower
        // index.
        QTest::newRow("click half way between two pointers moves the first")
            << 2 << QVector<float>{0.2f, 0.6f} << QList<S>{{S::Press, 84}} << QVector<float>{0.4f, 0.6f}
            << 1 << 0 << 0.4f;
        QTest::newRow("click moves the nearest pointer")
            << 2 << QVector<float>{0.2f, 0.6f} << QList<S>{{S::Press, 150}} << QVector<float>{0.2f, 0.73f}
            << 1 << 1 << 0.73f;
        // x = 124 is value 0.6 and picks pointer 1. The drag to x = 54 gives 0.25, which is closer
        // to pointer 0, yet pointer 1 keeps moving: the choice is made at the press, and pointers
        // may come close or cross. The press emits as well, hence two signals.
        QTest::newRow("drag moves the picked pointer")
            << 2 << QVector<float>{0.2f, 0.6f} << QList<S>{{S::Press, 124}, {S::Drag, 54}}
            << QVector<float>{0.2f, 0.25f} << 2 << 1 << 0.25f;
        QTest::newRow("drag past the right edge stays at 1")
            << 1 << QVector<float>{0} << QList<S>{{S::Press, 104}, {S::Drag, 400}} << QVector<float>{1} << 2 << 0 << 1.0f;
        QTest::newRow("drag past the left edge stays at 0")
            << 1 << QVector<float>{0} << QList<S>{{S::Press, 104}, {S::Drag, -50}} << QVector<float>{0} << 2 << 0 << 0.0f;
        QTest::newRow("move without the button changes nothing")
            << 1 << QVector<float>{0} << QList<S>{{S::Press, 104}, {S::Hover, 150}} << QVector<float>{0.5f} << 1 << 0 << 0.5f;
        QTest::newRow("drag before any press changes nothing")
            << 1 << QVector<float>{0.3f} << QList<S>{{S::Drag, 150}} << QVector<float>{0.3f} << 0 << -1 << 0.0f;
        QTest::newRow("wheel up")
            << 1 << QVector<float>{0.5f} << QList<S>{{S::Wheel, 120}} << QVector<float>{0.51f} << 1 << 0 << 0.51f;
        // Only the sign of the delta counts: -480 moves the value by 0.01, just as -120 would.
        QTest::newRow("wheel down by a large delta is one step")
            << 1 << QVector<float>{0.5f} << QList<S>{{S::Wheel, -480}} << QVector<float>{0.49f} << 1 << 0 << 0.49f;
        QTest::newRow("wheel clamps at 1")
            << 1 << QVector<float>{0.995f} << QList<S>{{S::Wheel, 120}} << QVector<float>{1} << 1 << 0 << 1.0f;
        QTest::newRow("wheel clamps at 0")
            << 1 << QVector<float>{0.005f} << QList<S>{{S::Wheel, -120}} << QVector<float>{0} << 1 << 0 << 0.0f;
        QTest::newRow("wheel without delta")
            << 1 << QVector<float>{0.5f} << QList<S>{{S::Wheel, 0}} << QVector<float>{0.5f} << 0 << -1 << 0.0f;
        // With more than one pointer the wheel has no single target, so nothing moves and nothing
        // is emitted.
        QTest::newRow("wheel on two pointers")
            << 2 << QVector<float>{0.2f, 0.6f} << QList<S>{{S::Wheel, 120}} << QVector<float>{0.2f, 0.6f}
            << 0 << -1 << 0.0f;
        // Three colours but one value: only the pointer with a value takes part.
        QTest::newRow("fewer values than colours")
            << 3 << QVector<float>{0.9f} << QList<S>{{S::Press, 104}, {S::Drag, 44}} << QVector<float>{0.2f}
            << 2 << 0 << 0.2f;
    }
    void userActions()
    {
        QFETCH(int, pointers);
        QFETCH(QVector<float>, values);
        QFETCH(QList<Step>, steps);
        QFETCH(QVector<float>, expected);
        QFETCH(int, emitted);
        QFETCH(int, lastIndex);
        QFETCH(float, lastValue);

        KelvColorSliderWidget slider;
        slider.resize(209, 25);
        slider.setPointers(QVector<QColor>(pointers, Qt::red));
        slider.setValues(values);
        // Created after the setup calls, so that only signals caused by the steps are counted.
        QSignalSpy changed(&slider, &KelvColorSliderWidget::valueChanged);
        for (const Step &step : steps)
            perform(&slider, step);

        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(fuzzyEqual(slider.getValue(i), expected[i]),
                     qPrintable(QString("value %1 is %2").arg(i).arg(slider.getValue(i))));
        QCOMPARE(changed.size(), emitted);
        // The list of signals may be empty, and last() must not be called on an empty list.
        if (emitted > 0) {
            QCOMPARE(changed.last().at(0).toInt(), lastIndex);
            QVERIFY(fuzzyEqual(changed.last().at(1).toFloat(), lastValue));
        }
    }

    void setValueStoresWithoutClampingOrSignal()
    {
        KelvColorSliderWidget slider;
        slider.resize(209, 25);
        QSignalSpy changed(&slider, &KelvColorSliderWidget::valueChanged);
        slider.setValue(1.5f, 0);
        // The default slider has one pointer, so index 3 is out of range: the write is dropped and
        // reading that index gives 0.
        slider.setValue(0.5f, 3);
        QCOMPARE(slider.getValue(0), 1.5f);
        QCOMPARE(slider.getValue(3), 0.0f);
        QCOMPARE(changed.size(), 0);
        // Drawn beyond the track, outside the widget.
        render(slider);
    }

    // No usable track length: presses and drags change nothing, and nothing divides by 0.
    void narrowSliderIgnoresTheMouse_data()
    {
        QTest::addColumn<int>("width");
        // The value scale is the width minus 9, as 209 gives 200. Width 9 therefore gives length
        // 0, and width 5 gives -4, covering both the zero and the negative case.
        QTest::newRow("9 pixels") << 9;
        QTest::newRow("5 pixels") << 5;
    }
    void narrowSliderIgnoresTheMouse()
    {
        QFETCH(int, width);
        KelvColorSliderWidget slider;
        slider.resize(width, 30);
        slider.setValue(0.4f, 0);
        QSignalSpy changed(&slider, &KelvColorSliderWidget::valueChanged);
        perform(&slider, {Step::Press, 3});
        perform(&slider, {Step::Drag, 1});
        QCOMPARE(changed.size(), 0);
        QCOMPARE(slider.getValue(0), 0.4f);
        render(slider);
    }

    void gradientTrackAndPointers()
    {
        KelvColorSliderWidget slider;
        slider.resize(209, 30);
        slider.setStartColor(QColor(0, 0, 255));
        slider.setEndColor(QColor(255, 255, 0));
        slider.setPointers({QColor(10, 200, 30), QColor(200, 10, 30)});
        slider.setValues({0.25f, 1.0f});
        const QImage image = render(slider);
        // Outline, gradient ends, and the pointers' fills below the track.
        QCOMPARE(image.pixelColor(3, 10), QColor(Qt::black));
        QVERIFY(near(image.pixelColor(4, 10), QColor(0, 0, 255), 4));
        QVERIFY(near(image.pixelColor(204, 10), QColor(255, 255, 0), 4));
        // Half way along, each channel is the mean of 0 and 255, about 128.
        QVERIFY(near(image.pixelColor(104, 10), QColor(128, 128, 128), 4));
        // Value 0.25 lies at 4 + 200 * 0.25 = 54, and value 1 at 204.
        QCOMPARE(image.pixelColor(54, 30 - 4), QColor(10, 200, 30));
        QCOMPARE(image.pixelColor(204, 30 - 4), QColor(200, 10, 30));
        // The bottom row stays unpainted even directly beneath a pointer.
        QCOMPARE(image.pixelColor(54, 30 - 1), QColor(Qt::white));
    }

    // At 1544 pixels the 1536-pixel strip maps one to one onto the track from x = 4.
    void hueStripInSixRamps()
    {
        KelvColorSliderWidget slider(nullptr, KelvColorSliderWidget::HuePaint);
        slider.resize(1544, 30);
        const QImage image = render(slider);
        // Takes an index into the strip, 0 to 1535, and adds the 4-pixel margin.
        const auto strip = [&](int k) { return image.pixelColor(4 + k, 10); };
        QCOMPARE(strip(0), QColor(255, 0, 0));
        QCOMPARE(strip(128), QColor(255, 128, 0));
        QCOMPARE(strip(255), QColor(255, 255, 0));
        // Each ramp has 256 entries including both end colours, so the key colour appears twice
        // where two ramps meet, here at 255 and 256.
        QCOMPARE(strip(256), QColor(255, 255, 0));
        // In the second ramp red falls while green stays full: 255 - 100 = 155.
        QCOMPARE(strip(256 + 100), QColor(155, 255, 0));
        QCOMPARE(strip(512 + 7), QColor(0, 255, 7));
        QCOMPARE(strip(768 + 255), QColor(0, 0, 255));
        QCOMPARE(strip(1024 + 1), QColor(1, 0, 255));
        QCOMPARE(strip(1535), QColor(255, 0, 0));
    }

    void setColorStartsTheSpectrumAtAKey()
    {
        KelvColorSliderWidget hue(nullptr, KelvColorSliderWidget::HuePaint);
        hue.resize(1544, 30);
        // Keys are 256 pixels apart. Starting at cyan, blue follows at 256 and red at 768, half
        // way round, and the strip closes on cyan again.
        hue.setColor(KelvColorSliderWidget::Cyan);
        QImage image = render(hue);
        QVERIFY(near(image.pixelColor(4, 10), QColor(0, 255, 255)));
        QVERIFY(near(image.pixelColor(4 + 768, 10), QColor(255, 0, 0)));
        // The toolkit's gradient table rounds the last pixel a little.
        QVERIFY(near(image.pixelColor(4 + 1535, 10), QColor(0, 255, 255), 6));
        QVERIFY(near(image.pixelColor(4 + 256, 10), QColor(0, 0, 255)));

        // Keys are taken modulo 6: the hue tool passes 6 for red.
        hue.setColor(KelvColorSliderWidget::HSLColor(6));
        image = render(hue);
        QVERIFY(near(image.pixelColor(4, 10), QColor(255, 0, 0)));
        QVERIFY(near(image.pixelColor(4 + 768, 10), QColor(0, 255, 255)));

        KelvColorSliderWidget gradient;
        gradient.resize(1544, 30);
        const QImage before = render(gradient);
        gradient.setColor(KelvColorSliderWidget::Cyan);
        // With gradient paint the spectrum key has no effect, so the two images must match
        // exactly.
        QCOMPARE(render(gradient), before);
    }

    void switchingToHuePaintBuildsTheStrip()
    {
        KelvColorSliderWidget slider;
        slider.resize(1544, 30);
        // The slider was constructed with gradient paint, so the strip has to become available
        // through this call and not only through the constructor.
        slider.setPaintType(KelvColorSliderWidget::HuePaint);
        QCOMPARE(render(slider).pixelColor(4 + 256, 10), QColor(255, 255, 0));
    }
};

// Creates the QApplication that widgets need before running the tests. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestKelvColorSliderWidget)
#include "tst_kelvcolorsliderwidget.moc"
