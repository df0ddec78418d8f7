/*
 * Checks how KelvRawSource loads and develops raw pictures, using small records built in memory
 * and DNG files written to a temporary directory. Most tests build a KelvRawDecodeInfo, move it
 * into load() or develop(), and compare scales, working samples, colour planes or output sizes
 * with values worked out by hand. The record is moved, so whatever a check needs from it is copied
 * out beforehand. The tests share the temporary directory and the global image size limit, which
 * initTestCase() sets and sizeLimit() lowers and puts back. Refused input is checked through
 * verifyFailed().
 */
#include "KelvGlobalSettings.h"
#include "KelvRawSource.h"
#include "KelvStreamCapture.h"
#include "KelvTestDngWriter.h"
#include "KelvTestRawRecord.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <omp.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>

namespace {

using Multipliers = std::array<float, 4>;

// Red, green / green, blue.
constexpr uint32_t kRggb = 0x94949494u;
// Red, green / colour 3, blue: a pattern that names a fourth colour.
constexpr uint32_t kFourColour = 0xB4B4B4B4u;

// A mosaic whose samples are `levels[colour]`.
KelvRawDecodeInfo evenMosaic(int width, int height, uint32_t filters, const std::array<uint16_t, 4> &levels)
{
    // Position decides only the colour, so with RGGB and levels {1000, 2000, 500, 0} the cell (0,
    // 0) gives 1000, (0, 1) gives 2000 and (1, 1) gives 500. The fourth level counts only for a
    // pattern that names colour 3.
    return makeRecord(width, height, filters, [=](int row, int col, int) {
        return levels[size_t(KelvRawDecodeInfo::colorOf(filters, row, col))];
    });
}

// A grey mosaic whose columns (or rows) below 16 are dark and the others bright.
KelvRawDecodeInfo edgeMosaic(bool vertical)
{
    // Index 15 is the last dark line and 16 the first bright one, which puts the step in the
    // middle of the 32 pixels, well away from the border.
    return makeRecord(32, 32, kRggb, [=](int row, int col, int) { return (vertical ? col : row) < 16 ? 2000 : 30000; });
}

// The same seed and size give the same samples, because the C++ standard fixes the sequence of
// mt19937. The tests that build one picture twice and compare the results bit by bit depend on
// that.
KelvRawDecodeInfo randomMosaic(int width, int height, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<uint16_t> values(size_t(width) * size_t(height));
    // The remainder keeps samples at 59999 or less, well under the 16-bit maximum.
    for (uint16_t &v : values)
        v = uint16_t(random() % 60000);
    // The lambda refers to the local vector, so it may be called only while makeRecord() runs.
    return makeRecord(width, height, kRggb, [&](int row, int col, int) { return values[size_t(row * width + col)]; });
}

// Compares bits, not numbers: 0.0 and -0.0 count as different, and a NaN equals one with the same
// bits. The sizes are compared first, so that memcmp() reads no more than both arrays hold.
bool sameArray(const KelvArray2D &a, const KelvArray2D &b)
{
    return a.width() == b.width() && a.height() == b.height()
           && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// Expects the state of a source that holds no picture: no record, null arrays, no output and -1
// for both white balance values. A failing QVERIFY returns from this helper only; the calling test
// is marked as failed but runs on.
void verifyFailed(const KelvRawSource &source)
{
    QVERIFY(!source.decodeInfo());
    QVERIFY(source.working().isNull());
    QVERIFY(source.red().isNull() && source.green().isNull() && source.blue().isNull());
    QVERIFY(!source.output());
    QCOMPARE(source.asShotWhiteBalance().temperature, -1.0);
    QCOMPARE(source.asShotWhiteBalance().green, -1.0);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a matching _data
// slot once for each row. The sources are local to their tests, so only the directory and the
// global limit last from one to the next.
class TestKelvRawSource : public QObject
{
    Q_OBJECT

private:
    // Deleted together with its files when the test object is destroyed. developsDng() and
    // refusedFiles() use different file names in it.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Far larger than the pictures developed here, so that nothing is cut. sizeLimit() must
        // restore this same value.
        KelvGlobalSettings::getInstance()->setImageLimitSize(QSize(7200, 7200));
    }

    // The multipliers m from the white grid, the camera, the picture or the presets, seen
    // through scale = m x 65535 / (maximum - black), the ratios and the initial gain.
    void whiteBalance()
    {
        // One way to obtain the multipliers: setUp alters the record, expected holds the result
        // divided by the largest of the first three, and message tells whether the fallback text
        // must appear on stderr.
        struct Case
        {
            const char *name;
            std::function<void(KelvRawDecodeInfo &)> setUp;
            Multipliers expected;
            bool message;
        };
        // Fills the 8 x 8 white grid so that colour k stands 100 (k + 1) above its black. The
        // multipliers are the inverses 1/100, 1/200, 1/300 and 1/400, which become 1, 1/2, 1/3 and
        // 1/4 after division by the largest.
        const auto grid = [](KelvRawDecodeInfo &info) {
            // Colour k reads 100 (k + 1) above its black on every cell.
            info.filters = kFourColour;
            info.black = 64;
            const unsigned channelBlack[4] = {0, 4, 8, 12};
            std::copy(channelBlack, channelBlack + 4, info.channelBlack);
            for (int row = 0; row < 8; ++row)
                for (int col = 0; col < 8; ++col) {
                    const int k = info.colorAt(row, col);
                    // The common and the channel black are both added, so a measurement that
                    // subtracts only one gives other ratios. For k = 2 the cell holds 64 + 8 + 300
                    // = 372.
                    info.whiteGrid[row][col] = uint16_t(64 + channelBlack[k] + 100 * (k + 1));
                }
        };
        // Returns a set-up step that holds its own copy of the multipliers, because the parameter
        // is gone by the time the step runs.
        const auto camera = [](Multipliers m) {
            return [=](KelvRawDecodeInfo &info) { std::copy(m.begin(), m.end(), info.cameraMultipliers); };
        };
        // Divided by 2.5 these become 1, 0.4 and 0.5, and the zero fourth value takes over the
        // green one, 0.4. That is the result expected wherever the presets stand in.
        const auto presets = [](KelvRawDecodeInfo &info) {
            const float p[4] = {2.5f, 1.0f, 1.25f, 0.0f};
            std::copy(p, p + 4, info.presetMultipliers);
        };
        // A negative first camera multiplier asks for the multipliers to be measured from the
        // picture itself.
        const auto measured = [](KelvRawDecodeInfo &info) { info.cameraMultipliers[0] = -1.0f; };
        const std::vector<Case> cases = {
            {"zero grid: camera multipliers", camera({2, 1, 1.5f, 0}), {1, 0.5f, 0.75f, 0.5f}, false},
            {"zero grid, no red: presets", [&](KelvRawDecodeInfo &i) { camera({0, 1, 1.5f, 0})(i); presets(i); },
             {1, 0.4f, 0.5f, 0.4f}, true},
            {"zero grid, no blue: presets", [&](KelvRawDecodeInfo &i) { camera({2, 1, 0, 0})(i); presets(i); },
             {1, 0.4f, 0.5f, 0.4f}, true},
            {"grid of four colours", grid, {1, 1.0f / 2, 1.0f / 3, 1.0f / 4}, false},
            {"m[3] 0, three colours: m[1]", camera({4, 2, 3, 0}), {1, 0.5f, 0.75f, 0.5f}, false},
            {"m[3] 0, four colours: 1", [&](KelvRawDecodeInfo &i) { camera({4, 2, 3, 0})(i); i.colors = 4; },
             {1, 0.5f, 0.75f, 0.25f}, false},
            {"m[3] kept", camera({4, 2, 3, 3}), {1, 0.5f, 0.75f, 0.75f}, false},
            {"measured, even picture", measured, {0.5f, 0.25f, 1, 0.25f}, false},
            {"measured, saturated everywhere: presets",
             [&](KelvRawDecodeInfo &i) {
                 measured(i);
                 presets(i);
                 // Covers the whole 16 x 16 mosaic, so that no block is left to measure and the
                 // presets have to serve.
                 std::fill(i.pixels.get(), i.pixels.get() + 16 * 16, uint16_t(65535 - 24));
             },
             {1, 0.4f, 0.5f, 0.4f}, false},
            // Block (0, 0) has dark reds and one sample above maximum - 25: left out.
            {"measured, one hot sample",
             [&](KelvRawDecodeInfo &i) {
                 measured(i);
                 // Reds sit on even rows and even columns. If this block counted, the mean red of
                 // the four blocks would fall from 1000 to (3 x 1000 + 100) / 4 = 775 and the red
                 // multiplier would rise.
                 for (int row = 0; row < 8; row += 2)
                     for (int col = 0; col < 8; col += 2)
                         i.rows[size_t(row)][col] = 100;
                 // A single blue sample over the limit is enough to leave out the whole block with
                 // its dark reds.
                 i.rows[3][3] = 65535 - 24;
             },
             {0.5f, 0.25f, 1, 0.25f}, false},
        };
        for (const Case &c : cases) {
            // Red 1000, green 2000, blue 500: measured m = 1/1000, 1/2000, 1/500.
            KelvRawDecodeInfo info = evenMosaic(16, 16, kRggb, {1000, 2000, 500, 0});
            // Runs before the range and the presets are read, because a case may change the black
            // level or the presets.
            c.setUp(info);
            const double range = double(info.maximum) - double(info.black);
            float preset[3];
            // The record is moved into load() below, so the presets needed for the ratios are
            // copied here.
            std::copy(info.presetMultipliers, info.presetMultipliers + 3, preset);
            KelvRawSource source;
            // Starts catching stderr just before load(), which is where the message about the
            // camera white balance is printed.
            KelvStreamCapture capture(stderr);
            QVERIFY2(source.load(std::move(info)), c.name);
            // The whole captured text is compared, including the line end.
            const bool said = capture.finish() == "Cannot use camera white balance.\n";
            QVERIFY2(said == c.message, c.name);
            // The range is the maximum minus the common black alone; the channel blacks do not
            // enter it. The fourth channel is checked as well, since it serves the greens of even
            // rows.
            for (int k = 0; k < 4; ++k)
                QVERIFY2(qAbs(source.scale(k) - float(c.expected[size_t(k)] * 65535.0 / range)) < 1e-3f,
                         qPrintable(QStringLiteral("%1: scale %2 is %3").arg(c.name).arg(k).arg(source.scale(k))));
            // The ratio is the preset multiplier divided by the one in use, for the three colours
            // only.
            for (int k = 0; k < 3; ++k)
                QVERIFY2(qAbs(source.cameraWbRatio(k) - preset[k] / c.expected[size_t(k)]) < 1e-5, c.name);
            // The fourth multiplier is left out of the minimum. For the grid case the least is
            // 1/3, not 1/4, so the initial gain is 3.
            const float least = std::min({c.expected[0], c.expected[1], c.expected[2]});
            QVERIFY2(qAbs(source.initialGain() - 1.0 / least) < 1e-5, c.name);
        }
    }

    // The hot-sample limit is maximum - 25 exclusive: a sample at it keeps its block.
    void saturationLimit()
    {
        // Eight by eight samples make a single block, so leaving it out would leave nothing to
        // measure and the presets would show in the scale.
        KelvRawDecodeInfo info = evenMosaic(8, 8, kRggb, {1000, 2000, 500, 0});
        info.cameraMultipliers[0] = -1.0f;
        info.maximum = 2025; // the greens sit at the limit
        KelvRawSource source;
        QVERIFY(source.load(std::move(info)));
        // A relative check. The measured green multiplier is (1/2000) / (1/500) = 0.25, and 0.25 x
        // 65535 / 2025 is about 8.09.
        QVERIFY(qAbs(source.scale(1) / float(0.25 * 65535.0 / 2025) - 1.0f) < 1e-6f);
    }

    // Channel blacks, scale and the camera matrices; the as-shot white balance of
    // multipliers equal to the presets is the neutral one of the matrix.
    void blackScaleAndMatrices()
    {
        KelvRawDecodeInfo info = evenMosaic(16, 16, kRggb, {1000, 2000, 500, 0});
        info.maximum = 16383;
        info.black = 512;
        const unsigned channelBlack[4] = {0, 10, 20, 30};
        std::copy(channelBlack, channelBlack + 4, info.channelBlack);
        // Each row sums to 1, so equal camera values map to equal RGB values. The white balance
        // check at the end of the test needs this.
        const float matrix[3][3] = {{1.6f, -0.5f, -0.1f}, {-0.2f, 1.4f, -0.2f}, {0.05f, -0.45f, 1.4f}};
        for (int i = 0; i < 3; ++i)
            std::copy(matrix[i], matrix[i] + 3, info.cameraToRgb[i]);
        KelvRawSource source;
        QVERIFY(source.load(std::move(info)));
        for (int k = 0; k < 4; ++k) {
            // The level reported for a channel is the common black plus its own, for example 512 +
            // 10 = 522 for channel 1.
            QCOMPARE(source.channelBlackLevel(k), float(512 + channelBlack[k]));
            // With equal multipliers the four scales agree: 65535 / 15871, about 4.129. The
            // different channel blacks leave them alone.
            QCOMPARE(source.scale(k), float(65535.0 / (16383 - 512)));
        }
        const KelvRawSource::Matrix3 &a = source.cameraToRgb();
        const KelvRawSource::Matrix3 &b = source.rgbToCamera();
        // Multiplies the two matrices and expects the identity, which shows that they are inverses
        // of each other.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                double product = 0.0;
                for (int k = 0; k < 3; ++k)
                    product += a[i][k] * b[k][j];
                QVERIFY(qAbs(product - (i == j ? 1.0 : 0.0)) < 1e-12);
            }
        // D50 sRGB-to-XYZ times the camera matrix: its first row at the first column.
        QVERIFY(qAbs(source.cameraToXyz()[0][0] - (0.4360747 * 1.6 + 0.3850649 * -0.2 + 0.1430804 * 0.05)) < 1e-6);
        // Rows summing to 1 map equal ratios to a neutral white: about 6500 K.
        QVERIFY(source.asShotWhiteBalance().temperature > 6300 && source.asShotWhiteBalance().temperature < 6700);
    }

    // Normalised samples: (sample - black) x scale per channel; greens of even rows take
    // channel 3, of odd rows channel 1; a fourth colour is kept as it is; colour 3 of a
    // three-colour mosaic becomes green; without a mosaic 0 stays 0.
    void normalisation_data()
    {
        // The pattern after loading has its own column because load() may rewrite the one in the
        // record.
        QTest::addColumn<uint32_t>("filters");
        QTest::addColumn<int>("colors");
        QTest::addColumn<uint32_t>("filtersAfter");
        QTest::newRow("three colours") << kRggb << 3 << kRggb;
        // The record declares three colours while its pattern names a fourth, so loading turns
        // colour 3 into green and the pattern becomes plain RGGB.
        QTest::newRow("three colours naming colour 3") << kFourColour << 3 << kRggb;
        QTest::newRow("four colours") << kFourColour << 4 << kFourColour;
        // A pattern of 0 means that each pixel carries three samples.
        QTest::newRow("no mosaic") << 0u << 3 << 0u;
    }

    // Recomputes the expected value of each sample from a copy of the input and the published
    // black levels and scales, then compares it with the working array.
    void normalisation()
    {
        QFETCH(uint32_t, filters);
        QFETCH(int, colors);
        QFETCH(uint32_t, filtersAfter);
        // 0 and a sample below black at the top-left corner.
        KelvRawDecodeInfo info = makeRecord(12, 12, filters, [](int row, int col, int k) {
            // The first sample is 0. Without a mosaic the corner also holds 200 in channel 1,
            // below that channel's black of 300 + 20.
            return row == 0 && col == 0 ? uint16_t(k * 200) : uint16_t(1000 + 37 * row + 11 * col + 5 * k);
        });
        info.colors = colors;
        info.black = 300;
        const unsigned channelBlack[4] = {0, 20, 40, 60};
        std::copy(channelBlack, channelBlack + 4, info.channelBlack);
        // Four different multipliers, together with four different channel blacks, so that a
        // sample treated as the wrong channel gives a wrong number.
        const float camera[4] = {2, 1, 1.6f, 1.2f};
        std::copy(camera, camera + 4, info.cameraMultipliers);
        const int n = info.samplesPerPixel();
        // Copied before load() takes the record over; 144 is the pixel count of 12 x 12.
        std::vector<uint16_t> samples(info.pixels.get(), info.pixels.get() + 144 * n);
        KelvRawSource source;
        QVERIFY(source.load(std::move(info)));
        QCOMPARE(source.filters(), filtersAfter);
        QCOMPARE(source.working().width(), 12 * n);
        for (int row = 0; row < 12; ++row) {
            for (int i = 0; i < 12 * n; ++i) {
                const int col = i / n;
                const uint16_t sample = samples[size_t(row * 12 * n + i)];
                // Without a mosaic the channel is the position within the pixel. With one it comes
                // from the pattern after loading, so a rewritten colour 3 counts as green.
                int k = n == 3 ? i % 3 : KelvRawDecodeInfo::colorOf(filtersAfter, row, col);
                // Greens on even rows are handled as channel 3, with its own black and scale.
                if (n == 1 && k == 1 && row % 2 == 0)
                    k = 3;
                float expected = (float(sample) - source.channelBlackLevel(k)) * source.scale(k);
                // Two exceptions to the formula: a true fourth colour keeps its raw value, and a 0
                // in a picture without mosaic stays 0 instead of turning negative.
                if ((n == 1 && KelvRawDecodeInfo::colorOf(filtersAfter, row, col) == 3) || (n == 3 && sample == 0))
                    expected = n == 3 ? 0.0f : float(sample);
                QCOMPARE(source.working()[row][i], expected);
            }
        }
        QVERIFY(source.working()[0][n == 3 ? 1 : 0] <= 0.0f); // below black: not clipped
    }

    void outputSize_data()
    {
        QTest::addColumn<QSize>("sensor");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("fujiWidth");
        QTest::addColumn<QSize>("expected");
        // A border of 4 pixels on each side is taken off, which makes each dimension 8 smaller.
        QTest::newRow("8000 x 5000") << QSize(8000, 5000) << 0 << QByteArray("X") << 0 << QSize(7992, 4992);
        // A quarter turn swaps the sides after the border is taken off: 3992 x 2992 becomes 2992 x
        // 3992.
        QTest::newRow("turned 90") << QSize(4000, 3000) << 90 << QByteArray("X") << 0 << QSize(2992, 3992);
        QTest::newRow("turned 180") << QSize(4000, 3000) << 180 << QByteArray("X") << 0 << QSize(3992, 2992);
        QTest::newRow("turned 270") << QSize(4000, 3000) << 270 << QByteArray("X") << 0 << QSize(2992, 3992);
        // This model doubles the height: 2 x (1300 - 8) - 1 = 2583.
        QTest::newRow("D1X") << QSize(4000, 1300) << 0 << QByteArray("D1X") << 0 << QSize(3984, 2583);
        QTest::newRow("D1X turned") << QSize(4000, 1300) << 90 << QByteArray("D1X") << 0 << QSize(2583, 3984);
        // The model name must match exactly. Another case, or a trailing space as in the next row,
        // gives the ordinary size.
        QTest::newRow("D1x") << QSize(4000, 1300) << 0 << QByteArray("D1x") << 0 << QSize(3992, 1292);
        QTest::newRow("D1X and a space") << QSize(4000, 1300) << 0 << QByteArray("D1X ") << 0 << QSize(3992, 1292);
        // For a diagonal sensor the width is 2 x 1500 + 1 - 8 = 2993 and the height 2 x (4000 -
        // 1500) + 1 - 8 = 4993.
        QTest::newRow("diagonal") << QSize(3000, 4000) << 0 << QByteArray("X") << 1500 << QSize(2993, 4993);
        QTest::newRow("diagonal turned") << QSize(3000, 4000) << 270 << QByteArray("X") << 1500 << QSize(4993, 2993);
        // 6 - 8 would be negative and becomes 0, while 9 - 8 leaves 1.
        QTest::newRow("smaller than the borders") << QSize(6, 9) << 0 << QByteArray("X") << 0 << QSize(0, 1);
    }

    void outputSize()
    {
        QFETCH(QSize, sensor);
        QFETCH(int, rotation);
        QFETCH(QByteArray, model);
        QFETCH(int, fujiWidth);
        QFETCH(QSize, expected);
        // Only the fields that decide the size are filled in; the record has no samples.
        KelvRawDecodeInfo info;
        info.width = sensor.width();
        info.height = sensor.height();
        info.rotation = rotation;
        info.model = model;
        info.fujiWidth = uint16_t(fujiWidth);
        QCOMPARE(KelvRawSource::fullOutputSize(info), expected);
    }

    // A picture larger than the limit keeps its full size and says that it was cut.
    void sizeLimit()
    {
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        // Narrower than the developed 32 pixels but taller than its 22 rows, so only the width is
        // cut.
        settings->setImageLimitSize(QSize(20, 100));
        KelvRawSource source;
        const bool developed = source.develop(evenMosaic(40, 30, kRggb, {1000, 1000, 1000, 0}));
        // Restored before the first check, because a failing QVERIFY leaves the test at once and
        // later tests would run with the small limit.
        settings->setImageLimitSize(QSize(7200, 7200));
        QVERIFY(developed);
        QCOMPARE(source.fullSize(), QSize(32, 22));
        QCOMPARE(source.outputSize(), QSize(20, 22));
        QVERIFY(source.isOutputClipped());

        // The same picture under the normal limit shows that the cut came from the limit alone.
        KelvRawSource whole;
        QVERIFY(whole.develop(evenMosaic(40, 30, kRggb, {1000, 1000, 1000, 0})));
        QCOMPARE(whole.outputSize(), QSize(32, 22));
        QVERIFY(!whole.isOutputClipped());
    }

    // Records that cannot develop: false, nothing kept, no as-shot white balance.
    void refusedRecords()
    {
        struct Case
        {
            const char *name;
            std::function<void(KelvRawDecodeInfo &)> setUp;
        };
        const std::vector<Case> cases = {
            {"singular matrix", [](KelvRawDecodeInfo &i) { std::fill(i.cameraToRgb[2], i.cameraToRgb[2] + 4, 0.0f); }},
            {"matrix of NaN", [](KelvRawDecodeInfo &i) { i.cameraToRgb[1][1] = std::nanf(""); }},
            {"maximum at black", [](KelvRawDecodeInfo &i) { i.black = 65535; }},
            {"maximum below black", [](KelvRawDecodeInfo &i) { i.maximum = 100, i.black = 200; }},
            {"no multipliers", [](KelvRawDecodeInfo &i) {
                 // Both sets are cleared, since missing camera values alone would fall back to the
                 // presets.
                 std::fill(i.cameraMultipliers, i.cameraMultipliers + 4, 0.0f);
                 std::fill(i.presetMultipliers, i.presetMultipliers + 4, 0.0f);
             }},
            {"no green multiplier", [](KelvRawDecodeInfo &i) { i.cameraMultipliers[1] = 0.0f; }},
            {"too small to develop", [](KelvRawDecodeInfo &i) { i.width = 8; }},
        };
        for (const Case &c : cases) {
            // The record is sound until setUp() spoils one property, so the refusal comes from
            // that property.
            KelvRawDecodeInfo info = evenMosaic(16, 16, kRggb, {1000, 1000, 1000, 0});
            c.setUp(info);
            KelvRawSource source;
            QVERIFY2(!source.develop(std::move(info)), c.name);
            verifyFailed(source);
        }
    }

    // The greens of even and odd rows inside the border meet at their common mean for
    // Olympus E bodies and every Panasonic; others and the border keep theirs.
    void greenEquilibration_data()
    {
        QTest::addColumn<QByteArray>("make");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("evened");
        // The make is compared by its beginning, as the longer name in the next row shows, and the
        // model has to begin with E.
        QTest::newRow("OLYMPUS E-M1") << QByteArray("OLYMPUS") << QByteArray("E-M1") << true;
        QTest::newRow("OLYMPUS IMAGING CORP. E-5") << QByteArray("OLYMPUS IMAGING CORP.") << QByteArray("E-5") << true;
        QTest::newRow("OLYMPUS XZ-1") << QByteArray("OLYMPUS") << QByteArray("XZ-1") << false;
        QTest::newRow("OLYMPUS, no model") << QByteArray("OLYMPUS") << QByteArray() << false;
        // Upper and lower case matter in the make.
        QTest::newRow("Olympus E-M1") << QByteArray("Olympus") << QByteArray("E-M1") << false;
        QTest::newRow("Panasonic DMC-GH4") << QByteArray("Panasonic") << QByteArray("DMC-GH4") << true;
        QTest::newRow("Panasonic, no model") << QByteArray("Panasonic") << QByteArray() << true;
        // One letter short of the full name, so it does not count.
        QTest::newRow("Panasoni") << QByteArray("Panasoni") << QByteArray("X") << false;
        QTest::newRow("Canon E") << QByteArray("Canon") << QByteArray("E") << false;
    }

    void greenEquilibration()
    {
        QFETCH(QByteArray, make);
        QFETCH(QByteArray, model);
        QFETCH(bool, evened);
        // The mean of 1000 and 3000 is 2000, the value both kinds of green rows take once they are
        // evened.
        const auto green = [](int row) { return row % 2 ? 3000 : 1000; };
        KelvRawDecodeInfo info = makeRecord(20, 20, kRggb, [&](int row, int col, int) {
            return uint16_t(KelvRawDecodeInfo::colorOf(kRggb, row, col) == 1 ? green(row) : 500);
        });
        info.make = make;
        info.model = model;
        KelvRawSource source;
        QVERIFY(source.load(std::move(info)));
        for (int row = 0; row < 20; ++row)
            for (int col = 0; col < 20; ++col) {
                if (KelvRawDecodeInfo::colorOf(kRggb, row, col) != 1)
                    continue;
                // Leaves out the border of 4 pixels, so rows and columns 4 to 15 of the 20 are
                // evened.
                const bool inside = row >= 4 && row < 16 && col >= 4 && col < 16;
                QCOMPARE(source.working()[row][col], float(evened && inside ? 2000 : green(row)));
            }
    }

    // Equal means give factors of 1: nothing changes.
    void greenEquilibrationEqualMeans()
    {
        // Two records with the same samples; only the make, set further down, switches the evening
        // on for the second.
        KelvRawDecodeInfo plain = randomMosaic(24, 24, 7);
        KelvRawDecodeInfo panasonic = randomMosaic(24, 24, 7);
        // The same total of greens on even and odd rows: mirror the odd rows' greens.
        for (int row = 0; row < 24; row += 2)
            for (int col = 1; col < 24; col += 2) {
                // Each green of an even row gets a twin one row down and one column left. Twins
                // lie either both inside the border or both outside it, so the two means agree
                // there too.
                const uint16_t v = uint16_t(1000 + 13 * row + col);
                plain.rows[size_t(row)][col] = panasonic.rows[size_t(row)][col] = v;
                plain.rows[size_t(row) + 1][col - 1] = panasonic.rows[size_t(row) + 1][col - 1] = v;
            }
        panasonic.make = "Panasonic";
        KelvRawSource a;
        KelvRawSource b;
        QVERIFY(a.load(std::move(plain)));
        QVERIFY(b.load(std::move(panasonic)));
        // A factor of exactly 1 leaves the bits alone, so no tolerance is needed.
        QVERIFY(sameArray(a.working(), b.working()));
    }

    // A flat field: both activities equal, every direction 0, flat planes inside the
    // border.
    void flatField()
    {
        KelvRawSource source;
        QVERIFY(source.develop(evenMosaic(32, 32, kRggb, {20000, 20000, 20000, 0})));
        KelvArray2D map;
        // The classification is repeated on the working samples because it is a separate function
        // that fills the caller's map.
        QVERIFY(KelvRawSource::classifyDirections(source.working(), map));
        for (int row = 0; row < 32; ++row)
            for (int col = 0; col < 32; ++col)
                QCOMPARE(map[row][col], 0.0f);
        for (int row = 4; row < 28; ++row)
            for (int col = 4; col < 28; ++col) {
                QCOMPARE(source.red()[row][col], 20000.0f);
                QCOMPARE(source.green()[row][col], 20000.0f);
                QCOMPARE(source.blue()[row][col], 20000.0f);
            }
    }

    // A strong edge: pixels beside it are interpolated along it, so that green does not
    // bleed across. A vertical edge gives direction 2 (from above and below), a
    // horizontal one 1.
    void edge_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::newRow("vertical edge") << true;
        QTest::newRow("horizontal edge") << false;
    }

