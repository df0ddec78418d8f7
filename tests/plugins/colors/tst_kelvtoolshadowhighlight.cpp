/*
 * Tests a shadow and highlight tool against its icon preview and its own CPU formula. The preview
 * test pins exact colours at fixed amounts, a second test holds the rendered layer to that
 * preview, and a third compares the program with adjust over other amounts, depths, channels and
 * selections. The last two cover the difference between setters and stored bytes and the panel,
 * where the probe's count of applies shows how often a preview is requested.
 */
#include "KelvColorToolProbe.h"
#include "KelvToolShadowHighLight.h"
#include "SliderAndSpinBox.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

using ShadowHighLightProbe = KelvColorToolProbe<KelvToolShadowHighLight>;

// Shadow/Highlight: the icon preview at fixed amounts, the program against it and
// against the formula on the CPU, the clamping setters and the panel without Reset.
class TestKelvToolShadowHighLight : public KelvPanelToolTestCase<ShadowHighLightProbe>
{
    Q_OBJECT

private:
    // Returns the inner spin box, so a test can set a percentage directly and have it pass on to
    // the tool.
    static QDoubleSpinBox *spin(const char *name)
    {
        return tool()->getWidget()->findChild<SliderAndSpinBox *>(QLatin1String(name))->findChild<QDoubleSpinBox *>();
    }

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }

    void previewAtAQuarter_data()
    {
        QTest::addColumn<QRgb>("in");
        QTest::addColumn<QRgb>("out");
        // White falls to 255 * 0.75 = 191.25, kept as 191. The low alphas matter: premultiplied,
        // the grey with alpha 0 would lose its colour altogether.
        QTest::newRow("black") << qRgba(0, 0, 0, 255) << qRgba(59, 59, 59, 255);
        QTest::newRow("white") << qRgba(255, 255, 255, 7) << qRgba(191, 191, 191, 7);
        QTest::newRow("grey 128") << qRgba(128, 128, 128, 0) << qRgba(123, 123, 123, 0);
        QTest::newRow("red") << qRgba(255, 0, 0, 200) << qRgba(246, 0, 0, 200);
    }
    void previewAtAQuarter()
    {
        QFETCH(QRgb, in);
        QFETCH(QRgb, out);
        // Whatever the tool's own amounts; alpha as it was, not premultiplied.
        tool()->setShadow(0.9f);
        QImage picture(3, 2, QImage::Format_ARGB32);
        picture.fill(in);
        // The caller owns the returned image, so it is put in a unique_ptr at once.
        std::unique_ptr<QImage> preview(tool()->getPreview(&picture));
        QVERIFY(preview);
        QCOMPARE(preview->size(), picture.size());
        // The last pixel of the 3 by 2 picture is checked, which shows that the work reaches the
        // end of the last row; the source must stay unchanged.
        QCOMPARE(preview->pixel(2, 1), out);
        QCOMPARE(picture.pixel(2, 1), in);
        // An image without data and a null pointer both give no preview.
        QImage none;
        QCOMPARE(tool()->getPreview(&none), nullptr);
        QCOMPARE(tool()->getPreview(nullptr), nullptr);
    }

    // The filter at 0.25 and 0.25 gives the icon's colours, within a level.
    void filterMatchesThePreview()
    {
        // The default case is used because the layer's bytes are read below as 32-bit pixels.
        const KelvColorTools::RenderCase layer;
        const auto [before, after] =
            KelvColorTools::applyStep(*m_fixture, tool(), layer, KelvColorTools::doubleBytes({0.25, 0.25}));
        // This QImage wraps the bytes without copying them, so before has to outlive it; the const
        // pointer makes the data read-only.
        QImage picture(reinterpret_cast<const uchar *>(before.constData()), layer.width, layer.height,
                       QImage::Format_ARGB32);
        std::unique_ptr<QImage> preview(tool()->getPreview(&picture));
        const auto *expected = preview->constBits();
        // Every byte is compared, alpha included. The cast to uchar is needed where char is
        // signed: a level of 200 would otherwise read as -56 and spoil the difference.
        for (int i = 0; i < layer.values(); ++i)
            QVERIFY2(std::abs(int(expected[i]) - int(uchar(after[i]))) <= 1, qPrintable(QString::number(i)));
    }

    void rendersLikeTheFormula_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<double>("shadow");
        QTest::addColumn<double>("highlight");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("8-bit, nothing") << 4 << 0.0 << 0.0 << 7 << 0;
        QTest::newRow("8-bit, both full") << 4 << 1.0 << 1.0 << 7 << 0;
        QTest::newRow("16-bit, shadows") << 8 << 0.6 << 0.1 << 7 << 0;
        // The mask 6 is green 2 plus blue 4, so red must come through unchanged.
        QTest::newRow("green and blue only") << 4 << 0.3 << 0.7 << 6 << 0;
        QTest::newRow("16-bit, left part selected") << 8 << 0.5 << 0.4 << 7 << 17;
    }
    void rendersLikeTheFormula()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(double, shadow);
        QFETCH(double, highlight);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] =
            KelvColorTools::applyStep(*m_fixture, tool(), layer, KelvColorTools::doubleBytes({shadow, highlight}));
        QVERIFY(KelvColorTools::rendersLike(layer, before, after, [=](KelvColorTools::Rgb c) {
            float rgb[3] = {float(c.r), float(c.g), float(c.b)};
            // The reference is the tool's own static function, which changes the array in place,
            // so this test checks that program and CPU agree with each other. It works in float,
            // hence the conversion on the way in and out.
            KelvToolShadowHighLight::adjust(rgb, float(shadow), float(highlight));
            return KelvColorTools::Rgb{rgb[0], rgb[1], rgb[2]};
        }));
    }

    // Only this tool of the three keeps its amounts within 0 to 1; bytes are read as they are.
    void settersClampBytesDoNot()
    {
        // One value above the range, one below and one inside: the first two end on the nearest
        // limit and 0.37 passes untouched.
        const std::pair<float, float> cases[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.37f, 0.37f}};
        for (auto [given, kept] : cases) {
            tool()->setShadow(given);
            tool()->setHighlight(given);
            QCOMPARE(tool()->getShadow(), kept);
            QCOMPARE(tool()->getHighlight(), kept);
        }
        // Reading bytes goes past the limits of the setters, so 1.5 and -2 are kept and saved
        // again as they were.
        tool()->readParamBytes(KelvColorTools::doubleBytes({1.5, -2}));
        QCOMPARE(tool()->getShadow(), 1.5f);
        QCOMPARE(tool()->getHighlight(), -2.0f);
        QCOMPARE(tool()->paramBytes(), KelvColorTools::doubleBytes({1.5, -2}));
    }

    void panelWithoutReset()
    {
        // Stored amounts that differ from the defaults make it visible that activation puts both
        // back to 0.
        tool()->readParamBytes(KelvColorTools::doubleBytes({0.4, 0.6}));
        const int applies = tool()->applies;
        QVERIFY(activate());
        // The defaults shown, with exactly one preview requested by the refresh.
        QCOMPARE(tool()->applies, applies + 1);
        QCOMPARE(spin("shadow")->value(), 0.0);
        QCOMPARE(spin("highlight")->value(), 0.0);
        QCOMPARE(tool()->paramBytes(), KelvColorTools::doubleBytes({0, 0}));
        QCOMPARE(tool()->uniform("shadow").x(), 0.0f);
        // 35 percent has to appear both in the tool and in the uniform, so the panel's change is
        // followed the whole way.
        spin("shadow")->setValue(35);
        QCOMPARE(tool()->getShadow(), 0.35f);
        QCOMPARE(tool()->uniform("shadow").x(), 0.35f);
        spin("highlight")->setValue(80);
        QCOMPARE(tool()->uniform("highlight").x(), 0.8f);
        // One preview for the activation and one for each of the two changes; a setValue that
        // triggered twice would break the count.
        QCOMPARE(tool()->applies, applies + 3);
        // A refresh asks for one more preview although no amount has changed.
        tool()->panel()->updateWidget();
        QCOMPARE(tool()->applies, applies + 4);

        QWidget *panel = tool()->getWidget();
        QCOMPARE(panel->objectName(), QString("KelvToolShadowHighLightWidget"));
        QCOMPARE(panel->windowTitle(), QString("KelvToolShadowHighLightWidget"));
        QCOMPARE(panel->findChild<QPushButton *>("resetBtn"), nullptr);
        QStringList labels;
        for (auto *label : panel->findChildren<QLabel *>())
            labels << label->text();
        // Sorted so that the check does not depend on the order in which the labels were created.
        labels.sort();
        QCOMPARE(labels, (QStringList{"High Light", "Shadow"}));
        QVERIFY(QTest::qWaitForWindowExposed(panel->window()));
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "shadowhighlight"));
        // Read while the tool is still active with 35 and 80 set. OK must make a difference from
        // here, so the previews alone have not put the result into these pixels.
        const QByteArray before = m_fixture->pixels();
        panel->findChild<QPushButton *>("okBtn")->click();
        QVERIFY(!tool()->isActive());
        QVERIFY(m_fixture->pixels() != before);
        // OK has closed the tool, so it is activated again to give Cancel something to close.
        QVERIFY(activate());
        panel->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!tool()->isActive());
    }
};

// Supplies main with the application object, which must exist before a test can create the panel's
// widgets.
QTEST_MAIN(TestKelvToolShadowHighLight)
#include "tst_kelvtoolshadowhighlight.moc"
