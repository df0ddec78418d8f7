/*
 * Activates each tool on a small pattern picture, works its panel through real widgets and checks
 * what arrives in the tool's values, its program's uniforms and its count of preview requests. The
 * usual path is typed text or slider position, then the control's value, then the tool's member,
 * then the uniform, and the checks tap it at several points. The tools live for the whole program,
 * so each test opens a document first, starts from an activation that must restore the defaults,
 * and ends with the tool inactive after OK or Cancel. The small helpers at the top find controls
 * by object name and hold the checks that most panels share.
 */
#include "KelvSharpenFixture.h"
#include "KelvColorSliderWidget.h"
#include "KelvMessageSink.h"
#include "SliderAndSpinBox.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QWheelEvent>
#include <QVector2D>

using namespace KelvSharpenTools;

// The option panels of the sharpen plug-in's filters, driven as a user drives them: their
// controls, scales, previews, buttons and preset lists.
class TestKelvSharpenPanels : public KelvFilterTestCase
{
    Q_OBJECT

private:
    // Finds a combined slider and number field by its object name, at any depth of the panel. The
    // result is null when no such control exists, and spin() and slider() use it unchecked, so the
    // name has to match the panel's exactly.
    static SliderAndSpinBox *control(KelvToolBase *tool, const char *name)
    {
        return tool->getWidget()->findChild<SliderAndSpinBox *>(QLatin1String(name));
    }
    // The number field inside the combined control. It works in the unit shown to the user, such
    // as per cent, degrees or levels, while the tool mostly stores a fraction or radians.
    static QDoubleSpinBox *spin(KelvToolBase *tool, const char *name)
    {
        return control(tool, name)->findChild<QDoubleSpinBox *>();
    }
    // The bar inside the combined control. Its integer positions are steps of the control's own
    // scale and need not equal the number in the field.
    static QSlider *slider(KelvToolBase *tool, const char *name)
    {
        return control(tool, name)->findChild<QSlider *>();
    }
    // Activates the tool on the fixture's current document, so a test must open one first. Returns
    // whether the tool really became active, which lets the caller stop at once with QVERIFY.
    bool activate(KelvToolBase *tool)
    {
        tool->active(m_fixture->document());
        return tool->isActive();
    }
    // The panel's form: its title, window flags, labels in order and the buttons.
    static void checkForm(KelvToolBase *tool, const QString &title, const QStringList &labels)
    {
        // The panel has to be up already, as the last check waits for its window. A failed
        // QCOMPARE or QVERIFY leaves only this helper: the test counts as failed, but the calling
        // slot runs on.
        QWidget *panel = tool->getWidget();
        QCOMPARE(panel->windowTitle(), title);
        // The object name must be the class name with "Class" added, for example
        // KelvToolRPFWidgetClass for the fringe panel.
        QCOMPARE(panel->objectName(), QString::fromLatin1(panel->metaObject()->className()) + "Class");
        // Both hints must be set; further flags are allowed.
        QVERIFY(panel->windowFlags().testFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint));
        QStringList texts;
        // findChildren also descends into the combined controls, so one label too many anywhere in
        // the panel breaks the comparison. Units such as "Pixels" therefore belong to the field's
        // text and not to a label.
        for (QLabel *label : panel->findChildren<QLabel *>())
            texts << label->text();
        QCOMPARE(texts, labels);
        for (const char *name : {"okBtn", "cancelBtn"})
            QVERIFY(panel->findChild<QPushButton *>(name)->minimumWidth() >= 80);
        for (SliderAndSpinBox *box : panel->findChildren<SliderAndSpinBox *>())
            QVERIFY(box->minimumWidth() >= 260);
        // Waits until the window system shows the window and fails if that takes too long. Checks
        // of real widths and simulated keys that follow rely on a panel that is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(panel->window()));
    }

    // Each of two activations asks for one preview, the second with the panel already
    // showing the defaults.
    bool activatesWithOnePreview(KelvToolBase *tool, int &applies)
    {
        // The counter comes in by reference because it is the tool's own: activation raises it
        // while this function waits for the result, and a copy would stay at zero.
        for (int activation = 0; activation < 2; ++activation) {
            applies = 0;
            // The order matters: activate() runs first, and only then is the counter read. Zero
            // previews fail just as two do.
            if (!activate(tool) || applies != 1)
                return false;
            // Only the first activation is cancelled. The second stays open, so the caller can go
            // on testing the panel with its defaults showing.
            if (activation == 0)
                tool->cancel();
        }
        return true;
    }
    // The field's text with its suffix, as in "12.5Pixels", so one comparison covers the number,
    // its decimals and its unit.
    static QString text(KelvToolBase *tool, const char *name) { return spin(tool, name)->text(); }
    // Types `typed` into the control, as a user does (Return would press "Ok").
    static void enter(KelvToolBase *tool, const char *name, const QString &typed)
    {
        // Typing can pass through intermediate numbers, each of which may ask for a preview. Tests
        // that count after typing therefore expect at least one, while those that call setValue
        // expect exactly one.
        KelvColorTools::type(spin(tool, name), typed);
    }
    // The radius slider's ends give the range's ends.
    static void slideToEnds(KelvToolGaussianBlurBased *tool, float low, float high)
    {
        // Home and End send a QSlider to its minimum and maximum. The radius found there must be
        // the range's own limit, not the nearest value a whole slider step can express. The tool
        // is left at the high end. The control must be called "radiusSlider", which the Gaussian
        // blur panel's is not.
        QSlider *bar = slider(tool, "radiusSlider");
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Home);
        QCOMPARE(tool->getBlurRadius(), low);
        QTest::keyClick(bar, Qt::Key_End);
        QCOMPARE(tool->getBlurRadius(), high);
    }

