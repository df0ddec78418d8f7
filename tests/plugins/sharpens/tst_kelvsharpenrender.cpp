/*
 * Drives the filter tools through their life cycle on small pictures held by the fixture and
 * compares the resulting pixels, bytes and uniforms with values worked out on the CPU. A typical
 * test opens a picture, activates a tool, feeds it a parameter block and then confirms or cancels;
 * the block must come after the activation, which puts the defaults back. The tools are shared by
 * the whole run, so what one test leaves in a tool is still there for the next, while the replay
 * tests build a new tool that has no past. The names in the data rows select the tool, its bytes
 * and its reference formula together, so their spelling ties each row to the helpers at the top.
 * Tools keep their fractions as floats, which is why expected values are often narrowed to float
 * before they are compared.
 */
#include "KelvHistory.h"
#include "KelvParamMemo.h"
#include "KelvSharpenFixture.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QTableWidget>
#include <QVector2D>

using namespace KelvSharpenTools;
using KelvColorTools::RenderCase;

// The programs of the sharpen plug-in's tools against a CPU reference built from the
// pyramid levels the base reads; their parameter bytes; the one-shot tools; Cancel, the
// replay of a stored step and the preset thumbnails.
class TestKelvSharpenRender : public KelvFilterTestCase
{
    Q_OBJECT

private:
    // The one-shot tools, one of each for the whole program.
    static KelvToolSharpen *sharpen()
    {
        // The tool is built on the first call, not at program start, so the application object
        // that widgets need exists by then. It is never deleted and therefore keeps its state
        // between tests.
        static auto *tool = new KelvToolSharpen(nullptr);
        return tool;
    }
    static KelvToolBlur *blur()
    {
        static auto *tool = new KelvToolBlur(nullptr);
        return tool;
    }

    // Hands out the shared instance, so the caller must not delete it and finds it as the last
    // test left it. The comparison is exact and a name that matches nothing ends up as Blur.
    // "Advanced Defog" and "Isolated Point Noise Reduction" are not known here; their tests call
    // the tools' own accessors.
    static KelvToolGaussianBlurBased *toolNamed(const QString &name)
    {
        if (name == "USM Sharpen")
            return usm();
        if (name == "Gaussian Blur")
            return gaussian();
        if (name == "High Pass")
            return highPass();
        if (name == "Sharpen")
            return sharpen();
        if (name == "Background Blur lens")
            return backgroundBlur();
        if (name == "TS lens")
            return tiltShift();
        if (name == "Color Denoising")
            return colorDenoise();
        if (name == "Soften Skin")
            return softenSkin();
        if (name == "Soft Focus")
            return softFocus();
        if (name == "Movie")
            return movie();
        if (name == "Remove Purple Fringing")
            return fringes();
        return blur();
    }
    // A tool of that name that was never activated.
    static std::unique_ptr<KelvToolBase> freshTool(const QString &name)
    {
        // Each call builds another object, owned by the caller. The parameters and the scan
        // results a shared tool gathered in earlier tests are absent, so a replay with it can rely
        // on nothing but the bytes it is given. As in toolNamed, an unmatched name gives Blur.
        if (name == "USM Sharpen")
            return std::make_unique<KelvToolUSM>(nullptr);
        if (name == "Gaussian Blur")
            return std::make_unique<KelvToolGaussianBlur>(nullptr);
        if (name == "High Pass")
            return std::make_unique<KelvToolHighPass>(nullptr);
        if (name == "Sharpen")
            return std::make_unique<KelvToolSharpen>(nullptr);
        if (name == "Background Blur lens")
            return std::make_unique<KelvToolBackgroundBlur>(nullptr);
        if (name == "TS lens")
            return std::make_unique<KelvToolTS>(nullptr);
        if (name == "Color Denoising")
            return std::make_unique<KelvToolColorDenoise>(nullptr);
        if (name == "Soften Skin")
            return std::make_unique<KelvToolSoftenSkin>(nullptr);
        if (name == "Soft Focus")
            return std::make_unique<KelvToolSoftFocus>(nullptr);
        if (name == "Movie")
            return std::make_unique<KelvToolMovie>(nullptr);
        if (name == "Remove Purple Fringing")
            return std::make_unique<KelvToolRPF>(nullptr);
        // These two tools are known here but not in toolNamed, because only their replay tests
        // look them up by name.
        if (name == "Advanced Defog")
            return std::make_unique<KelvToolDefog>(nullptr);
        if (name == "Isolated Point Noise Reduction")
            return std::make_unique<KelvToolIsolatedNoiseReduction>(nullptr);
        return std::make_unique<KelvToolBlur>(nullptr);
    }
    // The bytes of `values` in the tools' order.
    static QByteArray bytesOf(const QList<double> &values)
    {
        // The values go in as doubles, eight bytes each, with no count in front: three values give
        // 24 bytes. The order in the list is the only thing that tells the fields apart.
        return KelvColorTools::streamed([&values](QDataStream &stream) {
            for (double value : values)
                stream << value;
        });
    }
    // Movie's bytes: radius and amount as floats, the style as a 32-bit integer.
    static QByteArray movieBytes(double radius, double amount, qint32 style)
    {
        // Both numbers are written as eight-byte doubles although the tool holds them as floats,
        // and the style takes four bytes: 8 + 8 + 4 = 20. Writing the style as a double would give
        // 24 bytes and another layout, so Movie can't go through bytesOf.
        return KelvColorTools::streamed([=](QDataStream &stream) { stream << radius << amount << style; });
    }
    // A step of the effect filter named from its values in order.
    static QByteArray effectBytes(const QString &name, const QList<double> &step)
    {
        return name == "Movie" ? movieBytes(step[0], step[1], qint32(step[2])) : bytesOf(step);
    }
    // The effect filters' formulas for a step's values, as the tools store them (floats).
    static PixelFormula effectFormulaOf(const QString &name, const QList<double> &step, int width, int height)
    {
        // Narrowing to float and widening again gives the reference the number the program really
        // works with: 0.2 becomes about 0.200000003. The first value, the radius, is passed to no
        // formula below, because it acts through the levels the tool reads.
        QList<double> v;
        for (double value : step)
            v << double(float(value));
        // The step holds radius, lens radius, x and y, the last three in percent, while the
        // formula wants x, y and lens radius as fractions. The defaults 12.5, 20, 50, 50 thus
        // arrive as 0.5, 0.5, 0.2. The picture's size goes along because the lens is placed
        // relative to it.
        if (name == "Background Blur lens")
            return backgroundBlurFormula(v[2] * 0.01, v[3] * 0.01, v[1] * 0.01, width, height);
        // The step's order is radius, width, angle, offset, and the formula takes the angle before
        // the width, hence the swapped indices.
        if (name == "TS lens")
            return tiltShiftFormula(v[2], v[1], v[3], width, height);
        if (name == "Color Denoising")
            return colorDenoiseFormula();
        if (name == "Soften Skin")
            return softenSkinFormula(v[1], v[2]);
        // The style travels through the list as a double and is cut back to an integer here.
        // Values such as 7 are passed on unchecked, so that an unknown style can be tested too.
        if (name == "Movie")
            return movieFormula(v[1], int(v[2]));
        if (name == "Remove Purple Fringing")
            return fringeFormula(v[1], v[2]);
        return softFocusFormula(v[1]);
    }
    static bool oneShot(const QString &name) { return name == "Sharpen" || name == "Blur"; }

