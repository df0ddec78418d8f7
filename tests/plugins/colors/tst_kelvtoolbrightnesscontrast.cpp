/*
 * Tests the colour plug-in's brightness and contrast tool from its panel down to the rendered
 * pixels. The panel tests activate the tool, type into the spin boxes or click the buttons, and
 * read the factors back from the tool's parameter bytes. The render tests put such bytes in
 * directly, confirm with OK and compare the layer with a formula worked out on the CPU. The
 * fixture's document carries the layer and its undo history, and a new picture is opened before
 * each test. The panel's controls can be reached only after an activation.
 */
#include "KelvColorToolFixture.h"
#include "KelvFilterWidget.h"
#include "KelvHistory.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>

// Brightness and contrast from the colour plug-in: the panel's scale, the render against
// a reference on the CPU, undo and replay, driven as a user would through the panel.
class TestKelvToolBrightnessContrast : public KelvFilterTestCase
{
    Q_OBJECT

private:
    static KelvToolBase *tool() { return KelvColorTools::tool(QStringLiteral("Bright Contrast")); }
    // An instance apart from the one tool() gives. The caller owns it and has to delete it.
    static KelvToolBase *newTool() { return KelvColorTools::newTool(QStringLiteral("Bright Contrast")); }
    static QByteArray factorBytes(double brightness, double contrast)
    {
        // Two doubles of 8 bytes each, brightness first. The stream version is pinned so that the
        // layout does not follow the Qt release in use; factors() has to read with the same
        // version and in the same order.
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_7);
        stream << brightness << contrast;
        return bytes;
    }
    // The two factors as the parameter bytes hold them.
    static QPair<double, double> factors()
    {
        QDataStream stream(tool()->paramBytes());
        stream.setVersion(QDataStream::Qt_4_7);
        double brightness = 0, contrast = 0;
        stream >> brightness >> contrast;
        return {brightness, contrast};
    }
    static QDoubleSpinBox *spinBox(const char *control)
    {
        // The control is a composite widget found by its object name, with the number field inside
        // it. An unknown name gives null, but the panel itself must already exist, so activate()
        // comes first.
        QWidget *slider = tool()->getWidget()->findChild<QWidget *>(QLatin1String(control));
        return slider ? slider->findChild<QDoubleSpinBox *>() : nullptr;
    }
    static void type(const char *control, const QString &value) { KelvColorTools::type(spinBox(control), value); }
    void activate()
    {
        tool()->active(m_fixture->document());
        QVERIFY(tool()->isActive());
    }
    // What the program gives for one channel value of `maximum` levels.
    static int adjusted(int value, int maximum, double brightness, double contrast)
    {
        // Brightness scales the value, then contrast stretches it around the middle, 0.5. For 128
        // of 255 with factors 1.41421 and 1.5: 0.50196 becomes 0.70988, its distance 0.20988 from
        // the middle becomes 0.31482, and 0.81482 * 255 rounds to 208. The clamp keeps steep
        // settings within 0 to maximum.
        const double c = std::clamp((double(value) / maximum * brightness - 0.5) * contrast + 0.5, 0.0, 1.0);
        return int(std::lround(c * maximum));
    }