private slots:
    // Qt Test runs a slot of this name after every test function. The base class's version is
    // called by its qualified name, since a plain cleanup() would call itself without end.
    void cleanup() { KelvFilterTestCase::cleanup(); }

    // The strength and radius scale of background blur, tilt-shift and skin softening:
    // exact inverses along the parabola from 0.1 pixel at 1 to 255 pixels at 255.
    void parabolicRadiusScale()
    {
        using Conversion = double (*)(double);
        // Each pair holds the way from radius to position first and the way back second. All three
        // panels must agree on the same curve, so they share one table of points.
        const std::pair<Conversion, Conversion> pairs[] = {
            {KelvToolBackgroundBlurWidget::radiusConversion, KelvToolBackgroundBlurWidget::radiusReverse},
            {KelvToolTSWidget::radiusConversion, KelvToolTSWidget::radiusReverse},
            {KelvToolSoftenSkinWidget::radiusConversion, KelvToolSoftenSkinWidget::radiusReverse}};
        // The points lie on one parabola that also has a linear part: the middle position 128
        // gives 70.4 pixels, well below half of 255, which leaves more of the slider's travel for
        // small radii. The default of 12.5 pixels sits at 47.3236.
        const struct {
            double radius;
            double position;
        } points[] = {{0.1, 1}, {255, 255}, {12.5, 47.3236}, {40, 93.5064}, {70.4, 128}};
        for (const auto &[toPosition, toRadius] : pairs) {
            for (const auto &point : points) {
                // The table's positions are rounded to four decimals, hence the loose limits here
                // and in the next check. The curve rises by nearly 2 pixels a position at its top
                // end, so the radius gets the wider limit.
                QVERIFY(std::abs(toPosition(point.radius) - point.position) < 1e-4);
                QVERIFY(std::abs(toRadius(point.position) - point.radius) < 1e-3);
                // No rounded table value enters the round trip, so it can be held to a far tighter
                // limit. This is what shows the two functions to be true inverses.
                QVERIFY(std::abs(toRadius(toPosition(point.radius)) - point.radius) < 1e-9);
            }
        }
    }

    void backgroundBlurPanel()
    {
        // The picture is not square, so a mix-up of width and height would not go unnoticed. It
        // has to be open before the activation, which takes the fixture's current document.
        m_fixture->open(KelvGLTest::patternImage(120, 90));
        auto *tool = backgroundBlur();
        QVERIFY(activatesWithOnePreview(tool, tool->applies));
        checkForm(tool, "Background Blur Settings", {"x:", "y:", "Radius:", "Strength:"});
        QVERIFY(tool->getPresetsWidget());
        QCOMPARE(text(tool, "xSlider"), QString("50.00%"));
        QCOMPARE(text(tool, "ySlider"), QString("50.00%"));
        QCOMPARE(text(tool, "lensradiusSlider"), QString("20.00%"));
        QCOMPARE(text(tool, "radiusSlider"), QString("12.5Pixels"));
        // Equal minimum widths make the number fields line up below each other, whatever the
        // length of their texts.
        const int width = spin(tool, "radiusSlider")->minimumWidth();
        QVERIFY(width > 0);
        for (const char *name : {"xSlider", "ySlider", "lensradiusSlider"})
            QCOMPARE(spin(tool, name)->minimumWidth(), width);
        // The slider runs in tenths of the parabola's coordinate.
        QCOMPARE(slider(tool, "radiusSlider")->value(), 473);

        // The centre on the edges, no lens, each change a preview.
        tool->applies = 0;
        // Each new value differs from the default on show, so each setValue gives one change and
        // one preview. Setting a value that is already there would give none, and the count of
        // three would not be reached.
        spin(tool, "xSlider")->setValue(0);
        spin(tool, "ySlider")->setValue(100);
        spin(tool, "lensradiusSlider")->setValue(0);
        QCOMPARE(tool->applies, 3);
        enter(tool, "ySlider", "99.5");
        // Per cent in the field becomes a fraction in the program: 99.5 gives 0.995. The typed
        // half per cent must survive the conversion.
        QCOMPARE(tool->uniform("y").x(), 0.995f);
        enter(tool, "ySlider", "100");
        // Comparing floats with QCOMPARE is relative to their size, so beside zero nothing but
        // zero itself passes. The left edge and the missing lens must arrive as exact zeros.
        QCOMPARE(tool->uniform("x").x(), 0.0f);
        QCOMPARE(tool->uniform("y").x(), 1.0f);
        QCOMPARE(tool->uniform("lensradius").x(), 0.0f);
        slideToEnds(tool, 0.1f, 255.0f);
        spin(tool, "radiusSlider")->setValue(300); // held to the range
        QCOMPARE(tool->getBlurRadius(), 255.0f);
        QVERIFY(KelvColorTools::saveScreenshot(tool, "backgroundblur"));
        // The pixels are read while the panel is still open, so a difference after OK comes from
        // applying the filter.
        const QByteArray before = m_fixture->pixels();
        tool->getWidget()->findChild<QPushButton *>("okBtn")->click();
        QVERIFY(!tool->isActive());
        QVERIFY(m_fixture->pixels() != before);
    }

    void tiltShiftPanel()
    {
        m_fixture->open(KelvGLTest::patternImage(120, 90));
        auto *tool = tiltShift();
        QVERIFY(activatesWithOnePreview(tool, tool->applies));
        checkForm(tool, "TS Lens Settings", {"Radius:", "Angle:", "Width:", "Offset:"});
        QCOMPARE(text(tool, "radiusSlider"), QString("12.5Pixels"));
        QCOMPARE(text(tool, "angleSlider"), QString("0Degree"));
        QCOMPARE(text(tool, "widthSlider"), QString("20%"));
        QCOMPARE(text(tool, "offsetSlider"), QString("0%"));
        QCOMPARE(tool->getBlurRadius(), 12.5f);
        const int width = spin(tool, "radiusSlider")->minimumWidth();
        for (const char *name : {"angleSlider", "widthSlider", "offsetSlider"})
            QCOMPARE(spin(tool, name)->minimumWidth(), width);

        // Degrees reach the program as radians, so -180 gives minus pi and 90 gives half of pi;
        // width and offset go from per cent to fractions. The last angle is 90, and the refresh
        // check below counts on finding it in the field.
        const struct {
            const char *control;
            const char *typed;
            const char *uniform;
            float value;
        } steps[] = {{"angleSlider", "-180", "angle", float(-3.14159265358979)},
                     {"angleSlider", "180", "angle", float(3.14159265358979)},
                     {"angleSlider", "90", "angle", float(3.14159265358979 / 2)},
                     {"widthSlider", "100", "width", 1.0f},
                     {"widthSlider", "1", "width", 0.01f},
                     {"offsetSlider", "-50", "offset", -0.5f},
                     {"offsetSlider", "50", "offset", 0.5f}};
        for (const auto &step : steps) {
            tool->applies = 0;
            enter(tool, step.control, step.typed);
            // Typing "-180" can report a change at each digit, so the number of previews is not
            // fixed.
            QVERIFY(tool->applies >= 1);
            QCOMPARE(tool->uniform(step.uniform).x(), step.value);
        }
        // Shown as typed again after a refresh: the stored values do not drift.
        const QByteArray bytes = tool->paramBytes();
        // The refresh writes the tool's values back into the controls. Half of pi must show as 90
        // again, and the controls must not send a rounded value back, or the parameter bytes would
        // change without the user touching anything.
        static_cast<KelvFilterWidget *>(tool->getWidget())->updateWidget();
        QCOMPARE(tool->paramBytes(), bytes);
        QCOMPARE(text(tool, "angleSlider"), QString("90Degree"));
        slideToEnds(tool, 0.1f, 255.0f);
        QVERIFY(KelvColorTools::saveScreenshot(tool, "tiltshift"));
        tool->getWidget()->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!tool->isActive());
    }

    void softFocusPanel()
    {
        // Soft focus, unlike the blur panels above, has a radius range of 1 to 60 pixels and an
        // amount that ends at 1 per cent, so the effect can be made faint but not switched off
        // here.
        m_fixture->open(KelvGLTest::patternImage(120, 90));
        auto *tool = softFocus();
        QVERIFY(activatesWithOnePreview(tool, tool->applies));
        checkForm(tool, "Soft Focus Settings", {"Radius:", "Amount:"});
        QCOMPARE(text(tool, "radiusSlider"), QString("10Pixels"));
        QCOMPARE(text(tool, "amountSlider"), QString("20%"));
        QCOMPARE(tool->getBlurRadius(), 10.0f);
        QCOMPARE(tool->getAmount(), 0.2f);
        enter(tool, "amountSlider", "60");
        QCOMPARE(tool->uniform("amount").x(), 0.6f);
        enter(tool, "amountSlider", "1");
        QCOMPARE(tool->uniform("amount").x(), 0.01f);
        spin(tool, "amountSlider")->setValue(0); // no amount 0 from the panel
        QCOMPARE(tool->getAmount(), 0.01f);
        slideToEnds(tool, 1.0f, 60.0f);
        QVERIFY(KelvColorTools::saveScreenshot(tool, "softfocus"));
        tool->cancel();
        QVERIFY(!tool->isActive());
    }

    void softenSkinPanel()
    {
        m_fixture->open(KelvGLTest::patternImage(120, 90));
        auto *tool = softenSkin();
        QVERIFY(activatesWithOnePreview(tool, tool->applies));
        checkForm(tool, "SoftenSkin Settings", {"Radius:", "Strength:", "Whiten:"});
        QCOMPARE(text(tool, "radiusSlider"), QString("3.3Pixels"));
        QCOMPARE(text(tool, "strengthSlider"), QString("0.05"));
        QCOMPARE(text(tool, "whitenSlider"), QString("0.02"));
        QCOMPARE(tool->getBlurRadius(), 3.3f);
        enter(tool, "strengthSlider", "0.2");
        QCOMPARE(tool->uniform("strength").x(), 0.2f);
        enter(tool, "whitenSlider", "0.15");
        // The whitening amount travels in the uniform called "treshold", spelled just so; the
        // lookup has to use that name.
        QCOMPARE(tool->uniform("treshold").x(), 0.15f);
        // Beyond the ranges: held to them.
        spin(tool, "strengthSlider")->setValue(0.3);
        QCOMPARE(tool->getStrength(), 0.25f);
        spin(tool, "whitenSlider")->setValue(0);
        QCOMPARE(tool->getWhiten(), 0.01f);
        // On the parabola 40 pixels lie at position 93.5064, which is not a whole step even in
        // tenths. The slider's last position must still give 40 itself, and a value such as 39.995
        // would fail.
        slideToEnds(tool, 0.1f, 40.0f);
        QVERIFY(KelvColorTools::saveScreenshot(tool, "softenskin"));
        tool->cancel();
        QVERIFY(!tool->isActive());
    }

    void moviePanel()
    {
        m_fixture->open(KelvGLTest::patternImage(120, 90));
        auto *tool = movie();
        QVERIFY(activatesWithOnePreview(tool, tool->applies));
        checkForm(tool, "Movie Settings", {"Radius:", "Amount:", "Style:"});
        QVERIFY(tool->getPresetsWidget());
        // The list of styles carries the object name "hueCBox", although it selects a style and
        // not a hue. Its order is fixed, because the index is what the tool stores as its style.
        auto *style = tool->getWidget()->findChild<QComboBox *>("hueCBox");
        QCOMPARE(style->count(), 3);
        QCOMPARE(style->itemText(0), QString("cold blue"));
        QCOMPARE(style->itemText(1), QString("cold green"));
        QCOMPARE(style->itemText(2), QString("warm yellow"));
        QVERIFY(qobject_cast<QListView *>(style->view()));
        QCOMPARE(style->currentIndex(), 0);
        QCOMPARE(text(tool, "radiusSlider"), QString("1.25Pixels"));
        QCOMPARE(text(tool, "amountSlider"), QString("25%"));
        QCOMPARE(tool->getBlurRadius(), 1.25f);
        QCOMPARE(spin(tool, "radiusSlider")->minimumWidth(), spin(tool, "amountSlider")->minimumWidth());

        tool->applies = 0;
        // Changing from index 0 to 2 is one change and must give one preview, with the tool's
        // style and the curve uniforms already in step.
        style->setCurrentIndex(2);
        QCOMPARE(tool->applies, 1);
        QCOMPARE(tool->getStyle(), 2);
        // The curve weights are stored as fractions of 256. Values such as 10/256 and -8/256 have
        // exact binary forms, so multiplying back gives whole numbers that can be compared
        // directly.
        QCOMPARE(tool->uniform("greenParams").toVector3D() * 256, QVector3D(10, 0, 0));
        QCOMPARE(tool->uniform("redParams").toVector3D() * 256, QVector3D(-8, 45, 0));
        spin(tool, "amountSlider")->setValue(100);
        QCOMPARE(tool->uniform("amount").x(), 1.0f);
        spin(tool, "amountSlider")->setValue(1);
        QCOMPARE(tool->uniform("amount").x(), 0.01f);
        slideToEnds(tool, 0.01f, 12.0f);
        QVERIFY(KelvColorTools::saveScreenshot(tool, "movie"));
        tool->cancel();
        // The next activation starts from cold blue again.
        QVERIFY(activate(tool));
        QCOMPARE(style->currentIndex(), 0);
        QCOMPARE(tool->getStyle(), 0);
        tool->cancel();
    }

    void defogPanel()
    {
        QImage hazy = KelvGLTest::patternImage(120, 90);
        m_fixture->open(hazy);
        auto *tool = defog();
        QVERIFY(activatesWithOnePreview(tool, tool->applies));
        checkForm(tool, "Defog Settings", {"Threshold:", "Strength:", "Brightness:"});
        // This tool offers no preset list, and the caller of getPresetsWidget() has to cope with
        // null.
        QVERIFY(!tool->getPresetsWidget());
        QCOMPARE(text(tool, "thresholdSlider"), QString("0.10"));
        QCOMPARE(text(tool, "strengthSlider"), QString("0.65"));
        QCOMPARE(text(tool, "brightnessSlider"), QString("1.00"));
        // Each step sets a value that differs from the one on show, as an equal one would give no
        // preview. Brightness goes to 2 first and then to 0.2, which is held to the lower limit of
        // 0.5 and still counts as a single change.
        const struct {
            const char *control;
            double value;
            const char *uniform;
            float expected;
        } steps[] = {{"strengthSlider", 1, "w0", 1.0f},       {"thresholdSlider", 0.5, "t0", 0.5f},
                     {"brightnessSlider", 2, "brightness", 2.0f}, {"brightnessSlider", 0.2, "brightness", 0.5f},
                     {"thresholdSlider", 0.37, "t0", 0.37f}};
        // The count starts anew for each step, so a step that previews twice cannot hide behind
        // one that does not preview at all.
        for (const auto &step : steps) {
            tool->applies = 0;
            spin(tool, step.control)->setValue(step.value);
            QCOMPARE(tool->applies, 1);
            QCOMPARE(tool->uniform(step.uniform).x(), step.expected);
        }
        QVERIFY(KelvColorTools::saveScreenshot(tool, "defog"));
        const QByteArray before = m_fixture->pixels();
        tool->getWidget()->findChild<QPushButton *>("okBtn")->click();
        QVERIFY(!tool->isActive());
        QVERIFY(m_fixture->pixels() != before);
    }

    // Plain sliders beside fields for typed whole numbers: typing a radius moves its slider
    // quietly, typing a threshold moves its slider, which previews.
    void isolatedPointsPanel()
    {
        // White specks give the filter something to remove, so that OK has a visible effect at the
        // end. They stand 9 pixels across and 7 down from each other, farther than the largest
        // radius of 3, so no speck is another's neighbour. The last one, at (106, 82), is still
        // inside the picture.
        QImage speckled = KelvGLTest::patternImage(120, 90);
        for (int i = 0; i < 12; ++i)
            speckled.setPixel(7 + 9 * i, 5 + 7 * i, qRgb(255, 255, 255));
        m_fixture->open(speckled);
        auto *tool = isolatedPoints();
        QVERIFY(activatesWithOnePreview(tool, tool->applies));
        // This panel is checked by hand instead of with checkForm(): its title is the class name,
        // and its sliders and text fields are separate plain widgets that the helpers for combined
        // controls do not find.
        QWidget *panel = tool->getWidget();
        QCOMPARE(panel->windowTitle(), QString("KelvToolIsolatedNoiseReductionWidget"));
        QCOMPARE(panel->objectName(), QString("KelvToolIsolatedNoiseReductionWidgetClass"));
        QCOMPARE(panel->minimumSize(), QSize(336, 128));
        QVERIFY(QTest::qWaitForWindowExposed(panel->window()));
        QVERIFY(tool->getPresetsWidget());
        auto *radius = panel->findChild<QSlider *>("radiusSlider");
        auto *threshold = panel->findChild<QSlider *>("thresholdSlider");
        auto *radiusEdit = panel->findChild<QLineEdit *>("radiusEdit");
        auto *thresholdEdit = panel->findChild<QLineEdit *>("thresholdEdit");
        QCOMPARE(radius->value(), 2);
        QCOMPARE(radiusEdit->text(), QString("2"));
        QCOMPARE(threshold->value(), 30);
        QCOMPARE(thresholdEdit->text(), QString("30"));
        QCOMPARE(tool->uniform("radius").x(), 2.0f);
        // The slider counts in levels of 255 while the program takes a fraction: 30 / 255 is about
        // 0.117647.
        QVERIFY(std::abs(tool->uniform("threshold").x() - 0.117647f) < 1e-6f);
        // One pixel's step in texture coordinates, 1/120 across and 1/90 down, by which the
        // program can reach neighbouring pixels.
        QCOMPARE(tool->uniform("texel").toVector2D(), QVector2D(1 / 120.0f, 1 / 90.0f));

        // Selecting everything first makes the new text replace the old. Empty text needs the
        // Delete key, because sending no characters would leave the field as it was.
        const auto retype = [](QLineEdit *edit, const QString &text) {
            edit->selectAll();
            if (text.isEmpty())
                QTest::keyClick(edit, Qt::Key_Delete);
            else
                QTest::keyClicks(edit, text);
        };
        // A typed radius: the slider follows, no preview; the field takes 1 to 3 only.
        tool->applies = 0;
        retype(radiusEdit, "3");
        QCOMPARE(tool->getRadius(), 3);
        QCOMPARE(radius->value(), 3);
        QCOMPARE(tool->applies, 0);
        // The refused digit must also restore the "3" it was about to replace, and the tool must
        // keep its radius.
        retype(radiusEdit, "5");
        QCOMPARE(radiusEdit->text(), QString("3")); // refused
        QCOMPARE(tool->getRadius(), 3);
        // An emptied field counts as the lowest radius, 1, but stays empty so that the user can go
        // on typing. The threshold field below behaves differently: emptied, it shows "0" at once.
        retype(radiusEdit, "");
        QCOMPARE(tool->getRadius(), 1);
        QCOMPARE(radiusEdit->text(), QString());
        QCOMPARE(tool->applies, 0);
        // Moving the slider rewrites the field and previews.
        radius->setValue(2);
        QCOMPARE(radiusEdit->text(), QString("2"));
        QCOMPARE(tool->applies, 1);

        // A typed threshold moves the slider, which previews.
        tool->applies = 0;
        // The slider passes on every move, so the digits 2, 25 and 255 may each preview. The final
        // position 255 stands for the full fraction 1.
        retype(thresholdEdit, "255");
        QCOMPARE(threshold->value(), 255);
        QCOMPARE(tool->uniform("threshold").x(), 1.0f);
        QVERIFY(tool->applies >= 1);
        retype(thresholdEdit, "");
        QCOMPARE(tool->getThreshold(), 0.0f);
        QCOMPARE(thresholdEdit->text(), QString("0"));
        threshold->setValue(77);
        QCOMPARE(thresholdEdit->text(), QString("77"));

        // Parameters read while the panel is up show on it, without a preview.
        tool->applies = 0;
        // The stream holds the radius as a 32-bit integer and then the threshold as a double, in
        // that order. A threshold of 0.5 is 127.5 levels and shows as 128, yet the tool must keep
        // 0.5: taking the value back from the slider would turn it into 128 / 255, about 0.502.
        tool->readParamBytes(KelvColorTools::streamed([](QDataStream &stream) { stream << qint32(1) << 0.5; }));
        QCOMPARE(radius->value(), 1);
        QCOMPARE(radiusEdit->text(), QString("1"));
        QCOMPARE(threshold->value(), 128);
        QCOMPARE(tool->getThreshold(), 0.5f);
        QCOMPARE(tool->applies, 0);
        QVERIFY(KelvColorTools::saveScreenshot(tool, "isolatedpoints"));

        // OK and Cancel hide the panel.
        panel->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!tool->isActive());
        QVERIFY(!panel->isVisible());
        // Reopening shows that the radius of 1 and threshold of 0.5 read above do not outlive a
        // cancel: the fields are back at 2 and 30.
        QVERIFY(activate(tool));
        QCOMPARE(radiusEdit->text(), QString("2"));
        QCOMPARE(thresholdEdit->text(), QString("30"));
        const QByteArray before = m_fixture->pixels();
        panel->findChild<QPushButton *>("okBtn")->click();
        QVERIFY(!tool->isActive());
        QVERIFY(!panel->isVisible());
        QVERIFY(m_fixture->pixels() != before);
    }

    // The fringe panel's hue: a spectrum slider, a whole-degree field and a colour button;
    // the panel's own updates of the field never change the tool's hue.
    void fringesPanel()
    {
        m_fixture->open(KelvGLTest::patternImage(120, 90));
        auto *tool = fringes();
        QVERIFY(activatesWithOnePreview(tool, tool->applies));
        checkForm(tool, "RPF Settings", {"Radius:", "Threshold:", "Hue:"});
        QWidget *panel = tool->getWidget();
        auto *hue = panel->findChild<KelvColorSliderWidget *>("hueSlider");
        auto *degrees = panel->findChild<QSpinBox *>("hueSpin");
        auto *button = panel->findChild<QPushButton *>("hueBtn");
        QCOMPARE(hue->paintType(), KelvColorSliderWidget::HuePaint);
        QCOMPARE(text(tool, "radiusSlider"), QString("18.5Pixels"));
        QCOMPARE(text(tool, "thresholdSlider"), QString("0Pixels"));
        // The product is a little below 300, so cutting off the decimals gives 299. If the field
        // sent this back to the tool, the hue would become 299/360, about 0.8306; the next checks
        // make sure that it does not.
        QCOMPARE(degrees->value(), 299); // 0.8333333 * 360, truncated
        QCOMPARE(hue->getValue(0), 0.8333333f);
        QCOMPARE(tool->getHue(), 0.8333333f);
        QCOMPARE(button->styleSheet(), "background:" + KelvToolRPFWidget::hueColor(0.8333333f).name());
        // The hue lies just under 5/6, where red is just short of full, which explains 254 beside
        // a blue of 255.
        QCOMPARE(KelvToolRPFWidget::hueColor(0.8333333f), QColor(254, 0, 255)); // magenta
        QCOMPARE(button->property("class").toString(), QString("no_image"));
        QCOMPARE(tool->getBlurRadius(), 18.5f);
        // The right-hand column lines up.
        const int width = spin(tool, "radiusSlider")->minimumWidth();
        QCOMPARE(spin(tool, "thresholdSlider")->minimumWidth(), width);
        // These are real widths, not minimum ones, and mean something only after the layout has
        // run; checkForm() has already waited for the window.
        QVERIFY(degrees->width() + button->width() <= width);

        const struct {
            float hue;
            QColor colour;
        } colours[] = {{0, Qt::red}, {1 / 3.0f, Qt::green}, {2 / 3.0f, Qt::blue}, {1, Qt::red}};
        // Hue is a circle, so 0 and 1 must both paint red. The calls go straight to the button and
        // leave the tool's hue alone, which is why the wheel step below still starts from
        // 0.8333333.
        for (const auto &c : colours) {
            static_cast<KelvToolRPFWidget *>(panel)->updateColorBtn(c.hue);
            QCOMPARE(button->styleSheet(), "background:" + c.colour.name());
        }

        // A wheel step over the slider: one hundredth of the circle, and a preview.
        tool->applies = 0;
        const QPointF at(hue->width() / 2.0, hue->height() / 2.0);
        // An angle delta of 120 is one notch of an ordinary wheel. The event is delivered before
        // sendEvent() returns, so its effects can be checked at once.
        QWheelEvent wheel(at, hue->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(hue, &wheel);
        QVERIFY(std::abs(tool->getHue() - 0.8433333f) < 1e-6f);
        // 0.8433333 * 360 is 303.6, again cut off and not rounded.
        QCOMPARE(degrees->value(), 303);
        QCOMPARE(tool->applies, 1);

        // A typed hue counts once complete: pointer, button, tool and one preview.
        tool->applies = 0;
        degrees->setFocus();
        degrees->selectAll();
        QTest::keyClicks(degrees, "120");
        // Leaving the field with Tab completes the entry. The numbers 1 and 12 on the way must not
        // reach the tool, or there would be more than one preview.
        QTest::keyClick(degrees, Qt::Key_Tab);
        QCOMPARE(tool->getHue(), 1 / 3.0f);
        QCOMPARE(hue->getValue(0), 1 / 3.0f);
        QCOMPARE(tool->uniform("hue").x(), 1 / 3.0f);
        QCOMPARE(button->styleSheet(), QString("background:#00ff00"));
        QCOMPARE(tool->applies, 1);

        // The colour dialog: a grey has no hue and changes nothing; blue gives 2/3.
        QColor answer(128, 128, 128);
        QColor offered;
        // The handler answers in place of the colour dialog, so the test does not stop for a user.
        // It records the colour the panel offers and replies with the current `answer`. Both are
        // captured by reference, so the handler must be cleared before these locals go out of
        // scope.
        KelvMessageSink::getInstance()->setQueryHandler([&](const KelvMessageSink::Query &query) {
            offered = query.color;
            KelvMessageSink::Answer reply;
            reply.accepted = true;
            reply.color = answer;
            return reply;
        });
        tool->applies = 0;
        button->click();
        // The dialog opens on the colour of the current hue, here pure green for 1/3.
        QCOMPARE(offered, QColor(Qt::green));
        // Accepting a grey must not count as choosing red: hue 0 would be the obvious result of
        // ignoring that a grey has none.
        QCOMPARE(tool->getHue(), 1 / 3.0f);
        QCOMPARE(tool->applies, 0);
        answer = QColor(Qt::blue);
        button->click();
        KelvMessageSink::getInstance()->setQueryHandler({});
        // Blue is at 240 of 360 degrees. The earlier grey answer gave no preview, so the count of
        // one below belongs to this click alone.
        QVERIFY(std::abs(tool->getHue() - 2 / 3.0f) < 1e-6f);
        QCOMPARE(degrees->value(), 240);
        QCOMPARE(tool->applies, 1);

        // Threshold in levels, a fraction for the program.
        spin(tool, "thresholdSlider")->setValue(255);
        QCOMPARE(tool->uniform("threshold").x(), 1.0f);
        slideToEnds(tool, 0.1f, 255.0f);
        QVERIFY(KelvColorTools::saveScreenshot(tool, "fringes"));
        tool->cancel();
        // The next activation starts from magenta again.
        QVERIFY(activate(tool));
        QCOMPARE(tool->getHue(), 0.8333333f);
        QCOMPARE(degrees->value(), 299);
        tool->cancel();
    }

    // One preview at every activation, also when the control already shows 0.8.
    void colorDenoisePanel()
    {
        m_fixture->open(KelvGLTest::patternImage(120, 90));
        auto *tool = colorDenoise();
        QVERIFY(activatesWithOnePreview(tool, tool->applies));
        checkForm(tool, "Color Denoise Settings", {"Radius:"});
        QCOMPARE(text(tool, "radiusSlider"), QString("0.8Pixels"));
        QCOMPARE(tool->getBlurRadius(), 0.8f);
        tool->applies = 0;
        enter(tool, "radiusSlider", "12.3");
        QCOMPARE(tool->getBlurRadius(), 12.3f);
        QVERIFY(tool->applies >= 1);
        // Values beyond the range of 0.5 to 20 pixels are held to its nearer end. The field stood
        // at 12.3 before, so both calls really change the radius.
        spin(tool, "radiusSlider")->setValue(25);
        QCOMPARE(tool->getBlurRadius(), 20.0f);
        spin(tool, "radiusSlider")->setValue(0.2);
        QCOMPARE(tool->getBlurRadius(), 0.5f);
        // Linear: a tenth of a pixel a position over the whole range.
        QSlider *bar = slider(tool, "radiusSlider");
        // Positions count tenths of a pixel: 5 is 0.5 pixels, 200 is 20 pixels and 101 is 10.1
        // pixels. Unlike the parabolic sliders, each step is worth the same.
        QCOMPARE(bar->minimum(), 5);
        QCOMPARE(bar->maximum(), 200);
        bar->setValue(101);
        QCOMPARE(tool->getBlurRadius(), 10.1f);
        QVERIFY(KelvColorTools::saveScreenshot(tool, "colordenoise"));
        tool->getWidget()->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!tool->isActive());
    }

    void usmPanel()
    {
        m_fixture->open(KelvGLTest::patternImage(120, 90));
        QVERIFY(activate(usm()));
        checkForm(usm(), "USM Settings", {"Amount:", "Radius:", "Threshold:"});
        QCOMPARE(spin(usm(), "amountSlider")->text(), QString("150%"));
        QCOMPARE(spin(usm(), "radiusSlider")->text(), QString("0.87Pixels"));
        QCOMPARE(spin(usm(), "thresholdSlider")->text(), QString("0Levels"));
        QVERIFY(usm()->getPresetsWidget());
        // One width for the three number fields.
        const int width = spin(usm(), "amountSlider")->minimumWidth();
        QVERIFY(width > 0);
        QCOMPARE(spin(usm(), "radiusSlider")->minimumWidth(), width);
        QCOMPARE(spin(usm(), "thresholdSlider")->minimumWidth(), width);

        // Amount: a per cent a position up to 100 %, then 10 % a position.
        QCOMPARE(slider(usm(), "amountSlider")->value(), 105);
        // The steps test both sides of the bend: 99 gives 99 per cent, 100 gives 100 and 101
        // already gives 110. The end at 140 gives 100 + 40 * 10 = 500 per cent.
        const struct {
            int position;
            float amount;
        } amounts[] = {{100, 1.0f}, {140, 5.0f}, {99, 0.99f}, {101, 1.1f}, {1, 0.01f}};
        for (const auto &step : amounts) {
            slider(usm(), "amountSlider")->setValue(step.position);
            QCOMPARE(usm()->getAmount(), step.amount);
            QCOMPARE(usm()->uniform("amount").x(), step.amount);
        }
        // The way back must follow the same bend, so a typed 500 per cent puts the slider on 100 +
        // 400 / 10 = 140.
        KelvColorTools::type(spin(usm(), "amountSlider"), "500");
        QCOMPARE(slider(usm(), "amountSlider")->value(), 140);

        // Radius: the slider's ends are the range's.
        QSlider *radius = slider(usm(), "radiusSlider");
        radius->setFocus();
        QTest::keyClick(radius, Qt::Key_Home);
        // The USM radius goes down to 0.01 pixels, so its field shows two decimals, and the
        // slider's first position must give that small value exactly.
        QCOMPARE(usm()->getBlurRadius(), 0.01f);
        QTest::keyClick(radius, Qt::Key_End);
        QCOMPARE(usm()->getBlurRadius(), 250.0f);
        QCOMPARE(spin(usm(), "radiusSlider")->text(), QString("250.00Pixels"));

        // Threshold in levels, a fraction for the program.
        KelvColorTools::type(spin(usm(), "thresholdSlider"), "255");
        QCOMPARE(usm()->getThreshold(), 1.0f);
        QCOMPARE(usm()->uniform("threshold").x(), 1.0f);
        QVERIFY(usm()->isActive());
        QVERIFY(KelvColorTools::saveScreenshot(usm(), "usm"));

        // Cancel keeps the picture; the next activation shows the defaults again.
        const QByteArray before = m_fixture->pixels();
        usm()->getWidget()->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!usm()->isActive());
        QCOMPARE(m_fixture->pixels(), before);
        QVERIFY(activate(usm()));
        QCOMPARE(spin(usm(), "amountSlider")->text(), QString("150%"));
        QCOMPARE(usm()->getBlurRadius(), 0.87f);
        usm()->getWidget()->findChild<QPushButton *>("okBtn")->click();
        QVERIFY(!usm()->isActive());
        QVERIFY(m_fixture->pixels() != before);
    }

    // Each activation asks for one preview, after the control shows the radius; a change
    // asks for one more and moves the levels only.
    void gaussianBlurPanel()
    {
        m_fixture->open(KelvGLTest::patternImage(120, 90));
        // The radius is changed between the two activations, which the shared helper does not do.
        // The second activation must therefore bring 40 back to 4 and still ask for one preview
        // only.
        for (int activation = 0; activation < 2; ++activation) {
            gaussian()->applies = 0;
            QVERIFY(activate(gaussian()));
            QCOMPARE(gaussian()->applies, 1);
            QCOMPARE(spin(gaussian(), "radius")->text(), QString("4.0Pixels"));
            QCOMPARE(gaussian()->getBlurRadius(), 4.0f);
            KelvColorTools::type(spin(gaussian(), "radius"), "40");
            QCOMPARE(gaussian()->getBlurRadius(), 40.0f);
            // One preview stems from the activation, and at least one more from typing.
            QVERIFY(gaussian()->applies >= 2);
            // A radius of 40 falls between pyramid levels 2 and 3. The render mixes these two
            // neighbours by weight, so a new radius only selects other levels and needs no new
            // kind of blur.
            const KelvToolGaussianBlurBased::LevelChoice choice = gaussian()->chooseLevels();
            QCOMPARE(choice.lower, 2);
            QCOMPARE(choice.upper, 3);
            // The second round leaves the tool active for the form and range checks after the
            // loop.
            if (activation == 0)
                gaussian()->cancel();
        }
        checkForm(gaussian(), "Gaussian Blur Settings", {"Radius:"});
        QVERIFY(gaussian()->getPresetsWidget());
        QCOMPARE(spin(gaussian(), "radius")->minimum(), 0.1);
        QCOMPARE(spin(gaussian(), "radius")->maximum(), 250.0);
        QCOMPARE(spin(gaussian(), "radius")->singleStep(), 0.1);
        // This control is named "radius", so slideToEnds() would not find it and the Home key is
        // sent here directly.
        QSlider *radius = slider(gaussian(), "radius");
        radius->setFocus();
        QTest::keyClick(radius, Qt::Key_Home);
        QCOMPARE(gaussian()->getBlurRadius(), 0.1f);
        QVERIFY(KelvColorTools::saveScreenshot(gaussian(), "gaussianblur"));
        gaussian()->getWidget()->findChild<QPushButton *>("cancelBtn")->click();
        QVERIFY(!gaussian()->isActive());
    }

    void highPassPanelHasNoPresets()
    {
        m_fixture->open(KelvGLTest::patternImage(120, 90));
        // The counter still holds whatever earlier use of this shared tool left in it, so it is
        // cleared before the activation and not after it.
        highPass()->applies = 0;
        QVERIFY(activate(highPass()));
        QCOMPARE(highPass()->applies, 1);
        checkForm(highPass(), "High Pass Settings", {"Radius:"});
        QVERIFY(!highPass()->getPresetsWidget());
        QCOMPARE(spin(highPass(), "radiusSlider")->text(), QString("4.0Pixels"));
        KelvColorTools::type(spin(highPass(), "radiusSlider"), "12.5");
        QCOMPARE(highPass()->getBlurRadius(), 12.5f);
        QVERIFY(KelvColorTools::saveScreenshot(highPass(), "highpass"));
        highPass()->cancel();
        QVERIFY(!highPass()->isActive());
    }
};

// The generated main() creates the QApplication before any test runs. The tools are built on first
// use inside a test, so their widgets come after it; building them as plain globals would create
// widgets too early, and Qt would abort.
QTEST_MAIN(TestKelvSharpenPanels)
#include "tst_kelvsharpenpanels.moc"
