/*
 * Runs four looks through the same set of tests, with a number from Look selecting the tool, its
 * pixel formula and its expected bytes. The pixel formulas are the reference: icon previews are
 * compared with them directly, 8-bit renders with the previews, and 16-bit renders with the same
 * formulas on fractions. Each tool is created once and shared by all tests, so fields set in one
 * test are still there in the next. Tests that depend on defaults therefore activate the tool
 * first, and those that render load stored bytes. The remaining tests cover Reversal Film's
 * texture lifetime and what each panel writes to its tool.
 */
#include "KelvColorToolProbe.h"
#include "KelvFilmFormulas.h"
#include "KelvToolNegative.h"
#include "KelvToolReversalFilm.h"
#include "KelvToolSlideToNegative.h"
#include "KelvToolSunsetGlow.h"
#include "SliderAndSpinBox.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <memory>

using NegativeProbe = KelvColorToolProbe<KelvToolNegative>;
using ReversalProbe = KelvColorToolProbe<KelvToolReversalFilm>;
using CrossProbe = KelvColorToolProbe<KelvToolSlideToNegative>;
using SunsetProbe = KelvColorToolProbe<KelvToolSunsetGlow>;

// The film and style looks: their icon previews, setters and stored bytes, their renders
// against the previews, Reversal Film's table texture, and their panels.
class TestKelvToolFilmLooks : public KelvFilterTestCase
{
    Q_OBJECT

private:
    // The values index the arrays in look(), previewPixel(), defaultBytes(),
    // rendersLikeThePreview_data() and previewConditions(). A new look or a changed order has to
    // be carried into each of them.
    enum Look { Negative, Reversal, Cross, Sunset };

