/*
 * Drives the raw develop tools from the lookup tables up to their panels. Each test starts with a
 * new KelvRawContext that init() makes current, while the tool manager, the panels, the render
 * control and the canvas are shared by the whole run. Values reach a tool through the parameter
 * block of the current context: tests write it directly or move a panel control, then look at the
 * table, the partner control or the history. What a test switches on the shared objects, such as
 * live changes or the render control, has to be switched back. Texture uploads need the OpenGL
 * context made in initTestCase().
 */
#include "KelvRawCanvas.h"
#include "KelvRawCategoryWidget.h"
#include "KelvRawColorMappingFilter.h"
#include "KelvRawColorTable.h"
#include "KelvRawContext.h"
#include "KelvRawContextManager.h"
#include "KelvRawHistory.h"
#include "KelvRawHistoryMemo.h"
#include "KelvRawParamHandler.h"
#include "KelvRawRenderControl.h"
#include "KelvRawToolCategory.h"
#include "KelvRawToolExposure.h"
#include "KelvRawToolExposureWidget.h"
#include "KelvRawData.h"
#include "KelvRawToolCurves.h"
#include "KelvRawToolCurvesDisplay.h"
#include "KelvRawToolCurvesWidget.h"
#include "KelvRawToolHslWidget.h"
#include "KelvRawToolWhiteBalance.h"
#include "KelvRawToolWhiteBalanceWidget.h"
#include "KelvRawToolManager.h"
#include "KelvRawToolNeighborSenstive.h"
#include "KelvRawToolDetailWidget.h"
#include "KelvRawToolUsmWidget.h"
#include "KelvRawToolColorDenoise.h"
#include "KelvRawToolLuminanceDenoise.h"
#include "KelvRawToolUsm.h"

#include <QComboBox>
#include <QLayout>
#include <QPointer>
#include <QDir>
#include <QGroupBox>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QSpinBox>
#include <QLabel>
#include <QTest>

#include <functional>
#include <QtGui/qopengl.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The number of entries in a full table, one for each 16-bit level.
constexpr int kFull = 65536;
// The highest entry and value; dividing by it maps levels to the range 0 to 1.
constexpr double kTop = kFull - 1;
// Truncated table values lie below the exact ones by less than this.
constexpr double kTruncated = 1.001;

// A colour tool that counts its transforms: it adds its step to every RGB value, saturating.
class CountingTool : public KelvRawColorMappingFilter
{
public:
    CountingTool(const QString &guid, quint16 step, QObject *parent)
        : KelvRawColorMappingFilter(QStringLiteral("Counting"), guid, parent)
        , m_step(step)
    {
    }

    // Set by the tests, so a tool can leave the chain without being removed from the manager.
    bool isEnabled() override { return enabled; }
    void applyToTable(KelvRawColorTable *table) override
    {
        ++applied;
        quint16 *rgb = table->getTable(0);
        // The sum is formed as an int and limited before it is narrowed, because a 16-bit sum
        // would wrap from the top back to 0.
        for (int i = 0; i < table->getDimension() * KelvRawColorTable::kChannels; ++i)
            rgb[i] = quint16(qMin(int(rgb[i]) + m_step, table->getDimension() - 1));
        // Marks only the RGB table, which is why the render control reports a change flag of 1 for
        // these tools.
        table->setChanged(0, true);
    }

    bool enabled = true;
    // Counts the calls, which tells the tests whether a cached table was reused or built again.
    int applied = 0;

private:
    // Steps of 1, 10 and 100 show in the sum which tools took part: 111 means all three, 110 means
    // the first is missing.
    int m_step;
};

// True when both tables map each entry to itself on every channel. The change flags are not looked
// at.
bool isIdentity(const KelvRawColorTable &table)
{
    for (int k = 0; k < 2; ++k) {
        const quint16 *values = table.getTable(k);
        for (int i = 0; i < table.getDimension() * KelvRawColorTable::kChannels; ++i) {
            if (values[i] != i / KelvRawColorTable::kChannels)
                return false;
        }
    }
    return true;
}

bool sameValues(const KelvRawColorTable &a, const KelvRawColorTable &b)
{
    const size_t count = size_t(a.getDimension()) * KelvRawColorTable::kChannels;
    // The sizes are compared before the values, so that a smaller second table is not read past
    // its end. The flags are ignored.
    return a.getDimension() == b.getDimension() && std::equal(a.getTable(0), a.getTable(0) + count, b.getTable(0))
        && std::equal(a.getTable(1), a.getTable(1) + count, b.getTable(1));
}

// A table whose every value on every channel is a fixed scramble of its entry.
void scramble(KelvRawColorTable &table)
{
    const int n = table.getDimension();
    for (int k = 0; k < 2; ++k) {
        quint16 *values = table.getTable(k);
        // The remainder keeps values inside the table. In a table of 4096, index 1000 of the
        // second table becomes (7000 + 13) % 4096 = 2917. Writing this way does not set a change
        // flag.
        for (int i = 0; i < n * KelvRawColorTable::kChannels; ++i)
            values[i] = quint16((i * 7 + k * 13) % n);
    }
}

// The largest distance between the table's RGB values and f(X / D) x D over all entries and
// channels.
template<typename F>
double rgbDistance(const KelvRawColorTable &table, F reference)
{
    double worst = 0.0;
    const quint16 *rgb = table.getTable(0);
    for (int e = 0; e < table.getDimension(); ++e) {
        // Divides by the top of a full table, so the function fits tables of 65536 entries only.
        const double expected = reference(e / kTop) * kTop;
        for (int c = 0; c < 3; ++c)
            worst = qMax(worst, std::fabs(rgb[e * 3 + c] - expected));
    }
    return worst;
}

// An S-shaped curve that keeps 0, 0.5 and 1 in place, and is a straight line for s = 1. With s =
// 2, 0.25 falls to 0.125 and 0.75 rises to 0.875.
double contrastCurve(double e, double s)
{
    return e > 0.5 ? 1.0 - 0.5 * std::pow(2.0 * (1.0 - e), s) : 0.5 * std::pow(2.0 * e, s);
}

} // namespace

// The raw develop tools: the lookup tables and their upload, the tool registry, the table
// cache of the render control, and the exposure tool with its panel.
class TestKelvRawTools : public QObject
{
    Q_OBJECT

private:
    // The parameter block of the current test's context. It changes with every init(), so pointers
    // to it must not be kept from one test to the next.
    KelvRawParamHandler *params() const { return m_context->getParamHandler(); }
    // The registered tool, not a new one. The cast gives null if another kind of tool holds that
    // identifier.
    KelvRawToolExposure *exposureTool() const
    {
        return qobject_cast<KelvRawToolExposure *>(
            KelvRawToolManager::getInstance()->getTool(KelvRawToolManager::guidFor("20X2")));
    }
    KelvRawToolExposureWidget *exposurePanel() const
    {
        return qobject_cast<KelvRawToolExposureWidget *>(exposureTool()->getWidget());
    }
    int historySize() const { return int(m_context->getHistory()->getMemos().size()); }
    // The name of the newest history entry, or an empty string when nothing has been recorded.
    QString lastStep() const
    {
        const auto &memos = m_context->getHistory()->getMemos();
        return memos.isEmpty() ? QString() : memos.last()->getName();
    }
    // Writes the block directly, past the panel, so no control moves and no history step is made.
    void setExposure(double exposure, double gamma, double brightness, double contrast)
    {
        params()->exposure.exposure = exposure;
        params()->exposure.gamma = gamma;
        params()->exposure.brightness = brightness;
        params()->exposure.contrast = contrast;
    }

    // Made in init() and released in cleanup(), once for each test function and data row.
    std::unique_ptr<KelvRawContext> m_context;
    // The shared render control, fetched once the canvas exists and not deleted here.
    KelvRawRenderControl *m_control = nullptr;

private slots:
    void initTestCase()
    {
        // Gives null when no OpenGL context can be made. The failing check then stops the whole
        // run, since the table uploads need one.
        KelvRawCanvas *canvas = KelvRawCanvas::getInstance(4, 4, nullptr);
        QVERIFY2(canvas, "no GL context: GL tests need an X server (xvfb-run -a)");
        m_control = KelvRawRenderControl::getInstance(canvas);
    }

    void init()
    {
        // A context without a picture: the parameter block and the history work, but tools that
        // need raw data have none.
        m_context = std::make_unique<KelvRawContext>(nullptr, nullptr);
        KelvRawContextManager *manager = KelvRawContextManager::getInstance();
        manager->addContext(m_context.get());
        // The index exists only after the context has been added, so the order of these two calls
        // matters.
        manager->setCurrentContext(manager->indexOf(m_context.get()));
        // The panels outlive the contexts. Loading the new block into them removes the values left
        // by the previous test.
        KelvRawToolManager::getInstance()->updateAllWidgets();
    }

    // Takes the context out of the manager before destroying it, so that the manager keeps no
    // dangling pointer. exposureTransform() calls this itself, and Qt Test then calls it again
    // with an empty m_context.
    void cleanup()
    {
        KelvRawContextManager::getInstance()->removeContext(m_context.get());
        m_context.reset();
    }

