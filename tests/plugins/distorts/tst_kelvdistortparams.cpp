#include "KelvDistortProbe.h"
#include "KelvToolLens.h"
#include "KelvToolOffset.h"
#include "KelvToolPToR.h"
#include "KelvToolPerspective.h"
#include "KelvToolPinch.h"

#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <memory>
#include <vector>

// The distortion filters' parameters: their bytes, the uniforms their programs receive
// (read back from GL) in previews and full renders, and their panels' refreshes.
class TestKelvDistortParams : public KelvProbeTestCase
{
    Q_OBJECT

private:
    template <class Tool>
    void refreshOnce(const QByteArray &stored, const QString &control, double shown)
    {
        KelvDistortProbe<Tool> filter;
        const QByteArray defaults = filter.paramBytes();
        activate(filter);
        QCOMPARE(filter.previews, 1);
        QWidget *panel = filter.getWidget();
        QWidget *container = panel->window();
        QVERIFY(container != panel);

        filter.readParamBytes(stored);
        KELV_SETTLE(filter);
        filter.panel()->updateWidget();
        QCOMPARE(filter.spinBox(qPrintable(control))->value(), shown);
        QCOMPARE(filter.previews, 2);
        QVERIFY(!filter.previewPending());

        filter.cancel();
        QVERIFY(!filter.isActive());
        KELV_SETTLE(filter);
        activate(filter);
        QCOMPARE(filter.getWidget(), panel);
        QCOMPARE(panel->window(), container);
        QCOMPARE(filter.paramBytes(), defaults);
        QCOMPARE(filter.previews, 3);
        filter.cancel();
    }

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        openPlain(40, 30);
    }

    // Every tool's bytes: their size, the defaults and a round trip of odd values.
    void bytesAndRoundTrips_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("defaults");
        QTest::addColumn<QByteArray>("odd");
        QTest::newRow("lens") << "Lens" << kelvParamBytes(0.0, 1.0, 0.0) << kelvParamBytes(-0.25, 1.75, 2.5);
        QTest::newRow("offset") << "Offset" << kelvParamBytes(0.0, 0.0, qint32(0)) << kelvParamBytes(0.5, -0.75, qint32(7));
        QTest::newRow("perspective") << "Perspective" << kelvParamBytes(1.0, 0.0, 0.0, 0.0)
                                     << kelvParamBytes(3.0, -1.5, 0.25, -0.5);
        QTest::newRow("pinch") << "Pinch" << kelvParamBytes(0.0) << kelvParamBytes(0.625);
        QTest::newRow("polar to rectangular") << "PolarToRectangular" << QByteArray() << QByteArray();
    }
    void bytesAndRoundTrips()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, defaults);
        QFETCH(QByteArray, odd);
        std::unique_ptr<KelvToolBase> filter;
        if (tool == "Lens")
            filter = std::make_unique<KelvToolLens>(nullptr);
        else if (tool == "Offset")
            filter = std::make_unique<KelvToolOffset>(nullptr);
        else if (tool == "Perspective")
            filter = std::make_unique<KelvToolPerspective>(nullptr);
        else if (tool == "Pinch")
            filter = std::make_unique<KelvToolPinch>(nullptr);
        else
            filter = std::make_unique<KelvToolPToR>(nullptr);
        QCOMPARE(filter->getName(), tool);
        QCOMPARE(filter->paramBytes(), defaults);
        // Out of the panels' ranges and not clamped: stored bytes come back as they were.
        filter->readParamBytes(odd);
        QCOMPARE(filter->paramBytes(), odd);
        const QMap<QString, int> sizes{{"Lens", 24}, {"Offset", 20}, {"Perspective", 32}, {"Pinch", 8},
                                       {"PolarToRectangular", 0}};
        QCOMPARE(filter->paramBytes().size(), sizes[tool]);
    }

    // The picture's proportions come from the full-size picture, in a reduced preview as
    // in the full render (the proportions of 3000 x 2000 and 4000 x 3000, smaller to
    // keep the test quick).
    void proportions_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("wvh");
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
        canvas->setWindowSize(QRect(QPoint(), size / 4));
        canvas->moveToCenter(true);
        QVERIFY(layer->getThumbTexture()->getWidth() < size.width());
        KelvDistortProbe<KelvToolLens> lens;
        KelvDistortProbe<KelvToolPerspective> perspective;
        KelvToolBase *filter = tool == "Lens" ? static_cast<KelvToolBase *>(&lens) : &perspective;
        filter->active(m_fixture->document());
        filter->ok();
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
        kelvType(lens.spinBox("scaleSlider"), "2");
        QCOMPARE(lens.scale(), 2.0f);
        QCOMPARE(lens.preview["scale"], QVector<double>{0.5});
        KELV_SETTLE(lens);
        kelvType(lens.spinBox("scaleSlider"), "0.5");
        QCOMPARE(lens.preview["scale"], QVector<double>{2});
        kelvType(lens.spinBox("distortionSlider"), "-40");
        QCOMPARE(lens.distortion(), -0.4f);
        kelvType(lens.spinBox("angleSlider"), "-180");
        QCOMPARE(lens.angle(), -3.1415925f);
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
        QCOMPARE(slider->minimum(), -301);
        QCOMPARE(slider->maximum(), 302);
        QCOMPARE(slider->value(), 0);
        for (int position = 1; position <= 4; ++position) {
            slider->setValue(position);
            QCOMPARE(lens.spinBox("scaleSlider")->value(), 1.0);
        }
        slider->setValue(5);
        QCOMPARE(lens.spinBox("scaleSlider")->value(), 1.01);
        QCOMPARE(lens.scale(), 1.01f);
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

        offset.setHorizental(1.5f);
        offset.setVertical(-3.0f);
        offset.setMode(7);
        QCOMPARE(offset.horizontal(), 1.0f);
        QCOMPARE(offset.vertical(), -1.0f);
        QCOMPARE(offset.mode(), 7);
        KELV_SETTLE(offset);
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
        perspective.apply();
        QCOMPARE(perspective.preview["scale"], QVector<double>{double(1.0f / 3.0f)});
        QCOMPARE(perspective.preview["angle"], QVector<double>{0.5});
        QCOMPARE(perspective.preview["horizontal"], QVector<double>{0.25});
        QCOMPARE(perspective.preview["vertical"], QVector<double>{-0.75});
        KELV_SETTLE(perspective);
        perspective.panel()->updateWidget();
        QCOMPARE(perspective.spinBox("scaleSlider")->value(), 2.0);
        QCOMPARE(perspective.scale(), 2.0f);
        QCOMPARE(perspective.preview["scale"], QVector<double>{0.5});
        QCOMPARE(perspective.spinBox("angleSlider")->value(), 29.0); // 28.65 degrees, whole degrees
        QCOMPARE(perspective.spinBox("horizontalSlider")->value(), 25.0);
        QCOMPARE(perspective.spinBox("verticalSlider")->value(), -75.0);

        kelvType(perspective.spinBox("angleSlider"), "180");
        QCOMPARE(perspective.angle(), 3.1415925f);
        perspective.ok();
        QCOMPARE(perspective.full["angle"], QVector<double>{double(3.1415925f)});
        QCOMPARE(perspective.full["scale"], QVector<double>{0.5});
    }

    // The work rectangle of pinch and polar to rectangular: the selection's box in the
    // layer's pixels, cut at the layer's edges, as fractions of the layer.
    void workRectangle_data()
    {
        QTest::addColumn<QRect>("selected"); // empty: nothing selected
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QVector<double>>("center");
        QTest::addColumn<QVector<double>>("scale");
        QTest::newRow("layer at the origin") << QRect(100, 50, 400, 300) << QPoint(0, 0)
                                             << QVector<double>{0.3, 0.25} << QVector<double>{0.4, 0.375};
        QTest::newRow("layer moved right") << QRect(100, 50, 400, 300) << QPoint(200, 0)
                                           << QVector<double>{0.15, 0.25} << QVector<double>{0.3, 0.375};
        QTest::newRow("past the far edges") << QRect(700, 600, 300, 200) << QPoint(-200, -100)
                                            << QVector<double>{0.95, 0.9375} << QVector<double>{0.1, 0.125};
        QTest::newRow("no selection") << QRect() << QPoint(0, 0) << QVector<double>{0.5, 0.5}
                                      << QVector<double>{1, 1};
    }
    void workRectangle()
    {
        QFETCH(QRect, selected);
        QFETCH(QPoint, position);
        QFETCH(QVector<double>, center);
        QFETCH(QVector<double>, scale);
        KelvLayer *layer = openPlain(1000, 800);
        layer->setPosition(position);
        KelvFilterFixture::canvas()->setWindowSize(QRect(0, 0, 250, 200));
        KelvFilterFixture::canvas()->moveToCenter(true);
        if (!selected.isEmpty()) {
            kelvSelect(m_fixture->document(), selected);
            QCOMPARE(*m_fixture->document()->getSelection()->getBoundBox(), QRectF(selected));
        }
        const auto near = [](const QVector<double> &got, const QVector<double> &expected) {
            return got.size() == 2 && std::abs(got[0] - expected[0]) < 1e-6 && std::abs(got[1] - expected[1]) < 1e-6;
        };
        KelvDistortProbe<KelvToolPinch> pinch;
        activate(pinch);
        pinch.setAmount(0.5f);
        pinch.apply();
        QVERIFY2(near(pinch.preview["center"], center), qPrintable(QString::number(pinch.preview["center"].value(0))));
        QVERIFY(near(pinch.preview["scale"], scale));
        QCOMPARE(pinch.preview["amount"], QVector<double>{0.5});
        pinch.cancel();

        KelvDistortProbe<KelvToolPToR> polar;
        polar.active(m_fixture->document());
        QVERIFY(near(polar.full["center"], center));
        QVERIFY(near(polar.full["scale"], scale));
        QCOMPARE(polar.previews, 0);
    }

    // Pinch's panel only shows the amount: the control's own change previews, so a refresh
    // renders once when the shown value changes and not at all when it stays.
    void pinchRefreshesThroughTheControl()
    {
        KelvDistortProbe<KelvToolPinch> pinch;
        activate(pinch);
        QCOMPARE(pinch.previews, 0);
        QCOMPARE(pinch.spinBox("amount")->value(), 0.0);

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
        pinch.panel()->updateWidget();
        QCOMPARE(pinch.previews, 1);

        pinch.cancel();
        KELV_SETTLE(pinch);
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
        QTest::newRow("lens") << "Lens" << kelvParamBytes(0.3, 1.5, 1.0) << "angleSlider" << 57.3;
        QTest::newRow("offset") << "Offset" << kelvParamBytes(0.2, -0.4, qint32(1)) << "vertical" << -40.0;
        QTest::newRow("perspective") << "Perspective" << kelvParamBytes(1.2, -1.0, 0.3, 0.6) << "horizontalSlider" << 30.0;
    }
    void refreshRendersOnce()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, stored);
        QFETCH(QString, control);
        QFETCH(double, shown);
        if (tool == "Lens")
            refreshOnce<KelvToolLens>(stored, control, shown);
        else if (tool == "Offset")
            refreshOnce<KelvToolOffset>(stored, control, shown);
        else
            refreshOnce<KelvToolPerspective>(stored, control, shown);
    }
};

QTEST_MAIN(TestKelvDistortParams)
#include "tst_kelvdistortparams.moc"