    // Created on first use, which happens inside a test, after QTEST_MAIN has built the
    // application object that widgets need. The other three accessors work the same way.
    static NegativeProbe *negative()
    {
        static auto *tool = new NegativeProbe(nullptr);
        return tool;
    }
    static ReversalProbe *reversal()
    {
        static auto *tool = new ReversalProbe(nullptr);
        return tool;
    }
    static CrossProbe *cross()
    {
        static auto *tool = new CrossProbe(nullptr);
        return tool;
    }
    static SunsetProbe *sunset()
    {
        static auto *tool = new SunsetProbe(nullptr);
        return tool;
    }
    static KelvToolBase *look(int which)
    {
        // Filling the array calls all four accessors, so the first look asked for creates every
        // tool.
        KelvToolBase *const tools[] = {negative(), reversal(), cross(), sunset()};
        return tools[which];
    }
    // The previews' pixel forms.
    static void previewPixel(int which, const unsigned char *in, unsigned char *out)
    {
        void (*const pixels[])(const unsigned char *, unsigned char *) = {
            KelvFilmFormulas::negativePixel, KelvFilmFormulas::reversalFilmPixel,
            KelvFilmFormulas::crossProcessingPixel, KelvFilmFormulas::sunsetGlowPixel};
        pixels[which](in, out);
    }
    // A stored step at the previews' fixed values.
    static QByteArray previewStep(int which)
    {
        // These are the values the previews are fixed at, not always the tool's defaults: Cross
        // takes 1.0 for green where an activation gives 0.8, and Sunset takes 0.5 for the
        // threshold where an activation gives 128/255.
        switch (which) {
        case Negative:
            return KelvColorTools::doubleBytes({0.5, 0.5});
        case Reversal:
            return KelvColorTools::doubleBytes({1.0});
        case Cross:
            return KelvColorTools::doubleBytes({1.0, 1.0});
        default:
            return KelvColorTools::doubleBytes({0.5, 0.5, 0.5});
        }
    }
    // The previews' colour at fractions, for layers of 16 bits.
    static KelvColorTools::Rgb previewColour(int which, const KelvColorTools::Rgb &c)
    {
        const KelvFilmFormulas::Rgb in{float(c.r), float(c.g), float(c.b)};
        KelvFilmFormulas::Rgb out;
        switch (which) {
        case Negative:
            out = {KelvFilmFormulas::negative(in.r, 0.5f, 0.5f), KelvFilmFormulas::negative(in.g, 0.5f, 0.5f),
                   KelvFilmFormulas::negative(in.b, 0.5f, 0.5f)};
            break;
        case Reversal: {
            // The tables have 256 entries, so a 16-bit value usually falls between two of them and
            // is interpolated. A value of 0.5 is level 127.5, halfway between entries 127 and 128.
            const auto curve = [](int table, double value) {
                const auto &tones = KelvFilmFormulas::toneTables()[size_t(table)];
                const double level = value * 255;
                // Capped at 254 so that below + 1 stays inside the table. At full value the level
                // is 255, the fraction becomes 1 and the result is entry 255 itself.
                const int below = std::min(int(level), 254);
                return (tones[size_t(below)] + (tones[size_t(below + 1)] - tones[size_t(below)]) * (level - below)) /
                       255;
            };
            // Red, green and blue use tables 0, 1 and 2. The fourth table appears only in the
            // texture check.
            return {curve(0, c.r), curve(1, c.g), curve(2, c.b)};
        }
        case Cross:
            out = KelvFilmFormulas::crossProcessing(in);
            break;
        default:
            out = KelvFilmFormulas::sunsetGlow(in, 0.5f, 0.5f, 0.5f);
            break;
        }
        return {out.r, out.g, out.b};
    }
    static QDoubleSpinBox *spin(KelvToolBase *tool, const char *name)
    {
        return tool->getWidget()->findChild<SliderAndSpinBox *>(QLatin1String(name))->findChild<QDoubleSpinBox *>();
    }
    static QPushButton *button(KelvToolBase *tool, const char *name)
    {
        return tool->getWidget()->findChild<QPushButton *>(QLatin1String(name));
    }
    // Returns whether the tool accepted the document, so callers can stop before they touch its
    // panel.
    bool activate(KelvToolBase *tool)
    {
        tool->active(m_fixture->document());
        return tool->isActive();
    }
    // Shows the active tool's panel and keeps a screenshot of it.
    static void lookAt(KelvToolBase *tool, const QString &name)
    {
        QVERIFY(QTest::qWaitForWindowExposed(tool->getWidget()->window()));
        QVERIFY(KelvColorTools::saveScreenshot(tool, name));
    }

private slots:
    void init()
    {
        // The base init() is hidden by this one and has to run first, because m_fixture is used
        // right after it. The translucent picture brings varied alpha into the renders.
        KelvFilterTestCase::init();
        m_fixture->open(KelvColorTools::translucentPattern(40, 30));
    }

