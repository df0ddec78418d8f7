/*
 * Checks the distortion filters' parameters along their whole way: from stored bytes into a tool,
 * between the tool and its panel, and out to the uniforms of its program. Many tests start a
 * KelvDistortProbe on the fixture's plain document, change a value by bytes, setter or typing, and
 * compare what the probe captured in its last preview or full render. Where previews are counted,
 * KELV_SETTLE has to run before the change, since a request made in the busy period of the last
 * preview waits for a tick. Reliefs, tables and block sizes are also checked on tools that are not
 * started, or by direct calls.
 */
#include "KelvDistortTools.h"
#include "KelvGlassRelief.h"
#include "KelvCanvas.h"
#include "KelvRaindropRelief.h"
#include "KelvRandom.h"
#include "KelvShearTable.h"
#include "KelvToolShearCurveWidget.h"
#include "KelvWatermarkRelief.h"
#include "KelvToolRippleCenterWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QOpenGLFunctions>
#include <QtEndian>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <vector>

// The distortion filters' parameters: their bytes, the uniforms their programs receive
// (read back from GL) in previews and full renders, and their panels' refreshes.
class TestKelvDistortParams : public KelvProbeTestCase
{
    Q_OBJECT

private:
    // Takes one tool through start, refresh, cancel and second start, which must give previews 1,
    // 2 and 3. The counts are exact, so a tool that renders while loading bytes, or once per
    // changed control, fails. `shown` is in the control's own unit: a stored 1.0 radian is 57.3 in
    // the lens's angle box. A tool whose start renders nothing, such as pinch, does not fit these
    // counts.
    template <class Tool>
    void refreshOnce(const QByteArray &stored, const QString &control, double shown)
    {
        KelvDistortProbe<Tool> filter;
        // Read before the start, as the reference for the second activation further down.
        const QByteArray defaults = filter.paramBytes();
        activate(filter);
        QCOMPARE(filter.previews, 1);
        QWidget *panel = filter.getWidget();
        // A widget without a parent window is its own window(), so a different pointer here shows
        // that the panel was put into a container.
        QWidget *container = panel->window();
        QVERIFY(container != panel);

        // Loading must not ask for a preview: the settling that follows would render it, and the
        // count after the refresh would be 3 instead of 2. Settling also ends the busy period of
        // the first preview, so that the request of updateWidget renders at once.
        filter.readParamBytes(stored);
        KELV_SETTLE(filter);
        filter.panel()->updateWidget();
        QCOMPARE(filter.spinBox(qPrintable(control))->value(), shown);
        QCOMPARE(filter.previews, 2);
        // A second request made during the refresh would fall into the busy period and wait. The
        // count would still be 2, so the waiting request has to be looked for separately.
        QVERIFY(!filter.previewPending());

        filter.cancel();
        QVERIFY(!filter.isActive());
        // The busy period of preview 2 can outlast the cancel. Without settling, the first preview
        // of the new start could wait and the count of 3 would be missed.
        KELV_SETTLE(filter);
        activate(filter);
        // Equal pointers mean that panel and container were kept over the cancel, while the
        // parameters compared next are back at the defaults and no longer the stored ones.
        QCOMPARE(filter.getWidget(), panel);
        QCOMPARE(panel->window(), container);
        QCOMPARE(filter.paramBytes(), defaults);
        QCOMPARE(filter.previews, 3);
        filter.cancel();
    }

private slots:
    // Runs before each test row and hides the base class's slot of the same name, so it has to
    // call that one itself, and does so before openPlain uses the fixture. The 40 and 30 come back
    // in the width and height uniforms that later tests expect.
    void init()
    {
        KelvFilterTestCase::init();
        openPlain(40, 30);
    }