    // The canvas belongs to the whole run. Deleting null is harmless if it was never made.
    void cleanupTestCase() { delete KelvRawCanvas::existingInstance(); }

    void tableComposition()
    {
        KelvRawColorTable table(4096), identity(4096), copy(4096);
        QCOMPARE(table.getDimension(), 4096);
        QVERIFY(isIdentity(table));
        QVERIFY(!table.isRgbChanged() && !table.isHslChanged());

        scramble(table);
        // Values written through getTable() do not mark the table as changed, so the flag is set
        // by hand.
        table.setChanged(1, true);
        QVERIFY(copy.copyFrom(table));
        // The flags of both tables are joined, so the unmarked identity adds none and the HSL flag
        // stays.
        QVERIFY(copy.composeWith(identity)); // T then identity
        QVERIFY(sameValues(copy, table));
        QVERIFY(!copy.isRgbChanged() && copy.isHslChanged());
        QVERIFY(identity.composeWith(table)); // identity then T
        QVERIFY(sameValues(identity, table));
        QVERIFY(!identity.isRgbChanged() && identity.isHslChanged());

        // A then B maps e to B[A[e]], per table and channel; flags join.
        KelvRawColorTable a(4096), b(4096);
        // The first table is marked for RGB and the second, further down, for HSL, so the joined
        // result must carry both.
        scramble(a);
        a.setChanged(0, true);
        for (int k = 0; k < 2; ++k) {
            quint16 *values = b.getTable(k);
            // The two tables of b differ: entry 100 becomes 4095 - 100 = 3995 in the first and
            // 4095 - 50 = 4045 in the second. Mixing them up would show.
            for (int i = 0; i < 4096 * 3; ++i)
                values[i] = quint16(4095 - values[i] / (k + 1));
        }
        b.setChanged(1, true);
        KelvRawColorTable composed(4096);
        composed.copyFrom(a);
        composed.composeWith(b);
        for (int k = 0; k < 2; ++k) {
            // The value of a selects the entry in b, and i % 3 keeps the channel. A step of 97 is
            // no multiple of 3, so the samples pass through all three channels.
            for (int i = 0; i < 4096 * 3; i += 97)
                QCOMPARE(composed.getTable(k)[i], b.getTable(k)[a.getTable(k)[i] * 3 + i % 3]);
        }
        QVERIFY(composed.isRgbChanged() && composed.isHslChanged());
        composed.setChanged(7, false); // no such table
        QVERIFY(composed.isRgbChanged() && composed.isHslChanged());

        // A table composed with itself reads its values as they were.
        KelvRawColorTable self(4096), expected(4096);
        scramble(self);
        // The expected result comes from two separate tables. Composing in place must not read
        // values it has already replaced.
        expected.copyFrom(self);
        expected.composeWith(self);
        self.composeWith(self);
        QVERIFY(sameValues(self, expected));

        // Tables of another size are refused and change nothing.
        KelvRawColorTable large(8192);
        // One target has 8192 entries and the source 4096, so both operations have to return
        // false.
        QVERIFY(!large.copyFrom(table));
        QVERIFY(!large.composeWith(table));
        QVERIFY(isIdentity(large));
        QVERIFY(!table.getTable(2));
        // Sizes out of range are brought to the nearest limit, 4096 or 65536.
        QCOMPARE(KelvRawColorTable(100).getDimension(), 4096);
        QCOMPARE(KelvRawColorTable(70000).getDimension(), 65536);

        table.reset();
        QVERIFY(isIdentity(table));
        QVERIFY(!table.isRgbChanged() && !table.isHslChanged());
    }

    void tableUpload_data()
    {
        QTest::addColumn<int>("dimension");
        QTest::newRow("65536 entries") << kFull;
        QTest::newRow("4096 entries, values scaled by 16") << 4096;
    }

