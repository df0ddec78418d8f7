/*
 * Exercises the temperature and tint tool at three levels: its static conversions against formulas
 * worked out here, its stored bytes and rendering against plain multiplication, and its panel
 * through real widgets and canvas signals. A probe subclass opens the shader uniform and counts
 * previews, so a test can tell whether a panel action reached the tool. Tool, panel and canvas are
 * reached through static accessors, so init() opens a new picture and clears the counter before a
 * test starts, and the tests that activate the tool end with cancel().
 */
#include "KelvCanvas.h"
#include "KelvColorToolFixture.h"
#include "KelvToolTemptint.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

// The tool with its program in reach, counting its preview requests.
class TemptintProbe : public KelvToolTemptint
{
public:
    using KelvToolTemptint::KelvToolTemptint;
    // Hands the current temperature and tint to the program through the lambda, then gives back
    // the named uniform. m_program is dereferenced, so it has to exist by then; the one caller
    // activates the tool first.
    QVector4D uniform(const char *name)
    {
        return KelvColorTools::uniformAfter(*m_program, name, [this] { passParamsToShader(); });
    }
    // Counts first and then runs the real preview, so the tool behaves as usual. Being an
    // override, it also catches the calls that the base class makes itself.
    void apply() override
    {
        ++previews;
        KelvToolTemptint::apply();
    }
    // Grows until a test sets it to 0, which is done right before the action whose previews are to
    // be counted.
    int previews = 0;
};

