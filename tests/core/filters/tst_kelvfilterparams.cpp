/*
 * Checks that one list of parameter declarations gives a filter its preset bytes, defaults,
 * clamping, shader uniforms and panel bindings. The test filter declares its members in its
 * constructor, tying each declaration to a member's address. The tests then write the members
 * directly and compare what comes out as bytes, uniforms or control values. Writing a member
 * directly bypasses the declared range, while the parameter setter applies it, and several tests
 * depend on that difference. The filter counts previews and notes button presses instead of
 * rendering, so the panel tests can check both how often and in what order it is called.
 */
#include "KelvFilterParamsWidget.h"
#include "KelvFilterTool.h"
#include "KelvGLTestContext.h"
#include "KelvInputDialog.h"
#include "KelvMessageSink.h"
#include "KelvTestDir.h"
#include "SliderAndSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

// A panel for every kind of control a declaration may name, plus the three buttons and
// a spin box no declaration names.
class KelvTestParamsPanel : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    KelvTestParamsPanel()
    {
        auto *layout = new QVBoxLayout(this);
        // The object name is what a declaration's control() refers to, so these names have to
        // match those in the filter below.
        auto add = [this, layout](QWidget *control, const char *name) {
            control->setObjectName(QLatin1String(name));
            layout->addWidget(control);
        };
        m_strength = new SliderAndSpinBox;
        // Whole steps from 0 to 100 go with the factor 100 in the declaration of strength: 0.37
        // shows as 37, and one step changes the member by 0.01.
        m_strength->setRange(0, 100);
        m_strength->setDecimals(0);
        m_strength->setSingleStep(1);
        add(m_strength, "strength");
        add(m_count = new QSpinBox, "count");
        // Wider than the declared range of -5 to 5, so that the spin box accepts a 9 and the
        // clamping to 5 can come from the parameter alone.
        m_count->setRange(-10, 10);
        add(m_shape = new QComboBox, "shape");
        m_shape->addItems({"round", "square", "star"});
        add(m_flag = new QCheckBox, "flag");
        add(new QSpinBox, "unnamed");
        for (const char *button : {"okBtn", "resetBtn", "cancelBtn"})
            add(new QPushButton(QLatin1String(button)), button);
    }
    // Adding a control to the panel's layout makes the panel its parent, so these pointers own
    // nothing and are valid as long as the panel is.
    SliderAndSpinBox *m_strength;
    QSpinBox *m_count;
    QComboBox *m_shape;
    QCheckBox *m_flag;
};

// Every field kind: float (with a range, a uniform conversion and a control shown in
// hundredths), int, a combo index, a bool, two vectors, a colour and an odd custom
// field (a length and raw little-endian floats) between them.
class KelvTestDeclaredFilter : public KelvFilterTool<KelvTestParamsPanel>
{
    Q_OBJECT

public:
    // The order of the declarations is the order of the fields in the preset bytes. Moving one
    // changes the layout that bytesInDeclarationOrder() spells out.
    KelvTestDeclaredFilter()
        : KelvFilterTool(nullptr)
    {
        // The name is also the folder of the presets: the last test finds its file under "Test
        // Declared".
        m_name = QStringLiteral("Test Declared");
        m_GUID = QStringLiteral("{TEST-DECLARED}");
        m_presetsEnabled = false;
        m_params.add("strength", &m_strength, 0.5f).range(0, 1).uniform("strength").control("strength", 100);
        // The uniform has its own name and gets a converted value: a member of 5 arrives as 2.5,
        // while the member and its bytes keep 5. With no range, the setter takes any size.
        m_params.add("half", &m_half, 2.0f).uniform("halved", [](double v) { return v / 2; });
        m_params.add("count", &m_count, 3).range(-5, 5).uniform("count").control("count");
        // A custom field brings its own writer, reader and reset. It stands in the middle so that
        // a reader taking too few or too many bytes would spoil shape and the fields after it.
        m_params.custom("table", [this](QDataStream &s) { writeTable(s); }, [this](QDataStream &s) { readTable(s); },
                        [this] { m_table[0] = m_table[1] = 0; });
        m_params.add("shape", &m_shape, 1).control("shape");
        m_params.add("flag", &m_flag, true).uniform("flag").control("flag");
        m_params.add("axis", &m_axis, QVector3D(1, 2, 3)).uniform("axis");
        m_params.add("mixer", &m_mixer, QVector4D(0.4f, 0.4f, 0.2f, 0)).uniform("mixer");
        m_params.add("tint", &m_tint, QColor(10, 20, 30, 40)).uniform("tint");
    }

