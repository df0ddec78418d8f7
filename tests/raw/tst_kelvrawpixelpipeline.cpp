#include "KelvRawPixelPipeline.h"
#include "KelvRawRgbBuffer.h"
#include "KelvRawToneCurves.h"

#include <QTest>

#include <omp.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

using Rgb = std::array<float, 3>;
using Bgra = std::array<int, 4>;

KelvRawPixelPipeline developPipeline()
{
    KelvRawToneCurves::init();
    return KelvRawPixelPipeline(KelvRawToneCurves::developHighlightTable(), KelvRawToneCurves::developToneCurve(),
                                KelvRawToneCurves::developHighlight());
}

// A one-row buffer of the given pixels.
std::unique_ptr<KelvRawRgbBuffer> rowOf(const std::vector<Rgb> &pixels)
{
    auto buffer = std::make_unique<KelvRawRgbBuffer>(int(pixels.size()), 1);
    for (size_t i = 0; i < pixels.size(); ++i)
        for (int c = 0; c < 3; ++c)
            buffer->row(c, 0)[i] = pixels[i][size_t(c)];
    return buffer;
}

std::unique_ptr<uint16_t[]> developDefault(const KelvRawRgbBuffer &buffer)
{
    KelvRawToneCurves::init();
    return KelvRawPixelPipeline::develop(buffer, KelvRawToneCurves::developHighlightTable(),
                                         KelvRawToneCurves::developToneCurve(), KelvRawToneCurves::developHighlight());
}

Bgra developOne(const Rgb &rgb)
{
    const std::unique_ptr<uint16_t[]> pixels = developDefault(*rowOf({rgb}));
    return {pixels[0], pixels[1], pixels[2], pixels[3]};
}

} // namespace

Q_DECLARE_METATYPE(Rgb)
Q_DECLARE_METATYPE(Bgra)

class TestKelvRawPixelPipeline : public QObject
{
    Q_OBJECT

private slots:
    // Known pixels through the whole pipeline, within 2 per channel: black stays black,
    // neutral greys stay neutral, full scale stays below full scale, and values that are
    // negative or not a number count as 0.
    void pixels_data()
    {
        QTest::addColumn<Rgb>("input");
        QTest::addColumn<Bgra>("expected");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("black") << Rgb{0, 0, 0} << Bgra{0, 0, 0, 65535} << 0;
        QTest::newRow("18 % grey") << Rgb{11796.3f, 11796.3f, 11796.3f} << Bgra{29399, 29399, 29399, 65535} << 2;
        QTest::newRow("full scale") << Rgb{65535, 65535, 65535} << Bgra{57997, 57997, 57997, 65535} << 2;
        QTest::newRow("negative") << Rgb{-100, -0.5f, -1e30f} << Bgra{0, 0, 0, 65535} << 0;
        QTest::newRow("not a number") << Rgb{kNaN, kNaN, kNaN} << Bgra{0, 0, 0, 65535} << 0;
    }

    void pixels()
    {
        QFETCH(Rgb, input);
        QFETCH(Bgra, expected);
        QFETCH(int, tolerance);
        const Bgra got = developOne(input);
        for (size_t c = 0; c < 4; ++c)
            QVERIFY2(std::abs(got[c] - expected[c]) <= tolerance,
                     qPrintable(QStringLiteral("channel %1: %2, expected %3").arg(c).arg(got[c]).arg(expected[c])));
    }

    // Greys stay grey, and lighter greys give lighter pixels, up to far above full scale.
    void neutralRamp()
    {
        int previous = -1;
        for (float level : {1.0f, 50.0f, 580.0f, 581.0f, 3000.0f, 11796.3f, 40000.0f, 65534.0f, 65535.0f, 65536.0f,
                            1e5f, 1e6f}) {
            const Bgra got = developOne({level, level, level});
            QVERIFY2(std::abs(got[0] - got[1]) <= 2 && std::abs(got[2] - got[1]) <= 2, qPrintable(QString::number(level)));
            QVERIFY2(got[1] >= previous, qPrintable(QString::number(level)));
            previous = got[1];
        }
    }