    void edge()
    {
        QFETCH(bool, vertical);
        KelvRawSource source;
        QVERIFY(source.develop(edgeMosaic(vertical)));
        KelvArray2D map;
        QVERIFY(KelvRawSource::classifyDirections(source.working(), map));
        // Looks at two lines on either side of the step at 16. Positions along the edge stay 5
        // away from the ends, clear of the border.
        for (int along = 5; along < 27; ++along)
            for (int across = 14; across < 18; ++across) {
                const int row = vertical ? along : across;
                const int col = vertical ? across : along;
                QCOMPARE(map[row][col], vertical ? 2.0f : 1.0f);
                // Exact values: averaging across the edge would give something between 2000 and
                // 30000.
                QCOMPARE(source.green()[row][col], across < 16 ? 2000.0f : 30000.0f);
            }
    }

    // Narrower or shorter than 7 pixels: no green step, the green plane stays 0 (and
    // nothing reads outside the picture).
    void tinyPictureHasNoGreen()
    {
        // Each size has a side below 7; the first two miss by a single pixel in one direction
        // only.
        for (const QSize size : {QSize(6, 12), QSize(12, 6), QSize(1, 1), QSize(2, 9)}) {
            KelvRawSource source;
            // load() and demosaic() are called one by one because develop() refuses a picture
            // without output area, as refusedRecords() shows for a width of 8.
            QVERIFY(source.load(evenMosaic(size.width(), size.height(), kRggb, {1000, 2000, 3000, 0})));
            QVERIFY(source.demosaic());
            const KelvArray2D &green = source.green();
            QVERIFY(std::all_of(green.data(), green.data() + green.size(), [](float v) { return v == 0.0f; }));
        }
    }