    // Each request for a preview ends here, so the counter tells how many the panel made.
    void apply() override { ++applies; }
    void ok() override { pressed << "ok"; }
    void reset() override { pressed << "reset"; }
    void cancel() override { pressed << "cancel"; }
    KelvFilterParams &params() { return m_params; }
    // Writes the preset under a given name without the name dialog, and passes on whether that
    // worked.
    bool presetFiles(const QString &name) { return writePresetFiles(getPresetsPath() + '/' + name, name); }

    int applies = 0;
    QStringList pressed;
    float m_strength = 0, m_half = 0;
    int m_count = 0, m_shape = 0;
    float m_table[2] = {0, 0};
    bool m_flag = false;
    QVector3D m_axis;
    QVector4D m_mixer;
    QColor m_tint;

private:
    void writeTable(QDataStream &stream) const
    {
        // writeBytes() puts a 32-bit length before the data, so the field takes 4 + 8 = 12 bytes.
        // The floats go out as they lie in memory, whatever byte order the stream uses.
        stream.writeBytes(reinterpret_cast<const char *>(m_table), sizeof m_table);
    }
    void readTable(QDataStream &stream)
    {
        quint32 length = 0;
        stream >> length;
        // Any other length leaves the table as it was, so a wrong length cannot write past its two
        // floats.
        if (length == sizeof m_table)
            stream.readRawData(reinterpret_cast<char *>(m_table), sizeof m_table);
    }
};

namespace {

QByteArray bytesOf(KelvTestDeclaredFilter &tool)
{
    return tool.paramBytes();
}

// The members as raw bytes: equal means bit for bit.
QByteArray membersOf(const KelvTestDeclaredFilter &t)
{
    // Copies field by field instead of the whole object, which would bring in padding and
    // pointers. Comparing bytes also tells -0.0 from 0.0, which == does not.
    QByteArray raw;
    auto put = [&raw](const void *p, size_t n) { raw.append(static_cast<const char *>(p), int(n)); };
    put(&t.m_strength, 4);
    put(&t.m_half, 4);
    put(&t.m_count, 4);
    put(t.m_table, 8);
    put(&t.m_shape, 4);
    put(&t.m_flag, 1);
    for (float v : {t.m_axis.x(), t.m_axis.y(), t.m_axis.z(), t.m_mixer.x(), t.m_mixer.y(), t.m_mixer.z(),
                    t.m_mixer.w()})
        put(&v, 4);
    // Taken with 16 bits per channel, finer than the 8-bit values the tests set, so a small shift
    // in a channel shows too.
    const QRgba64 tint = t.m_tint.rgba64();
    put(&tint, 8);
    return raw;
}

// Picks values that a lossy path would change: a float next to 0.1, a negative zero, a subnormal,
// very large and very small numbers. The count lies far outside its declared range, which works
// because the members are written directly.
void setOddValues(KelvTestDeclaredFilter &t)
{
    t.m_strength = std::nextafter(0.1f, 1.0f);
    t.m_half = -0.0f;
    t.m_count = -2147483647;
    t.m_table[0] = 1e-40f; // a subnormal
    t.m_table[1] = 3.0f;
    t.m_shape = 2;
    t.m_flag = false;
    t.m_axis = QVector3D(1.0f / 3, -7.25f, 1e30f);
    t.m_mixer = QVector4D(0.3f, -2, 0, 1e-8f);
    t.m_tint = QColor(255, 0, 128, 1);
}

} // namespace