// White balance by temperature and tint: the conversions both ways, the bytes and
// "mul", the render against the multiplication on the CPU, the panel's two-piece tint
// mapping and the spot pick on the shown canvas view.
class TestKelvToolTemptint : public KelvPanelToolTestCase<TemptintProbe>
{
    Q_OBJECT

private:
    // Looks a panel widget up by object name and type. findChild gives null when either does not
    // match, and the callers use the result unchecked, so renaming a widget in the panel means
    // renaming it here too.
    template <class Control>
    static Control *control(const char *name)
    {
        return tool()->getWidget()->findChild<Control *>(QLatin1String(name));
    }
    static KelvToolTemptintWidget *panel() { return tool()->panel(); }
    // The stored form of a step: temperature first, then tint, each as a double. The order has to
    // match what readParamBytes() expects.
    static QByteArray stepBytes(double temperature, double tint)
    {
        return KelvColorTools::doubleBytes({temperature, tint});
    }
    // The x chromaticity of daylight at t kelvin, as a cubic in 1/t. Formula 1 serves up to 4000,
    // 2 up to 7000 and 3 above. At 7000 the last two both give about 0.30536; at 4000 the first
    // gives 0.38227 and the second 0.38234, a small jump.
    static double chromaticityX(int formula, double t)
    {
        const double t2 = t * t, t3 = t2 * t;
        if (formula == 1)
            return 0.27475e9 / t3 - 0.98598e6 / t2 + 1.17444e3 / t + 0.145986;
        if (formula == 2)
            return -4.6070e9 / t3 + 2.9678e6 / t2 + 0.09911e3 / t + 0.244063;
        return -2.0064e9 / t3 + 1.9018e6 / t2 + 0.24748e3 / t + 0.237040;
    }
    // The blue-to-red ratio of the light whose chromaticity is x.
    static double blueOverRed(double x)
    {
        // y follows from x on the daylight curve. X and Z are then taken for a brightness Y of 1,
        // so the middle matrix coefficients in the next line stand without a factor.
        const double y = -3 * x * x + 2.87 * x - 0.275, X = x / y, Z = (1 - x - y) / y;
        return (0.0556352 * X - 0.203996 + 1.05707 * Z) / (3.24071 * X - 1.53726 - 0.498571 * Z);
    }
    // A picture of one colour, so a spot mean is that colour wherever the spot lies and whatever
    // its size.
    static QImage uniform(QRgb colour, int width = 40, int height = 30)
    {
        QImage picture(width, height, QImage::Format_ARGB32);
        picture.fill(colour);
        return picture;
    }

private slots:
    // Qt Test runs this before each test function and each data row. It hides the slot of the same
    // name in the base class, so that one has to be called by hand, before the fixture is used.
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        tool()->previews = 0;
    }

    void defaultsConvert()
    {
        double r, g, b;
        // The light's own colour, with green fixed at 1. The tool's multipliers further down undo
        // it: the reciprocals 1.00055, 1 and 1.00164, all scaled by about 0.99965, give 1.00020,
        // 0.99965 and 1.00129.
        KelvToolTemptint::temp2mul(6500, 1.0, r, g, b);
        QVERIFY(std::abs(r - 0.99945) < 5e-5 && g == 1.0 && std::abs(b - 0.99836) < 5e-5);
        tool()->initParams();
        const QVector3D mul = tool()->multipliers();
        QVERIFY(std::abs(mul.x() - 1.00020) < 5e-5);
        QVERIFY(std::abs(mul.y() - 0.99965) < 5e-5);
        QVERIFY(std::abs(mul.z() - 1.00129) < 5e-5);
    }

    // Each span's formula at its upper end; out-of-range temperatures and tints act as
    // the nearest limit.
    void temperatureSpans_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("tint");
        QTest::addColumn<int>("formula");
        // The temperature the conversion should really use once the limits of 1200 and 12000 are
        // applied; equal to the given one inside them.
        QTest::addColumn<double>("actsAs");
        QTest::newRow("4000: the first") << 4000.0 << 1.0 << 1 << 4000.0;
        QTest::newRow("7000: the second") << 7000.0 << 1.0 << 2 << 7000.0;
        QTest::newRow("7001: the third") << 7001.0 << 1.0 << 3 << 7001.0;
        QTest::newRow("20000 as 12000") << 20000.0 << 1.0 << 3 << 12000.0;
        QTest::newRow("500 as 1200") << 500.0 << 1.0 << 1 << 1200.0;
        QTest::newRow("tint 9 as 5") << 6500.0 << 9.0 << 2 << 6500.0;
    }
    void temperatureSpans()
    {
        QFETCH(double, temperature);
        QFETCH(double, tint);
        QFETCH(int, formula);
        QFETCH(double, actsAs);
        double r, g, b;
        KelvToolTemptint::temp2mul(temperature, tint, r, g, b);
        // The ratio of blue to red is free of any common scale. It must not depend on tint either:
        // the row with tint 9 is held against a light computed without one.
        QVERIFY(std::abs(b / r - blueOverRed(chromaticityX(formula, actsAs))) < 1e-9);
        // At 4000 the next span's formula gives another light (at 7000 the two meet).
        if (formula == 1 && actsAs == 4000)
            QVERIFY(std::abs(b / r - blueOverRed(chromaticityX(formula + 1, actsAs))) > 1e-4);
        double r2, g2, b2;
        // Only the upper tint limit is applied here, as no row goes below the lower one. The
        // results are compared for equality without tolerance, since a limited input must take the
        // very same path as the limit itself.
        KelvToolTemptint::temp2mul(actsAs, std::min(tint, 5.0), r2, g2, b2);
        QCOMPARE(std::make_tuple(r, g, b), std::make_tuple(r2, g2, b2));
    }

    // The spot colours of the picks; colours without red or green change nothing.
    void neutralise_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("tint");
        QTest::newRow("grey") << 128 << 128 << 128 << true << 6504.7 << 1.001;
        QTest::newRow("warm") << 200 << 180 << 150 << true << 5520.1 << 0.996;
        QTest::newRow("black") << 0 << 0 << 0 << false << 0.0 << 0.0;
        QTest::newRow("pure blue") << 0 << 0 << 255 << false << 0.0 << 0.0;
        QTest::newRow("no green") << 200 << 0 << 10 << false << 0.0 << 0.0;
    }
    void neutralise()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(bool, found);
        QFETCH(double, temperature);
        QFETCH(double, tint);
        // Values no conversion would give, so that a write to the outputs shows when the colour is
        // refused.
        double t = -1, k = -1;
        QCOMPARE(KelvToolTemptint::mul2temp(red, green, blue, t, k), found);
        if (!found) {
            QCOMPARE(qMakePair(t, k), qMakePair(-1.0, -1.0));
            return;
        }
        // The result need not be a whole number: grey gives about 6504.7 and 1.001, which the
        // panel later shows as 6504 and 1.00.
        QVERIFY2(std::abs(t - temperature) < 0.1, qPrintable(QString::number(t)));
        QVERIFY2(std::abs(k - tint) < 0.0005, qPrintable(QString::number(k, 'f', 5)));
    }

    // Two doubles; the setters keep what they are given.
    void bytesAndUniform()
    {
        QVERIFY(activate());
        // Beyond the 12000 at which temp2mul() stops. The limits belong to the conversion, so
        // setter, getter and stored bytes keep 20000.
        tool()->setTemp(20000);
        tool()->setTint(0.001f);
        QCOMPARE(tool()->getTemp(), 20000.0f);
        // The tint is held as a float, and 0.001f widened to double is not the double 0.001. The
        // expected bytes have to go through the same widening; 3200 and 1.5 are exact in both
        // types.
        QCOMPARE(tool()->paramBytes(), stepBytes(20000, double(0.001f)));
        tool()->readParamBytes(stepBytes(3200, 1.5));
        QCOMPARE(tool()->getTemp(), 3200.0f);
        QCOMPARE(tool()->getTint(), 1.5f);
        QCOMPARE(tool()->paramBytes().size(), 16);
        // Compared after readParamBytes(), so the uniform has to follow values that came from
        // stored bytes and not only those given to the setters.
        QCOMPARE(tool()->uniform("mul").toVector3D(), tool()->multipliers());
        tool()->cancel();
    }

    void rendersTheMultipliers_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("tint");
        // Four channels make a pixel, so 4 bytes mean 8 bits and 8 bytes 16 bits per channel. The
        // channels column is a bit mask: 7 edits all three colours, 4 blue alone.
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("8-bit, warm") << 3000.0 << 1.0 << 4 << 7 << 0;
        QTest::newRow("16-bit, cool and green") << 9500.0 << 0.6 << 8 << 7 << 0;
        QTest::newRow("8-bit, blue only") << 4200.0 << 2.5 << 4 << 4 << 0;
        QTest::newRow("16-bit, left part selected") << 2500.0 << 1.3 << 8 << 7 << 23;
    }
    void rendersTheMultipliers()
    {
        QFETCH(double, temperature);
        QFETCH(double, tint);
        QFETCH(int, bytesPerPixel);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] =
            KelvColorTools::applyStep(*m_fixture, tool(), layer, stepBytes(temperature, tint));
        // Read after applyStep(), because the row's temperature and tint reach the tool only
        // through the step's bytes. Earlier it would still give the multipliers of older settings.
        const QVector3D mul = tool()->multipliers();
        // The last argument is the allowed difference: 1 in 8-bit layers, and in 16-bit layers the
        // same step on the wider scale, 65535 / 255 = 257.
        QVERIFY(KelvColorTools::rendersLike(
            layer, before, after,
            [mul](KelvColorTools::Rgb c) {
                return KelvColorTools::Rgb{c.r * mul.x(), c.g * mul.y(), c.b * mul.z()};
            },
            layer.wide() ? 257 : 1));
    }

    // Slider and spin box follow each other; the tint slider is linear below 0 and
    // quadratic above; Reset also brings the spot size back.
    void panelControls()
    {
        QVERIFY(activate());
        QCOMPARE(control<QSpinBox>("tempSpin")->value(), 6500);
        QCOMPARE(control<QDoubleSpinBox>("tintSpin")->value(), 1.0);
        // The linear rule used below 0 would give 1 + 50 / 100 = 1.5 here; 2.0 shows that the
        // upper piece is in use.
        control<QSlider>("tintSlider")->setValue(50);
        QCOMPARE(control<QDoubleSpinBox>("tintSpin")->value(), 2.0);
        QCOMPARE(tool()->getTint(), 2.0f);
        control<QSlider>("tintSlider")->setValue(-99); // 0.01, kept at 0.02 by the box
        QCOMPARE(control<QDoubleSpinBox>("tintSpin")->value(), 0.02);
        // The box's limit travels back to the slider: 0.02 is 1 - 98 / 100, so the slider moves
        // from -99 to -98 and both controls agree again.
        QCOMPARE(control<QSlider>("tintSlider")->value(), -98);
        // The way back through the mapping: typed values must land on the slider position that
        // would produce them, 50 for 2.00 on the upper piece and -50 for 0.5 on the lower.
        KelvColorTools::type(control<QDoubleSpinBox>("tintSpin"), "2.00");
        QCOMPARE(control<QSlider>("tintSlider")->value(), 50);
        KelvColorTools::type(control<QDoubleSpinBox>("tintSpin"), "0.5");
        QCOMPARE(control<QSlider>("tintSlider")->value(), -50);
        QCOMPARE(tool()->getTint(), 0.5f);
        control<QSlider>("tempSlider")->setValue(4100);
        QCOMPARE(control<QSpinBox>("tempSpin")->value(), 4100);
        QCOMPARE(tool()->getTemp(), 4100.0f);
        KelvColorTools::type(control<QSpinBox>("tempSpin"), "7777");
        QCOMPARE(control<QSlider>("tempSlider")->value(), 7777);
        QCOMPARE(tool()->getTemp(), 7777.0f);
        // Moved away from 8 first, otherwise the check after Reset would pass without Reset doing
        // anything to it.
        control<QSpinBox>("spotSize")->setValue(3);
        control<QPushButton>("resetBtn")->click();
        QCOMPARE(control<QSpinBox>("spotSize")->value(), 8);
        QCOMPARE(control<QSpinBox>("tempSpin")->value(), 6500);
        QCOMPARE(tool()->getTemp(), 6500.0f);
        QCOMPARE(tool()->getTint(), 1.0f);

        QWidget *window = tool()->getWidget()->window();
        // The window has to be on screen before its picture is saved.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(tool()->getWidget()->windowTitle(), QString("White Balance Settings"));
        QCOMPARE(control<QLabel>("label")->text(), QString("Temperature:"));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "white-balance"));
        tool()->cancel();
    }

    // A square of 2 x radius + 1 pixels, cut at the edges.
    void spotSquare_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("pixels");
        QTest::newRow("inside") << QPoint(20, 20) << 8 << 17 * 17;
        // Around (0, 0) only columns and rows 0 to 8 exist, so 9 x 9 pixels remain of 17 x 17. At
        // the far edge, columns 37 to 39 and rows 27 to 29 remain.
        QTest::newRow("corner") << QPoint(0, 0) << 8 << 9 * 9;
        QTest::newRow("one pixel") << QPoint(5, 7) << 0 << 1;
        QTest::newRow("far edge") << QPoint(39, 29) << 2 << 3 * 3;
    }
    void spotSquare()
    {
        QFETCH(QPoint, at);
        QFETCH(int, radius);
        QFETCH(int, pixels);
        // Red holds the column and green the row, so the mean colour tells where the square lay. A
        // swap of x and y or a shifted square would show up in it.
        QImage image(40, 30, QImage::Format_ARGB32);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x)
                image.setPixel(x, y, qRgb(x, y, 100));
        }
        int count = 0;
        const auto mean = KelvToolTemptintWidget::spotMean(image, at.x(), at.y(), radius, &count);
        QCOMPARE(count, pixels);
        const int left = std::max(0, at.x() - radius), right = std::min(39, at.x() + radius);
        const int top = std::max(0, at.y() - radius), bottom = std::min(29, at.y() + radius);
        // The mean of a run of whole numbers is the middle of its ends: columns 37 to 39 give 38.
        // The sums of the ends are even in all four rows, so the division drops nothing.
        QCOMPARE(mean[0], (left + right) / 2);
        QCOMPARE(mean[1], (top + bottom) / 2);
        QCOMPARE(mean[2], 100);
    }

    // A pick on the shown view of a grey picture: the panel shows 6504 and 1.00, the
    // tool uses them, one preview follows, and the pick is over.
    void spotPick()
    {
        m_fixture->open(uniform(qRgb(128, 128, 128)));
        KelvCanvas *canvas = KelvFilterFixture::canvas();
        // The view gets the size of the picture, so (20, 15) lies inside it and (400, 300)
        // outside.
        canvas->resize(40, 30);
        canvas->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas));
        QVERIFY(activate());
        control<QPushButton>("spotBtn")->click();
        QVERIFY(m_fixture->document()->isColorPickerMode());
        QVERIFY(panel()->isPicking());
        emit canvas->mouseEnter();
        QVERIFY(canvas->cursor().shape() != Qt::ArrowCursor); // the picker
        // Cleared after activation and the start of the pick, so that only previews caused by the
        // releases count.
        tool()->previews = 0;
        emit canvas->mouseRelease(400, 300); // outside the view: ignored
        QVERIFY(panel()->isPicking());
        emit canvas->mouseRelease(20, 15);
        QVERIFY(!panel()->isPicking());
        QVERIFY(!m_fixture->document()->isColorPickerMode());
        QCOMPARE(canvas->cursor().shape(), Qt::ArrowCursor);
        // 6504.7 is cut, not rounded, to 6504. The tool must then hold the values shown in the
        // boxes, not the finer ones from the conversion.
        QCOMPARE(control<QSpinBox>("tempSpin")->value(), 6504);
        QCOMPARE(control<QDoubleSpinBox>("tintSpin")->value(), 1.0);
        QCOMPARE(tool()->getTemp(), 6504.0f);
        QCOMPARE(tool()->getTint(), 1.0f);
        QCOMPARE(tool()->previews, 1);
        // A release after the pick ended changes nothing.
        emit canvas->mouseRelease(20, 15);
        QCOMPARE(tool()->previews, 1);
        tool()->cancel();
        canvas->hide();
    }

    // Black has no temperature: the values stay, nothing is previewed; deactivating
    // the tool ends a pending pick.
    void spotWithoutLightAndDeactivation()
    {
        m_fixture->open(uniform(qRgb(0, 0, 0)));
        QVERIFY(activate());
        // A value other than the default, so that a refused pick which fell back to 6500 would be
        // noticed.
        KelvColorTools::type(control<QSpinBox>("tempSpin"), "5000");
        control<QPushButton>("spotBtn")->click();
        tool()->previews = 0;
        emit KelvFilterFixture::canvas()->mouseRelease(10, 10);
        QVERIFY(!panel()->isPicking());
        QCOMPARE(control<QSpinBox>("tempSpin")->value(), 5000);
        QCOMPARE(tool()->getTemp(), 5000.0f);
        QCOMPARE(tool()->getTint(), 1.0f);
        QCOMPARE(tool()->previews, 0);

        control<QPushButton>("spotBtn")->click();
        QVERIFY(m_fixture->document()->isColorPickerMode());
        // No release has come since the second click, so the pick is still open here. Panel state,
        // button and document mode are checked one by one, as each has to be put back.
        tool()->cancel();
        QVERIFY(!panel()->isPicking());
        QVERIFY(!control<QPushButton>("spotBtn")->isChecked());
        QVERIFY(!m_fixture->document()->isColorPickerMode());
    }
};

// The panel's widgets need an application object, which this macro creates. The moc include has to
// follow because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestKelvToolTemptint)
#include "tst_kelvtooltemptint.moc"
