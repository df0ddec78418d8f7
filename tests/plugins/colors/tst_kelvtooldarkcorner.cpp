#include "KelvColorToolFixture.h"
#include "KelvToolDarkCorner.h"
#include "SliderAndSpinBox.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979;

} // namespace

// The tool with its program in reach, for its uniforms.
class DarkCornerProbe : public KelvToolDarkCorner
{
public:
    using KelvToolDarkCorner::KelvToolDarkCorner;
    QVector4D uniform(const char *name)
    {
        return KelvColorTools::uniformAfter(*m_program, name, [this] { passParamsToShader(); });
    }
};

// The dark corner: the angle and the flag in the bytes and the uniforms, the picture's
// size, the render against the vignette on the CPU and the panel.
class TestKelvToolDarkCorner : public KelvPanelToolTestCase<DarkCornerProbe>
{
    Q_OBJECT

private:
    static QDoubleSpinBox *fov()
    {
        return tool()->getWidget()->findChild<SliderAndSpinBox *>("fov")->findChild<QDoubleSpinBox *>();
    }
    static QCheckBox *invert() { return tool()->getWidget()->findChild<QCheckBox *>("invert"); }
    static QByteArray stepBytes(double angle, bool inverted)
    {
        return KelvColorTools::streamed([&](QDataStream &stream) { stream << angle << inverted; });
    }
    // The light a pixel keeps at texel centre (x, y) of a width x height picture.
    static double light(int x, int y, int width, int height, double angle)
    {
        const double dx = x + 0.5 - width / 2.0, dy = y + 0.5 - height / 2.0;
        const double t = std::hypot(dx, dy) / (0.5 * std::hypot(width, height)) * std::tan(0.5 * std::abs(angle));
        const double cos2 = 1 / (1 + t * t);
        return cos2 * cos2;
    }

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }

    // The angle is kept as given; the bytes are the angle as a double and the flag.
    void bytesRoundTrip()
    {
        tool()->setFOV(-7.5f);
        QCOMPARE(tool()->getFOV(), -7.5f);
        tool()->setFOV(1.25f);
        tool()->setInvert(true);
        const QByteArray bytes = tool()->paramBytes();
        QCOMPARE(bytes, stepBytes(1.25, true));
        QCOMPARE(bytes.size(), 9);
        tool()->readParamBytes(stepBytes(0.5, false));
        QCOMPARE(tool()->getFOV(), 0.5f);
        QVERIFY(!tool()->isInverted());
        QCOMPARE(tool()->paramBytes(), stepBytes(0.5, false));
    }

    // "fov" carries the sign of the direction only; "width" and "height" are the
    // active layer's picture, whatever the view shows.
    void uniforms_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<float>("sent");
        QTest::newRow("darkening") << 0.9 << false << 0.9f;
        QTest::newRow("inverted") << 0.9 << true << -0.9f;
        QTest::newRow("no angle") << 0.0 << false << 0.0f;
        QTest::newRow("no angle, inverted") << 0.0 << true << -0.0f;
    }
    void uniforms()
    {
        QFETCH(double, angle);
        QFETCH(bool, inverted);
        QFETCH(float, sent);
        m_fixture->open(KelvGLTest::patternImage(24, 17));
        QVERIFY(activate());
        tool()->readParamBytes(stepBytes(angle, inverted));
        const QVector4D fovUniform = tool()->uniform("fov");
        QCOMPARE(fovUniform.x(), sent);
        QCOMPARE(std::signbit(fovUniform.x()), inverted);
        QCOMPARE(tool()->getFOV(), float(angle));
        QCOMPARE(tool()->uniform("width").x(), 24.0f);
        QCOMPARE(tool()->uniform("height").x(), 17.0f);
        tool()->cancel();
    }

    // Every pixel against the vignette on the CPU: darker corners, or lighter ones when
    // inverted, the centre as it was; outside the selection and on channels not edited
    // nothing changes.
    void rendersTheVignette_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<double>("angle");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("8-bit, 45 degrees") << 4 << kPi / 4 << false << 7 << 0;
        QTest::newRow("16-bit, 120 degrees") << 8 << 2 * kPi / 3 << false << 7 << 0;
        QTest::newRow("8-bit, inverted") << 4 << kPi / 2 << true << 7 << 0;
        QTest::newRow("16-bit, inverted, red only") << 8 << kPi / 2 << true << 1 << 0;
        QTest::newRow("8-bit, left part selected") << 4 << 2.5 << false << 7 << 17;
    }
    void rendersTheVignette()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(double, angle);
        QFETCH(bool, inverted);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] = KelvColorTools::applyStep(*m_fixture, tool(), layer, stepBytes(angle, inverted));
        const double top = layer.maximum();
        for (int i = 0; i < layer.values(); ++i) {
            const int pixel = i / 4, x = pixel % layer.width, y = pixel / layer.width;
            const int was = layer.value(before, i), is = layer.value(after, i);
            if (!layer.edited(i)) {
                QCOMPARE(is, was);
                continue;
            }
            const double kept = light(x, y, layer.width, layer.height, angle);
            const double expected = inverted ? top - (top - was) * kept : was * kept;
            if (std::abs(is - expected) > 2 * top / 255)
                QFAIL(qPrintable(QString("value %1 (%2, %3): %4 for %5").arg(i).arg(x).arg(y).arg(is).arg(expected)));
        }
        // The middle pixels barely change; the corner moves a long way.
        const int corner = 0, middle = (15 * 40 + 20) * 4 + 1; // green
        QVERIFY(std::abs(layer.value(after, middle) - layer.value(before, middle)) <= 2 * top / 255 + 1);
        if (channels & 4)
            QVERIFY(inverted ? layer.value(after, corner) > layer.value(before, corner)
                             : layer.value(after, corner) < layer.value(before, corner));
    }

    // The panel opens at 45 degrees, not inverted, at every activation; it shows whole
    // degrees of the angle the tool keeps in radians; the box flips only the flag.
    void panelDrivesTheAngle()
    {
        QVERIFY(activate());
        QCOMPARE(fov()->value(), 45.0);
        QVERIFY(!invert()->isChecked());
        QCOMPARE(tool()->getFOV(), float(kPi / 4));
        QCOMPARE(qMakePair(fov()->minimum(), fov()->maximum()), qMakePair(0.0, 160.0));
        KelvColorTools::type(fov(), "90");
        QCOMPARE(tool()->getFOV(), float(kPi / 2));
        invert()->click();
        QVERIFY(tool()->isInverted());
        QCOMPARE(tool()->getFOV(), float(kPi / 2));
        QCOMPARE(tool()->uniform("fov").x(), -float(kPi / 2));
        QCOMPARE(tool()->getWidget()->findChild<QPushButton *>("resetBtn"), nullptr);

        QWidget *window = tool()->getWidget()->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(tool()->getWidget()->windowTitle(), QString("Dark Corner Settings"));
        QCOMPARE(window->findChild<QLabel *>("label_4")->text(), QString("FOV Angle"));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "dark-corner"));
        tool()->getWidget()->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!tool()->isActive());
        QVERIFY(activate());
        QCOMPARE(fov()->value(), 45.0);
        QVERIFY(!invert()->isChecked());
        QVERIFY(!tool()->isInverted());
        tool()->cancel();
    }
};

QTEST_MAIN(TestKelvToolDarkCorner)
#include "tst_kelvtooldarkcorner.moc"