class TestKelvFilterParams : public QObject
{
    Q_OBJECT

private slots:
    void bytesInDeclarationOrder()
    {
        KelvTestDeclaredFilter tool;
        setOddValues(tool);
        QByteArray expected;
        QDataStream hand(&expected, QIODevice::WriteOnly);
        // Pins the format. With this version floating-point values are 8-byte doubles, and the
        // stream's default byte order is big-endian, so the count -2147483647 becomes 80 00 00 01.
        hand.setVersion(QDataStream::Qt_4_7);
        hand << double(tool.m_strength) << double(-0.0) << qint32(-2147483647);
        // The length and the raw data are written apart here, to spell out by hand what
        // writeBytes() does in the filter.
        hand << quint32(8);
        hand.writeRawData(reinterpret_cast<const char *>(tool.m_table), 8);
        hand << qint32(2) << quint8(0);
        // The float third is widened, not computed as a double: 1.0 / 3 would differ in the lower
        // bits and fail the comparison.
        hand << double(1.0f / 3) << double(-7.25) << double(1e30f);
        hand << double(0.3f) << double(-2) << double(0) << double(1e-8f);
        // The colour record: colour kind (1, RGB), then alpha, red, green, blue and a pad, 16 bits each.
        hand.writeRawData("\x01\x01\x01\xff\xff\x00\x00\x80\x80\x00\x00", 11);
        QCOMPARE(bytesOf(tool).toHex(), expected.toHex());
        // In order: strength, half, count, table, shape, flag, axis, mixer and tint, 104 bytes
        // together. The tint's 11 are one byte of kind and five 16-bit values; its alpha of 1
        // widens to 0x0101 and its blue of 128 to 0x8080.
        QCOMPARE(expected.size(), 8 + 8 + 4 + 12 + 4 + 1 + 24 + 32 + 11);
    }

    void bytesRoundTripBitForBit()
    {
        KelvTestDeclaredFilter tool;
        setOddValues(tool);
        const QByteArray members = membersOf(tool);
        const QByteArray bytes = bytesOf(tool);
        // Without the reset the members would still hold the odd values, and a reader that did
        // nothing would pass.
        tool.params().reset();
        QVERIFY(membersOf(tool) != members);
        tool.readParamBytes(bytes);
        QCOMPARE(membersOf(tool).toHex(), members.toHex());
        QCOMPARE(bytesOf(tool), bytes);
    }

    void resetGivesDefaultsAndSetterClamps()
    {
        KelvTestDeclaredFilter tool;
        setOddValues(tool);
        tool.params().reset();
        QCOMPARE(tool.m_strength, 0.5f);
        QCOMPARE(tool.m_half, 2.0f);
        QCOMPARE(tool.m_count, 3);
        // Was 3.0 before, so a zero here shows that the custom field's own reset ran.
        QCOMPARE(tool.m_table[1], 0.0f);
        QCOMPARE(tool.m_shape, 1);
        QCOMPARE(tool.m_flag, true);
        QCOMPARE(tool.m_axis, QVector3D(1, 2, 3));
        QCOMPARE(tool.m_mixer, QVector4D(0.4f, 0.4f, 0.2f, 0));
        QCOMPARE(tool.m_tint, QColor(10, 20, 30, 40));

        KelvFilterParams &params = tool.params();
        // The member passed in picks the declaration, and with it the range that applies.
        params.set(tool.m_strength, 1.5);
        QCOMPARE(tool.m_strength, 1.0f);
        params.set(tool.m_strength, -0.2);
        QCOMPARE(tool.m_strength, 0.0f);
        params.set(tool.m_half, 1e6); // no range
        QCOMPARE(tool.m_half, 1e6f);
        // The range decides here, giving -5. The 4.9 below lies inside it and becomes 4, so
        // fractions are cut off and not rounded.
        params.set(tool.m_count, -9.7);
        QCOMPARE(tool.m_count, -5);
        params.set(tool.m_count, 4.9);
        QCOMPARE(tool.m_count, 4);
        // Stored bytes are taken as they are.
        tool.m_strength = 7;
        // The 7 lies outside the range of 0 to 1 and still has to survive writing and reading,
        // unlike a value given to the setter.
        const QByteArray bytes = bytesOf(tool);
        tool.m_strength = 0;
        tool.readParamBytes(bytes);
        QCOMPARE(tool.m_strength, 7.0f);
    }