    // Each segment of 4096 entries fills two rows; the three channels are a texel's RGB.
    void tableUpload()
    {
        QFETCH(int, dimension);
        KelvRawColorTable table(dimension);
        // Only the HSL table is reversed and the RGB one stays the identity, so swapped textures
        // would be noticed.
        quint16 *hsl = table.getTable(1);
        for (int i = 0; i < dimension * 3; ++i)
            hsl[i] = quint16(dimension - 1 - i / 3); // reversed
        QVERIFY(table.upload());
        QVERIFY(table.getRgbTexture() && table.getHslTexture());
        // A full table gives 2 x 16 = 32 rows, and one of 4096 entries gives 2.
        QCOMPARE(table.getTextureHeight(), 2 * dimension / 4096);
        const int rows = table.getTextureHeight();
        // Stretches the values of a small table to 16 bits: the factor is 16 for 4096 entries and
        // 1 for 65536.
        const int scale = 65536 / dimension;
        const unsigned textures[2] = {table.getRgbTexture(), table.getHslTexture()};
        for (int k = 0; k < 2; ++k) {
            // Room for the whole texture, as glGetTexImage() writes it entirely: 4096 texels a row
            // with three 16-bit values each.
            std::vector<quint16> texels(size_t(4096) * rows * 3);
            glBindTexture(GL_TEXTURE_2D, textures[k]);
            glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_SHORT, texels.data());
            glBindTexture(GL_TEXTURE_2D, 0);
            GLint format = 0;
            for (int row = 0; row < rows; ++row) {
                // The first two, a middle and the last column are enough to notice a shifted or
                // cut row.
                for (int x : {0, 1, 2047, 4095}) {
                    // Rows 2 n and 2 n + 1 both hold segment n, hence the integer division by 2.
                    const int entry = (row / 2) * 4096 + x;
                    // Reads channel 0 only, since the three channels of an entry are equal in both
                    // tables here.
                    const quint16 value = table.getTable(k)[entry * 3];
                    for (int c = 0; c < 3; ++c)
                        QCOMPARE(texels[(size_t(row) * 4096 + x) * 3 + c], quint16(value * scale));
                }
            }
            // The last entry: the last texel of the last two rows.
            const quint16 last = quint16(table.getTable(k)[(dimension - 1) * 3] * scale);
            QCOMPARE(texels[(size_t(rows - 1) * 4096 + 4095) * 3], last);
            QCOMPARE(texels[(size_t(rows - 2) * 4096 + 4095) * 3], last);
            glBindTexture(GL_TEXTURE_2D, textures[k]);
            // Asks for the format that was really allocated; fewer than 16 bits per channel would
            // round the table values.
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
            glBindTexture(GL_TEXTURE_2D, 0);
            QCOMPARE(format, GLint(GL_RGB16));
        }
        QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
    }

    void registry()
    {
        // Must run before tableCache(), which adds three more tools and a category to the same
        // manager for the rest of the run.
        KelvRawToolManager *manager = KelvRawToolManager::getInstance();
        const QVector<KelvRawTool *> tools = manager->getTools();
        QVERIFY(!tools.isEmpty());
        KelvRawTool *exposure = tools.first();
        QCOMPARE(exposure->getName(), QStringLiteral("Exposure"));
        QCOMPARE(exposure->getGuid(), QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B46320X2"));
        QCOMPARE(exposure->getToolKind(), int(KelvRawTool::ColorMapping));
        QCOMPARE(exposure->parent(), manager);
        QCOMPARE(manager->getTool(exposure->getGuid()), exposure);
        QVERIFY(!manager->getTool(QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B46320x2"))); // plain text
        QVERIFY(!manager->getTool(QString()));

        // Exactly the eight tools in chain order, in categories of two, two, three and one.
        const QStringList suffixes{"20X2", "20X3", "2001", "20X4", "20S1", "20D1", "20D2", "20X5"};
        const QStringList toolNames{"Exposure", "RGB Curves", "HSL", "HSL Curves", "Usm", "Luminance Denoising",
                                    "Color Denoising", "White Balance"};
        QCOMPARE(tools.size(), suffixes.size());
        for (int i = 0; i < tools.size(); ++i) {
            QCOMPARE(tools.at(i)->getGuid(), KelvRawToolManager::guidFor(qPrintable(suffixes.at(i))));
            QCOMPARE(tools.at(i)->getName(), toolNames.at(i));
            // The three tools at positions 4 to 6 work on neighbourhoods and the others on tables.
            QCOMPARE(tools.at(i)->getToolKind(), i >= 4 && i <= 6 ? int(KelvRawTool::NeighborSensitive)
                                                                  : int(KelvRawTool::ColorMapping));
        }
        const QVector<KelvRawToolCategory *> categories = manager->getCategories();
        QCOMPARE(categories.size(), 4);
        const QStringList names{"Exposure", "Color", "Detail", "White Balance"};
        const QList<int> counts{2, 2, 3, 1};
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(categories.at(i)->getTools().size(), counts.at(i));
            QCOMPARE(categories.at(i)->getName(), names.at(i));
            // The lookup by name must return the same object as the list, not an equal one.
            QCOMPARE(manager->getCategory(names.at(i)), categories.at(i));
            KelvRawCategoryWidget *page = categories.at(i)->getCategoryWidget();
            QVERIFY(page);
            QCOMPARE(page->property("class").toString(), QStringLiteral("KelvRawCategoryWidget"));
        }
        QCOMPARE(categories.first()->getTools().first(), exposure);
        // Adding a tool to a category puts its panel on the page of that category.
        QCOMPARE(exposure->getWidget()->parentWidget(), categories.first()->getCategoryWidget());

        // Adding twice, or nulls, changes nothing.
        manager->addTool(categories.first(), exposure);
        manager->addTool(nullptr, exposure);
        manager->addTool(categories.first(), nullptr);
        manager->addCategory(categories.first());
        manager->addCategory(nullptr);
        // Compared with the lists taken before the calls, so the order must be unchanged too.
        QCOMPARE(manager->getTools(), tools);
        QCOMPARE(manager->getCategories(), categories);
        QCOMPARE(categories.first()->getTools().count(exposure), 1);
    }

    void exposureTransform()
    {
        KelvRawToolExposure *tool = exposureTool();
        KelvRawColorTable table(kFull);
        // A contrast of 25 gives the exponent 2 to the power of 25 / 100, about 1.19.
        const double s = std::pow(2.0, 0.25);

        // The defaults: contrast 25, brightness 50; only the RGB table changes.
        QVERIFY(tool->isEnabled());
        tool->applyToTable(&table);
        QVERIFY(table.isRgbChanged() && !table.isHslChanged());
        // The contrast curve comes first and the brightness works on its result. The exponent
        // sqrt(2) is 2 to the power of 50 / 100.
        QVERIFY(rgbDistance(table, [s](double x) { return 1.0 - std::pow(1.0 - contrastCurve(x, s), std::sqrt(2.0)); })
                < kTruncated);
        // The lightness channel of the HSL table must still be the identity.
        for (int e = 0; e < kFull; e += 4099)
            QCOMPARE(table.getTable(1)[e * 3 + 2], quint16(e));

        // Exposure 0.25 alone: a gain of 1.25 that saturates from 0.8 x D.
        setExposure(0.25, 1.0, 0.0, 0.0);
        // The tool works on what the table already holds, so it is reset before each new setting.
        table.reset();
        tool->applyToTable(&table);
        QVERIFY(rgbDistance(table, [](double x) { return qMin(1.0, 1.25 * x); }) < kTruncated);
        // 0.8 x 65535 is 52428, so 52429 is the first entry at the top value.
        for (int x : {52429, 60000, 65535})
            QCOMPARE(table.getTable(0)[x * 3 + 1], quint16(65535));
        // 52000 x 1.25 is 65000, still below the limit.
        QVERIFY(table.getTable(0)[52000 * 3] < 65535);

        // Exposure -0.5 squares.
        setExposure(-0.5, 1.0, 0.0, 0.0);
        table.reset();
        tool->applyToTable(&table);
        QVERIFY(rgbDistance(table, [](double x) { return x * x; }) < kTruncated);
        QVERIFY(table.isRgbChanged() && !table.isHslChanged());

        // Gamma 2 alone: lightness only, as a square root; only the HSL flag.
        setExposure(0.0, 2.0, 0.0, 0.0);
        table.reset();
        tool->applyToTable(&table);
        // Gamma acts on lightness in the HSL table, unlike the other three values, and must not
        // mark the RGB table.
        QVERIFY(!table.isRgbChanged() && table.isHslChanged());
        for (int e = 0; e < kFull; e += 997) {
            const quint16 *hsl = table.getTable(1) + e * 3;
            // Hue and saturation pass through untouched.
            QCOMPARE(hsl[0], quint16(e));
            QCOMPARE(hsl[1], quint16(e));
            QVERIFY(std::fabs(hsl[2] - std::sqrt(e / kTop) * kTop) < kTruncated);
        }

        // The transform maps what the table holds: applied twice, it is composed with itself.
        KelvRawColorTable once(kFull);
        once.copyFrom(table);
        tool->applyToTable(&table);
        for (int e = 0; e < kFull; e += 101)
            QCOMPARE(table.getTable(0)[e * 3], once.getTable(0)[once.getTable(0)[e * 3] * 3]);

        // Neutral values switch the tool off; bad values stay within the table.
        setExposure(0.0, 1.0, 0.0, 0.0);
        // Exposure, brightness and contrast are neutral at 0 but gamma at 1.
        QVERIFY(!tool->isEnabled());
        setExposure(0.0, 0.0, 0.0, 0.0);
        table.reset();
        // A gamma of 0 has no usable inverse; the top entry must still come out as 65535.
        tool->applyToTable(&table);
        QCOMPARE(table.getTable(1)[65535 * 3 + 2], quint16(65535));

        // Without a raw context the tool is off and leaves a table alone.
        cleanup();
        // There is no current context from here on, so params() must not be used in the rest of
        // the test.
        QVERIFY(!tool->isEnabled());
        table.reset();
        tool->applyToTable(&table);
        QVERIFY(isIdentity(table));
        QVERIFY(!table.isRgbChanged());
        tool->updateWidget(); // the panel keeps its controls
    }

    // The render control reuses the tables in front of and behind the edited tool.
    void tableCache()
    {
        KelvRawToolManager *manager = KelvRawToolManager::getInstance();
        KelvRawTool *exposure = exposureTool();
        // Static, and children of the manager, because the manager keeps pointers to them after
        // this test has ended.
        static auto *category = new KelvRawToolCategory(QStringLiteral("Counting"), manager);
        static auto *a = new CountingTool(QStringLiteral("counting-a"), 1, manager);
        static auto *b = new CountingTool(QStringLiteral("counting-b"), 10, manager);
        static auto *c = new CountingTool(QStringLiteral("counting-c"), 100, manager);
        manager->addCategory(category);
        // Registration order is chain order, so a works before b and b before c, all behind the
        // built-in tools.
        for (CountingTool *tool : {a, b, c}) {
            manager->addTool(category, tool);
            tool->applied = 0;
            tool->enabled = true;
        }
        // The other table tools are off in a new context, so the counting tools alone shape the
        // result.
        setExposure(0.0, 1.0, 0.0, 0.0); // exposure off

        // Editing b splits the chain: a goes into the table in front, c into the one behind, and b
        // is applied when the final table is put together.
        m_control->updateTables(b, false);
        QCOMPARE(a->applied, 1); // before
        QCOMPARE(b->applied, 1); // final
        QCOMPARE(c->applied, 1); // after
        // Kept for the rest of the test, which relies on the final table being refilled in place
        // and not replaced.
        const quint16 *rgb = m_control->getFinalTable()->getTable(0);
        // Entry 0 passes through the three steps: 0 + 1 + 10 + 100.
        QCOMPARE(rgb[0], quint16(111));
        QCOMPARE(m_control->getChangeFlag(), 1);
        QCOMPARE(m_control->getCurrentTool(), b);
        QVERIFY(m_control->getRgbTableTexture() && m_control->getHslTableTexture());

        m_control->updateTables(b, false); // the same tool again: only the final table
        QCOMPARE(a->applied, 1);
        QCOMPARE(b->applied, 2);
        QCOMPARE(c->applied, 1);

        // Now a and b are both in front, and nothing is left behind c. So a and b run once for the
        // table in front, and c once for the final one.
        m_control->updateTables(c, false); // another tool: before and after once
        QCOMPARE(a->applied, 2);
        QCOMPARE(b->applied, 3);
        QCOMPARE(c->applied, 2);

        m_control->updateTables(c, true); // forced: both again
        QCOMPARE(a->applied, 3);
        QCOMPARE(b->applied, 4);
        QCOMPARE(c->applied, 3);

        // A tool in front that becomes enabled counts after a forced update only.
        a->enabled = false;
        // Forced, because switching a tool on or off does not by itself make the cached tables
        // stale.
        m_control->updateTables(c, true);
        QCOMPARE(rgb[0], quint16(110));
        a->enabled = true;
        // The table in front still dates from when a was off, so the sum stays 110 until the next
        // forced update.
        m_control->updateTables(c, false);
        QCOMPARE(rgb[0], quint16(110));
        m_control->updateTables(c, true);
        QCOMPARE(rgb[0], quint16(111));

        // No tool: the first tool is the edited one, everything else comes after.
        m_control->updateTables(nullptr, false);
        QCOMPARE(m_control->getCurrentTool(), exposure);
        // Nothing comes before the first tool, so the table in front is the identity.
        QVERIFY(isIdentity(*m_control->getBeforeTable()));
        QCOMPARE(rgb[0], quint16(111));
        // A tool that is not listed has nothing in front and the rest behind it.
        CountingTool stranger(QStringLiteral("stranger"), 1000, nullptr);
        // Its own step of 1000 must not show up, since only listed tools are gathered.
        m_control->buildBeforeTable(&stranger);
        m_control->buildAfterTable(&stranger);
        QVERIFY(isIdentity(*m_control->getBeforeTable()));
        QCOMPARE(m_control->getAfterTable()->getTable(0)[0], quint16(111));

        // A disabled tool contributes nothing anywhere: with every colour tool off the final
        // table is the identity with both flags clear.
        for (CountingTool *tool : {a, b, c})
            tool->enabled = false;
        // Forced again, so that the cached tables lose what the tools contributed.
        m_control->updateTables(nullptr, true);
        QVERIFY(isIdentity(*m_control->getFinalTable()));
        QCOMPARE(m_control->getChangeFlag(), 0);

        // Render requests compose only while enabled, and never for a neighbourhood tool.
        b->enabled = true;
        m_control->setEnabled(false);
        // With the render control off the request changes nothing, so entry 0 keeps its 0.
        m_control->requestRender(b);
        QCOMPARE(rgb[0], quint16(0));
        m_control->setEnabled(true);
        // Called directly, because the test does not run the event loop to wait for a timer.
        m_control->onBusyTimeout();
        m_control->requestRender(b);
        QCOMPARE(rgb[0], quint16(10));
        // The tool stays registered, so it has to be off for the tests that follow.
        b->enabled = false;
    }

    void panelConversions_data()
    {
        QTest::addColumn<bool>("gamma");
        QTest::addColumn<int>("slider");
        QTest::addColumn<double>("spin");
        QTest::addColumn<int>("sliderBack"); // where that spin value puts the slider
        // The exposure rows follow the square of the slider with its sign kept: 0.5 x 0.5 = 0.25.
        QTest::newRow("exposure -50") << false << -50 << -0.25 << -50;
        QTest::newRow("exposure 50") << false << 50 << 0.25 << 50;
        // 0.99 squared is 0.9801, shown as 0.98. Its root is 0.98995, which is cut to 98.
        QTest::newRow("exposure 99, truncated back") << false << 99 << 0.98 << 98;
        // The gamma rows fit 10 to the power of -slider / 100: 10^0.3 is 1.995, shown as 2.0.
        QTest::newRow("gamma -30") << true << -30 << 2.0 << -30;
        QTest::newRow("gamma 0") << true << 0 << 1.0 << 0;
        QTest::newRow("gamma 100") << true << 100 << 0.1 << 100;
        // The formula gives 10, above the limit of 9.9. The way back takes the logarithm of 9.9,
        // 0.9956, and cuts it to 99.
        QTest::newRow("gamma -100, clamped to 9.9") << true << -100 << 9.9 << -99;
    }

    // Each slider position shows its spin value, which is written to the block; a spin
    // value moves the slider.
    void panelConversions()
    {
        QFETCH(bool, gamma);
        QFETCH(int, slider);
        QFETCH(double, spin);
        QFETCH(int, sliderBack);
        KelvRawToolExposureWidget *panel = exposurePanel();
        QSlider *control = gamma ? panel->gammaSlider() : panel->exposureSlider();
        QDoubleSpinBox *box = gamma ? panel->gammaSpin() : panel->exposureSpin();
        m_control->setEnabled(false); // the panel alone: no table work
        // A slider reports only real changes, so it is first moved to another position in case it
        // already stands on the wanted one.
        control->setValue(slider == 50 ? -50 : 50);
        control->setValue(slider);
        QCOMPARE(box->value(), spin);
        QCOMPARE(gamma ? params()->exposure.gamma : params()->exposure.exposure, spin);
        // A detour for the same reason: setting the value the box already shows would not move the
        // slider.
        box->setValue(0.5);
        box->setValue(spin);
        QCOMPARE(control->value(), sliderBack);
        // The render control is shared, so it must be working again for the next row.
        m_control->setEnabled(true);
    }

    void panelRules()
    {
        KelvRawToolExposureWidget *panel = exposurePanel();
        QCOMPARE(panel->objectName(), QStringLiteral("KelvRawToolExposureWidgetClass"));
        QCOMPARE(panel->getTool(), exposureTool());
        QVERIFY(panel->isLiveChanges());
        // The defaults of a new block, loaded by init().
        QCOMPARE(panel->brightnessSpin()->value(), 50);
        QCOMPARE(panel->contrastSlider()->value(), 25);

        // Loading: the controls follow the block and write nothing back.
        setExposure(0.5, 2.0, -20.0, 40.0);
        KelvRawToolManager::getInstance()->updateAllWidgets();
        // Loading must not look like an edit, or each change of picture would add history steps.
        QCOMPARE(historySize(), 0);
        QCOMPARE(panel->exposureSpin()->value(), 0.5);
        // The root of 0.5 is 0.707, cut to 70. Calculated back, that slider position would give
        // 0.49.
        QCOMPARE(panel->exposureSlider()->value(), 70);
        QCOMPARE(panel->gammaSlider()->value(), -30);
        QCOMPARE(panel->brightnessSlider()->value(), -20);
        QCOMPARE(panel->contrastSpin()->value(), 40);
        QCOMPARE(params()->exposure.exposure, 0.5); // not 0.49 from the slider

        // Not live: the controls move each other but the block and history stay.
        panel->setLiveChanges(false);
        panel->brightnessSlider()->setValue(33);
        // Held down before it moves, as a user would drag it, so that the later release is a real
        // one.
        panel->exposureSlider()->setSliderDown(true);
        panel->exposureSlider()->setValue(10);
        QCOMPARE(panel->brightnessSpin()->value(), 33);
        QCOMPARE(params()->exposure.brightness, -20.0);
        QCOMPARE(params()->exposure.exposure, 0.5);
        panel->setLiveChanges(true);
        m_control->setEnabled(false); // as while the panels are loaded
        // The panel is live again, but the render control is off. A release in that state must not
        // be recorded either.
        panel->exposureSlider()->setSliderDown(false);
        QCOMPARE(historySize(), 0);
        m_control->setEnabled(true);

        // Live: a slider writes the block and its release records one step.
        panel->brightnessSlider()->setSliderDown(true);
        panel->brightnessSlider()->setValue(-7);
        // Dragging only writes the block; the step is recorded here, on release, so one drag makes
        // one entry.
        panel->brightnessSlider()->setSliderDown(false);
        QCOMPARE(params()->exposure.brightness, -7.0);
        QCOMPARE(historySize(), 1);
        QCOMPARE(lastStep(), QStringLiteral("Brightness: -7"));
        panel->gammaSlider()->setSliderDown(true);
        // The slider already stands at -30 from loading, so this changes nothing. The release
        // records a step all the same.
        panel->gammaSlider()->setValue(-30);
        panel->gammaSlider()->setSliderDown(false);
        QCOMPARE(lastStep(), QStringLiteral("Gamma: 2"));
        // The entry carries stored data besides its name.
        QCOMPARE(m_context->getHistory()->getMemos().last()->getData().isEmpty(), false);
    }

    // Spin boxes record when they are left with a changed value.
    void panelSpinFocus()
    {
        KelvRawToolExposureWidget *panel = exposurePanel();
        QWidget window;
        // The page is moved into a window of its own, because widgets take keyboard focus only in
        // a visible, active window.
        auto *page = exposureTool()->getWidget()->parentWidget();
        // Remembered so that the page can go back; the window would otherwise delete it together
        // with the shared panels.
        QWidget *oldParent = page->parentWidget();
        page->setParent(&window);
        window.resize(260, 200);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        panel->exposureSpin()->setFocus();
        QTRY_VERIFY(panel->exposureSpin()->hasFocus());
        panel->gammaSpin()->setFocus(); // left unchanged
        QTRY_VERIFY(panel->gammaSpin()->hasFocus());
        // Entering and leaving the box without a change records nothing.
        QCOMPARE(historySize(), 0);

        panel->exposureSpin()->setFocus();
        QTRY_VERIFY(panel->exposureSpin()->hasFocus());
        // Selected first, so that typing replaces the old number.
        panel->exposureSpin()->selectAll();
        QTest::keyClicks(panel->exposureSpin(), QStringLiteral("0.25"));
        // The block already follows the typing; only the history step waits for the focus to
        // leave.
        QCOMPARE(params()->exposure.exposure, 0.25);
        QCOMPARE(panel->exposureSlider()->value(), 50);
        panel->contrastSpin()->setFocus();
        QTRY_VERIFY(panel->contrastSpin()->hasFocus());
        QCOMPARE(historySize(), 1);
        QCOMPARE(lastStep(), QStringLiteral("Exposure: 0.25"));
        panel->brightnessSpin()->setFocus(); // contrast left unchanged
        QTRY_VERIFY(panel->brightnessSpin()->hasFocus());
        QCOMPARE(historySize(), 1);

        // The panel taking focus itself rebuilds the tables in front of its tool.
        m_control->getBeforeTable()->setChanged(1, true);
        // The table in front was marked by hand just above, so a cleared flag afterwards proves
        // that it was rebuilt.
        panel->setFocus();
        QTRY_VERIFY(panel->hasFocus());
        QVERIFY(!m_control->getBeforeTable()->isHslChanged());
        QCOMPARE(historySize(), 1);

        // Pictures of the panels are saved only when the environment names a directory; the checks
        // do not depend on it.
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            window.grab().save(QDir(folder).filePath(QStringLiteral("rawexposure.png")));
        // Must happen before the local window ends, as it deletes its children.
        page->setParent(oldParent);
    }

    // Curve evaluation: the three-point curve passes through its points, degenerate lists
    // never divide by zero, and only channels with more than two points change.
    void curvesTable()
    {
        const QList<QPointF> three{{0, 0}, {128, 160}, {255, 255}};
        QCOMPARE(KelvRawToolCurves::evaluate(three, 0), 0.0);
        QCOMPARE(KelvRawToolCurves::evaluate(three, 128), 160.0);
        QCOMPARE(KelvRawToolCurves::evaluate(three, 255), 255.0);
        // The middle point lifts the curve above the diagonal, so 64 has to map to more than 64.
        QVERIFY(KelvRawToolCurves::evaluate(three, 64) > 64.0);
        QCOMPARE(KelvRawToolCurves::evaluate({{0, 10}, {255, 300}}, 255), 300.0); // line, not clamped
        // An empty list, a single point, two points with one x, and two inner points with one x:
        // cases where a slope would divide by zero.
        const QList<QList<QPointF>> odd{{}, {{30, 40}}, {{50, 10}, {50, 20}}, {{0, 0}, {90, 50}, {90, 200}, {255, 255}}};
        for (const QList<QPointF> &points : odd) {
            for (int x : {0, 50, 90, 255})
                QVERIFY(std::isfinite(KelvRawToolCurves::evaluate(points, x)));
        }

        auto *rgb = qobject_cast<KelvRawToolCurves *>(KelvRawToolManager::getInstance()->getTool(KelvRawToolManager::guidFor("20X3")));
        auto *hsl = qobject_cast<KelvRawToolCurves *>(KelvRawToolManager::getInstance()->getTool(KelvRawToolManager::guidFor("20X4")));
        QVERIFY(rgb && hsl && hsl->isHsl() && !rgb->isHsl());
        QCOMPARE(rgb->getChannelNames(), QStringList({"RGB", "Red", "Green", "Blue"}));
        // Two points count as no curve even when their line is not the diagonal, so the tool stays
        // off.
        params()->rgbCurves.curves[2] = {{0, 40}, {255, 90}}; // two points: no effect
        params()->hslCurves.curves[3] = three; // the fourth HSL list has none
        QVERIFY(!rgb->isEnabled());
        QVERIFY(!hsl->isEnabled());

        params()->rgbCurves.curves[1] = three;
        QVERIFY(rgb->isEnabled());
        KelvRawColorTable table(kFull);
        rgb->applyToTable(&table);
        QVERIFY(table.isRgbChanged());
        // 257 is 65535 / 255, the factor between curve levels and table entries. Entry 128 x 257 =
        // 32896 has to become 160 x 257 = 41120.
        QCOMPARE(int(table.getTable(0)[128 * 257 * 3]), 160 * 257);
        // Only the red list has a third point, so green and blue stay the identity.
        for (int e = 0; e < kFull; e += 97) {
            QCOMPARE(int(table.getTable(0)[e * 3 + 1]), e);
            QCOMPARE(int(table.getTable(0)[e * 3 + 2]), e);
        }

        // The master curve follows the channel curves; the HSL curves touch the HSL table.
        params()->rgbCurves.curves[0] = {{0, 0}, {128, 64}, {255, 255}};
        params()->hslCurves.curves[1] = three;
        table.reset();
        rgb->applyToTable(&table);
        // Green has no curve of its own and shows the master curve alone, 128 to 64.
        QCOMPARE(int(table.getTable(0)[128 * 257 * 3 + 1]), 64 * 257);
        // Red goes through its own curve first, 128 to 160, and the master curve is then taken at
        // 160.
        QCOMPARE(int(table.getTable(0)[128 * 257 * 3]), int(257 * KelvRawToolCurves::evaluate(params()->rgbCurves.curves[0], 160)));
        QVERIFY(hsl->isEnabled());
        table.reset();
        hsl->applyToTable(&table);
        QVERIFY(table.isHslChanged() && !table.isRgbChanged());
        // List 1 belongs to the second HSL channel, so the first one, checked next, is unchanged.
        QCOMPARE(int(table.getTable(1)[128 * 257 * 3 + 1]), 160 * 257);
        QCOMPARE(int(table.getTable(1)[128 * 257 * 3]), 128 * 257);
    }

    // The editor under the mouse: insert, drag onto the border, one history step.
    void curvesEditor()
    {
        auto *tool = qobject_cast<KelvRawToolCurves *>(KelvRawToolManager::getInstance()->getTool(KelvRawToolManager::guidFor("20X3")));
        auto *panel = qobject_cast<KelvRawToolCurvesWidget *>(tool->getWidget());
        QVERIFY(panel);
        QCOMPARE(panel->objectName(), QStringLiteral("KelvRawToolCurvesWidgetClass"));
        // Goes to another channel and back, so that the selection really changes and ends on the
        // master curve.
        panel->channelSelector()->setCurrentIndex(1);
        panel->channelSelector()->setCurrentIndex(0);
        QCOMPARE(params()->rgbCurves.channel, 0);
        // Choosing a channel is not an edit.
        QCOMPARE(historySize(), 0);
        KelvRawToolCurvesDisplay *display = panel->display();

        QList<QPointF> points{{0, 0}, {255, 255}};
        // Returns the index of the new point in the sorted list, or -1 when it is refused. The
        // refusals below are for an x already taken and for a y on the border.
        QCOMPARE(KelvRawToolCurvesDisplay::insertPoint(points, 100, 120), 1);
        QCOMPARE(KelvRawToolCurvesDisplay::insertPoint(points, 100, 50), -1);
        QCOMPARE(KelvRawToolCurvesDisplay::insertPoint(points, 0, 50), -1);
        QCOMPARE(KelvRawToolCurvesDisplay::insertPoint(points, 50, 255), -1);
        QCOMPARE(points.size(), 3);

        // More than 2 above the curve: nothing.
        QTest::mousePress(display, Qt::LeftButton, {}, QPoint(100, 255 - 110));
        // The widget's y runs downwards, so 255 - 110 stands for the value 110. The curve is at
        // 100 there, 10 away.
        QCOMPARE(display->getSelected(), -1);
        QTest::mouseRelease(display, Qt::LeftButton, {}, QPoint(100, 255 - 110));
        QCOMPARE(params()->rgbCurves.curves[0].size(), 2);
        const int before = historySize();

        // On the curve: a point, dragged to x = 0, disappears; one step on release.
        QTest::mousePress(display, Qt::LeftButton, {}, QPoint(100, 255 - 100));
        // The pressed point lies on the diagonal and is inserted between the two ends, which gives
        // it index 1.
        QCOMPARE(display->getSelected(), 1);
        QCOMPARE(params()->rgbCurves.curves[0].size(), 3);
        QVERIFY(tool->isEnabled());
        QTest::mouseMove(display, QPoint(60, 255 - 90));
        QCOMPARE(params()->rgbCurves.curves[0].at(1), QPointF(60, 90));
        // The tool's samples are refreshed while dragging, not only on release. Index 4 x 60
        // belongs to x = 60.
        QCOMPARE(tool->getSamples()[4 * 60], 90.0);
        QTest::mouseMove(display, QPoint(-5, 255 - 90));
        // Dragging past the left border removes the point, so nothing is selected although the
        // button is still down.
        QCOMPARE(display->getSelected(), -1);
        QCOMPARE(params()->rgbCurves.curves[0].size(), 2);
        QTest::mouseRelease(display, Qt::LeftButton, {}, QPoint(-5, 255 - 90));
        // The whole gesture is one step, even though the point it inserted is gone again.
        QCOMPARE(historySize(), before + 1);
        QCOMPARE(lastStep(), QStringLiteral("RGB Curves"));
        // With only the two end points left the curve has no effect.
        QVERIFY(!tool->isEnabled());

        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            // Gives the saved picture a visible curve; tool->updateWidget() then carries it into
            // the panel.
            params()->rgbCurves.curves[0] = {{0, 0}, {70, 40}, {180, 210}, {255, 255}};
            tool->updateWidget();
            panel->grab().save(QDir(folder).filePath(QStringLiteral("rawcurves.png")));
        }
    }

    void hslTable_data()
    {
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("saturation");
        QTest::addColumn<int>("lightness");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QVector<int>>("expected"); // hue, saturation, lightness
        // 90 degrees are a quarter of 65536, that is 16384. 60000 + 16384 = 76384 runs over the
        // circle and wraps to 10848.
        QTest::newRow("hue 90") << 90 << 0 << 0 << 60000 << QVector<int>{10848, 60000, 60000};
        QTest::newRow("hue 180") << 180 << 0 << 0 << 1000 << QVector<int>{33768, 1000, 1000};
        // 1000 - 32768 is negative and wraps to 33768, the same as for +180.
        QTest::newRow("hue -180") << -180 << 0 << 0 << 1000 << QVector<int>{33768, 1000, 1000};
        QTest::newRow("saturation -100") << 0 << -100 << 0 << 40000 << QVector<int>{40000, 0, 40000};
        // +100 doubles the saturation and -100 removes it.
        QTest::newRow("saturation 100") << 0 << 100 << 0 << 20000 << QVector<int>{20000, 40000, 20000};
        // Twice 32768 is 65536, one too many, and is held at 65535. Saturation is limited and does
        // not wrap as hue does.
        QTest::newRow("saturation 100, saturated") << 0 << 100 << 0 << 32768 << QVector<int>{32768, 65535, 32768};
        // 50 adds half the range: 1000 + 32768 = 33768.
        QTest::newRow("lightness 50") << 0 << 0 << 50 << 1000 << QVector<int>{1000, 1000, 33768};
        QTest::newRow("lightness 50, saturated") << 0 << 0 << 50 << 40000 << QVector<int>{40000, 40000, 65535};
    }

    void hslTable()
    {
        QFETCH(int, hue);
        QFETCH(int, saturation);
        QFETCH(int, lightness);
        QFETCH(int, entry);
        QFETCH(QVector<int>, expected);
        KelvRawTool *tool = KelvRawToolManager::getInstance()->getTool(KelvRawToolManager::guidFor("2001"));
        // With the values of a new block the tool has nothing to do.
        QVERIFY(!tool->isEnabled());
        params()->hsl = {false, hue, saturation, lightness};
        QVERIFY(tool->isEnabled());
        KelvRawColorTable table(kFull);
        // Tools of the colour mapping kind derive from this filter, and registry() checks that
        // this one has that kind.
        static_cast<KelvRawColorMappingFilter *>(tool)->applyToTable(&table);
        QVERIFY(table.isHslChanged() && !table.isRgbChanged());
        for (int c = 0; c < 3; ++c)
            QCOMPARE(int(table.getTable(1)[entry * 3 + c]), expected.at(c));
        QCOMPARE(int(table.getTable(0)[entry * 3]), entry);
        // Half a turn either way ends on the same hue, so the complete tables must agree.
        if (qAbs(hue) == 180) { // both directions give one table
            params()->hsl.hue = -hue;
            KelvRawColorTable other(kFull);
            static_cast<KelvRawColorMappingFilter *>(tool)->applyToTable(&other);
            QVERIFY(sameValues(table, other));
        }
    }

    void hslPanel()
    {
        auto *panel = qobject_cast<KelvRawToolHslWidget *>(
            KelvRawToolManager::getInstance()->getTool(KelvRawToolManager::guidFor("2001"))->getWidget());
        QVERIFY(panel);
        params()->hsl.saturation = 30;
        KelvRawToolManager::getInstance()->updateAllWidgets();
        QCOMPARE(panel->spin(KelvRawToolHslWidget::Saturation)->value(), 30);
        // Loading the block into the panel leaves the history empty.
        QCOMPARE(historySize(), 0);
        QSlider *hue = panel->slider(KelvRawToolHslWidget::Hue);
        hue->setSliderDown(true);
        hue->setValue(-45);
        hue->setSliderDown(false);
        QCOMPARE(params()->hsl.hue, -45);
        QCOMPARE(panel->spin(KelvRawToolHslWidget::Hue)->value(), -45);
        QCOMPARE(lastStep(), QStringLiteral("Hue: -45"));
        // A spin box writes the block at once, without a slider being released.
        panel->spin(KelvRawToolHslWidget::Lightness)->setValue(12);
        QCOMPARE(params()->hsl.lightness, 12);
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            panel->grab().save(QDir(folder).filePath(QStringLiteral("rawhsl.png")));
    }

    void blurLevelChoice_data()
    {
        QTest::addColumn<bool>("pictureBelow"); // colour denoise's small-radius branch
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<double>("distance");
        // Stands for the unblurred picture, used in place of a lower blur level.
        const int picture = KelvRawToolNeighborSenstive::kPictureLevel;
        // Below a radius of 3 the distance is linear, radius / 3 - 1, and negative: the result
        // lies before level 0.
        QTest::newRow("usm 0.8") << false << 0.8 << 1.0 << 0 << 1 << 0.8 / 3 - 1;
        QTest::newRow("usm 2.4") << false << 2.4 << 1.0 << 0 << 1 << -0.2;
        // The numbers fit levels at radii 3, 9, 27 and 81. 10 lies just above 9, so the choice is
        // levels 1 and 2 with a distance of log3(10) - 2 = 0.096.
        QTest::newRow("usm 10") << false << 10.0 << 1.0 << 1 << 2 << std::log(10.0) / std::log(3.0) - 2;
        QTest::newRow("usm 100, limited to 80") << false << 100.0 << 1.0 << 2 << 3 << std::log(80.0) / std::log(3.0) - 3;
        // The scale is applied first: 10 x 0.5 = 5 lies between 3 and 9.
        QTest::newRow("usm 10 at half scale") << false << 10.0 << 0.5 << 0 << 1 << std::log(5.0) / std::log(3.0) - 1;
        QTest::newRow("denoise 4.5") << true << 4.5 << 1.0 << 0 << 1 << std::log(4.5) / std::log(3.0) - 1;
        // With the picture below, a small radius mixes the picture and level 0, and the distance
        // is 2.4 / 3 = 0.8.
        QTest::newRow("denoise 2.4") << true << 2.4 << 1.0 << picture << 0 << 0.8;
        QTest::newRow("denoise 0.5") << true << 0.5 << 1.0 << picture << 0 << 0.5 / 3;
        QTest::newRow("denoise 100") << true << 100.0 << 1.0 << 2 << 3 << std::log(80.0) / std::log(3.0) - 3;
    }

    void blurLevelChoice()
    {
        QFETCH(bool, pictureBelow);
        QFETCH(double, radius);
        QFETCH(double, scale);
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(double, distance);
        const KelvRawToolNeighborSenstive::BlurChoice choice =
            KelvRawToolNeighborSenstive::chooseBlurLevels(radius, scale, KelvRawData::kBlurLevelCount, pictureBelow);
        QCOMPARE(choice.lower, lower);
        QCOMPARE(choice.upper, upper);
        // The distance tells where the radius lies between the lower level, 0, and the upper one,
        // 1.
        QVERIFY2(std::fabs(choice.distance - distance) < 1e-9, qPrintable(QString::number(choice.distance)));
    }

    void detailPanelDefaults_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QStringList>("spins"); // object name = expected value
        QTest::addColumn<QStringList>("sliders");
        // A radius slider shows the root of its value, cut to a whole number: the root of 0.8 x
        // 100 is 8.94, which gives 8.
        QTest::newRow("usm") << "20S1" << true
                             << QStringList{"radiusSpin=0.8", "amountSpin=150", "thresholdSpin=0"}
                             << QStringList{"radiusSlider=8", "amountSlider=150", "thresholdSlider=0"};
        // Here the radius is slider x slider / 1000, so 2.5 belongs to 50.
        QTest::newRow("luminance") << "20D1" << false << QStringList{"radiusSpin=2.5", "edgeSpin=2.5"}
                                   << QStringList{"radiusSlider=50", "edgeSlider=50"};
        // 4.5 x 100 has the root 21.2, cut to 21.
        QTest::newRow("colour") << "20D2" << false << QStringList{"radiusSpin=4.5"}
                                << QStringList{"radiusSlider=21"};
    }

    // A new block's values show in the panels (the form's initial values are replaced).
    void detailPanelDefaults()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, checked);
        QFETCH(QStringList, spins);
        QFETCH(QStringList, sliders);
        auto *panel = qobject_cast<KelvRawToolDetailWidget *>(
            KelvRawToolManager::getInstance()->getTool(KelvRawToolManager::guidFor(qPrintable(suffix)))->getWidget());
        QVERIFY(panel);
        QVERIFY(panel->isLiveChanges());
        // The check box of the group and the tool's own state must tell the same.
        QCOMPARE(panel->groupBox()->isChecked(), checked);
        QCOMPARE(panel->getTool()->isEnabled(), checked);
        for (const QString &entry : spins) {
            const QStringList pair = entry.split(QLatin1Char('='));
            // Searched by the common base class, since some boxes hold whole numbers and others
            // decimals.
            auto *spin = panel->findChild<QAbstractSpinBox *>(pair.first());
            QVERIFY2(spin, qPrintable(pair.first()));
            // Compares the shown text, which works for both kinds of box and covers the number of
            // decimals too.
            QCOMPARE(spin->text(), pair.last());
        }
        for (const QString &entry : sliders) {
            const QStringList pair = entry.split(QLatin1Char('='));
            auto *slider = panel->findChild<QSlider *>(pair.first());
            QVERIFY2(slider, qPrintable(pair.first()));
            QCOMPARE(slider->value(), pair.last().toInt());
        }
    }

    void detailPanels_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("control"); // a slider or a spin box, set to `value`
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("partner"); // the control it moves, and to what
        QTest::addColumn<double>("partnerValue");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<double>("parameterValue");
        QTest::addColumn<QString>("history"); // recorded by the slider's release
        // 50 x 50 / 100 = 25.
        QTest::newRow("usm radius slider 50") << "20S1" << "radiusSlider" << 50.0 << "radiusSpin" << 25.0
                                              << "usm.radius" << 25.0 << "USM with radius: 25";
        // The root of 250 is 15.8, so the slider goes to 15. The block keeps the exact 2.5 and is
        // not written back from the slider.
        QTest::newRow("usm radius spin 2.5") << "20S1" << "radiusSpin" << 2.5 << "radiusSlider" << 15.0
                                             << "usm.radius" << 2.5 << "USM with radius: 2.5";
        QTest::newRow("usm amount 200") << "20S1" << "amountSlider" << 200.0 << "amountSpin" << 200.0
                                        << "usm.amount" << 200.0 << "USM with amount: 200";
        QTest::newRow("usm threshold spin 12") << "20S1" << "thresholdSpin" << 12.0 << "thresholdSlider" << 12.0
                                               << "usm.threshold" << 12.0 << "USM with threshold: 12";
        // 60 x 60 / 1000 = 3.6.
        QTest::newRow("luminance radius slider 60") << "20D1" << "radiusSlider" << 60.0 << "radiusSpin" << 3.6
                                                    << "luminance.radius" << 3.6
                                                    << "Luminance denoising with radius: 3.6";
        QTest::newRow("luminance edge spin 100") << "20D1" << "edgeSpin" << 100.0 << "edgeSlider" << 100.0
                                                 << "luminance.edge" << 100.0 << "Luminance denoise with edge: 100";
        QTest::newRow("colour slider 30") << "20D2" << "radiusSlider" << 30.0 << "radiusSpin" << 9.0
                                          << "colour.radius" << 9.0 << "Color denoising with radius: 9";
    }

    // Each control moves its partner, writes the block and records its text on release.
    void detailPanels()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, control);
        QFETCH(double, value);
        QFETCH(QString, partner);
        QFETCH(double, partnerValue);
        QFETCH(QString, parameter);
        QFETCH(double, parameterValue);
        QFETCH(QString, history);
        QWidget *panel =
            KelvRawToolManager::getInstance()->getTool(KelvRawToolManager::guidFor(qPrintable(suffix)))->getWidget();
        // Finds the control by name and tries slider, decimal box and whole-number box in turn. A
        // name is matched only together with the type asked for.
        auto setControl = [panel](const QString &name, double to) {
            if (auto *slider = panel->findChild<QSlider *>(name))
                slider->setValue(int(to));
            else if (auto *real = panel->findChild<QDoubleSpinBox *>(name))
                real->setValue(to);
            else
                panel->findChild<QSpinBox *>(name)->setValue(int(to));
        };
        // Each branch returns a double, because a lambda with several returns needs one common
        // type.
        auto controlValue = [panel](const QString &name) {
            if (auto *slider = panel->findChild<QSlider *>(name))
                return double(slider->value());
            if (auto *real = panel->findChild<QDoubleSpinBox *>(name))
                return real->value();
            return double(panel->findChild<QSpinBox *>(name)->value());
        };
        // Functions, not values, so that the block is read at the moment of the check.
        const QHash<QString, std::function<double()>> parameters{
            {"usm.radius", [this] { return params()->usm.radius; }},
            {"usm.amount", [this] { return double(params()->usm.amount); }},
            {"usm.threshold", [this] { return double(params()->usm.threshold); }},
            {"luminance.radius", [this] { return params()->luminanceDenoise.radius; }},
            {"luminance.edge", [this] { return params()->luminanceDenoise.edgeTolerance; }},
            {"colour.radius", [this] { return params()->colorDenoise.radius; }},
        };
        setControl(control, value);
        QCOMPARE(controlValue(partner), partnerValue);
        QCOMPARE(parameters.value(parameter)(), parameterValue);
        // Setting a value by program records nothing; that takes a release.
        QCOMPARE(historySize(), 0);
        // When the row sets a spin box, its partner is the slider that has to be released.
        QSlider *slider = panel->findChild<QSlider *>(control.endsWith(QLatin1String("Slider")) ? control : partner);
        slider->setSliderDown(true);
        slider->setSliderDown(false);
        QCOMPARE(historySize(), 1);
        QCOMPARE(lastStep(), history);

        // Not live (as while loading): the block stays.
        auto *detail = qobject_cast<KelvRawToolDetailWidget *>(panel);
        detail->setLiveChanges(false);
        // Neither 40 nor 5 is a value already set by its row, so the control really moves.
        setControl(control, control.endsWith(QLatin1String("Slider")) ? 40 : 5);
        QCOMPARE(parameters.value(parameter)(), parameterValue);
        // The panel is shared, so it has to be live again for later tests.
        detail->setLiveChanges(true);
    }

    void detailToggles_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("name");
        QTest::newRow("usm") << "20S1" << "USM Sharpenning";
        QTest::newRow("luminance") << "20D1" << "Luminance Denoising";
        QTest::newRow("colour") << "20D2" << "Color Denoising";
    }

    void detailToggles()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, name);
        KelvRawTool *tool = KelvRawToolManager::getInstance()->getTool(KelvRawToolManager::guidFor(qPrintable(suffix)));
        auto *panel = qobject_cast<KelvRawToolDetailWidget *>(tool->getWidget());
        // USM starts checked and the two denoisers do not, so the test toggles away from the
        // present state and back.
        const bool was = panel->groupBox()->isChecked();
        panel->groupBox()->setChecked(!was);
        QCOMPARE(tool->isEnabled(), !was);
        QCOMPARE(lastStep(), (was ? QStringLiteral("Disable ") : QStringLiteral("Enable ")) + name);
        panel->groupBox()->setChecked(was);
        QCOMPARE(tool->isEnabled(), was);
        QCOMPARE(lastStep(), (was ? QStringLiteral("Enable ") : QStringLiteral("Disable ")) + name);
        // Unlike the spin boxes, the check box records a step at each toggle.
        QCOMPARE(historySize(), 2);
    }

    // The luminance pass's spatial width follows the preview's texture scale.
    void luminanceScale_data()
    {
        QTest::addColumn<QRectF>("shown");
        QTest::addColumn<int>("targetWidth");
        QTest::addColumn<double>("sigmas");
        // 800 picture pixels on 400 texels are two per texel, so the width is halved: 2.5 / 2 =
        // 1.25.
        QTest::newRow("50 %: two pixels a texel") << QRectF(10, 10, 800, 600) << 400 << 1.25;
        // As many texels as pixels, so the width stays as it is.
        QTest::newRow("400 %: one pixel a texel") << QRectF(10, 10, 100, 150) << 100 << 2.5;
        QTest::newRow("full size") << QRectF(0, 0, 6000, 4000) << 6000 << 2.5;
        // There is no ratio to take from an empty rectangle, so the width is passed on unchanged.
        QTest::newRow("empty rectangle") << QRectF() << 300 << 2.5;
    }

    void luminanceScale()
    {
        QFETCH(QRectF, shown);
        QFETCH(int, targetWidth);
        QFETCH(double, sigmas);
        QCOMPARE(KelvRawToolLuminanceDenoise::spatialWidth(2.5, shown, targetWidth), sigmas);
    }

    // The Detail page holds the three panels in chain order, as a user sees it.
    void detailPage()
    {
        KelvRawToolCategory *detail = KelvRawToolManager::getInstance()->getCategory(QStringLiteral("Detail"));
        QVERIFY(detail);
        KelvRawCategoryWidget *page = detail->getCategoryWidget();
        // indexOf() gives -1 for a widget that is not in the layout, which the first comparison
        // already rejects.
        int last = -1;
        for (KelvRawTool *tool : detail->getTools()) {
            QCOMPARE(tool->getWidget()->parentWidget(), page);
            const int at = page->layout()->indexOf(tool->getWidget());
            QVERIFY(at > last);
            last = at;
        }
        // The page is shown as a window of its own for a moment and must return to its old parent.
        QWidget *oldParent = page->parentWidget();
        page->setParent(nullptr);
        page->resize(280, 440);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            page->grab().save(QDir(folder).filePath(QStringLiteral("rawdetail.png")));
        page->hide();
        page->setParent(oldParent);
    }

    // Each detail tool shows, hides, and hides and deletes its panel on the page that
    // holds it; with the panel gone the tool has none, its other operations do nothing
    // and the page goes on without it. A panel no page took goes the same way.
    void panelOperations_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<bool>("onPage");
        QTest::newRow("usm") << 0 << true;
        QTest::newRow("luminance denoise") << 1 << true;
        QTest::newRow("color denoise") << 2 << true;
        QTest::newRow("usm, no page") << 0 << false;
    }
    void panelOperations()
    {
        QFETCH(int, tool);
        QFETCH(bool, onPage);
        // Made for this test and without a parent, so that deleting its panel leaves the
        // registered tools alone.
        std::unique_ptr<KelvRawToolNeighborSenstive> detail;
        if (tool == 0)
            detail = std::make_unique<KelvRawToolUsm>(nullptr);
        else if (tool == 1)
            detail = std::make_unique<KelvRawToolLuminanceDenoise>(nullptr);
        else
            detail = std::make_unique<KelvRawToolColorDenoise>(nullptr);
        // Turns null by itself when the panel is deleted, which lets the test see the deletion.
        QPointer<QWidget> panel = detail->getWidget();
        QVERIFY(panel);
        KelvRawCategoryWidget page;
        // Counted before the panel is added, so that the page can be compared with its earlier
        // state.
        const int items = page.layout()->count();
        if (onPage) {
            page.addWidget(panel);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            QVERIFY(panel->isVisible());
        }
        detail->hideWidget();
        // isHidden() looks at the panel's own state. isVisible() would also depend on the page
        // around it.
        QVERIFY(panel->isHidden());
        detail->showWidget();
        QVERIFY(!panel->isHidden());
        detail->deleteWidget();
        // The pointer is null at once, so the panel is deleted directly and not later from the
        // event loop.
        QVERIFY(!panel);
        QVERIFY(!detail->getWidget());
        // The layout must have dropped its entry for the panel, or the page would hold an empty
        // place.
        QCOMPARE(page.layout()->count(), items);
        // From here on the tool has no panel, and these four calls must cope with that.
        detail->updateWidget();
        detail->showWidget();
        detail->hideWidget();
        detail->deleteWidget();
        // The tool goes while the page still exists, after its panel is already gone.
        detail.reset();
    }

    void whiteBalanceFactors_data()
    {
        QTest::addColumn<double>("target");
        QTest::addColumn<QVector<double>>("expected");
        // A target above the as-shot 5000 K strengthens red and weakens blue; one below does the
        // opposite.
        QTest::newRow("7000 K") << 7000.0 << QVector<double>{1.208, 0.960, 0.662};
        QTest::newRow("3000 K") << 3000.0 << QVector<double>{0.559, 0.967, 2.328};
        // Target and reference are the same, so nothing changes.
        QTest::newRow("as shot") << 5000.0 << QVector<double>{1.0, 1.0, 1.0};
    }

    void whiteBalanceFactors()
    {
        QFETCH(double, target);
        QFETCH(QVector<double>, expected);
        // The first pair is the light the picture was taken in, the second the one chosen.
        const std::array<double, 3> k = KelvRawToolWhiteBalance::balanceFactors(5000, 1, target, 1);
        for (int c = 0; c < 3; ++c)
            QVERIFY2(std::fabs(k[size_t(c)] - expected.at(c)) < 0.0015, qPrintable(QString::number(k[size_t(c)])));
        // The luma of grey stays put.
        QVERIFY(std::fabs(0.299 * k[0] + 0.587 * k[1] + 0.114 * k[2] - 1.0) < 1e-12);
    }

    // The table needs a raw picture; with one it scales each channel by its factor.
    void whiteBalanceTable()
    {
        auto *tool = qobject_cast<KelvRawToolWhiteBalance *>(
            KelvRawToolManager::getInstance()->getTool(KelvRawToolManager::guidFor("20X5")));
        // The adjustment is off in a new block, unlike the exposure tool.
        QVERIFY(tool && !tool->isEnabled());
        params()->whiteBalance = {true, 3000.0, 1.0};
        QVERIFY(tool->isEnabled());
        KelvRawColorTable table(kFull);
        tool->applyToTable(&table);
        // Switched on, but the context holds no raw picture to give a reference temperature, so
        // the table is left alone.
        QVERIFY(isIdentity(table));

        auto *pixels = new uint[4 * 2]();
        KelvRawContext withPicture(new KelvRawData(pixels, 4, 1, nullptr, nullptr), nullptr);
        KelvRawContextManager *manager = KelvRawContextManager::getInstance();
        manager->addContext(&withPicture);
        // The tool takes its values from the current context, so the one with the picture has to
        // become current.
        manager->setCurrentContext(manager->indexOf(&withPicture));
        KelvRawParamHandler *block = withPicture.getParamHandler();
        const KelvRawData *picture = withPicture.getRawData();
        // Asking for the picture's own temperature gives factors of 1, apart from rounding by one
        // level.
        block->whiteBalance = {true, picture->getTemperature(), 1.0};
        tool->applyToTable(&table);
        for (int e = 0; e < kFull; e += 101) {
            for (int c = 0; c < 3; ++c)
                QVERIFY(qAbs(int(table.getTable(0)[e * 3 + c]) - e) <= 1);
        }
        block->whiteBalance = {true, 3000.0, 2.0};
        // Without this the second setting would be applied on top of the first.
        table.reset();
        tool->applyToTable(&table);
        QVERIFY(table.isRgbChanged() && !table.isHslChanged());
        const std::array<double, 3> k =
            KelvRawToolWhiteBalance::balanceFactors(picture->getTemperature(), picture->getGreen(), 3000.0, 2.0);
        for (int c = 0; c < 3; ++c) {
            // The product is limited to the top of the table and cut to a whole number, as the
            // table values are.
            const int expected = int(qMin(kTop, 20000 * k[size_t(c)]));
            QVERIFY(qAbs(int(table.getTable(0)[20000 * 3 + c]) - expected) <= 1);
        }
        // Zero is neither a temperature nor a tint one can divide by.
        block->whiteBalance = {true, 0.0, 0.0}; // unusable: the table stays
        table.reset();
        tool->applyToTable(&table);
        QVERIFY(isIdentity(table));
        // The context is a local variable, so it leaves the manager before it is destroyed, and
        // the test's own context becomes current again.
        manager->removeContext(&withPicture);
        manager->setCurrentContext(manager->indexOf(m_context.get()));
    }

    void whiteBalancePanel_data()
    {
        QTest::addColumn<int>("slider");
        QTest::addColumn<double>("tint");
        // To the right the rows fit 1 + 4 x (slider / 100) squared: 50 gives 2 and 100 gives 5.
        QTest::newRow("50") << 50 << 2.0;
        // To the left the value is the inverse of the one on the right: 1 / 2.
        QTest::newRow("-50") << -50 << 0.5;
        QTest::newRow("100") << 100 << 5.0;
        QTest::newRow("0") << 0 << 1.0;
    }

    void whiteBalancePanel()
    {
        QFETCH(int, slider);
        QFETCH(double, tint);
        auto *panel = qobject_cast<KelvRawToolWhiteBalanceWidget *>(
            KelvRawToolManager::getInstance()->getTool(KelvRawToolManager::guidFor("20X5"))->getWidget());
        QVERIFY(panel);
        QStringList labels;
        for (const QLabel *label : panel->findChildren<QLabel *>())
            labels << label->text();
        // The list is compared whole, so an extra label fails as well as a missing one.
        QCOMPARE(labels, (QStringList{QStringLiteral("Temperature"), QStringLiteral("Tint")}));
        QCOMPARE(KelvRawToolWhiteBalanceWidget::tintSpinForSlider(slider), tint);
        QCOMPARE(KelvRawToolWhiteBalanceWidget::tintSliderForSpin(tint), slider);
        m_control->setEnabled(false);
        // Moved to another position first, since a slider set to the value it already has reports
        // nothing.
        panel->tintSlider()->setValue(slider == 0 ? 10 : 0);
        panel->tintSlider()->setValue(slider);
        QCOMPARE(panel->tintSpin()->value(), tint);
        QCOMPARE(params()->whiteBalance.tint, tint);
        panel->tempSlider()->setValue(7300);
        QCOMPARE(panel->tempSpin()->value(), 7300);
        QCOMPARE(params()->whiteBalance.temperature, 7300.0);
        m_control->setEnabled(true);

        // Toggling records a step at once, so the newest entry is checked after each change.
        panel->groupBox()->setChecked(true);
        QVERIFY(params()->whiteBalance.enabled);
        QCOMPARE(lastStep(), QStringLiteral("Enable White Balance Adjustment"));
        panel->groupBox()->setChecked(false);
        QVERIFY(!params()->whiteBalance.enabled);
        QCOMPARE(lastStep(), QStringLiteral("Disable White Balance Adjustment"));
        // A press and release without movement still records, so the entry shows the tint set
        // above.
        panel->tintSlider()->setSliderDown(true);
        panel->tintSlider()->setSliderDown(false);
        // Up to six significant digits without trailing zeros: 2.0 reads as 2 and 0.5 as 0.5.
        QCOMPARE(lastStep(), QStringLiteral("Tint: ") + QString::number(tint, 'g', 6));
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            panel->grab().save(QDir(folder).filePath(QStringLiteral("rawwhitebalance.png")));
    }
};

// Starts a full widget application, which the panels and the canvas need.
QTEST_MAIN(TestKelvRawTools)
#include "tst_kelvrawtools.moc"