    // Quantisation: whole numbers, L within 0 to 65535 and a and b within -32768 to 32767,
    // also for colours whose a or b goes past the range.
    void quantisation_data()
    {
        QTest::addColumn<float>("l");
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<float>("ql");
        QTest::addColumn<float>("qa");
        QTest::addColumn<float>("qb");
        QTest::newRow("inside") << 1234.7f << -20.4f << 99.9f << 1234.0f << -21.0f << 99.0f;
        QTest::newRow("past the range") << 70000.0f << 40000.0f << -40000.0f << 65535.0f << 32767.0f << -32768.0f;
        QTest::newRow("negative lightness") << -3.0f << 0.0f << 0.0f << 0.0f << 0.0f << 0.0f;
        QTest::newRow("not a number") << kNaN << kNaN << kNaN << 0.0f << 0.0f << 0.0f;
    }

    void quantisation()
    {
        QFETCH(float, l);
        QFETCH(float, a);
        QFETCH(float, b);
        const KelvRawPixelPipeline::Lab q = KelvRawPixelPipeline::quantise({l, a, b});
        QTEST(q.l, "ql");
        QTEST(q.a, "qa");
        QTEST(q.b, "qb");
    }

    // Strongly saturated and extreme inputs: Lab stays finite, its quantised form inside
    // the range, and the pixel comes out with full alpha.
    void extremeInputs_data()
    {
        QTest::addColumn<Rgb>("input");
        QTest::newRow("pure red") << Rgb{65535, 0, 0};
        QTest::newRow("pure blue") << Rgb{0, 0, 65535};
        QTest::newRow("red far above full scale") << Rgb{1e7f, 0, 0};
        QTest::newRow("blue far above, red below 0") << Rgb{-5e4f, 0, 3e9f};
        QTest::newRow("infinite green") << Rgb{0, kInfinity, 0};
        QTest::newRow("minus infinity") << Rgb{-kInfinity, 100, 100};
        QTest::newRow("largest float") << Rgb{std::numeric_limits<float>::max(), 1, 1};
        QTest::newRow("one channel not a number") << Rgb{20000, kNaN, 20000};
    }

    void extremeInputs()
    {
        QFETCH(Rgb, input);
        const KelvRawPixelPipeline pipeline = developPipeline();
        const KelvRawPixelPipeline::Lab lab = pipeline.forward(input[0], input[1], input[2]);
        QVERIFY(std::isfinite(lab.l) && std::isfinite(lab.a) && std::isfinite(lab.b));
        const KelvRawPixelPipeline::Lab q = KelvRawPixelPipeline::quantise(lab);
        QVERIFY(q.l >= 0 && q.l <= 65535 && q.a >= -32768 && q.a <= 32767 && q.b >= -32768 && q.b <= 32767);
        QCOMPARE(developOne(input)[3], 65535);
    }

    // A level of 65535 or more takes the highlight continuation, which joins the table:
    // the pixels of 65534 and 65535 differ by at most one step of quantised lightness.
    void highlightContinuation()
    {
        const Bgra below = developOne({65534.0f, 65534.0f, 65534.0f});
        const Bgra at = developOne({65535.0f, 65535.0f, 65535.0f});
        QVERIFY2(at[1] >= below[1] && at[1] - below[1] <= 4, qPrintable(QStringLiteral("%1 %2").arg(below[1]).arg(at[1])));
    }

    // The pixels do not depend on the thread count.
    void threadCountIndependence()
    {
        KelvRawRgbBuffer buffer(53, 41);
        std::mt19937 random(3);
        for (int c = 0; c < 3; ++c)
            for (int row = 0; row < buffer.height(); ++row)
                for (int col = 0; col < buffer.width(); ++col)
                    buffer.row(c, row)[col] = float(int(random() % 90000) - 5000);
        const size_t bytes = size_t(buffer.width()) * size_t(buffer.height()) * 4 * sizeof(uint16_t);
        const int saved = omp_get_max_threads();
        std::vector<std::unique_ptr<uint16_t[]>> results;
        for (int threads : {1, 2, 3, 8}) {
            omp_set_num_threads(threads);
            results.push_back(developDefault(buffer));
        }
        omp_set_num_threads(saved);
        for (const auto &result : results) {
            QVERIFY(result);
            QVERIFY(std::memcmp(result.get(), results[0].get(), bytes) == 0);
        }
    }

    void emptyInput()
    {
        QVERIFY(!developDefault(KelvRawRgbBuffer()));
    }
};

QTEST_GUILESS_MAIN(TestKelvRawPixelPipeline)
#include "tst_kelvrawpixelpipeline.moc"