    // The working array, the planes and the rendered output do not depend on the thread
    // count.
    void threadCountIndependence()
    {
        // Keeps the results for one, two and three threads alive until they are compared.
        std::vector<std::unique_ptr<KelvRawSource>> sources;
        const int saved = omp_get_max_threads();
        for (int threads = 1; threads <= 3; ++threads) {
            omp_set_num_threads(threads);
            // 45 rows do not divide evenly between two threads, so their shares differ in size.
            KelvRawDecodeInfo info = randomMosaic(67, 45, 11);
            // Switches the evening of greens on, so that its means over the whole picture are
            // covered as well.
            info.make = "Panasonic";
            sources.push_back(std::make_unique<KelvRawSource>());
            QVERIFY(sources.back()->develop(std::move(info)));
        }
        // Put back before the comparisons, which may leave the test early.
        omp_set_num_threads(saved);
        for (size_t i = 1; i < sources.size(); ++i) {
            QVERIFY(sameArray(sources[0]->working(), sources[i]->working()));
            QVERIFY(sameArray(sources[0]->red(), sources[i]->red()));
            QVERIFY(sameArray(sources[0]->green(), sources[i]->green()));
            QVERIFY(sameArray(sources[0]->blue(), sources[i]->blue()));
            QVERIFY(sameBuffer(*sources[0]->output(), *sources[i]->output()));
        }
    }