private slots:
    void initTestCase()
    {
        // This slot hides the base class's slot of the same name, so Qt Test would not run the
        // base's set-up without this call.
        KelvFilterTestCase::initTestCase();
        // The tests use the tool's pointer without checking it. If this check fails, Qt Test runs
        // none of them, so a missing plug-in shows as one clear failure.
        QVERIFY2(tool(), "the colour plug-in did not load");
    }
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }

    // Both controls are exponents of two. Brightness gives 2^(value / 100), so 150 gives 2^1.5 =
    // 2.82843. Contrast does the same above zero, where 100 gives 2, but takes half the exponent
    // below it: -50 gives 2^-0.25 = 0.84090 and -100 gives 2^-0.5 = 0.70711.
    void controlsDriveTheFactors_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("factor"); // the other one stays 1
        QTest::newRow("darkest") << "brightness" << "-150" << 0.35355;
        QTest::newRow("brightest") << "brightness" << "150" << 2.82843;
        QTest::newRow("flattest") << "contrast" << "-100" << 0.70711;
        QTest::newRow("half of the flat side") << "contrast" << "-50" << 0.84090;
        QTest::newRow("steepest") << "contrast" << "100" << 2.0;
    }
    void controlsDriveTheFactors()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(double, factor);
        activate();
        type(qPrintable(control), typed);
        const auto [brightness, contrast] = factors();
        const bool isBrightness = control == "brightness";
        // The expected factors are written with five decimals, so they may be off by up to 5e-6
        // themselves.
        QVERIFY2(std::abs((isBrightness ? brightness : contrast) - factor) < 5e-6, qPrintable(typed));
        QCOMPARE(isBrightness ? contrast : brightness, 1.0);
        tool()->cancel();
    }

    // A refresh of the panel shows the factors and keeps them as they were, bit for bit.
    void refreshKeepsFactors()
    {
        activate();
        // The factors for -107 and -50, since 2^-1.07 and 2^-0.25 are what those positions stand
        // for. They pass through float first because the factors the controls set have that
        // precision, and a comparison bit for bit would show any difference.
        const QByteArray bytes = factorBytes(double(float(std::exp2(-1.07))), double(float(std::exp2(-0.25))));
        tool()->readParamBytes(bytes);
        qobject_cast<KelvFilterWidget *>(tool()->getWidget())->updateWidget();
        QCOMPARE(spinBox("contrast")->value(), -50.0);
        QCOMPARE(spinBox("brightness")->value(), -107.0);
        QCOMPARE(tool()->paramBytes(), bytes);
        // Beyond the controls' ranges the refresh brings the factors to their ends.
        tool()->readParamBytes(factorBytes(4, 0.25));
        // A factor of 4 is 2^2 and would need brightness 200; 0.25 is 2^-2 and would need contrast
        // -400. The controls stop at 150 and -100, so the factors become 2^1.5 and 2^-0.5.
        qobject_cast<KelvFilterWidget *>(tool()->getWidget())->updateWidget();
        QCOMPARE(spinBox("brightness")->value(), 150.0);
        QCOMPARE(spinBox("contrast")->value(), -100.0);
        QCOMPARE(factors(), qMakePair(double(float(std::exp2(1.5))), double(float(std::exp2(-0.5)))));
        tool()->cancel();
    }

    // Reset has to bring back the factors and the controls together, as either could be left
    // behind by the other.
    void resetAndEveryActivationStartNeutral()
    {
        activate();
        type("brightness", "40");
        type("contrast", "-30");
        tool()->getWidget()->findChild<QPushButton *>("resetBtn")->click();
        QCOMPARE(factors(), qMakePair(1.0, 1.0));
        QCOMPARE(spinBox("brightness")->value(), 0.0);
        QCOMPARE(spinBox("contrast")->value(), 0.0);
        // A value given up with Cancel must not come back at the next activation, neither in the
        // bytes nor in the control.
        type("contrast", "70");
        tool()->getWidget()->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!tool()->isActive());
        activate();
        QCOMPARE(factors(), qMakePair(1.0, 1.0));
        QCOMPARE(spinBox("contrast")->value(), 0.0);
        tool()->cancel();
    }

    // The whole layer on OK against the formula on the CPU: within 2 levels where the
    // filter works, exactly as before outside the selection, in channels not edited and
    // at the neutral factors.
    void rendersLikeTheReference_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<double>("brightness");
        QTest::addColumn<double>("contrast");
        // One bit for each edited channel: 1 is red, 2 green, 4 blue. So 7 edits all three and 5
        // leaves green as it was.
        QTest::addColumn<int>("channels");
        // Width of the selected part at the left edge; 0 stands for no selection.
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("8-bit brighter, steeper") << 4 << 1.41421 << 1.5 << 7 << 0;
        QTest::newRow("16-bit darker, flatter") << 8 << 0.5 << 0.70711 << 7 << 0;
        QTest::newRow("8-bit neutral") << 4 << 1.0 << 1.0 << 7 << 0;
        QTest::newRow("16-bit neutral") << 8 << 1.0 << 1.0 << 7 << 0;
        QTest::newRow("red and blue only") << 4 << 2.0 << 1.2 << 5 << 0;
        QTest::newRow("16-bit, left part selected") << 8 << 0.8 << 2.0 << 7 << 15;
    }
    void rendersLikeTheReference()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(double, brightness);
        QFETCH(double, contrast);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        layer.open(*m_fixture, KelvGLTest::patternImage(layer.width, layer.height));
        const QByteArray before = m_fixture->pixels();
        activate();
        // The bytes have to follow the activation, which sets both factors back to 1.
        tool()->readParamBytes(factorBytes(brightness, contrast));
        tool()->ok();
        const QByteArray after = m_fixture->pixels();

        const bool neutral = brightness == 1 && contrast == 1;
        // Only the largest difference is kept, so the single check after the loop tells how far
        // off the render was at its worst.
        int worst = 0;
        for (int i = 0; i < layer.values(); ++i) {
            const int was = layer.value(before, i), is = layer.value(after, i);
            if (!layer.edited(i) || neutral)
                QCOMPARE(is, was);
            else
                worst = std::max(worst, std::abs(is - adjusted(was, layer.maximum(), brightness, contrast)));
        }
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    }

    void okLeavesOneUndoStep()
    {
        const QByteArray before = m_fixture->pixels();
        activate();
        type("brightness", "60");
        tool()->getWidget()->findChild<QPushButton *>("okBtn")->click();
        QVERIFY(!tool()->isActive());
        QVERIFY(m_fixture->pixels() != before);
        KelvHistory *history = m_fixture->document()->getHistory();
        QVERIFY(history->isUndoAble());
        // One step back must restore the picture and leave nothing more to undo, or OK would have
        // recorded more than one step.
        history->stepBackward();
        QCOMPARE(m_fixture->pixels(), before);
        QVERIFY(!history->isUndoAble());
    }

    // Undo, batch steps and the last-filter command replay on a tool that may never have
    // shown its panel: its bytes alone must render what OK rendered.
    void freshInstanceReplaysTheBytes()
    {
        activate();
        type("brightness", "-35");
        type("contrast", "80");
        const QByteArray bytes = tool()->paramBytes();
        tool()->ok();
        const QByteArray applied = m_fixture->pixels();
        m_fixture->document()->getHistory()->stepBackward();

        // The undo above puts the original pixels back, so the new instance renders from the same
        // picture as OK did.
        std::unique_ptr<KelvToolBase> fresh(newTool());
        fresh->readParamBytes(bytes);
        fresh->applyEntire(true);
        QCOMPARE(m_fixture->pixels(), applied);
        // Still no panel after the render, which proves that the result came from the bytes and
        // not from any control.
        QCOMPARE(fresh->getWidget(), nullptr);
    }

    // The panel as shown; KELV_SCREENSHOT_DIR receives a picture of it.
    void panelAsShown()
    {
        activate();
        type("brightness", "25");
        QWidget *window = tool()->getWidget()->window();
        // The window has to be on screen before the slider's width is measured and the picture is
        // taken.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(tool()->getWidget()->windowTitle(), QString("Brightness Contrast Settings"));
        QCOMPARE(window->findChild<QLabel *>("label")->text(), QString("Brightness:"));
        QCOMPARE(window->findChild<QLabel *>("label_2")->text(), QString("Contrast:"));
        QStringList buttons;
        for (const char *name : {"okBtn", "resetBtn", "cancelBtn"})
            buttons << window->findChild<QPushButton *>(name)->text();
        QCOMPARE(buttons, (QStringList{"Ok", "Reset", "Cancel"}));
        QVERIFY(tool()->getWidget()->findChild<QWidget *>("brightness")->width() >= 260);
        QVERIFY(KelvColorTools::saveScreenshot(tool(), "brightness-contrast"));
        tool()->cancel();
    }
};

// The class with Q_OBJECT is defined in this source file, so the code moc generates for it has to
// be included below, after the definition.
QTEST_MAIN(TestKelvToolBrightnessContrast)
#include "tst_kelvtoolbrightnesscontrast.moc"
