/*
 * Tests a control that joins a slider and a spin box under one value. The spin box keeps the value
 * at its chosen decimals, while the slider counts whole positions: the value, converted if a pair
 * of functions is set, divided by the step. The cases follow this link both ways, from values set
 * or typed to positions and from slider moves and wheel turns back to values. They also cover
 * limits, rejected settings and how often the change signal is sent.
 */
#include "Slider.h"
#include "SliderAndSpinBox.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

namespace {

// The helpers form two pairs, each with its inverse: square undoes squareRoot for positions from 0
// up, and tenfold undoes tenth.
double squareRoot(double value) { return std::sqrt(value); }
double square(double position) { return position * position; }
double tenth(double value) { return value / 10; }
double tenfold(double position) { return position * 10; }

enum Scale { Linear, SquareRoot, Tenth, OnlyForward };

// A control configured as panels do: range, decimals and step, then the functions.
struct Control {
    // Has to stay the first member: members are initialised in declaration order, and the two
    // pointers below are searched for inside it.
    SliderAndSpinBox widget;
    Slider *slider = widget.findChild<Slider *>();
    QDoubleSpinBox *spinBox = widget.findChild<QDoubleSpinBox *>();

    // The functions come after range and step, so setting them has to recompute the slider's
    // range. The two scales go through different setter names, which covers both pairs.
    Control(double min, double max, double step, int decimals, Scale scale = Linear)
    {
        widget.setRange(min, max);
        widget.setDecimals(decimals);
        widget.setSingleStep(step);
        if (scale == SquareRoot) {
            widget.setConversion(squareRoot);
            widget.setReverse(square);
        } else if (scale == Tenth) {
            widget.setValueToPositionConverter(tenth);
            widget.setPositionToValueConverter(tenfold);
        } else if (scale == OnlyForward) {
            // The inverse is left out on purpose, to show that one function alone does not change
            // the scale.
            widget.setConversion(squareRoot);
        }
    }

    // Selecting all makes the text replace the old value. Keys arrive one by one, so typing 155
    // can pass through 1 and 15, and callers should look at the last signal rather than count
    // them.
    void type(const QString &text)
    {
        spinBox->selectAll();
        QTest::keyClicks(spinBox, text);
    }

    // Sends a wheel event to the middle of the target with a vertical angle of delta. Qt reports
    // one notch of a usual wheel as 120.
    void wheel(QWidget *target, int delta)
    {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }
};

} // namespace

// Lets the enum be stored in test data columns. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Scale)