    static QByteArray stepOf(const QString &name, double radius, double amount, double threshold)
    {
        // A one-shot tool has no parameters, and its step is an empty array rather than a block
        // holding its fixed radius.
        if (oneShot(name))
            return QByteArray();
        if (name == "USM Sharpen")
            return KelvColorTools::doubleBytes({radius, amount, threshold});
        // The amount and threshold arguments reach unsharp masking only; the other tools get fixed
        // values. These are whole numbers or sums of powers of two, such as 0.375 and 0.0625,
        // which a float holds exactly. Tests can therefore compare a stored step with these bytes
        // without allowing for rounding.
        if (name == "Background Blur lens")
            return KelvColorTools::doubleBytes({radius, 35, 40, 60});
        if (name == "TS lens")
            return KelvColorTools::doubleBytes({radius, 0.375, -0.5, 0.125});
        if (name == "Soften Skin")
            return KelvColorTools::doubleBytes({radius, 0.125, 0.0625});
        if (name == "Soft Focus")
            return KelvColorTools::doubleBytes({radius, 0.4375});
        if (name == "Movie")
            return movieBytes(radius, 0.75, 2);
        // Defog has no blur radius, so the argument is ignored and the same three values come back
        // for each call.
        if (name == "Advanced Defog")
            return KelvColorTools::doubleBytes({0.875, 0.25, 1.5});
        if (name == "Remove Purple Fringing")
            return KelvColorTools::doubleBytes({radius, 0.03125, 0.75});
        return KelvColorTools::doubleBytes({radius});
    }
    static Formula formulaOf(const QString &name, double amount, double threshold)
    {
        if (name == "USM Sharpen")
            return usmFormula(amount, threshold);
        // The reference for Sharpen is unsharp masking with amount 1 and threshold 0, whatever the
        // row says. Gaussian Blur and Blur share the last formula, as they differ only in the
        // radius that chooses their levels.
        if (name == "Sharpen")
            return usmFormula(1, 0);
        if (name == "High Pass")
            return highPassFormula();
        return blurFormula();
    }

    // Applies the tool named to the fixture's layer with that step (none for a one-shot
    // tool): the levels it read.
    Levels applyNamed(const QString &name, const QByteArray &step, int bytesPerPixel)
    {
        KelvToolGaussianBlurBased *tool = toolNamed(name);
        if (oneShot(name)) {
            // Activating a one-shot tool is the whole use: it applies the effect and ends, with no
            // ok() to follow. The levels must be taken beforehand, while the layer still holds the
            // picture the tool is going to read.
            const Levels levels = Levels::of(tool, bytesPerPixel);
            tool->active(m_fixture->document());
            return levels;
        }
        // The order matters: activation resets the parameters, so the step is read after it; the
        // read sets the blur radius, so the levels are taken after that; and ok() changes the
        // layer and ends the activation, so it comes last. With the levels taken before the read,
        // the reference would describe the default radius.
        tool->active(m_fixture->document());
        tool->readParamBytes(step);
        const Levels levels = Levels::of(tool, bytesPerPixel);
        tool->ok();
        return levels;
    }

private slots:
    // Qt Test calls a slot of this name after each test function, and after each data row of one.
    // It only passes the call on to the base class.
    void cleanup() { KelvFilterTestCase::cleanup(); }

    // Three floats in order for unsharp masking, one for the blur and the high pass; the
    // defaults come back at every activation; a read sets the base's blur radius at once
    // and leaves the panel as it was.
    void parameterBytes()
    {
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        usm()->active(m_fixture->document());
        QVERIFY(usm()->isActive());
        // The default radius is written as 0.87f because the tool stores a float and widens it
        // when writing; the bytes of the double 0.87 would differ. Three values of eight bytes
        // make the 24 checked next.
        QCOMPARE(usm()->paramBytes(), KelvColorTools::doubleBytes({0.87f, 1.5, 0.0}));
        QCOMPARE(usm()->paramBytes().size(), 24);
        // These values are exact in a float, so the bytes written back must equal the bytes read,
        // bit for bit. They also differ from each default, so a field the read skipped would show.
        const QByteArray stored = KelvColorTools::doubleBytes({12.5, 2.25, 0.5});
        usm()->readParamBytes(stored);
        QCOMPARE(usm()->paramBytes(), stored);
        QCOMPARE(usm()->getBlurRadius(), 12.5f);
        QCOMPARE(usm()->getAmount(), 2.25f);
        QCOMPARE(usm()->uniform("amount").x(), 2.25f);
        QCOMPARE(usm()->uniform("threshold").x(), 0.5f);
        QStringList shown; // the panel keeps what it showed
        // The boxes come in the panel's order, which is amount, radius, threshold, while the bytes
        // start with the radius. The texts are still the defaults, 1.5 shown as 150%, although the
        // tool now holds 2.25, 12.5 and 0.5: reading a step doesn't write to the panel.
        for (QDoubleSpinBox *spin : usm()->getWidget()->findChildren<QDoubleSpinBox *>())
            shown << spin->text();
        QCOMPARE(shown, (QStringList{"150%", "0.87Pixels", "0Levels"}));
        usm()->cancel();
        // The radius 12.5 read above survives neither the cancel nor the new activation, so a step
        // replayed through the tool can't leak into the user's next session with it.
        usm()->active(m_fixture->document());
        QCOMPARE(usm()->getBlurRadius(), 0.87f);
        usm()->cancel();

        // The casts give both list elements the same type, without which the loop couldn't deduce
        // one for the list.
        for (KelvToolGaussianBlurBased *tool : {static_cast<KelvToolGaussianBlurBased *>(gaussian()),
                                                static_cast<KelvToolGaussianBlurBased *>(highPass())}) {
            tool->active(m_fixture->document());
            QCOMPARE(tool->paramBytes(), KelvColorTools::doubleBytes({4.0}));
            tool->readParamBytes(KelvColorTools::doubleBytes({40.0}));
            QCOMPARE(tool->getBlurRadius(), 40.0f);
            QCOMPARE(tool->paramBytes(), KelvColorTools::doubleBytes({40.0}));
            tool->cancel();
        }
        // The one-shot tools are asked without being activated, since activating one would already
        // apply it. Their radius is fixed and has to be in place without a step to set it.
        QCOMPARE(sharpen()->paramBytes(), QByteArray());
        QCOMPARE(blur()->paramBytes(), QByteArray());
        QCOMPARE(sharpen()->getBlurRadius(), 2.0f);
        QCOMPARE(blur()->getBlurRadius(), 2.0f);
    }