    // A written DNG develops; the as-shot temperature follows its neutral: the camera's
    // response to daylight gives about 6500 K, a response with little blue a warm light.
    void developsDng_data()
    {
        QTest::addColumn<bool>("mosaic");
        // The camera's response to white in red, green and blue. A high red and a low blue value
        // mean warm light.
        QTest::addColumn<std::vector<float>>("neutral");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("daylight") << true << std::vector<float>{0.4825f, 1.0f, 0.7308f} << 6000.0 << 7000.0;
        QTest::newRow("tungsten") << true << std::vector<float>{0.75f, 1.0f, 0.35f} << 2000.0 << 4000.0;
        QTest::newRow("linear, daylight") << false << std::vector<float>{0.4825f, 1.0f, 0.7308f} << 6000.0 << 7000.0;
    }

    void developsDng()
    {
        QFETCH(bool, mosaic);
        QFETCH(std::vector<float>, neutral);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        KelvTestDngWriter writer;
        writer.layout = mosaic ? KelvTestDngWriter::Mosaic : KelvTestDngWriter::Linear;
        writer.width = 32;
        writer.height = 24;
        writer.black = {512};
        writer.white = 16383;
        writer.colorMatrix = {0.9f, -0.3f, -0.05f, -0.4f, 1.2f, 0.2f, -0.1f, 0.2f, 0.6f};
        writer.asShotNeutral = neutral;
        // The rows share one file name, and each writes the file anew before reading it.
        const QString path = m_dir.filePath(QStringLiteral("develop.dng"));
        QVERIFY(writer.write(path));
        KelvRawSource source;
        QVERIFY(source.develop(path));
        // 32 x 24 less the border of 4 on each side.
        QCOMPARE(source.outputSize(), QSize(24, 16));
        QVERIFY(source.output());
        QCOMPARE(QSize(source.output()->width(), source.output()->height()), QSize(24, 16));
        // One sample near the middle must be finite as well as positive, since infinity alone
        // would pass the second test.
        QVERIFY(std::isfinite(source.output()->row(1, 8)[12]) && source.output()->row(1, 8)[12] > 0.0f);
        QCOMPARE(source.isMosaic(), mosaic);
        const double temperature = source.asShotWhiteBalance().temperature;
        QVERIFY2(temperature > lowest && temperature < highest, qPrintable(QString::number(temperature)));
        QVERIFY(qAbs(source.asShotWhiteBalance().green - 1.0) < 0.2);
        // A mosaic has to be interpolated into a green plane. A linear DNG already has three
        // samples per pixel, so its working rows are 96 wide and no plane is made.
        if (mosaic)
            QVERIFY(source.green()[12][12] > 0.0f);
        else
            QVERIFY(source.green().isNull() && source.working().width() == 3 * 32);
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << QStringLiteral("missing.dng");
        QTest::newRow("text") << QStringLiteral("text.dng");
        QTest::newRow("truncated") << QStringLiteral("truncated.dng");
    }

    void refusedFiles()
    {
        QFETCH(QString, name);
        const QString path = m_dir.filePath(name);
        // The row for the missing file enters neither branch, so nothing exists at its path.
        if (name == QLatin1String("text.dng")) {
            // The file object ends with this block, which closes it and writes its text out before
            // develop() opens the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a raw picture\n");
        } else if (name == QLatin1String("truncated.dng")) {
            KelvTestDngWriter writer;
            // Stores only 100 samples, so the file ends before the picture its header describes.
            writer.storedSamples = 100;
            QVERIFY(writer.write(path));
        }
        KelvRawSource source;
        QVERIFY(!source.develop(path));
        verifyFailed(source);
    }
};

// Runs without a GUI application, since no widget is needed.
QTEST_GUILESS_MAIN(TestKelvRawSource)
#include "tst_kelvrawsource.moc"