class TestSliderAndSpinBox : public QObject
{
    Q_OBJECT

private slots:
    void newControl()
    {
        SliderAndSpinBox widget;
        auto *slider = widget.findChild<Slider *>();
        auto *spinBox = widget.findChild<QDoubleSpinBox *>();
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 100);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(widget.value(), 0.0);
        QCOMPARE(spinBox->buttonSymbols(), QAbstractSpinBox::NoButtons);
        // The slider never takes the keyboard focus; the spin box can.
        QCOMPARE(slider->focusPolicy(), Qt::NoFocus);
        QVERIFY(spinBox->focusPolicy() != Qt::NoFocus);
    }

    void sliderRange_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("step");
        QTest::addColumn<Scale>("scale");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // Ends that fall between positions are rounded up, so 99.99 becomes 100.
        QTest::newRow("toolkit default") << 0.0 << 99.99 << 1.0 << Linear << 0 << 100;
        QTest::newRow("0 to 2 in hundredths") << 0.0 << 2.0 << 0.01 << Linear << 0 << 200;
        QTest::newRow("0 to 0.7 in tenths") << 0.0 << 0.7 << 0.1 << Linear << 0 << 7;
        // Rounding up holds for the lower end too: -1.5 gives -1 and 2.5 gives 3.
        QTest::newRow("negative") << -1.5 << 2.5 << 1.0 << Linear << -1 << 3;
        QTest::newRow("half steps") << 0.0 << 10.0 << 0.5 << Linear << 0 << 20;
        QTest::newRow("square-root scale") << 0.0 << 100.0 << 1.0 << SquareRoot << 0 << 10;
        // The square root of 50 is about 7.07, which rounds up to 8, so the maximum stays within
        // the slider's reach.
        QTest::newRow("square-root, fraction") << 0.0 << 50.0 << 1.0 << SquareRoot << 0 << 8;
        QTest::newRow("tenth scale") << 0.0 << 400.0 << 1.0 << Tenth << 0 << 40;
        // With the inverse missing the conversion is ignored: the slider ends at 100, not at 10.
        QTest::newRow("only one function") << 0.0 << 100.0 << 1.0 << OnlyForward << 0 << 100;
    }

    void sliderRange()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, step);
        QFETCH(Scale, scale);
        QFETCH(int, low);
        QFETCH(int, high);
        Control control(min, max, step, 2, scale);
        QCOMPARE(control.slider->minimum(), low);
        QCOMPARE(control.slider->maximum(), high);
    }

    void invalidSettingsChangeNothing()
    {
        Control control(0, 2, 0.01, 2);
        // A maximum below the minimum is refused as a whole, and neither limit changes.
        control.widget.setRange(5, 1);
        QCOMPARE(control.spinBox->minimum(), 0.0);
        QCOMPARE(control.spinBox->maximum(), 2.0);
        // Zero and negative steps are refused. 0.01 is the step already set, so repeating it must
        // change nothing either.
        for (double step : {0.0, -1.0, 0.01}) {
            control.widget.setSingleStep(step);
            QCOMPARE(control.spinBox->singleStep(), 0.01);
            QCOMPARE(control.slider->maximum(), 200);
        }
    }

    void aValueIsKeptAsGiven_data()
    {
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<Scale>("scale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("position");
        // A value between positions puts the slider on the lower one: 2.5 / 1 gives 2. The value
        // itself stays 2.5.
        QTest::newRow("2.5 in whole steps") << 10.0 << 1.0 << 2 << Linear << "2.5" << false << 2.5
                                            << 2;
        QTest::newRow("1.237 typed in hundredths")
            << 10.0 << 0.01 << 3 << Linear << "1.237" << true << 1.237 << 123;
        // In floating point 0.3 / 0.1 comes out just under 3, so plain truncation would give
        // position 2.
        QTest::newRow("0.3 in tenths") << 1.0 << 0.1 << 1 << Linear << "0.3" << true << 0.3 << 3;
        QTest::newRow("155 typed on a tenth scale")
            << 400.0 << 1.0 << 0 << Tenth << "155" << true << 155.0 << 15;
        QTest::newRow("155 set on a tenth scale")
            << 400.0 << 1.0 << 0 << Tenth << "155" << false << 155.0 << 15;
        // The square root of 30 is about 5.48, so the slider stands at 5, whose own value would be
        // 25.
        QTest::newRow("30 typed on a square-root scale")
            << 100.0 << 1.0 << 0 << SquareRoot << "30" << true << 30.0 << 5;
    }

    void aValueIsKeptAsGiven()
    {
        QFETCH(double, max);
        QFETCH(double, step);
        QFETCH(int, decimals);
        QFETCH(Scale, scale);
        QFETCH(QString, text);
        QFETCH(bool, typed);
        QFETCH(double, value);
        QFETCH(int, position);
        Control control(0, max, step, decimals, scale);
        QSignalSpy changed(&control.widget, &SliderAndSpinBox::valueChanged);
        if (typed)
            control.type(text);
        else
            control.widget.setValue(text.toDouble());
        QCOMPARE(control.widget.value(), value);
        // The slider moves to a rounded position without writing that position's value back.
        QCOMPARE(control.slider->value(), position);
        QCOMPARE(changed.last().at(0).toDouble(), value);
    }

    void movingTheSliderSetsItsValue_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<Scale>("scale");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("value");
        QTest::newRow("half steps") << 0.5 << Linear << 7 << 3.5;
        QTest::newRow("tenths") << 0.1 << Linear << 3 << 0.3;
        QTest::newRow("tenth scale") << 1.0 << Tenth << 16 << 160.0;
        QTest::newRow("square-root scale") << 1.0 << SquareRoot << 9 << 81.0;
        // With steps of 0.5 the slider ends at 400 / 0.5 = 800, so 900 stops there and gives the
        // maximum.
        QTest::newRow("past the range") << 0.5 << Linear << 900 << 400.0;
    }

    void movingTheSliderSetsItsValue()
    {
        QFETCH(double, step);
        QFETCH(Scale, scale);
        QFETCH(int, position);
        QFETCH(double, value);
        Control control(0, 400, step, 2, scale);
        // No row expects 100, so each move is a real change and sends one signal.
        control.widget.setValue(100);
        QSignalSpy changed(&control.widget, &SliderAndSpinBox::valueChanged);
        control.slider->setSliderPosition(position);
        QCOMPARE(control.widget.value(), value);
        QCOMPARE(changed.count(), value == 100.0 ? 0 : 1);
        QCOMPARE(control.slider->value(), qMin(position, control.slider->maximum()));
    }

    void draggingFromATypedValueMovesOn()
    {
        Control control(0, 10, 1, 2);
        control.type("2.5");
        control.slider->setSliderPosition(3);
        // The slider stood at 2 for the typed 2.5. The new value is that of position 3, not 2.5
        // plus a step.
        QCOMPARE(control.widget.value(), 3.0);
    }

    void wheelOverTheSliderStepsTheValue_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<double>("value");
        QTest::newRow("one notch up") << 5.0 << 120 << 5.5;
        QTest::newRow("one notch down") << 5.0 << -120 << 4.5;
        QTest::newRow("two notches down") << 5.0 << -240 << 4.0;
        // Less than a full notch does nothing, and 180 counts as one notch with the remaining 60
        // giving no half step.
        QTest::newRow("less than a notch") << 5.0 << 119 << 5.0;
        QTest::newRow("one and a half notches") << 5.0 << 180 << 5.5;
        QTest::newRow("at the maximum") << 10.0 << 120 << 10.0;
        QTest::newRow("at the minimum") << 0.0 << -360 << 0.0;
    }

    void wheelOverTheSliderStepsTheValue()
    {
        QFETCH(double, start);
        QFETCH(int, delta);
        QFETCH(double, value);
        Control control(0, 10, 0.5, 2);
        control.widget.setValue(start);
        control.wheel(control.slider, delta);
        QCOMPARE(control.widget.value(), value);
        // The slider follows the stepped value: 5.5 / 0.5 is position 11.
        QCOMPARE(control.slider->value(), int(value / 0.5));
    }

    void wheelOverTheSpinBoxIsItsOwn()
    {
        Control control(0, 10, 0.5, 2);
        control.widget.setValue(5);
        control.spinBox->setFocus();
        control.wheel(control.spinBox, 120);
        // One notch is one step. A result of 6 would mean the control had counted the event as
        // well.
        QCOMPARE(control.widget.value(), 5.5);
    }

    void setValueIsClamped_data()
    {
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("position");
        // The value is limited first and converted afterwards: -7 becomes -2, and -2 / 0.5 is
        // position -4.
        QTest::newRow("below the minimum") << -7.0 << -2.0 << -4;
        QTest::newRow("at the minimum") << -2.0 << -2.0 << -4;
        QTest::newRow("above the maximum") << 99.0 << 8.0 << 16;
        // 1.234 is rounded to 1.23 by the two decimals; 1.23 / 0.5 = 2.46 then gives position 2.
        QTest::newRow("rounded to the decimals") << 1.234 << 1.23 << 2;
    }

    void setValueIsClamped()
    {
        QFETCH(double, given);
        QFETCH(double, value);
        QFETCH(int, position);
        Control control(-2, 8, 0.5, 2);
        // Starts from a value that no row ends on, so one signal is due in each, even though both
        // inner widgets change.
        control.widget.setValue(3);
        QSignalSpy changed(&control.widget, &SliderAndSpinBox::valueChanged);
        control.widget.setValue(given);
        QCOMPARE(control.widget.value(), value);
        QCOMPARE(control.slider->value(), position);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toDouble(), value);
    }

    // Ten times the decimal logarithm in hundredths: a position a hundredth of that scale
    // from 1.00 is less than a step of 0.01, so the value waits for the fifth position.
    void aConvertedSliderMovesByWholeSteps()
    {
        SliderAndSpinBox widget;
        widget.setRange(0.5, 2);
        widget.setDecimals(2);
        widget.setSingleStep(0.01);
        widget.setConversion([](double scale) { return 10 * std::log10(scale); });
        // The exact inverse of the function above. With a step of 0.01, position 5 means 0.05 on
        // the converted scale.
        widget.setReverseConversion([](double position) { return std::pow(10.0, position / 10); });
        widget.setValue(1);
        auto *slider = widget.findChild<Slider *>();
        // Position 4 would be 10^0.004, about 1.0093, and -4 about 0.9908: both are less than 0.01
        // away from 1, so the value stays.
        for (int position : {1, 2, 3, 4, -1, -4}) {
            slider->setValue(position);
            QCOMPARE(widget.value(), 1.0);
        }
        // 10^0.005 is about 1.0116, more than a step away, and is rounded to 1.01.
        slider->setValue(5);
        QCOMPARE(widget.value(), 1.01);
        slider->setValue(0);
        QCOMPARE(widget.value(), 1.0);
        // 10^-0.005 is about 0.9886, which the two decimals round to 0.99.
        slider->setValue(-5);
        QCOMPARE(widget.value(), 0.99);
    }

    void sliderFollowsAChangedStep()
    {
        Control control(0, 2, 1, 2);
        control.widget.setValue(1);
        // The value 1 stood at position 1 and now needs 1 / 0.01 = 100. Range and position have to
        // be renewed without touching the value.
        control.widget.setSingleStep(0.01);
        QCOMPARE(control.slider->value(), 100);
        QCOMPARE(control.widget.value(), 1.0);
    }

    void spinBoxAndColorSettings()
    {
        Control control(0, 100, 1, 0);
        control.widget.setSuffix(" %");
        QCOMPARE(control.spinBox->suffix(), QStringLiteral(" %"));
        control.widget.setSpinBoxMinimumWidth(77);
        QCOMPARE(control.spinBox->minimumWidth(), 77);
        QCOMPARE(control.widget.spinBoxSizeHint(), control.spinBox->sizeHint());
        // Set by property name, the colour has to reach both the control's getter and the slider's
        // own property.
        control.widget.setProperty("color", "#ff8800");
        QCOMPARE(control.widget.color(), QStringLiteral("#ff8800"));
        QCOMPARE(control.slider->property("color").toString(), QStringLiteral("#ff8800"));
    }

    void reverseConversionAlias()
    {
        SliderAndSpinBox widget;
        widget.setRange(0, 100);
        widget.setConversion(squareRoot);
        widget.setReverseConversion(square);
        // The maximum of 10 shows that this setter completes the pair; with the first function
        // alone it would stay at 100.
        QCOMPARE(widget.findChild<Slider *>()->maximum(), 10);
    }
};

QTEST_MAIN(TestSliderAndSpinBox)
#include "tst_sliderandspinbox.moc"