    void uniformsReadBackAsDeclared()
    {
        KELV_REQUIRE_GL();
        QOpenGLShaderProgram program;
        // Each uniform takes part in the colour. A linker may drop an unused one, which would then
        // have no location to read back from.
        QVERIFY(program.addShaderFromSourceCode(QOpenGLShader::Fragment,
                                                "#version 120\n"
                                                "uniform float strength; uniform float halved; uniform int count;\n"
                                                "uniform bool flag; uniform vec3 axis; uniform vec4 mixer;\n"
                                                "uniform vec4 tint;\n"
                                                "void main() { gl_FragColor = tint + mixer + vec4(axis, halved)\n"
                                                "  + vec4(strength, float(count), flag ? 1.0 : 0.0, 0.0); }\n"));
        QVERIFY(program.link());
        // Uniform values go to the bound program, so binding comes before the upload.
        QVERIFY(program.bind());
        KelvTestDeclaredFilter tool;
        setOddValues(tool);
        // Uniforms start at zero after linking. The odd values for half and flag are zero and
        // false, which could not be told from an upload that never happened.
        tool.m_half = 5;
        tool.m_flag = true;
        tool.params().upload(program);
        QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
        // The buffer has room for a vec4, the largest type read here, since OpenGL writes as many
        // floats as the uniform has. Only the first n are compared.
        auto floats = [&](const char *name, int n) {
            GLfloat v[4] = {0, 0, 0, 0};
            gl->glGetUniformfv(program.programId(), program.uniformLocation(name), v);
            return QList<float>(v, v + n);
        };
        auto integer = [&](const char *name) {
            GLint v = -1;
            gl->glGetUniformiv(program.programId(), program.uniformLocation(name), &v);
            return v;
        };
        QCOMPARE(floats("strength", 1), QList<float>{tool.m_strength});
        QCOMPARE(floats("halved", 1), QList<float>{2.5f});
        QCOMPARE(integer("count"), -2147483647);
        QCOMPARE(integer("flag"), 1);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(floats("axis", 3), (QList<float>{1.0f / 3, -7.25f, 1e30f}));
        QCOMPARE(floats("mixer", 4), (QList<float>{0.3f, -2, 0, 1e-8f}));
        // Red, green, blue, alpha, each from 0 to 1: 255 gives 1, and the blue of 128 about 0.502.
        QCOMPARE(floats("tint", 4), (QList<float>{1, 0, float(tool.m_tint.blueF()), float(tool.m_tint.alphaF())}));
        program.release();
    }