    void previewsUseTheDefaults_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("negative") << int(Negative);
        QTest::newRow("reversal film") << int(Reversal);
        QTest::newRow("cross processing") << int(Cross);
        QTest::newRow("sunset glow") << int(Sunset);
    }
    void previewsUseTheDefaults()
    {
        QFETCH(int, which);
        KelvToolBase *tool = look(which);
        QImage none;
        // An empty image and a null pointer both give null, so a caller has to check the result
        // before using it.
        QCOMPARE(tool->getPreview(&none), nullptr);
        QCOMPARE(tool->getPreview(nullptr), nullptr);
        // Fields away from the defaults change nothing.
        negative()->setHigh(0.9f);
        reversal()->setAlpha(0.2f);
        cross()->setRedAlpha(0.1f);
        sunset()->setStrength(1.0f);
        sunset()->setTreshold(0.1f);
        const QImage picture = KelvColorTools::translucentPattern(17, 9);
        QImage source = picture;
        // The returned image belongs to the caller, which is why it goes into a unique_ptr.
        std::unique_ptr<QImage> preview(tool->getPreview(&source));
        QVERIFY(preview);
        // The preview must be a new picture; the source handed in by pointer stays as it was.
        QCOMPARE(source, picture);
        QCOMPARE(preview->size(), picture.size());
        QCOMPARE(preview->format(), picture.format());
        for (int y = 0; y < picture.height(); ++y) {
            const uchar *in = picture.constScanLine(y);
            const uchar *out = preview->constScanLine(y);
            for (int x = 0; x < picture.width() * 4; x += 4) {
                // Alpha is filled in from the source before the formula runs, so the comparison of
                // four bytes also requires the preview to keep alpha.
                uchar expected[4] = {0, 0, 0, in[x + 3]};
                previewPixel(which, in + x, expected);
                QVERIFY2(std::equal(expected, expected + 4, out + x), qPrintable(QString("pixel %1, %2").arg(x / 4).arg(y)));
            }
        }
    }

    void settersClamp()
    {
        // Pairs a setter with its getter so that one loop can cover tools of different types; what
        // names the case when it fails.
        struct Case {
            const char *what;
            std::function<void()> set;
            std::function<float()> get;
            float stored;
        };
        const Case cases[] = {
            {"alpha below", [] { reversal()->setAlpha(-0.2f); }, [] { return reversal()->getAlpha(); }, 0.0f},
            {"alpha above", [] { reversal()->setAlpha(1.5f); }, [] { return reversal()->getAlpha(); }, 1.0f},
            {"high as given", [] { negative()->setHigh(1.7f); }, [] { return negative()->getHigh(); }, 1.7f},
            {"low as given", [] { negative()->setLow(-0.3f); }, [] { return negative()->getLow(); }, -0.3f},
            {"red above", [] { cross()->setRedAlpha(2.0f); }, [] { return cross()->getRedAlpha(); }, 1.0f},
            {"green below", [] { cross()->setGreenAlpha(-1.0f); }, [] { return cross()->getGreenAlpha(); }, 0.0f},
            {"green inside", [] { cross()->setGreenAlpha(0.35f); }, [] { return cross()->getGreenAlpha(); }, 0.35f},
            {"strength above", [] { sunset()->setStrength(1.2f); }, [] { return sunset()->getStrength(); }, 1.0f},
            {"transition below", [] { sunset()->setTransition(-0.1f); }, [] { return sunset()->getTransition(); },
             0.0f},
            {"threshold above", [] { sunset()->setTreshold(9.0f); }, [] { return sunset()->getTreshold(); }, 1.0f},
        };
        // An exact comparison is right here: a clamped value is exactly 0 or 1, and the others are
        // the same float literal that was set.
        for (const Case &c : cases) {
            c.set();
            QVERIFY2(c.get() == c.stored, c.what);
        }
    }

    void storedBytesAreNotClamped_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QByteArray>("bytes");
        // The numbers lie outside the sliders' ranges and are exact as floats, so going from
        // double to float and back gives the same bytes.
        QTest::newRow("negative: low, high") << int(Negative) << KelvColorTools::doubleBytes({-0.25, 1.75});
        QTest::newRow("reversal film: alpha") << int(Reversal) << KelvColorTools::doubleBytes({1.5});
        QTest::newRow("cross processing: green, red") << int(Cross) << KelvColorTools::doubleBytes({-0.5, 2.0});
        QTest::newRow("sunset glow: strength, transition, threshold")
            << int(Sunset) << KelvColorTools::doubleBytes({2.0, -1.0, 3.0});
    }
    void storedBytesAreNotClamped()
    {
        QFETCH(int, which);
        QFETCH(QByteArray, bytes);
        look(which)->readParamBytes(bytes);
        QCOMPARE(look(which)->paramBytes(), bytes);
        // Equal bytes alone would also pass if two fields were swapped on both reading and
        // writing. The getters pin the order: green before red here, and strength, transition,
        // threshold for Sunset.
        if (which == Cross) {
            QCOMPARE(cross()->getGreenAlpha(), -0.5f);
            QCOMPARE(cross()->getRedAlpha(), 2.0f);
        } else if (which == Sunset) {
            QCOMPARE(sunset()->getStrength(), 2.0f);
            QCOMPARE(sunset()->getTransition(), -1.0f);
            QCOMPARE(sunset()->getTreshold(), 3.0f);
        }
    }

    void defaultBytes()
    {
        // Each tool's defaults, in stream order, after an activation.
        const QByteArray expected[] = {KelvColorTools::doubleBytes({0.5, 0.5}), KelvColorTools::doubleBytes({1.0}),
                                       KelvColorTools::doubleBytes({double(0.8f), 1.0}),
                                       KelvColorTools::doubleBytes({0.5, 0.5, double(128.0f / 255)})};
        // Earlier tests may have left other values in the shared tools, so these bytes also show
        // that activating resets them. Green is expected as double(0.8f) because the field is a
        // float, and widening it does not give the double 0.8.
        for (int which : {Negative, Reversal, Cross, Sunset}) {
            QVERIFY(activate(look(which)));
            QCOMPARE(look(which)->paramBytes(), expected[which]);
            look(which)->cancel();
        }
    }

    void rendersLikeThePreview_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        const char *const names[] = {"negative", "reversal film", "cross processing", "sunset glow"};
        for (int which : {Negative, Reversal, Cross, Sunset}) {
            // Mask 7 is all colours, 2 is green and 5 is red and blue. Width 0 selects the whole
            // layer and 13 its left columns.
            QTest::addRow("%s, whole layer", names[which]) << which << 7 << 0;
            QTest::addRow("%s, green only", names[which]) << which << 2 << 0;
            QTest::addRow("%s, red and blue, left part selected", names[which]) << which << 5 << 13;
        }
    }
    void rendersLikeThePreview()
    {
        QFETCH(int, which);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, 4, channels, selectedWidth};
        const auto [before, after] = KelvColorTools::applyStep(*m_fixture, look(which), layer, previewStep(which));
        // The image wraps the bytes of before without copying them, so before has to outlive it.
        // Rows of four-byte pixels need no padding, which lets one index i run through both the
        // image and the layer.
        QImage source(reinterpret_cast<const uchar *>(before.constData()), layer.width, layer.height,
                      QImage::Format_ARGB32);
        std::unique_ptr<QImage> preview(look(which)->getPreview(&source));
        QVERIFY(preview);
        const uchar *expected = preview->constBits();
        for (int i = 0; i < layer.values(); ++i) {
            const int is = layer.value(after, i);
            const int should = layer.edited(i) ? expected[i] : layer.value(before, i);
            // Edited values may differ by 2 levels from the preview; values outside the selection
            // or the channel mask must not change at all.
            QVERIFY2(std::abs(is - should) <= (layer.edited(i) ? 2 : 0),
                     qPrintable(QString("value %1 (channel %2): %3 for %4").arg(i).arg(i % 4).arg(is).arg(should)));
        }
    }

    void rendersSixteenBitLayers_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("negative") << int(Negative);
        QTest::newRow("reversal film") << int(Reversal);
        QTest::newRow("cross processing") << int(Cross);
        QTest::newRow("sunset glow") << int(Sunset);
    }
    void rendersSixteenBitLayers()
    {
        QFETCH(int, which);
        const KelvColorTools::RenderCase layer{40, 30, 8, 7, 0};
        const auto [before, after] = KelvColorTools::applyStep(*m_fixture, look(which), layer, previewStep(which));
        // 65535 / 255 is 257, so this allows the same 2 levels of 255 as the 8-bit test.
        QVERIFY(KelvColorTools::rendersLike(
            layer, before, after, [which](const KelvColorTools::Rgb &c) { return previewColour(which, c); }, 2 * 257));
    }

    void reversalTableTexture()
    {
        ReversalProbe *tool = reversal();
        // The tool is shared with the tests before this one, so 0 here also means their cancels
        // released the texture.
        QCOMPARE(tool->mappingTexture(), 0u);
        QVERIFY(activate(tool));
        const unsigned made = tool->mappingTexture();
        QVERIFY(made != 0);
        QVERIFY(glIsTexture(made));
        // Texel i: T3, T0, T1, T2; both rows alike.
        const QByteArray texels = KelvColorTools::tableTexels(made);
        const auto &tones = KelvFilmFormulas::toneTables();
        for (int i = 0; i < 512; ++i) {
            // The texture is read as two rows of 256 texels. Texel 300 is in the second row and
            // must hold the entries for level 44.
            const int level = i % 256;
            const char expected[4] = {char(tones[3][level]), char(tones[0][level]), char(tones[1][level]),
                                      char(tones[2][level])};
            QVERIFY2(texels.mid(i * 4, 4) == QByteArray(expected, 4), qPrintable(QString("texel %1").arg(i)));
        }
        QCOMPARE(tool->uniform("table").x(), 2.0f);
        // Previews and a whole-layer render keep that texture.
        tool->apply();
        // Neither the preview nor the full render may make a second texture; the same name shows
        // that the first is reused.
        tool->applyEntire(false);
        QCOMPARE(tool->mappingTexture(), made);
        tool->disActive();
        // Both checks are needed: the field could be cleared while the texture lived on, or the
        // texture freed while the field kept a stale name.
        QCOMPARE(tool->mappingTexture(), 0u);
        QVERIFY(!glIsTexture(made));
        QVERIFY(activate(tool));
        // Only tested against 0, since OpenGL may hand out a name again once its texture has been
        // deleted.
        QVERIFY(tool->mappingTexture() != 0);
        tool->cancel();
        QCOMPARE(tool->mappingTexture(), 0u);

        // A replay makes one, and the tool's end frees it.
        auto fresh = std::make_unique<KelvToolReversalFilm>(nullptr);
        fresh->readParamBytes(previewStep(Reversal));
        // Here the tool is never activated: the stored step is read and applied directly, so the
        // render itself has to create the table texture.
        fresh->applyEntire(true);
        const unsigned replayed = fresh->mappingTexture();
        QVERIFY(replayed != 0 && glIsTexture(replayed));
        // No disActive() has run on this tool, so its destructor is the one that must delete the
        // texture.
        fresh.reset();
        QVERIFY(!glIsTexture(replayed));
    }

    void previewConditions_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QByteArray>("slider");
        // True means that typing renders a preview even while the base flag is off; false means
        // the panel waits for that flag.
        QTest::addColumn<bool>("previewsWhileHeld"); // with the panel's base updating flag off
        QTest::newRow("negative: its own flag") << int(Negative) << QByteArray("highSlider") << true;
        QTest::newRow("reversal film: every change") << int(Reversal) << QByteArray("strengthSlider") << true;
        QTest::newRow("cross processing: the base flag") << int(Cross) << QByteArray("greenSlider") << false;
        QTest::newRow("sunset glow: the base flag") << int(Sunset) << QByteArray("treshold") << false;
    }
    void previewConditions()
    {
        QFETCH(int, which);
        QFETCH(QByteArray, slider);
        QFETCH(bool, previewsWhileHeld);
        KelvToolBase *tool = look(which);
        // Each counter belongs to its own probe type, so pointers to them are gathered in Look
        // order.
        int *const applies[] = {&negative()->applies, &reversal()->applies, &cross()->applies, &sunset()->applies};
        QVERIFY(activate(tool));
        auto *panel = static_cast<KelvFilterWidget *>(tool->getWidget());
        panel->setUpdating(false);
        *applies[which] = 0;
        // The counter is cleared just before this, after the activation, so renders made while the
        // panel opened are not counted.
        KelvColorTools::type(spin(tool, slider), "7");
        QCOMPARE(*applies[which], previewsWhileHeld ? 1 : 0);
        panel->setUpdating(true);
        // A second, different number is typed, because entering 7 again would be no change. Panels
        // that ignore the base flag reach 2 renders, the others their first.
        KelvColorTools::type(spin(tool, slider), "9");
        QCOMPARE(*applies[which], previewsWhileHeld ? 2 : 1);
        tool->cancel();
        QVERIFY(!tool->isActive());
    }

    void negativePanel()
    {
        NegativeProbe *tool = negative();
        QVERIFY(activate(tool));
        KelvToolNegativeWidget *panel = tool->panel();
        QCOMPARE(panel->windowTitle(), QString("Negative Settings"));
        // The panel has its own updating flag next to the base class's; after an activation it
        // must be on.
        QVERIFY(panel->isPanelUpdating());
        QCOMPARE(spin(tool, "highSlider")->value(), 50.0);
        QCOMPARE(spin(tool, "lowSlider")->value(), 50.0);
        KelvColorTools::type(spin(tool, "lowSlider"), "0");
        QCOMPARE(tool->getLow(), 0.0f);
        QCOMPARE(tool->getHigh(), 0.5f);
        QCOMPARE(tool->uniform("low").x(), 0.0f);
        KelvColorTools::type(spin(tool, "highSlider"), "83");
        // Sliders show percent and the tool stores fractions, so 83 becomes 0.83.
        QCOMPARE(tool->getHigh(), 0.83f);
        QCOMPARE(tool->uniform("high").x(), 0.83f);
        lookAt(tool, "negative");
        // Reset after one slider moved: both weights and sliders back, the tool open.
        KelvColorTools::type(spin(tool, "lowSlider"), "20");
        // High now holds its default while its slider still stands at 83. A reset that only
        // reacted to changed weights would leave that slider where it is.
        tool->setHigh(0.5f);
        button(tool, "resetBtn")->click();
        QVERIFY(tool->isActive());
        QCOMPARE(tool->getLow(), 0.5f);
        QCOMPARE(tool->getHigh(), 0.5f);
        QCOMPARE(spin(tool, "lowSlider")->value(), 50.0);
        QCOMPARE(spin(tool, "highSlider")->value(), 50.0);
        // The panel from the tool, every flag as it was.
        tool->setHigh(0.3f);
        tool->setLow(0.6f);
        panel->updateWidget();
        QCOMPARE(spin(tool, "highSlider")->value(), 30.0);
        QCOMPARE(spin(tool, "lowSlider")->value(), 60.0);
        // Updating from the tool must leave both flags on, otherwise later slider moves would no
        // longer reach the tool.
        QVERIFY(panel->isPanelUpdating() && panel->isUpdating());
        button(tool, "cancelBtn")->click();
        QVERIFY(!tool->isActive());
    }

    void panelsWithoutTool()
    {
        // Not updating before the first reset; without a tool a slider moves alone.
        KelvToolNegativeWidget negativePanel;
        // The flag starts off and is turned on by resetSliders(), so a slider moved before that
        // belongs to a panel that is not yet updating.
        QVERIFY(!negativePanel.isPanelUpdating());
        KelvColorTools::type(negativePanel.findChild<SliderAndSpinBox *>("highSlider")->findChild<QDoubleSpinBox *>(),
                             "20");
        negativePanel.resetSliders();
        QVERIFY(negativePanel.isPanelUpdating());
        KelvToolReversalFilmWidget reversalPanel;
        KelvColorTools::type(
            reversalPanel.findChild<SliderAndSpinBox *>("strengthSlider")->findChild<QDoubleSpinBox *>(), "20");
        // With no tool there is nothing to read the strength from, and the call has to return
        // without touching one.
        reversalPanel.updateWidget();
    }

    void reversalFilmPanel()
    {
        ReversalProbe *tool = reversal();
        QVERIFY(activate(tool));
        QWidget *panel = tool->getWidget();
        QCOMPARE(panel->windowTitle(), QString("Reversal Film Settings"));
        // This panel has no reset button; the defaults return with the next activation, as the end
        // of this test shows.
        QCOMPARE(button(tool, "resetBtn"), nullptr);
        QLabel *label = panel->findChild<QLabel *>();
        QCOMPARE(label->text(), QString("Strength"));
        QVERIFY(!label->font().bold());
        QCOMPARE(spin(tool, "strengthSlider")->value(), 100.0);
        // The panel's lowest strength is 1, or 0.01 in the tool. An alpha of 0 can be reached
        // through the setter but not by the slider.
        QCOMPARE(spin(tool, "strengthSlider")->minimum(), 1.0);
        KelvColorTools::type(spin(tool, "strengthSlider"), "30");
        QCOMPARE(tool->getAlpha(), 0.3f);
        QCOMPARE(tool->uniform("alpha").x(), 0.3f);
        lookAt(tool, "reversalfilm");
        button(tool, "okBtn")->click();
        QVERIFY(!tool->isActive());
        // Accepting the result releases the table texture just as cancelling does.
        QCOMPARE(tool->mappingTexture(), 0u);
        // The next activation opens with the defaults.
        QVERIFY(activate(tool));
        QCOMPARE(tool->getAlpha(), 1.0f);
        QCOMPARE(spin(tool, "strengthSlider")->value(), 100.0);
        tool->cancel();
    }

    void crossProcessingPanel()
    {
        CrossProbe *tool = cross();
        QVERIFY(activate(tool));
        QCOMPARE(tool->getWidget()->windowTitle(), QString("Slide To Negative Settings"));
        QCOMPARE(spin(tool, "greenSlider")->value(), 80.0);
        QCOMPARE(spin(tool, "redSlider")->value(), 100.0);
        KelvColorTools::type(spin(tool, "redSlider"), "1");
        QCOMPARE(tool->getRedAlpha(), 0.01f);
        QCOMPARE(tool->uniform("redalpha").x(), 0.01f);
        // Moving red must leave green at its default, which catches the two sliders being wired to
        // each other's field.
        QCOMPARE(tool->uniform("greenalpha").x(), 0.8f);
        KelvColorTools::type(spin(tool, "greenSlider"), "45");
        QCOMPARE(tool->getGreenAlpha(), 0.45f);
        lookAt(tool, "crossprocessing");
        button(tool, "resetBtn")->click();
        // Reset restores both values but does not close the tool; only the click on cancel below
        // does that.
        QVERIFY(tool->isActive());
        QCOMPARE(tool->getGreenAlpha(), 0.8f);
        QCOMPARE(tool->getRedAlpha(), 1.0f);
        QCOMPARE(spin(tool, "greenSlider")->value(), 80.0);
        QCOMPARE(spin(tool, "redSlider")->value(), 100.0);
        button(tool, "cancelBtn")->click();
        QVERIFY(!tool->isActive());
    }

    void sunsetGlowPanel()
    {
        SunsetProbe *tool = sunset();
        QVERIFY(activate(tool));
        QCOMPARE(tool->getWidget()->windowTitle(), QString("Sunset Glow Settings"));
        // As with Reversal Film there is no reset button, so the defaults are brought back by
        // activating again.
        QCOMPARE(button(tool, "resetBtn"), nullptr);
        QCOMPARE(spin(tool, "treshold")->value(), 128.0);
        QCOMPARE(spin(tool, "transition")->value(), 50.0);
        QCOMPARE(spin(tool, "strength")->value(), 50.0);
        QCOMPARE(tool->getTreshold(), 128.0f / 255);
        QCOMPARE(tool->uniform("treshold").x(), 128.0f / 255);
        // The threshold slider counts levels from 0 to 255, unlike the two percent sliders, so the
        // typed number is divided by 255: 51 gives 0.2.
        const std::pair<const char *, float> thresholds[] = {{"255", 1.0f}, {"0", 0.0f}, {"51", 0.2f}};
        for (auto [typed, stored] : thresholds) {
            KelvColorTools::type(spin(tool, "treshold"), typed);
            QCOMPARE(tool->getTreshold(), stored);
        }
        KelvColorTools::type(spin(tool, "transition"), "1");
        // Transition is in percent, so 1 is stored as 0.01; divided by 255 like the threshold it
        // would be about 0.004.
        QCOMPARE(tool->getTransition(), 0.01f);
        QCOMPARE(tool->uniform("transition").x(), 0.01f);
        KelvColorTools::type(spin(tool, "strength"), "90");
        QCOMPARE(tool->uniform("strength").x(), 0.9f);
        lookAt(tool, "sunsetglow");
        button(tool, "cancelBtn")->click();
        QVERIFY(!tool->isActive());
        // The panel keeps its sliders; the next activation brings the defaults back.
        QVERIFY(activate(tool));
        // The threshold was last typed as 51 and the strength as 90, so 128 and 0.5 can only come
        // from the new activation.
        QCOMPARE(spin(tool, "treshold")->value(), 128.0);
        QCOMPARE(tool->getStrength(), 0.5f);
        tool->cancel();
    }
};

QTEST_MAIN(TestKelvToolFilmLooks)
#include "tst_kelvtoolfilmlooks.moc"