    void programsFollowTheLevels_data()
    {
        // Four bytes per pixel is an 8-bit layer and eight a 16-bit one. The channels are a bit
        // mask: 1 is red, 2 green, 4 blue, so 5 is red and blue and 7 the whole colour. A selected
        // width of 0 means no selection.
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("usm defaults") << "USM Sharpen" << 0.87 << 1.5 << 0.0 << 4 << 7 << 0;
        // Thresholds are fractions of full brightness in the bytes and in the program: 20 / 255.0
        // is a difference of 20 levels.
        QTest::newRow("usm strong, wide, threshold") << "USM Sharpen" << 6.0 << 5.0 << 20 / 255.0 << 4 << 7 << 0;
        QTest::newRow("usm 16-bit") << "USM Sharpen" << 30.0 << 2.0 << 0.02 << 8 << 7 << 0;
        QTest::newRow("usm red and blue, selected") << "USM Sharpen" << 9.0 << 3.0 << 0.0 << 4 << 5 << 17;
        // The radius of the one-shot rows isn't sent to the tool, but the test compares it with
        // the tool's own, so it must stay 2. Amount and threshold are ignored for these rows.
        QTest::newRow("sharpen") << "Sharpen" << 2.0 << 1.0 << 0.0 << 4 << 7 << 0;
        QTest::newRow("sharpen 16-bit, green") << "Sharpen" << 2.0 << 1.0 << 0.0 << 8 << 2 << 0;
        QTest::newRow("gaussian default") << "Gaussian Blur" << 4.0 << 0.0 << 0.0 << 4 << 7 << 0;
        QTest::newRow("gaussian small") << "Gaussian Blur" << 0.5 << 0.0 << 0.0 << 4 << 7 << 0;
        // The radius is several times the 40 x 30 picture, so the tool and the reference both have
        // to cope with a blur wider than what there is to blur.
        QTest::newRow("gaussian beyond the pyramid") << "Gaussian Blur" << 250.0 << 0.0 << 0.0 << 8 << 7 << 0;
        QTest::newRow("gaussian selected, blue") << "Gaussian Blur" << 12.0 << 0.0 << 0.0 << 4 << 4 << 23;
        QTest::newRow("blur") << "Blur" << 2.0 << 0.0 << 0.0 << 4 << 7 << 0;
        QTest::newRow("blur 16-bit, selected") << "Blur" << 2.0 << 0.0 << 0.0 << 8 << 7 << 11;
        QTest::newRow("high pass default") << "High Pass" << 4.0 << 0.0 << 0.0 << 4 << 7 << 0;
        QTest::newRow("high pass 16-bit, wide") << "High Pass" << 60.0 << 0.0 << 0.0 << 8 << 7 << 0;
        QTest::newRow("high pass red, selected") << "High Pass" << 2.5 << 0.0 << 0.0 << 4 << 1 << 30;
    }
    void programsFollowTheLevels()
    {
        QFETCH(QString, name);
        QFETCH(double, radius);
        QFETCH(double, amount);
        QFETCH(double, threshold);
        QFETCH(int, bytesPerPixel);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        layer.open(*m_fixture, KelvColorTools::translucentPattern(40, 30));
        const QByteArray before = m_fixture->pixels();
        // The pixels before are copied first because this call changes the layer. The levels it
        // returns were taken before the change, so the reference starts from the same input as the
        // program.
        const Levels levels = applyNamed(name, stepOf(name, radius, amount, threshold), bytesPerPixel);
        QVERIFY(!toolNamed(name)->isActive());
        // The tool still holds the step's radius after it has finished. The row's double is
        // narrowed for the comparison, as 0.87 and 0.87f are different numbers.
        QCOMPARE(toolNamed(name)->getBlurRadius(), float(radius));
        const QByteArray after = m_fixture->pixels();
        // A picture left as it was fails here, with a clearer message than a comparison with the
        // reference would give.
        QVERIFY(after != before);
        QVERIFY(rendersFromLevels(layer, before, after, levels, formulaOf(name, amount, threshold)));
        QVERIFY(m_fixture->messages().isEmpty());
    }

    // The effect filters' bytes: their fields in order from the defaults, back at every
    // activation; a read sets every field and the base's blur radius at once.
    void effectParameterBytes_data()
    {
        // The first value of each list is the blur radius, which the test also compares with the
        // base's getter. A default that a float can't hold exactly is written as double(0.8f) and
        // the like, because those are the bytes the tool writes. The stored values are exact in a
        // float and need no such care.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("defaults");
        QTest::addColumn<QList<double>>("stored");
        QTest::newRow("background blur") << "Background Blur lens" << QList<double>{12.5, 20, 50, 50}
                                         << QList<double>{200, 0, 100, 0};
        QTest::newRow("colour denoising") << "Color Denoising" << QList<double>{double(0.8f)} << QList<double>{20};
        QTest::newRow("soften skin") << "Soften Skin" << QList<double>{double(3.3f), double(0.05f), double(0.02f)}
                                     << QList<double>{40, 0.25, 0.1875};
        QTest::newRow("soft focus") << "Soft Focus" << QList<double>{10, double(0.2f)} << QList<double>{60, 0.5};
        // Radius, width, angle, offset, unlike the panel's order.
        QTest::newRow("tilt-shift") << "TS lens" << QList<double>{12.5, double(0.2f), 0, 0}
                                    << QList<double>{3, 1, -0.5, -0.25};
        QTest::newRow("movie") << "Movie" << QList<double>{1.25, 0.25, 0} << QList<double>{8, 1, 2};
        QTest::newRow("fringes") << "Remove Purple Fringing" << QList<double>{18.5, 0, double(0.8333333f)}
                                 << QList<double>{2.5, 1, 0.25};
    }
    void effectParameterBytes()
    {
        QFETCH(QString, name);
        QFETCH(QList<double>, defaults);
        QFETCH(QList<double>, stored);
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        KelvToolGaussianBlurBased *tool = toolNamed(name);
        tool->active(m_fixture->document());
        QVERIFY(tool->isActive());
        QCOMPARE(tool->paramBytes(), effectBytes(name, defaults));
        // Eight bytes per value, less four for Movie, whose style is a 32-bit integer: its three
        // values give 3 * 8 - 4 = 20 bytes, those of Soften Skin 24. A field added to a tool
        // changes this length, and older steps with it.
        QCOMPARE(tool->paramBytes().size(), 8 * defaults.size() - (name == "Movie" ? 4 : 0));
        QCOMPARE(tool->getBlurRadius(), float(defaults[0]));
        tool->readParamBytes(effectBytes(name, stored));
        QCOMPARE(tool->paramBytes(), effectBytes(name, stored));
        QCOMPARE(tool->getBlurRadius(), float(stored[0]));
        tool->cancel();
        // The second activation checks the whole block and not the radius alone, so no field may
        // keep what the step put there.
        tool->active(m_fixture->document());
        QCOMPARE(tool->paramBytes(), effectBytes(name, defaults));
        tool->cancel();
    }

    // What the programs get: the lens in fractions, the whitening as "treshold".
    void effectUniforms()
    {
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        backgroundBlur()->active(m_fixture->document());
        QVERIFY(backgroundBlur()->isActive());
        // The step's percentages reach the program divided by 100: the default centre 50, 50
        // becomes 0.5, 0.5 and the lens radius 20 becomes 0.2. The blur radius isn't scaled and
        // stays 12.5.
        QCOMPARE(backgroundBlur()->uniform("x").x(), 0.5f);
        QCOMPARE(backgroundBlur()->uniform("y").x(), 0.5f);
        QCOMPARE(backgroundBlur()->uniform("lensradius").x(), 0.2f);
        QCOMPARE(backgroundBlur()->getBlurRadius(), 12.5f);
        // Four different values show the order of the fields: 40 is the blur radius, 100 the lens
        // radius, 0 is x and 25 is y. With equal values, two swapped fields would go unnoticed.
        backgroundBlur()->readParamBytes(KelvColorTools::doubleBytes({40, 100, 0, 25}));
        QCOMPARE(backgroundBlur()->uniform("lensradius").x(), 1.0f);
        QCOMPARE(backgroundBlur()->uniform("x").x(), 0.0f);
        QCOMPARE(backgroundBlur()->uniform("y").x(), 0.25f);
        backgroundBlur()->cancel();

        softenSkin()->active(m_fixture->document());
        QCOMPARE(softenSkin()->uniform("strength").x(), 0.05f);
        QCOMPARE(softenSkin()->uniform("treshold").x(), 0.02f);
        // The second value goes to "strength" and the third to "treshold". The uniform is looked
        // up by exactly this spelling, so the test, the tool and the program have to share it.
        softenSkin()->readParamBytes(KelvColorTools::doubleBytes({5, 0.2, 0.15}));
        QCOMPARE(softenSkin()->uniform("strength").x(), 0.2f);
        QCOMPARE(softenSkin()->uniform("treshold").x(), 0.15f);
        softenSkin()->cancel();
    }