    // Every tool's bytes: their size, the defaults and a round trip of odd values.
    void bytesAndRoundTrips_data()
    {
        // Values stand in the order in which the tool streams them. A double takes 8 bytes, a
        // qint32 4 and a QPointF 16, so offset has 8 + 8 + 4 = 20 bytes and ripple, whose centre
        // counts as two doubles, 80.
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("defaults");
        QTest::addColumn<QByteArray>("odd");
        // Many parameters are floats in the tool but doubles in the bytes, so an odd value must
        // survive the way through a float: 1.75 and -0.25 do, while 0.1 would come back as
        // 0.10000000149. Ripple's centre is a QPointF and may therefore be 0.503.
        QTest::newRow("lens") << "Lens" << kelvParamBytes(0.0, 1.0, 0.0) << kelvParamBytes(-0.25, 1.75, 2.5);
        QTest::newRow("offset") << "Offset" << kelvParamBytes(0.0, 0.0, qint32(0)) << kelvParamBytes(0.5, -0.75, qint32(7));
        QTest::newRow("perspective") << "Perspective" << kelvParamBytes(1.0, 0.0, 0.0, 0.0)
                                     << kelvParamBytes(3.0, -1.5, 0.25, -0.5);
        QTest::newRow("pinch") << "Pinch" << kelvParamBytes(0.0) << kelvParamBytes(0.625);
        QTest::newRow("polar to rectangular") << "PolarToRectangular" << QByteArray() << QByteArray();
        QTest::newRow("rectangular to polar") << "RectangularToPolar" << QByteArray() << QByteArray();
        // One float step below the 0.7853982f that ripple and wave have as default further down.
        // The comparison is byte for byte, so the two constants cannot stand in for each other.
        const double glassAngle = double(0.7853981f);
        QTest::newRow("glass") << "Glass"
                               << kelvParamBytes(qint32(0), double(0.8f), 0.5, 1.0, glassAngle, glassAngle, 0.5)
                               << kelvParamBytes(qint32(2), 3.25, 0.75, 2.5, 1.0, 0.5, 1.5);
        // No shape has the number -4, yet it has to be written back as it was read, so that
        // storing a step again does not change it.
        QTest::newRow("glass, unknown shape") << "Glass"
                                              << kelvParamBytes(qint32(0), double(0.8f), 0.5, 1.0, glassAngle,
                                                                glassAngle, 0.5)
                                              << kelvParamBytes(qint32(-4), 12.0, 0.75, 2.5, 1.0, 0.5, 1.5);
        QTest::newRow("flood") << "Flood"
                               << kelvParamBytes(0.5, double(0.45f), double(0.85f), 1.0, 1.0, 0.0, qint32(32), glassAngle,
                                                 glassAngle, 0.5)
                               << kelvParamBytes(1.25, 0.75, 2.0, 9.0, -1.0, 7.0, qint32(5), 1.0, 2.0, 3.0);
        QTest::newRow("raindrops") << "Rain Drops"
                                   << kelvParamBytes(0.5, 0.5, 0.5, 0.5, 1.0, glassAngle, glassAngle, 0.5)
                                   << kelvParamBytes(0.25, 1.5, 0.75, 0.125, 12.0, 3.0, 2.0, 1.75);
        // The first value is the amount, the second the size. 1e30f is widened from a float, so
        // the round trip through the tool's float is exact, although a drawing with it stops at
        // 768 attempts, as raindropReliefs shows.
        QTest::newRow("raindrops, absurd amount") << "Rain Drops"
                                                  << kelvParamBytes(0.5, 0.5, 0.5, 0.5, 1.0, glassAngle, glassAngle, 0.5)
                                                  << kelvParamBytes(double(1e30f), -7.0, 0.5, 0.5, 1.0, 0.5, 0.5, 0.5);
        const double quarter = double(0.7853982f);
        QTest::newRow("ripple") << "Ripple"
                                << kelvParamBytes(1.0, QPointF(0.5, 0.5), 0.0, 0.0, 1.0, 0.5, quarter, quarter, 0.5)
                                << kelvParamBytes(2.5, QPointF(0.503, -0.25), 0.125, 0.75, 12.0, 0.25, 1.0, -0.5, 1.75);
        QTest::newRow("spherize") << "Spherize" << kelvParamBytes(0.0, qint32(0)) << kelvParamBytes(-0.75, qint32(2));
        QTest::newRow("spherize, unknown pattern") << "Spherize" << kelvParamBytes(0.0, qint32(0))
                                                   << kelvParamBytes(0.5, qint32(7));
        QTest::newRow("twirl") << "Twirl" << kelvParamBytes(0.0) << kelvParamBytes(-90.5);
        QTest::newRow("wave") << "Wave" << kelvParamBytes(1.0, quarter, 0.0, 1.0, 0.5, quarter, quarter, 0.5)
                              << kelvParamBytes(0.25, 3.0, 0.5, 0.125, 1.5, 6.0, 0.0, 2.0);
        QTest::newRow("water marks") << "Water Marks"
                                     << kelvParamBytes(0.5, 0.5, 0.5, 0.5, 1.0, glassAngle, glassAngle, 0.5)
                                     << kelvParamBytes(0.25, 2.5, 0.75, 0.125, 12.0, 3.0, 2.0, 1.75);
        // Comparing bytes makes this row possible at all: as numbers, NaN would not even equal
        // itself.
        QTest::newRow("water marks, absurd chaos")
            << "Water Marks" << kelvParamBytes(0.5, 0.5, 0.5, 0.5, 1.0, glassAngle, glassAngle, 0.5)
            << kelvParamBytes(0.5, std::numeric_limits<double>::quiet_NaN(), 0.5, 0.5, 1.0, 0.5, 0.5, 0.5);
        // The odd curve has four points against the default's two, so its bytes are 32 longer. The
        // size is therefore checked on the defaults alone.
        QTest::newRow("shear") << "Shear" << kelvShearBytes({QPointF(0, 128), QPointF(255, 128)}, 0)
                               << kelvShearBytes({QPointF(0, 0), QPointF(17.5, 254.5), QPointF(200, 1), QPointF(255, 255)}, 7);
    }
    void bytesAndRoundTrips()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, defaults);
        QFETCH(QByteArray, odd);
        std::unique_ptr<KelvToolBase> filter = kelvMakeDistort(tool);
        QCOMPARE(filter->getName(), tool);
        // The tool is new and not started, so these are the values its constructor sets, without a
        // document or a panel taking part.
        QCOMPARE(filter->paramBytes(), defaults);
        // Out of the panels' ranges and not clamped: stored bytes come back as they were.
        filter->readParamBytes(odd);
        QCOMPARE(filter->paramBytes(), odd);
        // Shear's 1064 bytes are a point count of 4, two points of 16 each, a type of 4 and 256
        // floats of 4: 4 + 32 + 4 + 1024. Glass has one qint32 and six doubles, 4 + 48 = 52. A
        // name left out of this const map reads as 0, so a new tool with parameters needs its
        // entry here.
        const QMap<QString, int> sizes{{"Lens", 24}, {"Offset", 20}, {"Perspective", 32}, {"Pinch", 8},
                                       {"PolarToRectangular", 0}, {"RectangularToPolar", 0},
                                       {"Ripple", 80}, {"Spherize", 12}, {"Twirl", 8}, {"Wave", 64},
                                       {"Glass", 52}, {"Rain Drops", 64}, {"Flood", 76},
                                       {"Water Marks", 64}, {"Shear", 1064}};
        QCOMPARE(defaults.size(), sizes[tool]);
    }

    // The picture's proportions come from the full-size picture, in a reduced preview as
    // in the full render (the proportions of 3000 x 2000 and 4000 x 3000, smaller to
    // keep the test quick).
    void proportions_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("wvh");
        // wvh is width over height: 600 / 400 = 1.5 exactly, while 800 / 600 has to be given as
        // the nearest float, 1.3333334, because the uniform read back is a float widened to
        // double.
        QTest::newRow("lens") << "Lens" << QSize(600, 400) << 1.5;
        QTest::newRow("perspective") << "Perspective" << QSize(800, 600) << double(1.3333334f);
    }
    void proportions()
    {
        QFETCH(QString, tool);
        QFETCH(QSize, size);
        QFETCH(double, wvh);
        KelvLayer *layer = openPlain(size.width(), size.height());
        KelvCanvas *canvas = KelvFilterFixture::canvas();
        // A window a quarter of the picture's size, 150 x 100 for 600 x 400, makes the preview
        // work on a smaller texture. The QVERIFY on the thumb texture guards this: with a preview
        // at full size the test would pass without testing anything.
        canvas->setWindowSize(QRect(QPoint(), size / 4));
        canvas->moveToCenter(true);
        QVERIFY(layer->getThumbTexture()->getWidth() < size.width());
        // Both probes exist but one is started. Start and OK go through the base pointer, whereas
        // the captured uniforms belong to the concrete probe types and have to be picked by the
        // tool's name.
        KelvDistortProbe<KelvToolLens> lens;
        KelvDistortProbe<KelvToolPerspective> perspective;
        KelvToolBase *filter = tool == "Lens" ? static_cast<KelvToolBase *>(&lens) : &perspective;
        filter->active(m_fixture->document());
        filter->ok();
        // Preview and full render are held against the same numbers. A preview that sent the size
        // of its reduced texture would give a srcwidth below 600. A uniform missing from the
        // capture reads as an empty vector and fails too.
        for (const auto &uniforms : tool == "Lens" ? QList{lens.preview, lens.full} : QList{perspective.preview, perspective.full}) {
            QCOMPARE(uniforms["wvh"], QVector<double>{wvh});
            QCOMPARE(uniforms["srcwidth"], QVector<double>{double(size.width())});
            QCOMPARE(uniforms["srcheight"], QVector<double>{double(size.height())});
            QCOMPARE(uniforms["scale"], QVector<double>{1});
            QCOMPARE(uniforms["angle"], QVector<double>{0});
        }
    }

    void lensPanelValues()
    {
        KelvDistortProbe<KelvToolLens> lens;
        activate(lens);
        QCOMPARE(lens.preview["distortion"], QVector<double>{0});
        KELV_SETTLE(lens);
        // The program gets the reciprocal of the scale: a typed 2 is sent as 0.5 and a typed 0.5
        // as 2, while scale() keeps the number as typed.
        kelvType(lens.spinBox("scaleSlider"), "2");
        QCOMPARE(lens.scale(), 2.0f);
        QCOMPARE(lens.preview["scale"], QVector<double>{0.5});
        KELV_SETTLE(lens);
        kelvType(lens.spinBox("scaleSlider"), "0.5");
        QCOMPARE(lens.preview["scale"], QVector<double>{2});
        // Nothing is settled from here on, so previews of these changes may still be waiting. The
        // checks therefore read the tool, and the uniforms of the full render after ok().
        kelvType(lens.spinBox("distortionSlider"), "-40");
        QCOMPARE(lens.distortion(), -0.4f);
        // -180 degrees becomes -3.1415925f, one float step nearer to zero than the float closest
        // to pi. The same constant is expected in the uniform below.
        kelvType(lens.spinBox("angleSlider"), "-180");
        QCOMPARE(lens.angle(), -3.1415925f);
        // A refresh right after typing must be neutral: the boxes show -180 and -40 again, and
        // writing them back leaves the tool's floats as they were.
        lens.panel()->updateWidget();
        QCOMPARE(lens.spinBox("angleSlider")->value(), -180.0);
        QCOMPARE(lens.angle(), -3.1415925f);
        QCOMPARE(lens.spinBox("distortionSlider")->value(), -40.0);
        lens.ok();
        QCOMPARE(lens.full["scale"], QVector<double>{2});
        QCOMPARE(lens.full["angle"], QVector<double>{double(-3.1415925f)});
        QCOMPARE(lens.full["distortion"], QVector<double>{double(-0.4f)});
    }

    // The scale slider runs on 10 log10(scale) in hundredths: -301 to 302, 0 at 1. The
    // spin box takes a position only a whole step away from what it shows.
    void lensScaleSliderSteps()
    {
        KelvDistortProbe<KelvToolLens> lens;
        activate(lens);
        auto *slider = lens.getWidget()->findChild<QWidget *>("scaleSlider")->findChild<QSlider *>();
        // 10 log10(0.5) is -3.0103 and 10 log10(2) is 3.0103, which is -301.03 and 301.03 in
        // hundredths. Rounded up, these are the two ends, so the upper one lies slightly past
        // scale 2.
        QCOMPARE(slider->minimum(), -301);
        QCOMPARE(slider->maximum(), 302);
        QCOMPARE(slider->value(), 0);
        // Position 4 means 10^0.004 = 1.0093. That is less than a step of 0.01 away from 1.00, so
        // the box stays, although rounding would already give 1.01.
        for (int position = 1; position <= 4; ++position) {
            slider->setValue(position);
            QCOMPARE(lens.spinBox("scaleSlider")->value(), 1.0);
        }
        // Position 5 means 10^0.005 = 1.0116, which is more than a step away, and the box moves to
        // 1.01. The tool then holds the box's 1.01 and not the finer number of the slider.
        slider->setValue(5);
        QCOMPARE(lens.spinBox("scaleSlider")->value(), 1.01);
        QCOMPARE(lens.scale(), 1.01f);
        // 10^-0.301 is 0.50003, shown as 0.5, so the lower end of the slider reaches the lowest
        // scale in spite of its whole positions.
        slider->setValue(-301);
        QCOMPARE(lens.spinBox("scaleSlider")->value(), 0.5);
    }

    void offsetSettersAndPanel()
    {
        KelvDistortProbe<KelvToolOffset> offset;
        activate(offset);
        auto *wrap = offset.getWidget()->findChild<QRadioButton *>("wrapBtn");
        auto *clamp = offset.getWidget()->findChild<QRadioButton *>("clampBtn");
        QVERIFY(wrap->isChecked());

        // The two setters hold the shift to -1 to 1, so 1.5 becomes 1 and -3 becomes -1. The mode
        // is stored as it comes, and 7 stays 7.
        offset.setHorizental(1.5f);
        offset.setVertical(-3.0f);
        offset.setMode(7);
        QCOMPARE(offset.horizontal(), 1.0f);
        QCOMPARE(offset.vertical(), -1.0f);
        QCOMPARE(offset.mode(), 7);
        KELV_SETTLE(offset);
        // A mode that has no button shows as clamp, but the refresh must not write that button's
        // own mode, 1, back. The tool and the uniform keep 7 until the user clicks.
        offset.panel()->updateWidget();
        QVERIFY(clamp->isChecked());
        QCOMPARE(offset.mode(), 7);
        QCOMPARE(offset.preview["mode"], QVector<double>{7});
        QCOMPARE(offset.preview["horizental"], QVector<double>{1});
        QCOMPARE(offset.preview["vertical"], QVector<double>{-1});
        QCOMPARE(offset.spinBox("horizental")->value(), 100.0);

        offset.setMode(0);
        offset.panel()->updateWidget();
        QVERIFY(wrap->isChecked());

        // Stored bytes load as they are; the panel shows tenths of a percent and the
        // tool then holds what it shows.
        offset.readParamBytes(kelvParamBytes(0.1234, -0.5, qint32(0)));
        QCOMPARE(offset.horizontal(), 0.1234f);
        offset.panel()->updateWidget();
        QCOMPARE(offset.spinBox("horizental")->text(), QString("12.3%"));
        QCOMPARE(offset.horizontal(), 0.123f);

        KELV_SETTLE(offset);
        const int before = offset.previews;
        // A click does write the button's mode: 7 and 0 came from setters, this 1 comes from the
        // panel. The settling before it makes the count of exactly one preview reliable.
        clamp->click();
        QCOMPARE(offset.mode(), 1);
        QCOMPARE(offset.previews, before + 1);
        offset.cancel();
    }

    void perspectivePanelValues()
    {
        KelvDistortProbe<KelvToolPerspective> perspective;
        activate(perspective);
        // A stored scale beyond the panel's range is used as it is until the panel shows it.
        perspective.readParamBytes(kelvParamBytes(3.0, 0.5, 0.25, -0.75));
        KELV_SETTLE(perspective);
        // apply() renders straight from the loaded values, without the panel. The scale of 3 goes
        // out as its reciprocal, 1/3, and the other three values unchanged.
        perspective.apply();
        QCOMPARE(perspective.preview["scale"], QVector<double>{double(1.0f / 3.0f)});
        QCOMPARE(perspective.preview["angle"], QVector<double>{0.5});
        QCOMPARE(perspective.preview["horizontal"], QVector<double>{0.25});
        QCOMPARE(perspective.preview["vertical"], QVector<double>{-0.75});
        KELV_SETTLE(perspective);
        // The refresh brings the tool into the panel's range: the scale box stops at 2, the tool
        // takes over that 2, and the uniform becomes 1/2. The shifts of 0.25 and -0.75 appear as
        // percent.
        perspective.panel()->updateWidget();
        QCOMPARE(perspective.spinBox("scaleSlider")->value(), 2.0);
        QCOMPARE(perspective.scale(), 2.0f);
        QCOMPARE(perspective.preview["scale"], QVector<double>{0.5});
        QCOMPARE(perspective.spinBox("angleSlider")->value(), 29.0); // 28.65 degrees, whole degrees
        QCOMPARE(perspective.spinBox("horizontalSlider")->value(), 25.0);
        QCOMPARE(perspective.spinBox("verticalSlider")->value(), -75.0);

        kelvType(perspective.spinBox("angleSlider"), "180");
        QCOMPARE(perspective.angle(), 3.1415925f);
        // OK renders with the tool's current values, including the angle just typed, even if the
        // preview for it is still waiting.
        perspective.ok();
        QCOMPARE(perspective.full["angle"], QVector<double>{double(3.1415925f)});
        QCOMPARE(perspective.full["scale"], QVector<double>{0.5});
    }

    // The work rectangle of the filters placed by the selection: its bounding box in the
    // layer's pixels, cut at the layer's edges, as fractions of the layer; a box beside
    // the layer gives a negative size.
    void workRectangle_data()
    {
        // `center` is the middle of the cut box and `scale` its size, both divided by the layer's
        // size, x before y. `selected` is in canvas coordinates, so `position` is subtracted
        // first.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("selected"); // empty: nothing selected
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QVector<double>>("center");
        QTest::addColumn<QVector<double>>("scale");
        const QSize large(1000, 800);
        // The box spans 100 to 500 and 50 to 350: the middle is 300 / 1000 and 200 / 800, the size
        // 400 / 1000 and 300 / 800.
        QTest::newRow("layer at the origin") << large << QRect(100, 50, 400, 300) << QPoint(0, 0)
                                             << QVector<double>{0.3, 0.25} << QVector<double>{0.4, 0.375};
        // In the layer's pixels the box starts at 100 - 200 = -100 and ends at 300. Cut at 0 it is
        // 300 wide, which gives the middle 0.15 and the size 0.3.
        QTest::newRow("layer moved right") << large << QRect(100, 50, 400, 300) << QPoint(200, 0)
                                           << QVector<double>{0.15, 0.25} << QVector<double>{0.3, 0.375};
        // Subtracting the negative position moves the box to 900 to 1200 and 700 to 900. The layer
        // ends at 1000 and 800, so a piece of 100 x 100 remains: 0.1 of the width and 0.125 of the
        // height.
        QTest::newRow("past the far edges") << large << QRect(700, 600, 300, 200) << QPoint(-200, -100)
                                            << QVector<double>{0.95, 0.9375} << QVector<double>{0.1, 0.125};
        QTest::newRow("no selection") << large << QRect() << QPoint(0, 0) << QVector<double>{0.5, 0.5}
                                      << QVector<double>{1, 1};
        QTest::newRow("inside a square layer") << QSize(400, 400) << QRect(100, 50, 200, 200) << QPoint(0, 0)
                                               << QVector<double>{0.5, 0.375} << QVector<double>{0.5, 0.5};
        QTest::newRow("cut at the near edge") << QSize(200, 200) << QRect(0, 0, 150, 100) << QPoint(50, 0)
                                              << QVector<double>{0.25, 0.25} << QVector<double>{0.5, 0.5};
        QTest::newRow("placed layer") << QSize(400, 300) << QRect(150, 100, 200, 150) << QPoint(100, 50)
                                      << QVector<double>{0.375, 0.4166667} << QVector<double>{0.5, 0.5};
        // The box lies at -300 to -100 in the layer's pixels. The near side is cut to 0 while the
        // far side stays at -100, so the width is -100 / 400 = -0.25 and the middle -50 / 400 =
        // -0.125.
        QTest::newRow("beside the layer") << QSize(400, 300) << QRect(0, 0, 200, 100) << QPoint(300, 0)
                                          << QVector<double>{-0.125, 1.0 / 6} << QVector<double>{-0.25, 1.0 / 3};
    }
    void workRectangle()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, selected);
        QFETCH(QPoint, position);
        QFETCH(QVector<double>, center);
        QFETCH(QVector<double>, scale);
        KelvLayer *layer = openPlain(size.width(), size.height());
        layer->setPosition(position);
        // The preview is reduced here as well. Fractions of the layer do not depend on the
        // texture's size, so the same expected numbers hold for previews and for the full renders
        // of the one-shot tools.
        KelvFilterFixture::canvas()->setWindowSize(QRect(QPoint(), size / 4));
        KelvFilterFixture::canvas()->moveToCenter(true);
        // An empty rectangle stands for no selection and leaves the document untouched. For the
        // others the box is checked first, because an error of one pixel would shift a fraction by
        // 1/1000 or more, far beyond the tolerance of 1e-6.
        if (!selected.isEmpty()) {
            kelvSelect(m_fixture->document(), selected);
            QCOMPARE(*m_fixture->document()->getSelection()->getBoundBox(), QRectF(selected));
        }
        // The size is tested first, so that a uniform the program lacks, which reads as an empty
        // vector, counts as a mismatch and is not indexed.
        const auto near = [](const QVector<double> &got, const QVector<double> &expected) {
            return got.size() == 2 && std::abs(got[0] - expected[0]) < 1e-6 && std::abs(got[1] - expected[1]) < 1e-6;
        };
        // Gives an empty string when both uniforms fit, otherwise the values found, for the
        // failure message. The probes' Uniforms are one and the same QMap type, so the alias taken
        // from pinch serves the other tools too.
        const auto check = [&](const char *tool, const KelvDistortProbe<KelvToolPinch>::Uniforms &uniforms) {
            const QString shown = QString("%1: center %2, %3 scale %4, %5")
                                      .arg(tool)
                                      .arg(uniforms["center"].value(0))
                                      .arg(uniforms["center"].value(1))
                                      .arg(uniforms["scale"].value(0))
                                      .arg(uniforms["scale"].value(1));
            return near(uniforms["center"], center) && near(uniforms["scale"], scale) ? QString() : shown;
        };
        KelvDistortProbe<KelvToolPinch> pinch;
        activate(pinch);
        // At its default amount of 0 pinch renders no preview when started, so nothing would be
        // captured. A real amount and an explicit apply() are needed to get uniforms.
        pinch.setAmount(0.5f);
        KELV_SETTLE(pinch);
        pinch.apply();
        QVERIFY2(check("pinch", pinch.preview).isEmpty(), qPrintable(check("pinch", pinch.preview)));
        QCOMPARE(pinch.preview["amount"], QVector<double>{0.5});
        pinch.cancel();

        // Twirl and spherize render when started, even with their defaults, so their first preview
        // can be read at once. Each tool is cancelled before the next one starts on the same
        // document.
        KelvDistortProbe<KelvToolTwirl> twirl;
        activate(twirl);
        QVERIFY2(check("twirl", twirl.preview).isEmpty(), qPrintable(check("twirl", twirl.preview)));
        twirl.cancel();
        KelvDistortProbe<KelvToolSpherize> spherize;
        activate(spherize);
        QVERIFY2(check("spherize", spherize.preview).isEmpty(), qPrintable(check("spherize", spherize.preview)));
        spherize.cancel();

        // A one-shot tool applies itself inside active() and is no longer active afterwards.
        // activate() would therefore fail on it, and its uniforms are found in `full`, with no
        // preview counted.
        KelvDistortProbe<KelvToolPToR> polar;
        polar.active(m_fixture->document());
        QVERIFY2(check("polar", polar.full).isEmpty(), qPrintable(check("polar", polar.full)));
        QCOMPARE(polar.previews, 0);
        KelvDistortProbe<KelvToolRToP> rectangular;
        rectangular.active(m_fixture->document());
        QVERIFY2(check("rectangular", rectangular.full).isEmpty(), qPrintable(check("rectangular", rectangular.full)));
    }

    // Pinch's panel only shows the amount: the control's own change previews, so a refresh
    // renders once when the shown value changes and not at all when it stays.
    void pinchRefreshesThroughTheControl()
    {
        KelvDistortProbe<KelvToolPinch> pinch;
        activate(pinch);
        // Starting with amount 0 leaves the control at the 0 it already shows. Without a change
        // there is no request, so the count begins at 0, unlike with the other panels.
        QCOMPARE(pinch.previews, 0);
        QCOMPARE(pinch.spinBox("amount")->value(), 0.0);

        // 0.456 is loaded as it is. The panel shows whole percents, so the refresh turns it into
        // 46, and the control's change writes 0.46 back and asks for the one preview.
        pinch.readParamBytes(kelvParamBytes(0.456));
        QCOMPARE(pinch.amount(), 0.456f);
        KELV_SETTLE(pinch);
        pinch.panel()->updateWidget();
        QCOMPARE(pinch.spinBox("amount")->value(), 46.0);
        QCOMPARE(pinch.amount(), 0.46f);
        QCOMPARE(pinch.previews, 1);
        QVERIFY(!pinch.previewPending());
        QCOMPARE(pinch.preview["amount"], QVector<double>{double(0.46f)});
        KELV_SETTLE(pinch);
        // The box already shows 46 and the tool holds 0.46, so this refresh changes nothing and
        // must not render.
        pinch.panel()->updateWidget();
        QCOMPARE(pinch.previews, 1);

        pinch.cancel();
        KELV_SETTLE(pinch);
        // The new start resets the amount, which moves the kept control from 46 to 0. That is a
        // change, so this start does render, preview 2, whereas the very first one did not.
        activate(pinch);
        QCOMPARE(pinch.amount(), 0.0f);
        QCOMPARE(pinch.spinBox("amount")->value(), 0.0);
        QCOMPARE(pinch.previews, 2);
    }

    // The other panels: a refresh shows every value without a render of its own and then
    // renders once; a second activation reuses panel and container and starts from the
    // defaults.
    void refreshRendersOnce_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("shown");
        // The rows use values that each control shows without loss, apart from the angles: 1
        // radian is 57.2958 degrees, shown as 57.3 by the lens with its tenth and as 57 by the
        // wave in whole degrees. Twirl stores degrees, so its 90 stays 90. Ripple's refraction is
        // shown as the plain number, not as percent.
        QTest::newRow("lens") << "Lens" << kelvParamBytes(0.3, 1.5, 1.0) << "angleSlider" << 57.3;
        QTest::newRow("offset") << "Offset" << kelvParamBytes(0.2, -0.4, qint32(1)) << "vertical" << -40.0;
        QTest::newRow("perspective") << "Perspective" << kelvParamBytes(1.2, -1.0, 0.3, 0.6) << "horizontalSlider" << 30.0;
        QTest::newRow("ripple") << "Ripple"
                                << kelvParamBytes(0.5, QPointF(0.25, 0.125), 0.5, 0.2, 3.0, 0.7, 0.0, 0.2, 1.0)
                                << "refraction" << 70.0 / 100;
        QTest::newRow("spherize") << "Spherize" << kelvParamBytes(-0.3, qint32(1)) << "amount" << -30.0;
        QTest::newRow("twirl") << "Twirl" << kelvParamBytes(90.0) << "angle" << 90.0;
        QTest::newRow("wave") << "Wave" << kelvParamBytes(0.5, 1.0, 0.2, 3.0, 0.7, 0.0, 0.2, 1.0) << "angle" << 57.0;
    }
    void refreshRendersOnce()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, stored);
        QFETCH(QString, control);
        QFETCH(double, shown);
        // The row carries a name but refreshOnce needs a type, so the choice is made here. The
        // last branch takes any name not listed above it, so a row for another tool needs its own
        // branch or it would run as a wave.
        if (tool == "Lens")
            refreshOnce<KelvToolLens>(stored, control, shown);
        else if (tool == "Offset")
            refreshOnce<KelvToolOffset>(stored, control, shown);
        else if (tool == "Perspective")
            refreshOnce<KelvToolPerspective>(stored, control, shown);
        else if (tool == "Ripple")
            refreshOnce<KelvToolRipple>(stored, control, shown);
        else if (tool == "Spherize")
            refreshOnce<KelvToolSpherize>(stored, control, shown);
        else if (tool == "Twirl")
            refreshOnce<KelvToolTwirl>(stored, control, shown);
        else
            refreshOnce<KelvToolWave>(stored, control, shown);
    }

    // The shaded filters' programs at the defaults: every uniform they declare is set
    // (and used, or GL would not list it), the size is the layer's own picture's.
    void shadedDefaults_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::newRow("ripple") << "Ripple";
        QTest::newRow("wave") << "Wave";
    }
    void shadedDefaults()
    {
        QFETCH(QString, tool);
        KelvLayer *layer = openPlain(600, 400);
        KelvFilterFixture::canvas()->setWindowSize(QRect(0, 0, 150, 100));
        KelvFilterFixture::canvas()->moveToCenter(true);
        // Makes sure the preview really is reduced, so that the width of 600 and height of 400
        // expected below cannot come from the texture's own size.
        QVERIFY(layer->getThumbTexture()->getWidth() < 600);
        KelvDistortProbe<KelvToolRipple> ripple;
        KelvDistortProbe<KelvToolWave> wave;
        const bool isRipple = tool == "Ripple";
        KelvToolBase *filter = isRipple ? static_cast<KelvToolBase *>(&ripple) : &wave;
        filter->active(m_fixture->document());
        QVERIFY(filter->isActive());
        // A copy taken before ok(), held against the capture of the full render at the end.
        const auto uniforms = isRipple ? ripple.preview : wave.preview;
        QStringList expected{"image", "selection", "channelMask", "amplitude", "refraction", "width", "height",
                             "offset", "density", "lightdirx", "lightdiry", "lightdirz", "luminance"};
        // The comparison is with the complete list, so an additional uniform fails as well as a
        // missing one. The two programs share thirteen names; ripple adds two and wave one.
        expected << (isRipple ? QStringList{"decay", "center"} : QStringList{"angle"});
        QStringList names = uniforms.keys();
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
        QCOMPARE(uniforms["amplitude"], QVector<double>{1});
        QCOMPARE(uniforms["refraction"], QVector<double>{0.5});
        QCOMPARE(uniforms["offset"], QVector<double>{0});
        QCOMPARE(uniforms["density"], QVector<double>{1});
        QCOMPARE(uniforms["luminance"], QVector<double>{0.5});
        QCOMPARE(uniforms["width"], QVector<double>{600});
        QCOMPARE(uniforms["height"], QVector<double>{400});
        // Both default angles are 45 degrees. The direction is cos z cos xy, cos z sin xy, sin z,
        // which gives 0.7071 * 0.7071 = 0.5 twice and 0.7071068.
        const QVector<double> light{uniforms["lightdirx"][0], uniforms["lightdiry"][0], uniforms["lightdirz"][0]};
        for (int i = 0; i < 3; ++i)
            QVERIFY2(std::abs(light[i] - QVector<double>{0.5, 0.5, 0.7071068}[i]) < 1e-6,
                     qPrintable(QString::number(light[i])));
        if (isRipple) {
            QCOMPARE(uniforms["decay"], QVector<double>{0});
            QCOMPARE(uniforms["center"], (QVector<double>{0.5, 0.5}));
        } else {
            QCOMPARE(uniforms["angle"], QVector<double>{double(0.7853982f)});
            QCOMPARE(filter->getPresetsWidget(), nullptr);
        }
        // The full render must receive exactly what the reduced preview received, the size
        // included. A value scaled for the preview would show up here.
        filter->ok();
        QCOMPARE(isRipple ? ripple.full : wave.full, uniforms);
    }

    // The light's angles typed in degrees: the stored radians and the direction sent.
    void lightFromThePanel_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("xy");
        QTest::addColumn<QString>("z");
        QTest::addColumn<QVector<double>>("direction");
        // With z at 0 the light is flat and lies wholly in x and y. With z at 90 its cosine is 0,
        // so the 200 degrees typed for xy in the next row must have no influence.
        QTest::newRow("ripple flat from the right") << "Ripple" << "0" << "0" << QVector<double>{1, 0, 0};
        QTest::newRow("ripple from above") << "Ripple" << "200" << "90" << QVector<double>{0, 0, 1};
        QTest::newRow("wave flat from the right") << "Wave" << "0" << "0" << QVector<double>{1, 0, 0};
        QTest::newRow("wave flat from below") << "Wave" << "90" << "0" << QVector<double>{0, 1, 0};
        // The one row in which all three components count: cos 60 * cos 30 = 0.5 * 0.8660254 =
        // 0.4330127, cos 60 * sin 30 = 0.25 and sin 60 = 0.8660254.
        QTest::newRow("wave at 30 degrees") << "Wave" << "30" << "60"
                                            << QVector<double>{0.4330127, 0.25, 0.8660254};
    }
    void lightFromThePanel()
    {
        QFETCH(QString, tool);
        QFETCH(QString, xy);
        QFETCH(QString, z);
        QFETCH(QVector<double>, direction);
        KelvDistortProbe<KelvToolRipple> ripple;
        KelvDistortProbe<KelvToolWave> wave;
        const bool isRipple = tool == "Ripple";
        const auto spin = [&](const char *name) { return isRipple ? ripple.spinBox(name) : wave.spinBox(name); };
        KelvToolBase *filter = isRipple ? static_cast<KelvToolBase *>(&ripple) : &wave;
        filter->active(m_fixture->document());
        // The typed values reach the tool even while their previews wait, and the checks read the
        // full render, so no settling is needed in between.
        kelvType(spin("anglexy"), xy);
        kelvType(spin("anglez"), z);
        filter->ok();
        const auto uniforms = isRipple ? ripple.full : wave.full;
        for (int i = 0; i < 3; ++i) {
            const double got = uniforms[QStringList{"lightdirx", "lightdiry", "lightdirz"}[i]].value(0);
            QVERIFY2(std::abs(got - direction[i]) < 1e-6, qPrintable(QString::number(got)));
        }
        // The bytes hold radians, angleXY and angleZ just before the luminance.
        QDataStream stream(filter->paramBytes());
        stream.setVersion(QDataStream::Qt_4_7);
        // 80 bytes are ten doubles for ripple, the centre being two of them, and 64 bytes are
        // eight for wave. Counting from the end gives the angles one index rule for both: 7 and 8
        // for ripple, 5 and 6 for wave.
        QVector<double> stored(isRipple ? 10 : 8);
        for (double &value : stored)
            stream >> value;
        // The tool keeps the angle as a float, so the expected number takes the same way from
        // degrees to radians to float before it is widened: 30 degrees give about 0.5235988.
        QCOMPARE(stored[stored.size() - 3], double(float(xy.toDouble() / 180 * 3.14159265358979)));
        QCOMPARE(stored[stored.size() - 2], double(float(z.toDouble() / 180 * 3.14159265358979)));
    }

    // Twirl's whole degrees reach the program in radians (2 pi as 6.2831855); the bytes
    // hold the degrees. Wave's angle goes in radians as it is stored.
    void anglesInRadians_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("sent");
        QTest::newRow("twirl 90") << "Twirl" << "90" << 90.0 << double(1.5707964f);
        QTest::newRow("twirl -180") << "Twirl" << "-180" << -180.0 << double(-3.1415927f);
        // 999 is no multiple of a turn and is not reduced: it goes out as 17.435841. Floats of
        // this size are about 1.9e-6 apart, so the tolerance of 1e-6 below accepts a single value.
        QTest::newRow("twirl 999") << "Twirl" << "999" << 999.0 << double(17.435841f);
        QTest::newRow("twirl -999") << "Twirl" << "-999" << -999.0 << double(-17.435841f);
        QTest::newRow("wave 90") << "Wave" << "90" << double(1.5707964f) << double(1.5707964f);
        QTest::newRow("wave 0") << "Wave" << "0" << 0.0 << 0.0;
    }
    void anglesInRadians()
    {
        QFETCH(QString, tool);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(double, sent);
        KelvDistortProbe<KelvToolTwirl> twirl;
        KelvDistortProbe<KelvToolWave> wave;
        const bool isTwirl = tool == "Twirl";
        // Typing and OK are the same for both tools. The concrete probe is needed again for the
        // box and the captured uniforms.
        KelvToolBase *filter = isTwirl ? static_cast<KelvToolBase *>(&twirl) : &wave;
        filter->active(m_fixture->document());
        kelvType(isTwirl ? twirl.spinBox("angle") : wave.spinBox("angle"), typed);
        filter->ok();
        const auto uniforms = isTwirl ? twirl.full : wave.full;
        QVERIFY2(std::abs(uniforms["angle"].value(0) - sent) < 1e-6,
                 qPrintable(QString::number(uniforms["angle"].value(0), 'g', 9)));
        QDataStream stream(filter->paramBytes());
        stream.setVersion(QDataStream::Qt_4_7);
        double first = 0, angle = 0;
        stream >> first;
        // Twirl's eight bytes are the angle itself. Wave streams its amplitude first, so the angle
        // is the second double there.
        if (!isTwirl)
            stream >> angle;
        QCOMPARE(isTwirl ? first : angle, stored);
    }

    // The ripple's centre: stored bytes load as they are; the panel shows them in 1/160
    // steps and the tool then holds what the picker shows, with one render.
    void rippleCenterSteps()
    {
        KelvDistortProbe<KelvToolRipple> ripple;
        activate(ripple);
        const QByteArray stored = kelvParamBytes(0.5, QPointF(0.503, 0.5), 0.125, 0.25, 2.0, 0.375, 0.5, 1.0, 1.5);
        ripple.readParamBytes(stored);
        // Compared before the refresh: loading must not snap the centre to the picker's steps, or
        // a stored step would change by being read.
        QCOMPARE(ripple.paramBytes(), stored);
        QCOMPARE(ripple.center(), QPointF(0.503, 0.5));
        KELV_SETTLE(ripple);
        const int before = ripple.previews;
        ripple.panel()->updateWidget();
        // The refresh alters several controls and the picker, yet they have to share a single
        // render.
        QCOMPARE(ripple.previews, before + 1);
        // 0.503 * 160 = 80.48, which is step 80 of the picker, so the tool then holds 80 / 160 =
        // 0.5. The 0.5 of the other axis lies on a step already.
        QCOMPARE(ripple.center(), QPointF(0.5, 0.5));
        QCOMPARE(ripple.preview["center"], (QVector<double>{0.5, 0.5}));
        QCOMPARE(ripple.spinBox("anglexy")->value(), 29.0); // 0.5 radians, whole degrees
        QCOMPARE(ripple.spinBox("density")->value(), 2.0);

        // A stored centre off the square, or not a number, shows on the square.
        ripple.readParamBytes(kelvParamBytes(0.5, QPointF(1.5, std::nan("")), 0.0, 0.0, 1.0, 0.5, 0.5, 0.5, 0.5));
        ripple.panel()->updateWidget();
        // The 1.5 is held at the far edge, 1. The NaN has no nearest edge and becomes the middle,
        // 0.5, which the tool then takes over in place of the stored number.
        QCOMPARE(ripple.center(), QPointF(1, 0.5));
        ripple.readParamBytes(kelvParamBytes(0.5, QPointF(-3.0, 0.75), 0.0, 0.0, 1.0, 0.5, 0.5, 0.5, 0.5));
        ripple.panel()->updateWidget();
        // -3 is held at the near edge, 0, while 0.75 is exactly step 120 of 160 and stays.
        QCOMPARE(ripple.center(), QPointF(0, 0.75));
        ripple.cancel();
    }

    // The picker: a left click moves the marker and previews, a right click sends the
    // centre again, a drag beyond the square stops at its edge.
    void rippleCenterPicker()
    {
        KelvDistortProbe<KelvToolRipple> ripple;
        activate(ripple);
        auto *picker = ripple.getWidget()->findChild<KelvToolRippleCenterWidget *>("centerWidget");
        QVERIFY(picker);
        // Steps 0 to 160 need 161 pixels. One pixel is one step, so a click position divided by
        // 160 is the centre, and the default of 0.5 puts the marker at 80.
        QVERIFY(picker->width() >= 161 && picker->height() >= 161);
        QCOMPARE(picker->marker(), QPoint(80, 80));
        KELV_SETTLE(ripple);
        int previews = ripple.previews;
        // 40 / 160 = 0.25 and 120 / 160 = 0.75.
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(40, 120));
        QCOMPARE(ripple.center(), QPointF(0.25, 0.75));
        QCOMPARE(ripple.previews, previews + 1);
        QCOMPARE(ripple.preview["center"], (QVector<double>{0.25, 0.75}));

        KELV_SETTLE(ripple);
        previews = ripple.previews;
        // The setter changes the tool but leaves the picker's marker at (40, 120). The right click
        // ignores its own position, (150, 10), and sends the marker's centre, so the tool goes
        // back to 0.25 and 0.75.
        ripple.setCenter(QPointF(0.9, 0.9));
        QTest::mouseClick(picker, Qt::RightButton, {}, QPoint(150, 10));
        QCOMPARE(ripple.center(), QPointF(0.25, 0.75));
        QCOMPARE(ripple.previews, previews + 1);

        QTest::mousePress(picker, Qt::LeftButton, {}, QPoint(100, 100));
        // The point (400, -30) lies outside the picker, so the move is built by hand, with the
        // left button held, and sent to it directly. Each axis is held by itself: x at 160 and y
        // at 0, which is the centre (1, 0).
        QMouseEvent drag(QEvent::MouseMove, QPointF(400, -30), picker->mapToGlobal(QPointF(400, -30)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(picker, &drag);
        QTest::mouseRelease(picker, Qt::LeftButton, {}, QPoint(160, 0));
        QCOMPARE(ripple.center(), QPointF(1, 0));
        QCOMPARE(picker->marker(), QPoint(160, 0));

        // A double click: its first press moves the marker, the second arrives as a double
        // click, which toggles the view between the filtered and the unfiltered picture.
        const auto doubleClick = [picker](QPoint at) {
            // Press, release, double click, release is the order in which Qt delivers a double
            // click: the second press arrives as MouseButtonDblClick and not as a press.
            QTest::mouseClick(picker, Qt::LeftButton, {}, at);
            QMouseEvent second(QEvent::MouseButtonDblClick, at, picker->mapToGlobal(at), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(picker, &second);
            QTest::mouseRelease(picker, Qt::LeftButton, {}, at);
        };
        KelvCanvas *canvas = KelvFilterFixture::canvas();
        QVERIFY(canvas->isShowPreviewWhenApply());
        // Starts with the filtered view on, so the first double click turns it off and the second
        // one, below, turns it on again. The marker follows both: 20 / 160 = 0.125 and 30 / 160 =
        // 0.1875.
        doubleClick(QPoint(20, 30));
        QCOMPARE(ripple.center(), QPointF(0.125, 0.1875));
        QVERIFY(!canvas->isShowPreviewWhenApply());
        doubleClick(QPoint(100, 90));
        QVERIFY(canvas->isShowPreviewWhenApply());
        QCOMPARE(ripple.center(), QPointF(0.625, 0.5625));
        if (!qEnvironmentVariable("KELV_SCREENSHOT_DIR").isEmpty())
            QVERIFY(picker->grab().save(qEnvironmentVariable("KELV_SCREENSHOT_DIR") + "/ripplecenter.png"));
        ripple.cancel();
    }

    // Spherize builds no program before its first use, its program follows the pattern
    // (one rebuild and one preview for another pattern, nothing for the same one), and an
    // unknown stored pattern keeps its number and renders as Normal.
    void spherizePatterns()
    {
        KelvDistortProbe<KelvToolSpherize> spherize;
        QCOMPARE(spherize.programId(), GLuint(0));
        // Loading a pattern picks the resource but builds nothing. Bytes can therefore be read
        // into a tool that has not been started, with the program id still 0.
        spherize.readParamBytes(kelvParamBytes(0.25, qint32(1)));
        QCOMPARE(spherize.programId(), GLuint(0));
        QCOMPARE(spherize.resource(), QString(":/Resources/horizental.glsl_"));

        activate(spherize);
        // The start goes back to the defaults, so the pattern 1 loaded before is gone and the
        // program is built from the resource of pattern 0.
        QCOMPARE(spherize.pattern(), 0);
        QCOMPARE(spherize.resource(), QString(":/Resources/spherize.glsl_"));
        auto *box = spherize.getWidget()->findChild<QComboBox *>("patternCBox");
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(1), QString("Horizontal only"));
        const GLuint normal = spherize.programId();
        QVERIFY(normal != 0);
        KELV_SETTLE(spherize);
        int previews = spherize.previews;
        // Choosing in the box sets the pattern, switches the resource, replaces the program and
        // previews once. The settling before makes that preview render at once.
        box->setCurrentIndex(2);
        QCOMPARE(spherize.pattern(), 2);
        QCOMPARE(spherize.resource(), QString(":/Resources/vertical.glsl_"));
        QVERIFY(spherize.programId() != 0);
        QCOMPARE(spherize.previews, previews + 1);

        const GLuint vertical = spherize.programId();
        spherize.readParamBytes(kelvParamBytes(0.5, qint32(2)));
        // The id would change if the program had been built again for the pattern it already
        // shows. The amount changes with these bytes, the pattern does not.
        QCOMPARE(spherize.programId(), vertical);

        // 7 is no pattern: the resource falls back to that of pattern 0, while the bytes still
        // hand back the 7.
        spherize.readParamBytes(kelvParamBytes(0.5, qint32(7)));
        QCOMPARE(spherize.resource(), QString(":/Resources/spherize.glsl_"));
        QCOMPARE(spherize.paramBytes(), kelvParamBytes(0.5, qint32(7)));
        KELV_SETTLE(spherize);
        previews = spherize.previews;
        // The box has no entry for 7 and shows its first one. The refresh must not write that
        // index back, or the stored number would be lost just by showing the panel.
        spherize.panel()->updateWidget();
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(spherize.pattern(), 7);
        QCOMPARE(spherize.previews, previews + 1);
        QCOMPARE(spherize.spinBox("amount")->value(), 50.0);
        QCOMPARE(spherize.preview["amount"], QVector<double>{0.5});
        spherize.cancel();
    }

    // Glass's reliefs: the frosted cloud repeats for one seed and keeps its corner at 128;
    // squares and circles follow the roughness; the same roughness draws nothing.
    void glassReliefs()
    {
        const int size = KelvHeightMap::kSize;
        std::vector<unsigned> first(size * size), second(size * size);
        // Seeding the shared generator alike before both drawings makes them comparable. Equal
        // maps then show that the cloud depends on the seed and the exponent, and not on what the
        // buffer or an earlier drawing held.
        for (float exponent : {0.0f, 1.84f, 2.0f, 5.0f}) {
            KelvRandom::srand(7);
            KelvGlassRelief::drawCloud(first.data(), size, size, exponent);
            KelvRandom::srand(7);
            KelvGlassRelief::drawCloud(second.data(), size, size, exponent);
            QCOMPARE(first, second);
            QCOMPARE(first[0], 128u);
            QVERIFY(*std::max_element(first.begin(), first.end()) <= 255);
        }
        // `first` still holds the cloud of the last exponent, 5. More than two different heights
        // show that it is a real relief and that the checks above did not pass on a flat map.
        QVERIFY(std::set<unsigned>(first.begin(), first.end()).size() > 2);

        KelvToolGlass glass(nullptr);
        // The map is stored row by row, 256 words to a row. It is read anew at each call, so the
        // lambda shows the state after the last setter.
        const auto height = [&glass](int x, int y) { return glass.heightMap().words()[y * 256 + x]; };
        // The tool is not started in this test. Setters redraw the map in memory, and no texture
        // is needed for that.
        glass.setShape(KelvToolGlass::Squares);
        glass.setRoughness(10);
        const unsigned *words = glass.heightMap().words();
        QVERIFY(std::all_of(words, words + size * size, [](unsigned h) { return h == 128; }));
        glass.setRoughness(0);
        QCOMPARE(height(0, 15), 138u);
        QCOMPARE(height(200, 17), 138u);
        QCOMPARE(height(15, 100), 138u);
        QCOMPARE(height(0, 16), 128u);
        QCOMPARE(height(16, 16), 128u);
        glass.setShape(KelvToolGlass::Circles);
        // A circle peaks at 240 in its middle. The middles repeat every 32 pixels: 48 is 16 + 32
        // and 240 is 16 + 7 * 32. The corner between the circles stays at 128.
        QCOMPARE(height(16, 16), 240u);
        QCOMPARE(height(48, 240), 240u);
        QCOMPARE(height(0, 0), 128u);
        // Roughness lowers the peak in proportion: 128 + 112 * (1 - 0.8 / 10) = 231.04, read as
        // 231. At 10 nothing is left above 128.
        glass.setRoughness(0.8f);
        QCOMPARE(height(16, 16), 231u);
        glass.setRoughness(10);
        QCOMPARE(height(16, 16), 128u);

        // No texture yet: stored parameters only redraw the map.
        glass.readParamBytes(kelvParamBytes(qint32(2), 0.0, 0.5, 1.0, 0.5, 0.5, 0.5));
        QCOMPARE(height(16, 16), 240u);
        QCOMPARE(glass.heightMap().texture(), nullptr);

        // The same roughness draws nothing: the sequence is untouched.
        glass.setShape(KelvToolGlass::Frosted);
        // The generator serves as a witness. `next` is the first number after seed 9. With the
        // seed set again, that number comes out after setRoughness(0) if nothing was drawn, since
        // drawing a cloud would have used numbers up.
        KelvRandom::srand(9);
        const int next = KelvRandom::rand();
        KelvRandom::srand(9);
        glass.setRoughness(0.0f);
        QCOMPARE(KelvRandom::rand(), next);
        KelvRandom::srand(9);
        // The counterpart: a new roughness does draw, so the sequence has moved on. Without this
        // check the one before would also pass with a cloud that takes nothing from the generator.
        glass.setRoughness(1.0f);
        QVERIFY(KelvRandom::rand() != next);
    }

    // While the tool is open the texture follows every redraw: a stored step with another
    // shape shows its relief in the next render; closing drops the texture.
    void glassTextureFollowsTheMap()
    {
        KelvDistortProbe<KelvToolGlass> glass;
        activate(glass);
        QVERIFY(glass.heightMap().texture());
        // The value of a sampler uniform is the number of its texture unit, here 2.
        QCOMPARE(glass.preview["heightimage"], QVector<double>{2});
        QCOMPARE(glass.preview["width"], QVector<double>{40});
        QVERIFY(std::abs(glass.preview["lightdirz"].value(0) - 0.7071068) < 1e-6);
        KELV_SETTLE(glass);
        // Circles at roughness 0, so the peak of 240 has to be at (16, 16). The texture is read
        // before any render or refresh, which shows that loading bytes into an open tool already
        // uploads the new map. The height is in the low byte, the blue one.
        glass.readParamBytes(kelvParamBytes(qint32(2), 0.0, 0.5, 2.0, 0.5, 0.5, 0.5));
        QCOMPARE(glass.heightMap().texture()->toQImage().pixel(16, 16) & 0xff, 240u);
        glass.panel()->updateWidget();
        auto *shape = glass.getWidget()->findChild<QComboBox *>("shapeCombo");
        QCOMPARE(shape->currentIndex(), 2);
        QCOMPARE(shape->itemText(0), QString("Frosted"));
        QCOMPARE(glass.spinBox("roughness")->value(), 0.0);
        QCOMPARE(glass.preview["scale"], QVector<double>{2});

        KELV_SETTLE(glass);
        const int previews = glass.previews;
        // Index 1 is the squares. At the roughness of 0 loaded above, their line in row 15 is 138,
        // and the texture has to show it along with the single preview.
        shape->setCurrentIndex(1);
        QCOMPARE(glass.shape(), 1);
        QCOMPARE(glass.previews, previews + 1);
        QCOMPARE(glass.heightMap().texture()->toQImage().pixel(0, 15) & 0xff, 138u);
        KELV_SETTLE(glass);
        // Full roughness flattens the same line to 128, which proves that a redraw through the
        // panel reaches the texture as well.
        kelvType(glass.spinBox("roughness"), "10");
        QCOMPARE(glass.roughness(), 10.0f);
        QCOMPARE(glass.heightMap().texture()->toQImage().pixel(0, 15) & 0xff, 128u);
        glass.cancel();
        QCOMPARE(glass.heightMap().texture(), nullptr);
    }

    // The drops: seeded drawings repeat; no water leaves the map flat; the attempts follow
    // the amount up to 768 whatever is stored; streaks cross the map's edges.
    void raindropReliefs()
    {
        const int size = KelvHeightMap::kSize;
        std::vector<unsigned> first(size * size), second(size * size);
        float lowest = 0, highest = 0;
        KelvRandom::srand(3);
        // draw() returns the number of attempts and writes the lowest and highest height through
        // its last two arguments.
        QCOMPARE(KelvRaindropRelief::draw(first.data(), size, size, 1.0f, lowest, highest), 768);
        KelvRandom::srand(3);
        float lowest2 = 0, highest2 = 0;
        KelvRaindropRelief::draw(second.data(), size, size, 1.0f, lowest2, highest2);
        QCOMPARE(first, second);
        QCOMPARE(lowest, float(*std::min_element(first.begin(), first.end())));
        QCOMPARE(highest, float(*std::max_element(first.begin(), first.end())));
        // Drops rise above the level of 128 and do not dig below it, and the highest may stand 30
        // over it. Later checks rely on this when they take a maximum above 128 as the sign of a
        // drop.
        QCOMPARE(lowest, 128.0f);
        QVERIFY(highest > 128 && highest <= 158);
        // Streaks cross the edges: some drop stands in the first and the last row and column.
        const auto wet = [&](int x, int y) { return first[y * size + x] > 128; };
        bool top = false, bottom = false, left = false, right = false;
        for (int i = 0; i < size; ++i) {
            // One wet pixel on an edge is enough for that edge. `first` still holds the drawing of
            // seed 3, so the outcome is the same in each run.
            top = top || wet(i, 0);
            bottom = bottom || wet(i, size - 1);
            left = left || wet(0, i);
            right = right || wet(size - 1, i);
        }
        QVERIFY(top && bottom && left && right);

        // The attempts are 768 times the amount: 0.5 gives 384, and 0.01 gives 7.68, which counts
        // as 8. The amount is held before it becomes an integer, since 1e30 or infinity times 768
        // fits in none; negative amounts and NaN give 0.
        const struct {
            float amount;
            int attempts;
        } attempts[] = {{0.0f, 0}, {0.01f, 8}, {0.5f, 384}, {1.0f, 768}, {1e30f, 768}, {-1.0f, 0},
                        {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 768}};
        for (const auto &row : attempts)
            QCOMPARE(KelvRaindropRelief::draw(first.data(), size, size, row.amount, lowest, highest), row.attempts);

        // The loop above left the drops of its last row, 768 attempts, in `first`. A flat map
        // therefore shows that draw() clears the buffer itself even when it places nothing.
        KelvRaindropRelief::draw(first.data(), size, size, 0.0f, lowest, highest);
        QVERIFY(std::all_of(first.begin(), first.end(), [](unsigned h) { return h == 128; }));
        QCOMPARE(lowest, 128.0f);
        QCOMPARE(highest, 128.0f);
    }

    // The map is drawn once per (size, amount) pair, and the texture takes it every time.
    void raindropsRedrawForTheirPair()
    {
        KelvToolRaindrops drops(nullptr);
        QCOMPARE(drops.drawings(), 0);
        // 0.5 is already the default, but nothing has been drawn for it yet, so this call draws.
        // The repetition after it does not, nor does setting the default size.
        drops.setAmount(0.5f);
        QCOMPARE(drops.drawings(), 1);
        drops.setAmount(0.5f);
        drops.setSize(0.5f);
        QCOMPARE(drops.drawings(), 1);
        drops.setSize(0.52f);
        QCOMPARE(drops.drawings(), 2);
        // No water is a drawing too: the map has to become flat, so it counts, and the maximum
        // falls to 128.
        drops.setAmount(0.0f);
        QCOMPARE(drops.drawings(), 3);
        QCOMPARE(drops.maximumHeight(), 128.0f);
        // No texture yet: stored parameters only redraw the map.
        drops.readParamBytes(kelvParamBytes(0.75, 0.52, 0.5, 0.5, 1.0, 0.5, 0.5, 0.5));
        // Loading sets amount and size together and draws once for the new pair. A tool that went
        // through both setters could draw for a pair that nobody asked for.
        QCOMPARE(drops.drawings(), 4);
        QCOMPARE(drops.heightMap().texture(), nullptr);
        QVERIFY(drops.maximumHeight() > 128);
    }

    // While open: flat heights and the default light reach the program; the same amount
    // re-uploads the map without drawing; a stored angle Z beyond 90 degrees is shown as 90
    // and held as a right angle; closing drops the texture.
    void raindropsTextureAndPanel()
    {
        KelvDistortProbe<KelvToolRaindrops> drops;
        activate(drops);
        QVERIFY(drops.heightMap().texture());
        QCOMPARE(drops.preview["heightimage"], QVector<double>{2});
        QCOMPARE(drops.preview["width"], QVector<double>{40});
        QCOMPARE(drops.preview["scale"], QVector<double>{2.5});
        QVERIFY(std::abs(drops.preview["lightdirx"].value(0) - 0.5) < 1e-6);
        QVERIFY(std::abs(drops.preview["lightdiry"].value(0) - 0.5) < 1e-6);
        QVERIFY(std::abs(drops.preview["lightdirz"].value(0) - 0.7071068) < 1e-6);
        // The panel shows 1 - size / 2, so the default size of 0.5 appears as 0.75. The amount is
        // shown as it is.
        QCOMPARE(drops.spinBox("size")->value(), 0.75);
        QCOMPARE(drops.spinBox("amount")->value(), 0.5);
        KELV_SETTLE(drops);

        kelvType(drops.spinBox("amount"), "0");
        QCOMPARE(drops.amount(), 0.0f);
        // Heights go to the program as fractions of 255. Without water both extremes are the level
        // itself, 128 / 255, about 0.502.
        QCOMPARE(drops.preview["maxheight"].value(0), double(128.0f / 255));
        QCOMPARE(drops.preview["minheight"].value(0), double(128.0f / 255));
        QCOMPARE(drops.heightMap().texture()->toQImage().pixel(7, 9) & 0xff, 128u);
        KELV_SETTLE(drops);
        kelvType(drops.spinBox("amount"), "1");
        const int drawings = drops.drawings();
        const QImage shown = drops.heightMap().texture()->toQImage();
        QVERIFY(drops.maximumHeight() > 128);
        // The pair is unchanged, so the count must stay. The texture compared next must still hold
        // the same drops after the upload.
        drops.setAmount(1.0f);
        QCOMPARE(drops.drawings(), drawings);
        QCOMPARE(drops.heightMap().texture()->toQImage(), shown);
        KELV_SETTLE(drops);
        // Typing 0.74 gives the size (1 - 0.74) * 2 = 0.52. The count is checked just for growth,
        // because values met while the digits are typed may be drawn as well.
        kelvType(drops.spinBox("size"), "0.74");
        QCOMPARE(drops.size(), 0.52f);
        QVERIFY(drops.drawings() > drawings);

        KELV_SETTLE(drops);
        const int typed = drops.drawings();
        // Amount 1 and size 0.52f are the pair drawn last, so loading them draws nothing. The new
        // part is the 2.0 for angle Z, about 114.6 degrees.
        drops.readParamBytes(kelvParamBytes(1.0, double(0.52f), 0.5, 0.5, 1.0, 0.5, 2.0, 0.5));
        QCOMPARE(drops.drawings(), typed);
        // Angle Z is the seventh double, so it starts at byte 6 * 8 = 48. It is read here before
        // the refresh, still as stored, and again after it, when the tool has taken over the 90
        // degrees of the box.
        QCOMPARE(drops.paramBytes().mid(48, 8), kelvParamBytes(2.0));
        drops.panel()->updateWidget();
        QCOMPARE(drops.spinBox("anglez")->value(), 90.0);
        QCOMPARE(drops.paramBytes().mid(48, 8), kelvParamBytes(double(float(3.14159265358979 / 2))));
        drops.cancel();
        QCOMPARE(drops.heightMap().texture(), nullptr);
    }

    // The full render's blocks: a power of two from 64 to 1024, smaller the wider the
    // samples spread, whatever a stored step holds.
    void floodBlocks_data()
    {
        QTest::addColumn<double>("diffuse");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("block");
        // Goes through a float because the tool keeps the diffuse angle as one: 2 degrees are
        // about 0.0349066.
        const auto degrees = [](double d) { return double(float(d * 3.1415926 / 180)); };
        QTest::newRow("no diffuse") << 0.0 << 256 << 1024;
        // At one angle fewer samples mean a smaller block: at 2 degrees 32 samples give 128, and
        // the 12 samples two rows down give 64.
        QTest::newRow("low, 2 degrees") << degrees(2) << 32 << 128;
        QTest::newRow("high, 1 degree") << degrees(1) << 256 << 512;
        QTest::newRow("very low, 2 degrees") << degrees(2) << 12 << 64;
        // A tiny angle has to behave like none. The value that falls out of it is far beyond any
        // block size and must end at 1024.
        QTest::newRow("a hair of diffuse") << 1e-30 << 256 << 1024;
        QTest::newRow("wide diffuse") << 100.0 << 12 << 64;
        QTest::newRow("infinite diffuse") << double(std::numeric_limits<float>::infinity()) << 12 << 64;
        // NaN counts as no diffuse and gives the largest block, whereas infinity in the row above
        // gives the smallest.
        QTest::newRow("not a number") << double(std::numeric_limits<float>::quiet_NaN()) << 12 << 1024;
        QTest::newRow("negative samples") << degrees(2) << -5 << 64;
        QTest::newRow("huge samples") << degrees(2) << 2147483647 << 1024;
    }
    void floodBlocks()
    {
        QFETCH(double, diffuse);
        QFETCH(int, samples);
        QFETCH(int, block);
        QCOMPARE(KelvToolFlood::blockSizeFor(float(diffuse), samples), block);
        // A stored step cuts the same blocks before its parameters go out.
        KelvToolFlood flood(nullptr);
        // The diffuse angle is the sixth value and the samples the seventh. No render has happened
        // here, so the block sizes have to follow from loading alone.
        flood.readParamBytes(kelvParamBytes(0.5, 0.45, 0.85, 1.0, 1.0, diffuse, qint32(samples), 0.5, 0.5, 0.5));
        QCOMPARE(flood.getBlockSizeX(), block);
        QCOMPARE(flood.getBlockSizeY(), block);
    }

    // The cloud is drawn once per amplitude and keeps its corner at 128; the preview's
    // samples follow the picture's height over the window's.
    void floodCloudAndSamples()
    {
        QCOMPARE(KelvToolFlood::previewSampleFactor(32, 4000, 800), 160);
        QCOMPARE(KelvToolFlood::previewSampleFactor(256, 30, 600), 12);
        QCOMPARE(KelvToolFlood::previewSampleFactor(32, 4000, 0), 32);

        KelvToolFlood flood(nullptr);
        QCOMPARE(flood.drawings(), 0);
        // The first amplitude set draws. Setting it again and asking for the cloud directly, with
        // the same amplitude, both leave the count at 1.
        flood.setAmplitude(1.0f);
        QCOMPARE(flood.drawings(), 1);
        flood.setAmplitude(1.0f);
        flood.drawGlassCloud(256, 256, 1.0f);
        QCOMPARE(flood.drawings(), 1);
        QCOMPARE(flood.heightMap().words()[0], 128u);
        flood.setAmplitude(0.0f);
        QCOMPARE(flood.drawings(), 2);
        QCOMPARE(flood.heightMap().words()[0], 128u);
        // A stored step with the amplitude last drawn keeps the cloud.
        flood.readParamBytes(kelvParamBytes(0.0, 0.45, 0.85, 1.0, 1.0, 0.0, qint32(32), 0.5, 0.5, 0.5));
        QCOMPARE(flood.drawings(), 2);
        // A new amplitude does draw on loading, into the map alone: the tool has not been started,
        // so there is still no texture.
        flood.readParamBytes(kelvParamBytes(1.5, 0.45, 0.85, 1.0, 1.0, 0.0, qint32(32), 0.5, 0.5, 0.5));
        QCOMPARE(flood.drawings(), 3);
        QCOMPARE(flood.heightMap().texture(), nullptr);
    }

    // While open the preview renders again on its own, each time with a new seed and the
    // samples scaled to the window; the full render has seed 0 and every sample; closing
    // stops it all.
    void floodPreviewsAndRenders()
    {
        KelvDistortProbe<KelvToolFlood> flood;
        activate(flood);
        QVERIFY(flood.ditherTimer());
        // A Qt timer with interval 0 fires whenever the event loop has dealt with its other
        // events, so previews follow each other as fast as the loop allows.
        QCOMPARE(flood.ditherTimer()->interval(), 0);
        QVERIFY(flood.heightMap().texture());
        QVERIFY(flood.randomTable().texture());
        QCOMPARE(flood.preview["heightimage"], QVector<double>{2});
        QCOMPARE(flood.preview["randtable"], QVector<double>{3});
        // The tool's default amplitude is 0.5, but program and panel get 2 minus it, 1.5. In the
        // same way the 1 typed below is stored as 1.
        QCOMPARE(flood.preview["amplitude"], QVector<double>{1.5});
        QCOMPARE(flood.preview["height"], QVector<double>{30});
        // The flood sends the sine of the light's height, 0.7071068 at 45 degrees, in lightdiry,
        // where the other shaded tools have it in lightdirz.
        QVERIFY(std::abs(flood.preview["lightdiry"].value(0) - 0.7071068) < 1e-6);
        QVERIFY(std::abs(flood.preview["lightdirx"].value(0) - 0.5) < 1e-6);
        QCOMPARE(flood.getWidget()->findChild<QComboBox *>("quality")->currentText(), QString("Low"));
        QCOMPARE(flood.spinBox("amplitude")->value(), 1.5);

        const int previews = flood.previews;
        // QTRY_VERIFY runs the event loop while it waits, which lets the timer fire. No input
        // happens here, so the additional previews are the tool's own.
        QTRY_VERIFY(flood.previews > previews + 2);
        std::set<double> seeds;
        // dither() is called directly for a fixed number of renders. Two seeds may happen to be
        // equal, so the check asks just for more than one different value in four.
        for (int i = 0; i < 4; ++i) {
            flood.dither();
            seeds.insert(flood.preview["randseed"].value(0));
        }
        QVERIFY(seeds.size() > 1);
        const KelvCanvas *canvas = m_fixture->document()->getCanvas();
        // The height of the window depends on the fixture, so the expected factor is computed with
        // the tool's own function. Without a canvas the 0 passed leaves the 32 samples unscaled.
        const int window = canvas ? canvas->getWindowHeight() : 0;
        QCOMPARE(flood.preview["sample_factor"].value(0), double(KelvToolFlood::previewSampleFactor(32, 30, window)));

        const int drawings = flood.drawings();
        kelvType(flood.spinBox("amplitude"), "1");
        QCOMPARE(flood.amplitude(), 1.0f);
        // One more drawing, for the typed amplitude. The many previews in between must not have
        // drawn the cloud again.
        QCOMPARE(flood.drawings(), drawings + 1);
        flood.getWidget()->findChild<QComboBox *>("quality")->setCurrentIndex(0);
        QCOMPARE(flood.sampleFactor(), 256);

        // In the full render the samples are the 256 of quality 0, not scaled to the window, and
        // the fixed seed of 0 makes the result repeatable. OK also ends the tool, so timer and
        // both textures must be gone.
        flood.ok();
        QVERIFY(!flood.isActive());
        QCOMPARE(flood.full["randseed"], QVector<double>{0});
        QCOMPARE(flood.full["sample_factor"], QVector<double>{256});
        QCOMPARE(flood.ditherTimer(), nullptr);
        QCOMPARE(flood.heightMap().texture(), nullptr);
        QCOMPARE(flood.randomTable().texture(), nullptr);
    }

    // The shear's texels: the flat curve gives no shift, the straight table runs from
    // high in band 0 (the table's end) to low in band 7, a full table shrinks by the
    // smoothing's gain, a jump overshoots and is held at the texels' range.
    void shearTexels_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("flat") << "flat";
        QTest::newRow("straight") << "straight";
        QTest::newRow("full") << "full";
        QTest::newRow("jump from 0 to 254") << "jump";
    }
    void shearTexels()
    {
        QFETCH(QString, table);
        KelvShearTable::Table entries{};
        for (int k = 0; k < KelvShearTable::kEntries; ++k) {
            // One table for each name: no shift at all, entry k holding k, the highest value
            // throughout, and a step in the middle from 0 to 254.
            entries[size_t(k)] = table == "flat" ? 128.0f
                               : table == "straight" ? float(k)
                               : table == "full"     ? 255.0f
                                                     : (k < 128 ? 0.0f : 254.0f);
        }
        auto texels = std::make_unique<KelvShearTable::Texels>();
        KelvShearTable().build(entries, *texels);
        // Texels lie row by row, kColumns to a row. They are widened to int, so differences can go
        // below zero without wrapping.
        const auto at = [&](int column, int row) { return int((*texels)[size_t(row * KelvShearTable::kColumns + column)]); };
        // Each band fills four equal rows.
        for (int row = 0; row < KelvShearTable::kRows; ++row)
            QCOMPARE(at(517, row), at(517, row / 4 * 4));
        const auto [low, high] = std::minmax_element(texels->begin(), texels->end());
        if (table == "flat") {
            // The middle value 128 maps to 128 * 256 = 32768. It must be met exactly everywhere,
            // because the slightest deviation would shift the picture under a flat curve.
            QCOMPARE(int(*low), 32768);
            QCOMPARE(int(*high), 32768);
        } else if (table == "straight") {
            // Row 0 starts with the table's end and the last column of row 31 lies at its start,
            // so the largest texels come first and the smallest last.
            QVERIFY2(at(0, 0) > 60000 && at(1023, 31) < 5500, qPrintable(QString("%1 %2").arg(at(0, 0)).arg(at(1023, 31))));
            for (int band = 1; band < 8; ++band)
                QVERIFY(at(512, band * 4) < at(512, band * 4 - 4));
            QVERIFY(std::abs(at(0, 16) - 32768) < 300); // the table's middle
        } else if (table == "full") {
            // 60427 is 27659 above the middle, against 127 * 256 = 32512 for an unsmoothed 255, so
            // about 0.85 of the distance remains. Lowest and highest agree, as a constant table
            // has to stay constant.
            QVERIFY2(std::abs(int(*low) - 60427) <= 1 && std::abs(int(*high) - 60427) <= 1, qPrintable(QString::number(*low)));
        } else {
            // Beside the step the smoothing swings past both ends of the 16-bit range. The exact 0
            // and 65535 show that it is held there; a wrapped value would turn the strongest shift
            // into its opposite.
            QCOMPARE(int(*low), 0);
            QCOMPARE(int(*high), 65535);
            QVERIFY(at(1023, 31) < 6000 && at(0, 0) > 59000); // the levels away from the jump
        }
    }

    // The editing rules of the key points and the curve through them.
    void shearKeyPoints()
    {
        KelvToolShear shear(nullptr);
        QCOMPARE(*shear.getKeyPoints(), (QList<QPointF>{{0, 128}, {255, 128}}));
        QCOMPARE(shear.insertKeyPoint({100, 200}), 1);
        // Refused are an x that a point already has, ends included, and a value on the upper or
        // lower edge. The NaN needs its own check, since comparisons with it are false and it
        // would slip through a plain range test.
        for (const QPointF &refused : {QPointF(100, 50), QPointF(0, 50), QPointF(255, 50), QPointF(100, 0),
                                       QPointF(100, 255), QPointF(std::nan(""), 50)})
            QCOMPARE(shear.insertKeyPoint(refused), -1);
        // The points are kept sorted by x, so 40 goes in before 100 and takes index 1. The order
        // is now 0, 40, 100, 255.
        QCOMPARE(shear.insertKeyPoint({40, 60}), 1);
        shear.buildMappingTable();
        // The curve goes through its points, in double precision.
        for (const QPointF &point : *shear.getKeyPoints())
            QVERIFY(std::abs(shear.getMappingTable()[int(point.x())] - point.y()) < 1e-3);
        // A smooth curve through (40, 60) and (100, 200) can swing past its points, so the range
        // has to be checked on all entries and not just at the points.
        for (int k = 0; k < 256; ++k)
            QVERIFY(shear.getMappingTable()[k] >= 0 && shear.getMappingTable()[k] <= 255);

        // An end takes only the new value, any value of the square.
        QCOMPARE(shear.moveKeyPoint(0, {30, 255}), 0);
        QCOMPARE(shear.getKeyPoints()->first(), QPointF(0, 255));
        // Index 3 is the last of the four points. The 200 given for x is ignored and the point
        // stays at 255, taking just the value 0.
        QCOMPARE(shear.moveKeyPoint(3, {200, 0}), 3);
        QCOMPARE(shear.getKeyPoints()->last(), QPointF(255, 0));
        // An inner point moved past its neighbour is re-sorted; onto an edge or another
        // point's row it is gone.
        QCOMPARE(shear.moveKeyPoint(1, {150, 90}), 2);
        // The point from (40, 60) now stands at (150, 90), behind the one at 100, so index 1 has
        // come to mean the latter. It moves to 120, still before 150, and keeps its index.
        QCOMPARE(shear.moveKeyPoint(1, {120, 90}), 1);
        QCOMPARE(shear.getKeyPoints()->size(), 4);
        // The five targets are the neighbour's x, the x of either end, and the highest and lowest
        // value. An inner point may share none of these.
        for (const QPointF &gone :
             {QPointF(150, 10), QPointF(0, 90), QPointF(255, 90), QPointF(120, 255), QPointF(120, 0)}) {
            // Starts over for each target, because the move removes the point. The one at 150 has
            // to survive with its place and value, which shows that the dragged point goes and not
            // the one it met.
            shear.initKeyPoints();
            shear.insertKeyPoint({120, 90});
            shear.insertKeyPoint({150, 90});
            QCOMPARE(shear.moveKeyPoint(1, gone), -1);
            QCOMPARE(*shear.getKeyPoints(), (QList<QPointF>{{0, 128}, {150, 90}, {255, 128}}));
        }
        QCOMPARE(shear.moveKeyPoint(3, {50, 50}), -1); // no such point
        // Deleting refuses an end, which the curve cannot do without, and an index past the list,
        // and reports both by false.
        QVERIFY(!shear.deleteKeyPoint(0));
        QVERIFY(!shear.deleteKeyPoint(5));

        // The ends dragged to (0, 0) and (255, 255) give the straight table.
        shear.initKeyPoints();
        shear.moveKeyPoint(0, {0, 0});
        shear.moveKeyPoint(1, {255, 255});
        shear.buildMappingTable();
        // With two points the curve is the line between them, so entry k is k itself.
        for (int k = 0; k < 256; ++k)
            QVERIFY(std::abs(shear.getMappingTable()[k] - float(k)) < 1e-3);
    }

    // Stored shear bytes are not trusted: a damaged stream is refused with a message and
    // the parameters stay as they were.
    void shearRefusesDamagedBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The table follows the streamed values as bare little-endian floats, so 256 entries make
        // 1024 bytes. A smaller count makes a table that is cut short.
        const auto table = [](float value, int entries = 256) {
            QByteArray raw;
            for (int k = 0; k < entries; ++k) {
                char le[4];
                qToLittleEndian(value, le);
                raw.append(le, 4);
            }
            return raw;
        };
        const QByteArray flat = table(128);
        // A stream holds the number of points, x and value of each as doubles, the type and then
        // the table. The rows go wrong at one place each, so the refusal can be traced to it.
        QTest::newRow("no points") << kelvParamBytes(quint32(0), qint32(0)) + flat;
        QTest::newRow("one point") << kelvParamBytes(quint32(1), 0.0, 128.0, qint32(0)) + flat;
        QByteArray many = kelvParamBytes(quint32(300));
        for (int i = 0; i < 300; ++i)
            many += kelvParamBytes(i * 255 / 299.0, 128.0);
        // The 300 points rise evenly from 0 to 255 and have valid values, so their number is the
        // one thing to object to.
        QTest::newRow("300 points") << many + kelvParamBytes(qint32(0)) + flat;
        // The count promises four billion points where two follow. A reader that made room by the
        // count first would ask for 64 GB, so this row also checks that the count is judged before
        // it is used.
        QTest::newRow("a count beyond the points") << kelvParamBytes(quint32(4000000000u), 0.0, 128.0, 255.0, 128.0);
        QTest::newRow("equal x") << kelvParamBytes(quint32(3), 0.0, 128.0, 90.0, 20.0, 90.0, 30.0, 255.0, 128.0,
                                                   qint32(0)) + flat;
        QTest::newRow("not sorted") << kelvParamBytes(quint32(4), 0.0, 128.0, 90.0, 20.0, 60.0, 30.0, 255.0, 128.0,
                                                      qint32(0)) + flat;
        QTest::newRow("first x not 0") << kelvParamBytes(quint32(2), 1.0, 128.0, 255.0, 128.0, qint32(0)) + flat;
        QTest::newRow("last x not 255") << kelvParamBytes(quint32(2), 0.0, 128.0, 250.0, 128.0, qint32(0)) + flat;
        QTest::newRow("value out of range") << kelvParamBytes(quint32(2), 0.0, 300.0, 255.0, 128.0, qint32(0)) + flat;
        // An end may have the value 255 but an inner point may not, the same rule that
        // insertKeyPoint applies.
        QTest::newRow("inner point on the edge") << kelvParamBytes(quint32(3), 0.0, 128.0, 50.0, 255.0, 255.0, 128.0,
                                                                   qint32(0)) + flat;
        QTest::newRow("value not a number") << kelvParamBytes(quint32(2), 0.0, std::nan(""), 255.0, 128.0, qint32(0))
                                                   + flat;
        QTest::newRow("table not a number") << kelvParamBytes(quint32(2), 0.0, 128.0, 255.0, 128.0, qint32(0))
                                                   + table(std::numeric_limits<float>::quiet_NaN());
        QTest::newRow("table out of range") << kelvParamBytes(quint32(2), 0.0, 128.0, 255.0, 128.0, qint32(0))
                                                   + table(-3);
        // 255 entries are 1020 bytes. Points and type have been read without fault by then, so the
        // refusal comes at the very end of the stream.
        QTest::newRow("table cut short") << kelvParamBytes(quint32(2), 0.0, 128.0, 255.0, 128.0, qint32(0))
                                                + table(128, 255);
        QTest::newRow("no type") << kelvParamBytes(quint32(2), 0.0, 128.0, 255.0, 128.0);
        QTest::newRow("points cut short") << kelvParamBytes(quint32(2), 0.0, 128.0, 255.0);
        QTest::newRow("empty") << QByteArray();
    }
    void shearRefusesDamagedBytes()
    {
        QFETCH(QByteArray, bytes);
        KelvToolShear shear(nullptr);
        // Differs from the defaults in points, type and table, so a refusal that reset the tool
        // would be noticed as much as one that kept half of the bad stream.
        const QByteArray kept = kelvShearBytes({QPointF(0, 40), QPointF(70, 200), QPointF(255, 90)}, 1);
        shear.readParamBytes(kept);
        // The good bytes must pass without a message. This also makes the count of 1 below belong
        // to the damaged bytes alone.
        QVERIFY(m_fixture->messages().isEmpty());
        shear.readParamBytes(bytes);
        QCOMPARE(shear.paramBytes(), kept);
        QCOMPARE(m_fixture->messages().size(), 1);
        QVERIFY2(m_fixture->messages().first().startsWith("Shear: The shear step was not used"),
                 qPrintable(m_fixture->messages().first()));
        QCOMPARE(shear.textureName(), 0u); // nothing of GL for stored bytes
    }

    // A stored table is used as it stands until the curve is edited.
    void shearKeepsAStoredTable()
    {
        QByteArray bytes = kelvShearBytes({QPointF(0, 128), QPointF(255, 128)}, 0);
        const QByteArray straight = kelvShearBytes({QPointF(0, 0), QPointF(255, 255)}, 0);
        // The last 1024 bytes are the table. Exchanging them gives bytes whose points say flat
        // while the table is straight, so it can be told which of the two the tool uses.
        bytes.replace(bytes.size() - 1024, 1024, straight.right(1024));
        KelvToolShear shear(nullptr);
        shear.readParamBytes(bytes);
        QCOMPARE(shear.paramBytes(), bytes);
        // The stored table has 200 at entry 200; one built anew from the flat points would have
        // 128.
        QCOMPARE(shear.getMappingTable()[200], 200.0f);
        shear.insertKeyPoint({30, 100});
        shear.buildMappingTable();
        QVERIFY(shear.getMappingTable()[200] > 110);
    }

    // While open: the table texture on unit 2 holds the texels of the table, read back
    // from GL; the editor adds, drags and removes points; Defaults shows the layer
    // without a preview; the fill type reaches "wrap"; closing drops the texture.
    void shearEditorAndPanel()
    {
        KelvDistortProbe<KelvToolShear> shear;
        activate(shear);
        QVERIFY(shear.textureName() != 0);
        QCOMPARE(shear.preview["table"], QVector<double>{2});
        QCOMPARE(shear.preview["wrap"], QVector<double>{0});
        QCOMPARE(shear.previews, 1);
        KELV_SETTLE(shear);
        // The editor shows the curve standing upright: the widget's y is a point's x, and its
        // value is 255 minus the widget's x. A press at (127, 100) therefore means x 100 and value
        // 128.
        auto *editor = shear.getWidget()->findChild<KelvToolShearCurveWidget *>("widget");
        QVERIFY(editor);
        QVERIFY(editor->width() >= 255 && editor->height() >= 255);

        // Left of the curve by more than 2: nothing; on it: a point, dragged out to 200.
        QTest::mousePress(editor, Qt::LeftButton, {}, QPoint(120, 100));
        // Widget x 120 means the value 135, which is 7 off the flat curve at 128, so the press
        // adds no point.
        QCOMPARE(shear.getKeyPoints()->size(), 2);
        QTest::mouseRelease(editor, Qt::LeftButton, {}, QPoint(120, 100));
        QTest::mousePress(editor, Qt::LeftButton, {}, QPoint(127, 100));
        QCOMPARE(*shear.getKeyPoints(), (QList<QPointF>{{0, 128}, {100, 128}, {255, 128}}));
        // The press above both added the point and took hold of it. Widget x 55 is the value 255 -
        // 55 = 200.
        QTest::mouseMove(editor, QPoint(55, 100));
        QTRY_COMPARE(shear.getKeyPoints()->at(1), QPointF(100, 200));
        QTest::mouseRelease(editor, Qt::LeftButton, {}, QPoint(55, 100));
        QVERIFY(std::abs(shear.getMappingTable()[100] - 200) < 1e-3);
        KELV_SETTLE(shear);
        // A lower bound, since it depends on timing how many of the changes in the drag get a
        // preview of their own.
        QVERIFY(shear.previews >= 2);

        // The texture holds what the CPU built from the table.
        QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
        std::vector<quint16> read(size_t(KelvShearTable::kTexels));
        // glGetTexImage reads from the unit that is active, so unit 2 is selected first. Unit 0
        // and the pack alignment of 4, GL's default, are put back afterwards, so that later GL
        // code finds the usual state.
        gl->glActiveTexture(GL_TEXTURE0 + 2);
        gl->glBindTexture(GL_TEXTURE_2D, shear.textureName());
        gl->glPixelStorei(GL_PACK_ALIGNMENT, 2);
        // Called without `gl`, because QOpenGLFunctions covers the OpenGL ES 2.0 functions and
        // this one belongs to desktop OpenGL.
        glGetTexImage(GL_TEXTURE_2D, 0, GL_LUMINANCE, GL_UNSIGNED_SHORT, read.data());
        gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
        gl->glActiveTexture(GL_TEXTURE0);
        auto expected = std::make_unique<KelvShearTable::Texels>();
        KelvShearTable::Table table{};
        // Builds the texels a second time from the tool's current table. All of them must match
        // the texture, which shows that the last step of the drag was uploaded too.
        std::copy(shear.getMappingTable(), shear.getMappingTable() + 256, table.begin());
        KelvShearTable().build(table, *expected);
        QVERIFY(std::equal(read.begin(), read.end(), expected->begin()));
        QVERIFY(*std::max_element(read.begin(), read.end()) > 34000); // the curve swings to 200

        // A second point, then the first dragged onto its row: gone, and the drag moves
        // nothing more.
        QTest::mousePress(editor, Qt::LeftButton, {}, QPoint(127, 180));
        QTest::mouseRelease(editor, Qt::LeftButton, {}, QPoint(127, 180));
        // Two ends, the dragged point at 100 and the new one at 180, whose value is the pressed
        // 128.
        QCOMPARE(shear.getKeyPoints()->size(), 4);
        // (55, 100) is where the first point now stands, so the press takes hold of it, index 1,
        // and adds nothing.
        QTest::mousePress(editor, Qt::LeftButton, {}, QPoint(55, 100));
        QCOMPARE(editor->draggedIndex(), 1);
        // y 180 is the x of the other point. Two points cannot share one, so the dragged point is
        // removed, and the index of -1 tells that nothing is held any more.
        QTest::mouseMove(editor, QPoint(90, 180));
        QTRY_COMPARE(editor->draggedIndex(), -1);
        QCOMPARE(*shear.getKeyPoints(), (QList<QPointF>{{0, 128}, {180, 128}, {255, 128}}));
        // The button is still down, but with no point held this move must neither add one nor
        // shift the point at 180.
        QTest::mouseMove(editor, QPoint(90, 60));
        QTRY_COMPARE(shear.getKeyPoints()->size(), 3);
        QTest::mouseRelease(editor, Qt::LeftButton, {}, QPoint(90, 60));

        // Repeat Edge Pixels: "wrap" 1.
        KELV_SETTLE(shear);
        shear.getWidget()->findChild<QRadioButton *>("repeatBtn")->click();
        QCOMPARE(shear.shearType(), 1);
        KELV_SETTLE(shear);
        QCOMPARE(shear.preview["wrap"], QVector<double>{1});

        // Defaults: the flat curve, the layer unfiltered, no preview.
        QTest::mousePress(editor, Qt::LeftButton, {}, QPoint(127, 60));
        // Pulls the curve to the value 235, so that Defaults has a visible change to undo.
        QTest::mouseMove(editor, QPoint(20, 60));
        QTest::mouseRelease(editor, Qt::LeftButton, {}, QPoint(20, 60));
        KELV_SETTLE(shear);
        const int previews = shear.previews;
        shear.getWidget()->findChild<QPushButton *>("defaultBtn")->click();
        QCOMPARE(*shear.getKeyPoints(), (QList<QPointF>{{0, 128}, {255, 128}}));
        // Defaults neither renders nor leaves a request waiting: a flat curve shifts nothing, so
        // the layer itself can be shown.
        QCOMPARE(shear.previews, previews);
        QVERIFY(!shear.previewPending());
        QVERIFY(editor->grab().toImage().pixelColor(127, 30).value() < 128); // the flat curve drawn
        if (!qEnvironmentVariableIsEmpty("KELV_SCREENSHOT_DIR"))
            QVERIFY(shear.getWidget()->window()->grab().save(qEnvironmentVariable("KELV_SCREENSHOT_DIR")
                                                              + "/shear-defaults.png"));

        shear.cancel();
        QCOMPARE(shear.textureName(), 0u);
        KELV_SETTLE(shear);
        activate(shear);
        // The second start has the default fill type, with the button and the uniform in
        // agreement.
        QVERIFY(shear.getWidget()->findChild<QRadioButton *>("wrapBtn")->isChecked());
        QCOMPARE(shear.preview["wrap"], QVector<double>{0});
        shear.cancel();
    }

    // One chaos gives one relief whatever was drawn before, and draws nothing from the
    // process's shared generator; heights and extremes stay in 0 to 255 whatever the
    // chaos; the relief tiles without a seam.
    void watermarkReliefs_data()
    {
        QTest::addColumn<float>("chaos");
        QTest::newRow("0, full noise everywhere") << 0.0f;
        QTest::newRow("0.5, the default") << 0.5f;
        QTest::newRow("2, the smoothest") << 2.0f;
        QTest::newRow("negative") << -40.0f;
        QTest::newRow("huge") << 1e30f;
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN();
    }
    void watermarkReliefs()
    {
        QFETCH(float, chaos);
        const int size = 256;
        std::vector<unsigned> first(size * size), other(size * size), second(size * size);
        float low = 0, high = 0, low2 = 0, high2 = 0;
        // Notes the first number after seed 11, sets the seed again and draws. If the relief took
        // anything from the shared generator, the number read after it would be a later one.
        KelvRandom::srand(11);
        const int shared = KelvRandom::rand();
        KelvRandom::srand(11);
        KelvWatermarkRelief::draw(first.data(), size, size, chaos, low, high);
        QCOMPARE(KelvRandom::rand(), shared);
        // Drawn between the two equal ones, so that anything left behind by a drawing would make
        // `second` differ from `first`. The 1.25 is not among the rows, so `other` has to look
        // different.
        KelvWatermarkRelief::draw(other.data(), size, size, 1.25f, low2, high2);
        KelvWatermarkRelief::draw(second.data(), size, size, chaos, low2, high2);
        QVERIFY(first == second);
        QVERIFY(first != other);
        QCOMPARE(low2, low);
        QCOMPARE(high2, high);
        const auto [lowest, highest] = std::minmax_element(first.begin(), first.end());
        QCOMPARE(double(low), double(*lowest));
        QCOMPARE(double(high), double(*highest));
        QVERIFY(0 <= low && low <= high && high <= 255);

        // Across the wrap the heights change no more than between inner neighbours.
        const auto at = [&](int x, int y) { return double(first[size_t(y * size + x)]); };
        // `inner` adds up the height differences between columns 127 and 128 and between rows 127
        // and 128, as the measure for an ordinary pair of neighbours. The sums across the wrap,
        // 255 to 0, may exceed it by `size`, one height level for each of the 256 pairs.
        double inner = 0, acrossX = 0, acrossY = 0;
        for (int i = 0; i < size; ++i) {
            inner += std::abs(at(127, i) - at(128, i)) + std::abs(at(i, 127) - at(i, 128));
            acrossX += std::abs(at(255, i) - at(0, i));
            acrossY += std::abs(at(i, 255) - at(i, 0));
        }
        QVERIFY2(acrossX <= inner + size && acrossY <= inner + size,
                 qPrintable(QString("%1 %2 %3").arg(acrossX).arg(acrossY).arg(inner)));
        if (chaos == 0.5f) // rough enough to show marks
            QVERIFY(high - low > 40);
    }

    // The tool draws only for a new chaos; stored bytes draw nothing and make no texture;
    // a render finds the relief of the tool's chaos; the panel shows 1 - chaos / 2.
    void watermarksRedrawForTheirChaos()
    {
        KelvToolWatermarks marks(nullptr);
        QCOMPARE(marks.drawings(), 0);
        marks.setChaos(0.5f);
        marks.setChaos(0.5f);
        QCOMPARE(marks.drawings(), 1);
        // Unlike raindrops and flood, this tool does not draw when bytes are loaded: the chaos is
        // taken over, but the relief waits for a render.
        marks.readParamBytes(kelvParamBytes(0.5, 1.5, 0.5, 0.5, 1.0, 0.5, 0.5, 0.5));
        QCOMPARE(marks.drawings(), 1);
        QCOMPARE(marks.heightMap().texture(), nullptr);
        QCOMPARE(marks.chaos(), 1.5f);

        KelvDistortProbe<KelvToolWatermarks> probe;
        activate(probe);
        // 1 - 0.5 / 2 = 0.75 for the default chaos.
        QCOMPARE(probe.spinBox("chaos")->value(), 0.75);
        QCOMPARE(probe.spinBox("anglez")->decimals(), 1);
        QCOMPARE(probe.spinBox("anglexy")->decimals(), 0);
        // The start draws the default relief once, for its first preview.
        QCOMPARE(probe.drawings(), 1);
        QVERIFY(probe.heightMap().texture());
        QCOMPARE(probe.preview["heightimage"], QVector<double>{2});
        QCOMPARE(probe.preview["width"], QVector<double>{40});
        QCOMPARE(probe.preview["height"], QVector<double>{30});
        QCOMPARE(probe.preview["scale"], QVector<double>{1});
        // As with the raindrops, the extremes go out as fractions of 255, here divided as floats
        // and then widened.
        QCOMPARE(probe.preview["minheight"].value(0), double(probe.minimumHeight() / 255));
        QCOMPARE(probe.preview["maxheight"].value(0), double(probe.maximumHeight() / 255));
        for (int i = 0; i < 3; ++i) {
            const double got = probe.preview[QStringList{"lightdirx", "lightdiry", "lightdirz"}[i]].value(0);
            QVERIFY(std::abs(got - QVector<double>{0.5, 0.5, 0.7071068}[i]) < 1e-6);
        }
        KELV_SETTLE(probe);
        const QImage drawn = probe.heightMap().texture()->toQImage();
        // The panel runs against the chaos: 1 shown is chaos 0 and 0 shown is chaos 2. The last
        // pair returns to the chaos of the start, which the texture comparison below needs.
        for (const auto &[shown, chaos] : {std::pair{"1", 0.0f}, {"0", 2.0f}, {"0.75", 0.5f}}) {
            kelvType(probe.spinBox("chaos"), shown);
            QCOMPARE(probe.chaos(), chaos);
            KELV_SETTLE(probe);
        }
        const int typed = probe.drawings();
        // One drawing for the start and one for each of the three typed values. There may be more,
        // since the digits of 0.75 can pass through other values on the way.
        QVERIFY(typed >= 4);
        QCOMPARE(probe.heightMap().texture()->toQImage(), drawn); // the same marks again
        QCOMPARE(drawn.pixel(3, 5) & 0xffffff00u, 0u); // the height in blue alone

        // Stored bytes of another chaos: the next render draws them.
        probe.readParamBytes(kelvParamBytes(0.5, 0.0, 0.5, 0.5, 1.0, 0.5, 0.5, 0.5));
        QCOMPARE(probe.drawings(), typed);
        // Loading chaos 0 has left the count alone even with the tool open. The render notices
        // that the relief belongs to another chaos and draws exactly once, and the texture changes
        // with it.
        probe.apply();
        KELV_SETTLE(probe);
        QCOMPARE(probe.drawings(), typed + 1);
        QVERIFY(probe.heightMap().texture()->toQImage() != drawn);
        probe.cancel();
        QCOMPARE(probe.heightMap().texture(), nullptr);
    }
};

// Q_OBJECT stands in a class declared in a .cpp file, so the output of moc has to be included
// here, after the class, for its slots to be found and linked.
QTEST_MAIN(TestKelvDistortParams)
#include "tst_kelvdistortparams.moc"