    // The refresh writes every control, keeps values on the controls' grids and asks for
    // one preview; a user's change sets the parameter and previews only while updating.
    void panelFollowsTheDeclarations()
    {
        KelvTestDeclaredFilter tool;
        tool.initParamWidget();
        KelvTestParamsPanel *panel = tool.panel();
        QVERIFY(panel && panel->isUpdating());
        // Setting up the panel may ask for previews of its own, so counting starts after it.
        tool.applies = 0;
        tool.m_strength = 0.37f;
        tool.m_count = -4;
        tool.m_shape = 2;
        tool.m_flag = false;
        // Filling the controls makes them signal changes. The bytes taken here show whether such a
        // signal wrote a rounded or clamped value back.
        const QByteArray before = bytesOf(tool);
        panel->updateWidget();
        QCOMPARE(bytesOf(tool), before);
        QCOMPARE(tool.applies, 1);
        QVERIFY(panel->isUpdating());
        QCOMPARE(panel->m_strength->value(), 37.0);
        QCOMPARE(panel->m_count->value(), -4);
        QCOMPARE(panel->m_shape->currentIndex(), 2);
        QVERIFY(!panel->m_flag->isChecked());

        panel->m_strength->setValue(50);
        QCOMPARE(tool.m_strength, 0.5f);
        // One step up from -4, made through the keyboard as a user would.
        QTest::keyClick(panel->m_count, Qt::Key_Up);
        QCOMPARE(tool.m_count, -3);
        panel->m_shape->setCurrentIndex(0);
        panel->m_flag->click();
        QCOMPARE(tool.m_shape, 0);
        QCOMPARE(tool.m_flag, true);
        // One from the refresh and one for each of the four changes: strength, count, shape and
        // flag.
        QCOMPARE(tool.applies, 1 + 4);

        panel->setUpdating(false);
        // The spin box accepts 9 and the parameter stops at 5. The member changes although no
        // preview is asked for.
        panel->m_count->setValue(9);
        QCOMPARE(tool.m_count, 5); // the setter's range
        QCOMPARE(tool.applies, 5);
        panel->setUpdating(true);

        for (const char *button : {"okBtn", "resetBtn", "cancelBtn"})
            panel->findChild<QPushButton *>(button)->click();
        QCOMPARE(tool.pressed, (QStringList{"ok", "reset", "cancel"}));

        // Every activation starts from the defaults, shown on the panel.
        tool.initParams();
        // The count is the telling one: its control stood at 9 and now has to show the default 3.
        QCOMPARE(panel->m_strength->value(), 50.0);
        QCOMPARE(panel->m_count->value(), 3);
        QCOMPARE(tool.m_flag, true);
    }

    void missingControlIsReported()
    {
        KelvTestDeclaredFilter tool;
        float other = 0;
        tool.params().add("other", &other, 1.0f).control("nowhere");
        KelvTestParamsPanel panel;
        // Has to come before the call. The test also fails if the expected warning never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nowhere"));
        QVERIFY(!panel.setParams(&tool.params()));
        panel.m_strength->setValue(20); // the others are bound all the same
        QCOMPARE(tool.m_strength, 0.2f);
    }

    void panelComesAndGoesWithDeleteWidget()
    {
        // Turns null by itself when the widget is destroyed, which is how the test sees who
        // deleted what.
        QPointer<QWidget> container;
        {
            KelvTestDeclaredFilter tool;
            tool.showWidget(); // nothing to show yet
            tool.initParamWidget();
            container = tool.panel()->parentWidget();
            QVERIFY(container);
            tool.showWidget();
            QVERIFY(container->isVisible() && tool.panel()->isVisible());
            tool.hideWidget();
            QVERIFY(!container->isVisible());
            // Both checks follow at once, with no event loop between, so the container has to be
            // gone when the call returns.
            tool.deleteWidget();
            QVERIFY(!container && !tool.getWidget());
            // A panel can be made again after a deletion. This second one is still there when the
            // tool is destroyed at the end of the block.
            tool.initParamWidget();
            container = tool.panel()->parentWidget();
        }
        // A tool that goes leaves its panel to the container's parent (the main window),
        // which may outlive it or not: the tool no longer touches it.
        QVERIFY(container);
        // No main window owns the container here, so the test deletes it, and the panel with it.
        delete container;
    }

    void savedPresetReloadsToTheSameBytes()
    {
        KelvTestDir dir;
        KelvTestDeclaredFilter tool;
        setOddValues(tool);
        const QByteArray saved = bytesOf(tool);
        QVERIFY(tool.presetFiles("odd"));
        // Makes the members differ from the file, so that reading it has something to restore.
        tool.params().reset();
        QVERIFY(tool.readPreset("odd"));
        QCOMPARE(bytesOf(tool), saved);
        // The file holds the parameter bytes and nothing else, neither header nor name.
        QCOMPARE(dir.read("data/presets/filters/Test Declared/odd"), saved);
    }
};

// Supplies main() with an application object for the widgets. The include after it brings in the
// meta-object code of the Q_OBJECT classes defined in this source file.
QTEST_MAIN(TestKelvFilterParams)
#include "tst_kelvfilterparams.moc"