    // A step read with another radius (undo, a preset, a batch) is forgotten at the next
    // activation: OK renders at the default radius, as a first activation does.
    void everyActivationRendersAtTheDefaultRadius_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name :
             {"Background Blur lens", "TS lens", "Color Denoising", "Soften Skin", "Soft Focus", "Movie",
              "Remove Purple Fringing"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyActivationRendersAtTheDefaultRadius()
    {
        QFETCH(QString, name);
        m_fixture->open(KelvColorTools::translucentPattern(40, 30));
        const QByteArray before = m_fixture->pixels();
        KelvToolGaussianBlurBased *tool = toolNamed(name);
        tool->active(m_fixture->document());
        // The radius is taken from the tool rather than from a table, so this test needs no change
        // when a default does; effectParameterBytes checks the values themselves.
        const float radius = tool->getBlurRadius();
        tool->ok();
        const QByteArray byDefault = m_fixture->pixels();
        QVERIFY(byDefault != before);
        // Undoing the first use gives the second one the same pixels to start from. Without it,
        // the comparison at the end would be between one pass of the filter and two.
        m_fixture->document()->getHistory()->stepBackward();
        QCOMPARE(m_fixture->pixels(), before);

        tool->active(m_fixture->document());
        // The radius 45 is far from each default, the largest being 18.5, so a leftover would be
        // plain to see. The other fields change as well and must be forgotten too.
        tool->readParamBytes(stepOf(name, 45, 0, 0));
        QCOMPARE(tool->getBlurRadius(), 45.0f);
        tool->cancel();
        tool->active(m_fixture->document());
        QCOMPARE(tool->getBlurRadius(), radius);
        tool->ok();
        // The getter alone could be right while something prepared for radius 45 was still in use.
        // Equal bytes show that the rendering starts afresh as well.
        QCOMPARE(m_fixture->pixels(), byDefault);
    }

    void effectProgramsFollowTheLevels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("step");
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        // Angles are in radians: pi / 4 is an eighth of a turn and -pi / 2 a quarter turn the
        // other way.
        const double pi = 3.14159265358979;
        QTest::newRow("background blur defaults") << "Background Blur lens" << QList<double>{12.5, 20, 50, 50} << 4 << 7 << 0;
        QTest::newRow("background blur off centre, 16-bit")
            << "Background Blur lens" << QList<double>{30, 10, 20, 80} << 8 << 7 << 0;
        // A lens radius of 0 leaves no sharp area to divide by, and x = 100, y = 0 puts the centre
        // in a corner of the picture: both ends of the ranges in one row.
        QTest::newRow("background blur on the edge, no lens")
            << "Background Blur lens" << QList<double>{6, 0, 100, 0} << 4 << 7 << 0;
        QTest::newRow("background blur red, selected")
            << "Background Blur lens" << QList<double>{12.5, 30, 40, 50} << 4 << 1 << 17;
        QTest::newRow("tilt-shift defaults") << "TS lens" << QList<double>{12.5, 0.2, 0, 0} << 4 << 7 << 0;
        QTest::newRow("tilt-shift turned, shifted, 16-bit")
            << "TS lens" << QList<double>{20, 0.1, pi / 4, -0.2} << 8 << 7 << 0;
        QTest::newRow("tilt-shift upright, green, selected")
            << "TS lens" << QList<double>{8, 0.3, -pi / 2, 0.1} << 4 << 2 << 25;
        QTest::newRow("colour denoising default") << "Color Denoising" << QList<double>{0.8} << 4 << 7 << 0;
        QTest::newRow("colour denoising widest, 16-bit") << "Color Denoising" << QList<double>{20} << 8 << 7 << 0;
        // The channel choice does not narrow a whole-colour filter; the selection does.
        QTest::newRow("colour denoising, green chosen, selected")
            << "Color Denoising" << QList<double>{5} << 4 << 2 << 17;
        QTest::newRow("soften skin defaults") << "Soften Skin" << QList<double>{3.3, 0.05, 0.02} << 4 << 7 << 0;
        QTest::newRow("soften skin strongest, 16-bit") << "Soften Skin" << QList<double>{12, 0.25, 0.2} << 8 << 7 << 0;
        QTest::newRow("soften skin, blue chosen, selected")
            << "Soften Skin" << QList<double>{6, 0.1, 0.01} << 4 << 4 << 23;
        QTest::newRow("soft focus defaults") << "Soft Focus" << QList<double>{10, 0.2} << 4 << 7 << 0;
        QTest::newRow("soft focus strongest, 16-bit") << "Soft Focus" << QList<double>{60, 0.6} << 8 << 7 << 0;
        QTest::newRow("soft focus, red chosen, selected") << "Soft Focus" << QList<double>{4, 0.01} << 4 << 1 << 30;
        QTest::newRow("movie defaults") << "Movie" << QList<double>{1.25, 0.25, 0} << 4 << 7 << 0;
        QTest::newRow("movie cold green, full, 16-bit") << "Movie" << QList<double>{6, 1, 1} << 8 << 7 << 0;
        QTest::newRow("movie warm yellow, blue chosen, selected")
            << "Movie" << QList<double>{0.5, 0.6, 2} << 4 << 4 << 19;
        // A style from nowhere renders with flat curves: the overlay alone.
        QTest::newRow("movie, unknown style") << "Movie" << QList<double>{3, 0.5, 7} << 4 << 7 << 0;
        // The third value is the colour to be removed. As the rows below show, 0 is red and a
        // third is green; the default is the purple the tool is named for. The second value is the
        // threshold.
        QTest::newRow("fringes defaults") << "Remove Purple Fringing" << QList<double>{18.5, 0, 0.8333333} << 4 << 7 << 0;
        QTest::newRow("fringes green, threshold, 16-bit")
            << "Remove Purple Fringing" << QList<double>{4, 0.02, 1 / 3.0} << 8 << 7 << 0;
        QTest::newRow("fringes red, blue chosen, selected")
            << "Remove Purple Fringing" << QList<double>{9, 0.0, 0.0} << 4 << 4 << 27;
    }
    void effectProgramsFollowTheLevels()
    {
        QFETCH(QString, name);
        QFETCH(QList<double>, step);
        QFETCH(int, bytesPerPixel);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        layer.open(*m_fixture, KelvColorTools::translucentPattern(40, 30));
        const QByteArray before = m_fixture->pixels();
        // The step's bytes keep full doubles, such as 0.2, and the tool narrows them as it reads.
        // effectFormulaOf narrows the same values on the reference's side, so both work with the
        // same floats.
        const Levels levels = applyNamed(name, effectBytes(name, step), bytesPerPixel);
        KelvToolGaussianBlurBased *tool = toolNamed(name);
        QVERIFY(!tool->isActive());
        QCOMPARE(tool->getBlurRadius(), float(step[0]));
        const QByteArray after = m_fixture->pixels();
        QVERIFY(after != before);
        // The last argument says whether the tool heeds the channel choice. For a whole-colour
        // filter the reference then expects red, green and blue to change even though the row
        // chose one of them; for the lens blurs the other channels must stay as they were.
        QVERIFY(rendersPixelsFromLevels(layer, before, after, levels, effectFormulaOf(name, step, 40, 30),
                                        tool->isChannelSupported()));
        QVERIFY(m_fixture->messages().isEmpty());
    }

    // The looks' curve and weights as the icon and the reference use them.
    void movieLooks()
    {
        // Style 0 darkens red and lifts blue at mid grey: 0.5 becomes about 0.414 and 0.617. The
        // numbers are written out rather than computed, so a change in the curve shows here even
        // if the program and the reference change together.
        const QVector3D coldBlueRed = KelvMovieLook::weights(0, KelvMovieLook::Red);
        QVERIFY(std::abs(KelvMovieLook::toneCurve(0.5f, coldBlueRed) - 0.414078f) < 1e-6f);
        QVERIFY(std::abs(KelvMovieLook::toneCurve(0.5f, KelvMovieLook::weights(0, KelvMovieLook::Blue)) - 0.616521f)
                < 1e-6f);
        // With zero weights the curve returns its input. The unknown styles checked at the end get
        // zero weights, so their channels pass through unbent.
        QCOMPARE(KelvMovieLook::toneCurve(0.3f, QVector3D()), 0.3f);
        // Indexed by style, then by red, green and blue, then by the curve's three weights. They
        // are listed times 256, which keeps them whole numbers; dividing by 256 is exact in a
        // float.
        const int table[3][3][3] = {{{-55, -30, 0}, {10, 0, 0}, {25, 30, -20}},
                                    {{-55, -25, 10}, {10, 0, 0}, {15, -60, 0}},
                                    {{-8, 45, 0}, {10, 0, 0}, {-20, -92, 0}}};
        const KelvMovieLook::Channel channels[3] = {KelvMovieLook::Red, KelvMovieLook::Green, KelvMovieLook::Blue};
        for (int style = 0; style < 3; ++style)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(KelvMovieLook::weights(style, channels[c]) * 256,
                         QVector3D(table[style][c][0], table[style][c][1], table[style][c][2]));
        // One style below the range, the first one above it and one far above: a lookup without a
        // range check would read outside the table for each of them.
        for (int style : {-1, 3, 1000})
            for (KelvMovieLook::Channel channel : channels)
                QCOMPARE(KelvMovieLook::weights(style, channel), QVector3D());
    }

    // The triples follow the style of a step read at once, also an unknown style, whose
    // bytes stay as read.
    void movieStyleFollowsTheStep()
    {
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        movie()->active(m_fixture->document());
        QVERIFY(movie()->isActive());
        // The activation has chosen style 0, so these are the first row of the table in
        // movieLooks, times 256 as there.
        QCOMPARE(movie()->uniform("redParams").toVector3D() * 256, QVector3D(-55, -30, 0));
        QCOMPARE(movie()->uniform("blueParams").toVector3D() * 256, QVector3D(25, 30, -20));
        QCOMPARE(movie()->uniform("amount").x(), 0.25f);
        movie()->readParamBytes(movieBytes(1.25, 1, 2));
        QCOMPARE(movie()->uniform("redParams").toVector3D() * 256, QVector3D(-8, 45, 0));
        QCOMPARE(movie()->uniform("blueParams").toVector3D() * 256, QVector3D(-20, -92, 0));
        QCOMPARE(movie()->uniform("amount").x(), 1.0f);
        // Style 9 isn't replaced by a known one in the bytes, so a step can be stored again
        // without a change. Only the weights derived from it fall back to zero.
        const QByteArray unknown = movieBytes(2, 0.5, 9);
        movie()->readParamBytes(unknown);
        QCOMPARE(movie()->paramBytes(), unknown);
        for (const char *name : {"redParams", "greenParams", "blueParams"})
            QCOMPARE(movie()->uniform(name).toVector3D(), QVector3D());
        movie()->cancel();
    }

    // The icon's 3 x 3 mean takes the pixels inside the picture only: 4 at a corner, 6 on
    // an edge, the pixel itself on a 1 x 1 picture.
    void movieIcon()
    {
        // No picture and a picture without pixels both give no icon rather than an empty one, so
        // callers have to be ready for null.
        QCOMPARE(movie()->getPreview(nullptr), nullptr);
        QImage empty;
        QCOMPARE(movie()->getPreview(&empty), nullptr);
        // With i = x + 3 * y, red is 10 * i and blue 7 * i, so each pixel has its own value and a
        // wrong neighbour changes the mean. Green is 100 throughout: it stays 100 only if the sum
        // is divided by the number of pixels taken. At a corner, dividing by 9 would give 400 / 9
        // = 44.
        QImage grid(3, 3, QImage::Format_ARGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                grid.setPixel(x, y, qRgba(10 * (x + 3 * y), 100, 7 * (x + 3 * y), 40 + x));
        const struct {
            int x, y;
            int red; // the mean of 10 * (x + 3 y) over the pixels around, integer division
        } means[] = {{0, 0, (0 + 10 + 30 + 40) / 4}, {1, 0, (0 + 10 + 20 + 30 + 40 + 50) / 6},
                     {2, 2, (40 + 50 + 70 + 80) / 4}, {1, 1, 360 / 9}};
        for (const auto &mean : means) {
            int bgr[3];
            // The means come back in the order blue, green, red, so red is at index 2. At the
            // corner (0, 0) it is (0 + 10 + 30 + 40) / 4 = 20, and in the middle 360 / 9 = 40.
            KelvToolMovie::boxMean(grid, mean.x, mean.y, bgr);
            QCOMPARE(bgr[2], mean.red);
            QCOMPARE(bgr[1], 100);
        }
        // Each pixel's icon depends on its own value and its mean only: a 1 x 1 picture
        // gives what the middle of a uniform 3 x 3 picture gives; alpha is kept.
        movie()->setStyle(1);
        QImage one(1, 1, QImage::Format_ARGB32);
        one.fill(qRgba(200, 90, 30, 77));
        QImage uniform(3, 3, QImage::Format_ARGB32);
        uniform.fill(qRgba(200, 90, 30, 77));
        // The caller owns the image getPreview returns, hence the smart pointers. The middle pixel
        // has nine equal neighbours counting itself and the single pixel only itself, so the means
        // are equal and the icons must be too.
        std::unique_ptr<QImage> small(movie()->getPreview(&one)), middle(movie()->getPreview(&uniform));
        QCOMPARE(small->pixel(0, 0), middle->pixel(1, 1));
        QCOMPARE(qAlpha(small->pixel(0, 0)), 77);
        QVERIFY(small->pixel(0, 0) != one.pixel(0, 0));
        QCOMPARE(small->size(), one.size());
        QCOMPARE(small->format(), one.format());
    }

    // The sky's brightness is the largest dark value of the full-size layer, read in bands.
    void defogSkyLuminance_data()
    {
        // A pixel's dark value is the smallest of its red, green and blue. The sky is the largest
        // dark value in the layer, divided by 255: yellow has no blue and gives 0, while (200,
        // 180, 190) everywhere gives 180 / 255.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRgb>("ground");
        QTest::addColumn<QPoint>("brightest"); // where the brightest pixel lies, if anywhere
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<float>("sky");
        QTest::newRow("a zero channel everywhere") << 40 << 30 << qRgb(255, 255, 0) << QPoint(-1, -1) << 4 << 0.0f;
        QTest::newRow("one white pixel") << 40 << 30 << qRgb(0, 0, 0) << QPoint(3, 4) << 4 << 1.0f;
        QTest::newRow("one white pixel in the last band")
            << 20 << 600 << qRgb(10, 200, 30) << QPoint(19, 599) << 4 << 1.0f;
        // The 16-bit fixture adds a little to each value, so its brightest pixel is 250.
        QTest::newRow("one bright pixel in the last band, 16-bit")
            << 20 << 600 << qRgb(10, 200, 30) << QPoint(19, 599) << 8 << 250 / 255.0f;
        QTest::newRow("even haze") << 30 << 300 << qRgb(200, 180, 190) << QPoint(-1, -1) << 4 << 180 / 255.0f;
    }
    void defogSkyLuminance()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRgb, ground);
        QFETCH(QPoint, brightest);
        QFETCH(int, bytesPerPixel);
        QFETCH(float, sky);
        QImage picture(width, height, QImage::Format_ARGB32);
        picture.fill(ground);
        // The point (-1, -1) stands for no bright pixel. In the tall pictures the point is the
        // very last pixel, so a scan that stopped before the final, possibly shorter band would
        // report the ground's dark value 10 instead.
        if (brightest.x() >= 0)
            picture.setPixel(brightest, bytesPerPixel == 8 ? qRgb(250, 250, 250) : qRgb(255, 255, 255));
        m_fixture->open(picture, bytesPerPixel);
        defog()->active(m_fixture->document());
        QVERIFY(defog()->isActive());
        QCOMPARE(defog()->uniform("skyLuminance").x(), sky);
        defog()->cancel();
    }

    // Each activation scans the layer anew: a darker layer after a hazy one gives its own
    // maximum. A text layer is refused before anything is scanned.
    void defogScansEachActivation()
    {
        QImage hazy(40, 30, QImage::Format_ARGB32);
        hazy.fill(qRgb(230, 220, 240));
        m_fixture->open(hazy);
        defog()->active(m_fixture->document());
        // The dark values are min(230, 220, 240) = 220 here and min(60, 90, 70) = 60 below. The
        // hazy layer comes first on purpose: a maximum carried over from it would hide the darker
        // one, while the other way round it would go unnoticed.
        QCOMPARE(defog()->getDarkChannelMaximum(), 220);
        defog()->cancel();
        QImage darker(40, 30, QImage::Format_ARGB32);
        darker.fill(qRgb(60, 90, 70));
        m_fixture->open(darker);
        defog()->active(m_fixture->document());
        QCOMPARE(defog()->getDarkChannelMaximum(), 60);
        QCOMPARE(defog()->paramBytes(), KelvColorTools::doubleBytes({0.65f, 0.1f, 1.0}));
        defog()->cancel();
        // Defog offers no preset list, and that has to hold after activations as well as after a
        // refused one, so it is asked again below.
        QVERIFY(!defog()->getPresetsWidget());

        m_fixture->open(KelvGLTest::patternImage(40, 30));
        KelvColorTools::checkTextLayerRefused(*m_fixture, defog());
        QVERIFY(!defog()->getPresetsWidget());
    }

    void defogIcon()
    {
        QCOMPARE(defog()->getPreview(nullptr), nullptr);
        QImage picture(3, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, qRgba(200, 210, 220, 255)); // the sky: A = 200
        picture.setPixel(1, 0, qRgba(10, 20, 30, 99));
        picture.setPixel(2, 0, qRgba(200, 200, 200, 12));  // dark value A: t = 0.35
        const int scanned = defog()->getDarkChannelMaximum();
        std::unique_ptr<QImage> icon(defog()->getPreview(&picture));
        // With A = 200, a strength of 0.65 and the dark value 10, t = 1 - 0.65 * 10 / 200 =
        // 0.9675, and each channel becomes (value - 6.5) / t. Red 10 gives 3.6, green 20 gives
        // 13.95 and blue 30 gives 24.3; the fractions are cut off, not rounded, which leaves 3, 13
        // and 24. Alpha isn't touched.
        QCOMPARE(icon->pixel(1, 0), qRgba(3, 13, 24, 99));
        // The exact result is 200, but 0.35 has no exact binary form. The quotient may fall just
        // short of 200 and be cut to 199, so one level either way is accepted.
        QVERIFY(std::abs(qGreen(icon->pixel(2, 0)) - 200) <= 1); // (200 - 130) / 0.35
        QCOMPARE(qAlpha(icon->pixel(2, 0)), 12);
        QCOMPARE(defog()->getDarkChannelMaximum(), scanned); // the tool's own scan is untouched
        QImage white(2, 2, QImage::Format_ARGB32);
        // White is its own sky: A and the dark value are both 255, t is 0.35 and (255 - 165.75) /
        // 0.35 is 255 again, so the icon must equal the picture, alpha included.
        white.fill(qRgba(255, 255, 255, 50));
        icon.reset(defog()->getPreview(&white));
        QCOMPARE(*icon, white);
        // No sky to measure: the picture as it is.
        QImage dark(2, 2, QImage::Format_ARGB32);
        // Red is 0 in each pixel, so the largest dark value is 0 and dividing by it would have no
        // meaning.
        dark.fill(qRgba(0, 120, 255, 200));
        icon.reset(defog()->getPreview(&dark));
        QCOMPARE(*icon, dark);
    }

    void defogProgramFollowsTheSky_data()
    {
        // The first value is the strength and the last the brightness, as the row names tell.
        // Channels 3 are red and green, so blue must come through unchanged in that row.
        QTest::addColumn<QList<double>>("step");
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("defaults") << QList<double>{0.65, 0.1, 1} << 4 << 7 << 0;
        QTest::newRow("strongest, brighter, 16-bit") << QList<double>{1, 0.5, 2} << 8 << 7 << 0;
        QTest::newRow("weak, darker, red and green, selected") << QList<double>{0.3, 0.05, 0.5} << 4 << 3 << 21;
    }
    void defogProgramFollowsTheSky()
    {
        QFETCH(QList<double>, step);
        QFETCH(int, bytesPerPixel);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        layer.open(*m_fixture, KelvColorTools::translucentPattern(40, 30));
        const QByteArray before = m_fixture->pixels();
        defog()->active(m_fixture->document());
        defog()->readParamBytes(bytesOf(step));
        defog()->ok();
        QVERIFY(!defog()->isActive());
        const QByteArray after = m_fixture->pixels();
        QVERIFY(after != before);
        // The sky is worked out here from the pixels before the filter, independently of the tool.
        // Each sample is scaled to 0..255 and rounded first, so a 16-bit layer is measured in the
        // same steps as an 8-bit one. A pixel takes four samples; only the first three count, as
        // alpha says nothing about haze.
        int sky = 0; // the dark values of the layer as 8-bit levels
        for (int p = 0; p < 40 * 30; ++p) {
            int dark = 255;
            for (int c = 0; c < 3; ++c)
                dark = std::min(dark, int(std::lround(layer.value(before, p * 4 + c) * 255.0 / layer.maximum())));
            sky = std::max(sky, dark);
        }
        // Checking the tool's scan before the pixels separates the two causes of a failure: here
        // the scan is wrong, below the program is.
        QCOMPARE(defog()->getDarkChannelMaximum(), sky);
        QVector<double> v;
        for (double value : step)
            v << double(float(value));
        // Defog reads no blurred levels, so an empty set is passed. The sky is handed over as a
        // float, which is what the program receives.
        QVERIFY(rendersPixelsFromLevels(layer, before, after, Levels(), defogFormula(v[0], v[1], v[2], float(sky / 255.0))));
    }

    // A stored step on a tool that was never activated scans the layer before it renders.
    void defogStoredStepReplaysExactly()
    {
        m_fixture->open(KelvColorTools::translucentPattern(40, 30));
        const QByteArray before = m_fixture->pixels();
        const QByteArray step = stepOf("Advanced Defog", 0, 0, 0);
        defog()->active(m_fixture->document());
        defog()->readParamBytes(step);
        defog()->ok();
        const QByteArray byOk = m_fixture->pixels();
        QVERIFY(byOk != before);
        // The cast gives null if the last step in the history is of another kind, and the check
        // stops the test before the pointer is used.
        auto *memo = qobject_cast<KelvParamMemo *>(m_fixture->document()->getLastMemo());
        QVERIFY(memo);
        QCOMPARE(*memo->getParams(), step);
        m_fixture->document()->getHistory()->stepBackward();
        QCOMPARE(m_fixture->pixels(), before);
        // The undo has to come first, or the replay would defog a picture that is already
        // defogged. The new tool is given the bytes and never activated, so it has to find the sky
        // itself inside applyEntire.
        std::unique_ptr<KelvToolBase> fresh = freshTool("Advanced Defog");
        fresh->readParamBytes(step);
        fresh->applyEntire(true);
        QCOMPARE(m_fixture->pixels(), byOk);
    }

    // The isolated-point bytes: the radius as a 32-bit integer, then the threshold.
    static QByteArray isolatedBytes(qint32 radius, double threshold)
    {
        // A four-byte integer followed by an eight-byte double gives the twelve bytes checked in
        // isolatedPointsBytes. The order of the two is part of the stored format.
        return KelvColorTools::streamed([=](QDataStream &stream) { stream << radius << threshold; });
    }
    // The pattern with single bright and dark points scattered over it.
    static QImage speckledPattern(int width, int height)
    {
        QImage picture = KelvColorTools::translucentPattern(width, height);
        // For the 40 x 30 pictures used here, the steps 17 and 11 share no factor with width and
        // height, so the 25 points land in different columns and rows and none overwrites another.
        // The first is dark at (3, 5), the second bright at (20, 16), the third dark at (37, 27).
        for (int i = 0; i < 25; ++i) {
            const int x = (i * 17 + 3) % width, y = (i * 11 + 5) % height;
            picture.setPixel(x, y, i % 2 ? qRgba(255, 250, 245, 200) : qRgba(0, 5, 10, 90));
        }
        return picture;
    }

    void isolatedPointsFollowTheNeighbours_data()
    {
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("threshold"); // levels
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("defaults") << 2 << 30 << 4 << 7 << 0;
        QTest::newRow("radius 1, no threshold") << 1 << 0 << 4 << 7 << 0;
        QTest::newRow("radius 3, 16-bit") << 3 << 5 << 8 << 7 << 0;
        QTest::newRow("red and blue, selected") << 2 << 10 << 4 << 5 << 21;
        QTest::newRow("everything stays at 255") << 2 << 255 << 4 << 7 << 0;
    }
    void isolatedPointsFollowTheNeighbours()
    {
        QFETCH(int, radius);
        QFETCH(int, threshold);
        QFETCH(int, bytesPerPixel);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        layer.open(*m_fixture, speckledPattern(40, 30));
        const QByteArray before = m_fixture->pixels();
        isolatedPoints()->active(m_fixture->document());
        QVERIFY(isolatedPoints()->isActive());
        // The row gives the threshold in levels and the step wants a fraction: 30 becomes 30 /
        // 255. The reference below narrows it to float in the same way, so a difference right at
        // the threshold is decided alike on both sides.
        isolatedPoints()->readParamBytes(isolatedBytes(radius, threshold / 255.0f));
        isolatedPoints()->ok();
        const QByteArray after = m_fixture->pixels();
        // At 255 the threshold is the full range and no difference can exceed it, so the picture
        // must stay the same. Smaller thresholds have to change something, which the speckles make
        // certain.
        QCOMPARE(after != before, threshold < 255);
        // The filter compares a pixel with its neighbours in the unblurred layer. The levels are
        // therefore empty, and the formula is given the whole picture as it was before.
        QVERIFY(rendersPixelsFromLevels(layer, before, after, Levels(),
                                        isolatedPointsFormula(layer, before, radius, double(float(threshold / 255.0f)))));
    }

    // Twelve bytes; a radius beyond the filter's (a crafted step) renders as 3, and a step
    // replays on a tool never activated exactly as OK rendered it.
    void isolatedPointsBytes()
    {
        m_fixture->open(speckledPattern(40, 30));
        const QByteArray before = m_fixture->pixels();
        isolatedPoints()->active(m_fixture->document());
        QCOMPARE(isolatedPoints()->paramBytes(), isolatedBytes(2, 30 / 255.0f));
        QCOMPARE(isolatedPoints()->paramBytes().size(), 12);
        // One texel is the distance between neighbouring pixels in texture coordinates, 1 / width
        // across and 1 / height down. The picture isn't square, so swapped axes would show.
        QCOMPARE(isolatedPoints()->uniform("texel").toVector2D(), QVector2D(1 / 40.0f, 1 / 30.0f));
        QCOMPARE(isolatedPoints()->uniform("threshold").x(), 30 / 255.0f);
        isolatedPoints()->readParamBytes(isolatedBytes(1000, 0.0625));
        // The limit of 3 applies when rendering, not when reading: the bytes still say 1000, and
        // storing the step again doesn't alter it.
        QCOMPARE(isolatedPoints()->paramBytes(), isolatedBytes(1000, 0.0625));
        isolatedPoints()->ok();
        const QByteArray wide = m_fixture->pixels();
        m_fixture->document()->getHistory()->stepBackward();
        QCOMPARE(m_fixture->pixels(), before);
        // Both renderings start from the same pixels, thanks to the undo just above. Equal results
        // then show that radius 1000 is rendered as radius 3.
        isolatedPoints()->active(m_fixture->document());
        isolatedPoints()->readParamBytes(isolatedBytes(3, 0.0625));
        isolatedPoints()->ok();
        QCOMPARE(m_fixture->pixels(), wide);
        const QByteArray step = isolatedBytes(3, 0.0625);
        auto *memo = qobject_cast<KelvParamMemo *>(m_fixture->document()->getLastMemo());
        QVERIFY(memo);
        QCOMPARE(*memo->getParams(), step);
        m_fixture->document()->getHistory()->stepBackward();
        std::unique_ptr<KelvToolBase> fresh = freshTool("Isolated Point Noise Reduction");
        fresh->readParamBytes(step);
        fresh->applyEntire(true);
        QCOMPARE(m_fixture->pixels(), wide);
    }

    // A white square on black keeps its mean through the blurs.
    void blurKeepsTheMean_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("bytesPerPixel");
        QTest::newRow("blur") << "Blur" << 2.0 << 4;
        QTest::newRow("gaussian 4") << "Gaussian Blur" << 4.0 << 4;
        QTest::newRow("gaussian 15, 16-bit") << "Gaussian Blur" << 15.0 << 8;
        QTest::newRow("gaussian 1.5") << "Gaussian Blur" << 1.5 << 4;
    }
    void blurKeepsTheMean()
    {
        QFETCH(QString, name);
        QFETCH(double, radius);
        QFETCH(int, bytesPerPixel);
        QImage dot(64, 64, QImage::Format_ARGB32);
        dot.fill(Qt::black);
        for (int y = 28; y < 36; ++y)
            for (int x = 28; x < 36; ++x)
                dot.setPixel(x, y, qRgb(255, 255, 255));
        // Only the size and depth are given, so the channel choice and the selection keep the
        // defaults of the type.
        const RenderCase layer{64, 64, bytesPerPixel};
        layer.open(*m_fixture, dot);
        const QByteArray before = m_fixture->pixels();
        // The two zeros are for amount and threshold, which the blurs don't use.
        applyNamed(name, stepOf(name, radius, 0, 0), bytesPerPixel);
        const QByteArray after = m_fixture->pixels();
        // The square's corner darkens, the pixel beside it lightens.
        QVERIFY(layer.value(after, (28 * 64 + 28) * 4) < layer.value(before, (28 * 64 + 28) * 4));
        // The index (y * 64 + x) * 4 is the red sample of pixel (x, y). The point (27, 32) lies
        // directly left of the square, which covers 28 to 35 both ways, so light has to have
        // spread into it.
        QVERIFY(layer.value(after, (32 * 64 + 27) * 4) > 0);
        for (int channel = 0; channel < 3; ++channel) {
            const double was = channelMean(layer, before, channel), is = channelMean(layer, after, channel);
            // The square is 64 of 4096 pixels, so the mean is 1/64 of full brightness, about 4
            // levels of 255, and 1% of that is about 0.04. The tolerance is relative, so one rule
            // serves both depths. A kernel whose weights don't add up to 1 fails here even if the
            // result looks blurred.
            QVERIFY2(std::abs(is - was) <= 0.01 * was, qPrintable(QStringLiteral("%1 for %2").arg(is).arg(was)));
        }
    }

    // Each use is one undo step with an empty parameter block, and leaves no tool active;
    // a second use works on the first one's result.
    void oneShotToolsApplyOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("sharpen") << "Sharpen";
        QTest::newRow("blur") << "Blur";
    }
    void oneShotToolsApplyOnce()
    {
        QFETCH(QString, name);
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        KelvColorTools::checkEveryUseIsOneStep(*m_fixture, toolNamed(name));
        // A one-shot tool mustn't stay current, or the next mouse or key action would be sent to
        // it.
        QVERIFY(!m_fixture->document()->getCurrentTool());
        QVERIFY(!toolNamed(name)->isSupportWheel());
    }
    void oneShotToolsRefuseTextLayers_data() { oneShotToolsApplyOnce_data(); }
    void oneShotToolsRefuseTextLayers()
    {
        QFETCH(QString, name);
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        KelvColorTools::checkTextLayerRefused(*m_fixture, toolNamed(name));
    }

    // Cancel after previews gives back the picture exactly, with no step.
    void cancelRestoresExactly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bytesPerPixel");
        QTest::newRow("usm") << "USM Sharpen" << 4;
        QTest::newRow("gaussian, 16-bit") << "Gaussian Blur" << 8;
        QTest::newRow("high pass") << "High Pass" << 4;
    }
    void cancelRestoresExactly()
    {
        QFETCH(QString, name);
        QFETCH(int, bytesPerPixel);
        m_fixture->open(KelvColorTools::translucentPattern(40, 30), bytesPerPixel);
        const QByteArray before = m_fixture->pixels();
        KelvToolGaussianBlurBased *tool = toolNamed(name);
        tool->active(m_fixture->document());
        QVERIFY(tool->isActive());
        tool->readParamBytes(stepOf(name, 20, 4, 0));
        // This renders the preview into the layer's thumbnail texture without making a history
        // step. The result is kept so that the end of the test can tell whether the preview is
        // gone.
        tool->actuallyApply();
        const QImage filtered = m_fixture->layer()->getThumbTexture()->toQImage();
        tool->cancel();
        QVERIFY(!tool->isActive());
        QCOMPARE(m_fixture->pixels(), before);
        // The pixels are compared a second time straight from the layer's full-size texture,
        // because a preview that leaked into it has to be found there.
        QCOMPARE(KelvFilterFixture::texels(m_fixture->layer()->getEntireTexture(), bytesPerPixel), before);
        // The check only asks that the preview isn't shown any more. The full-size comparison
        // above is the exact one.
        QVERIFY(m_fixture->layer()->getThumbTexture()->toQImage() != filtered);
        QCOMPARE(m_fixture->document()->getHistory()->getMemoCount(), 0);
    }

    // A stored step applied by a tool that was never activated (a batch, a redo) renders
    // exactly what OK rendered.
    void storedStepReplaysExactly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("radius");
        QTest::newRow("usm") << "USM Sharpen" << 7.0;
        QTest::newRow("gaussian") << "Gaussian Blur" << 33.0;
        QTest::newRow("high pass") << "High Pass" << 1.25;
        QTest::newRow("sharpen") << "Sharpen" << 2.0;
        QTest::newRow("blur") << "Blur" << 2.0;
        QTest::newRow("background blur") << "Background Blur lens" << 17.0;
        QTest::newRow("tilt-shift") << "TS lens" << 9.5;
        QTest::newRow("colour denoising") << "Color Denoising" << 3.5;
        QTest::newRow("soften skin") << "Soften Skin" << 6.0;
        QTest::newRow("soft focus") << "Soft Focus" << 25.0;
        QTest::newRow("movie") << "Movie" << 4.5;
        QTest::newRow("fringes") << "Remove Purple Fringing" << 11.0;
    }
    void storedStepReplaysExactly()
    {
        QFETCH(QString, name);
        QFETCH(double, radius);
        m_fixture->open(KelvColorTools::translucentPattern(40, 30));
        const QByteArray before = m_fixture->pixels();
        // The values are exact in a float, so they pass through the tool unchanged and the step
        // kept in the history can be compared byte for byte. For Sharpen and Blur the step is
        // empty and so must be the one in the history.
        const QByteArray step = stepOf(name, radius, 2.5, 0.0625);
        applyNamed(name, step, 4);
        const QByteArray byOk = m_fixture->pixels();
        QVERIFY(byOk != before);
        auto *memo = qobject_cast<KelvParamMemo *>(m_fixture->document()->getLastMemo());
        QVERIFY(memo);
        QCOMPARE(*memo->getParams(), step);
        m_fixture->document()->getHistory()->stepBackward();
        QCOMPARE(m_fixture->pixels(), before);

        std::unique_ptr<KelvToolBase> fresh = freshTool(name);
        // No activation takes place, so whatever active() prepares for the shared tool has to be
        // prepared by applyEntire itself. This is the path a redo takes.
        fresh->readParamBytes(step);
        fresh->applyEntire(true);
        QCOMPARE(m_fixture->pixels(), byOk);
    }

    // The preset list renders each preset through the levels as the preview does.
    void presetThumbnailsMatchThePreview()
    {
        KelvLayer *layer = m_fixture->open(KelvGLTest::patternImage(200, 150));
        // The folder is relative to the working directory, and its last part is the tool's name,
        // by which the presets are sorted.
        const QString folder = QStringLiteral("data/presets/filters/USM Sharpen/");
        QVERIFY(QDir().mkpath(folder));
        const QList<QByteArray> steps = {KelvColorTools::doubleBytes({1.0, 2.0, 0.0}),
                                         KelvColorTools::doubleBytes({5.0, 4.0, 0.05}),
                                         KelvColorTools::doubleBytes({40.0, 1.0, 0.0})};
        for (int i = 0; i < steps.size(); ++i) {
            // The file holds the bare parameter block, 24 bytes. The names p0, p1, p2 sort in the
            // order of the steps, on which the comparison by index below relies. Each file is
            // closed at the end of its round, so its contents are on disk before the tool looks
            // for them.
            QFile preset(folder + QStringLiteral("p%1").arg(i));
            QVERIFY(preset.open(QIODevice::WriteOnly) && preset.write(steps[i]) == 24);
        }
        usm()->active(m_fixture->document());
        QVERIFY(usm()->isActive());
        auto *presets = usm()->getPresetsWidget();
        QVERIFY(presets);
        // The slot is called by its name, as a click on the button would do. The compiler doesn't
        // check the string, so renaming the slot breaks this call only at run time.
        QMetaObject::invokeMethod(presets, "on_presetsButton_clicked");
        usm()->updatePresetThumbs(layer);
        // Rendering the thumbnails puts each preset's values into the tool in turn. The last
        // radius is 40, so finding 0.87 again shows that the user's own values were put back.
        QCOMPARE(usm()->getBlurRadius(), 0.87f); // the user's parameters come back
        auto *table = presets->findChild<QTableWidget *>();
        // The cells are gathered row by row, which gives the presets in list order. Cells without
        // an item are passed over, as three presets needn't fill the last row.
        QList<QTableWidgetItem *> items;
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (QTableWidgetItem *item = table->item(r, c))
                    items << item;
        QCOMPARE(items.size(), steps.size());
        // The thumbnail shows the largest centred part it can: 120 x 120 out of 200 x 150 leaves
        // (200 - 120) / 2 = 40 on the left and (150 - 120) / 2 = 15 at the top.
        const QRect region = QRect(40, 15, 120, 120);
        for (int i = 0; i < steps.size(); ++i) {
            const QImage thumbnail = items[i]->icon().pixmap(region.size()).toImage();
            // The same preset is now rendered by the ordinary preview path, and the matching part
            // of the layer's thumbnail is cut out for comparison.
            usm()->readParamBytes(steps[i]);
            usm()->actuallyApply();
            const QImage live = layer->getThumbTexture()->toQImage().copy(region);
            const int difference = KelvGLTest::maxDifference(thumbnail, live);
            // Two levels of difference are accepted between the two paths; more would mean that
            // they use different parameters or levels.
            QVERIFY2(difference <= 2, qPrintable(QStringLiteral("preset %1: %2").arg(i).arg(difference)));
            // A list that showed the untouched picture could still pass the check above if the
            // preset did very little. A difference of more than 10 levels from the original rules
            // that out.
            QVERIFY(KelvGLTest::maxDifference(thumbnail, KelvGLTest::patternImage(200, 150).copy(region)) > 10);
        }
        usm()->cancel();
    }
};

// The macro supplies main() with an application object, which the tools' widgets need. The include
// after it is required because a class with Q_OBJECT is defined in a source file, so its generated
// code has to be compiled along with it.
QTEST_MAIN(TestKelvSharpenRender)
#include "tst_kelvsharpenrender.moc"
