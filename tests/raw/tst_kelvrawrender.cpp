#include "KelvGlobalSettings.h"
#include "KelvRawRgbBuffer.h"
#include "KelvRawSource.h"
#include "KelvTestRawRecord.h"

#include <QPoint>
#include <QTest>

#include <omp.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

using Level = std::function<int(int row, int col)>;

// A picture without mosaic whose three samples are all level(row, col).
KelvRawDecodeInfo greyRecord(int width, int height, const Level &level)
{
    return makeRecord(width, height, 0, [&](int row, int col, int) { return uint16_t(level(row, col)); });
}

// The sensor pixel (x column, y row) shown at row a, column b of the upright frame of a
// width x height sensor turned clockwise by `rotation`.
QPoint sensorOf(int rotation, int width, int height, int a, int b)
{
    switch (rotation) {
    case 90:
        return {a, height - 1 - b};
    case 180:
        return {width - 1 - b, height - 1 - a};
    case 270:
        return {width - 1 - a, b};
    default:
        return {b, a};
    }
}

// Whether `value` is `expected` within a thousandth: the as-shot white balance of equal
// multipliers is not exactly neutral, and the colour conversion not exactly the identity.
bool near(float value, double expected)
{
    return std::fabs(value - expected) <= 1e-3 * std::fabs(expected) + 2.0;
}

void fillRandom(KelvRawRgbBuffer &buffer, uint32_t seed)
{
    std::mt19937 random(seed);
    for (int plane = 0; plane < 3; ++plane)
        for (int row = 0; row < buffer.height(); ++row)
            for (int col = 0; col < buffer.width(); ++col)
                buffer.row(plane, row)[col] = float(random() % 60000);
}

void setPixel(KelvRawRgbBuffer &buffer, int row, int col, float r, float g, float b)
{
    buffer.row(0, row)[col] = r;
    buffer.row(1, row)[col] = g;
    buffer.row(2, row)[col] = b;
}

double luma(const KelvRawRgbBuffer &buffer, int row, int col)
{
    return 0.299 * buffer.row(0, row)[col] + 0.587 * buffer.row(1, row)[col] + 0.114 * buffer.row(2, row)[col];
}

// The false-colour suppression written out over whole planes, one pass: the result that
// the banded, parallel one must give.
void referenceSuppression(KelvRawRgbBuffer &buffer)
{
    const int w = buffer.width();
    const int h = buffer.height();
    std::vector<float> y(size_t(w * h)), i(size_t(w * h)), q(size_t(w * h));
    const auto at = [w](int row, int col) { return size_t(row * w + col); };
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            const double r = buffer.row(0, row)[col], g = buffer.row(1, row)[col], b = buffer.row(2, row)[col];
            y[at(row, col)] = float(0.299 * r + 0.587 * g + 0.114 * b);
            i[at(row, col)] = float(0.596 * r - 0.275 * g - 0.321 * b);
            q[at(row, col)] = float(0.212 * r - 0.523 * g + 0.311 * b);
        }
    }
    std::vector<float> fi = i, fq = q;
    for (int row = 1; row < h - 1; ++row) {
        for (int col = 1; col < w - 2; ++col) {
            std::vector<float> ni, nq;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    ni.push_back(i[at(row + dr, col + dc)]);
                    nq.push_back(q[at(row + dr, col + dc)]);
                }
            std::nth_element(ni.begin(), ni.begin() + 4, ni.end());
            std::nth_element(nq.begin(), nq.begin() + 4, nq.end());
            fi[at(row, col)] = ni[4];
            fq[at(row, col)] = nq[4];
        }
    }
    for (int row = 1; row < h - 1; ++row) {
        for (int col = 1; col < w - 1; ++col) {
            double si = 0, sq = 0;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    si += double(fi[at(row + dr, col + dc)]);
                    sq += double(fq[at(row + dr, col + dc)]);
                }
            const double ci = float(si / 9), cq = float(sq / 9), l = y[at(row, col)];
            buffer.row(0, row)[col] = float(l + 0.956 * ci + 0.621 * cq);
            buffer.row(1, row)[col] = float(l - 0.272 * ci - 0.647 * cq);
            buffer.row(2, row)[col] = float(l - 1.105 * ci + 1.702 * cq);
        }
    }
}

} // namespace

class TestKelvRawRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KelvGlobalSettings::getInstance()->setImageLimitSize(QSize(7200, 7200)); }

    // Regions of a 16 x 12 picture turned every way: each output pixel shows the sensor
    // pixel the turn puts there, inside the frame less its borders; what the region does
    // not reach stays 0.
    void regions_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QRect>("region");
        QTest::addColumn<QSize>("buffer");
        QTest::addColumn<QSize>("filled");
        QTest::newRow("0, whole") << 0 << QRect(0, 0, 8, 4) << QSize(8, 4) << QSize(8, 4);
        QTest::newRow("90, whole") << 90 << QRect(0, 0, 4, 8) << QSize(4, 8) << QSize(4, 8);
        QTest::newRow("180, whole") << 180 << QRect(0, 0, 8, 4) << QSize(8, 4) << QSize(8, 4);
        QTest::newRow("270, whole") << 270 << QRect(0, 0, 4, 8) << QSize(4, 8) << QSize(4, 8);
        QTest::newRow("0, larger than the frame") << 0 << QRect(0, 0, 30, 30) << QSize(10, 9) << QSize(8, 4);
        QTest::newRow("90, larger than the frame") << 90 << QRect(0, 0, 30, 30) << QSize(9, 10) << QSize(4, 8);
        QTest::newRow("0, smaller") << 0 << QRect(0, 0, 5, 2) << QSize(8, 4) << QSize(5, 2);
        QTest::newRow("180, smaller") << 180 << QRect(0, 0, 5, 2) << QSize(8, 4) << QSize(5, 2);
        QTest::newRow("0, away from the corner") << 0 << QRect(2, 1, 30, 30) << QSize(10, 9) << QSize(6, 3);
        QTest::newRow("270, away from the corner") << 270 << QRect(1, 2, 30, 30) << QSize(9, 10) << QSize(3, 6);
    }

    void regions()
    {
        QFETCH(int, rotation);
        QFETCH(QRect, region);
        QFETCH(QSize, buffer);
        QFETCH(QSize, filled);
        const int width = 16;
        const int height = 12;
        const auto level = [](int row, int col) { return 1000 + 200 * row + 20 * col; };
        KelvRawDecodeInfo info = greyRecord(width, height, level);
        info.rotation = rotation;
        KelvRawSource source;
        QVERIFY(source.load(std::move(info)));
        KelvRawRgbBuffer output(buffer.width(), buffer.height());
        QVERIFY(!output.isNull());
        float m[3];
        QVERIFY(source.channelMultipliers(source.asShotWhiteBalance(), 1, m));
        QVERIFY(source.render(source.asShotWhiteBalance(), output,
                              {region.left(), region.top(), region.width(), region.height(), 1}));
        for (int row = 0; row < buffer.height(); ++row) {
            for (int col = 0; col < buffer.width(); ++col) {
                const bool inside = row < filled.height() && col < filled.width();
                const QPoint at = sensorOf(rotation, width, height, region.top() + 4 + row, region.left() + 4 + col);
                for (int c = 0; c < 3; ++c) {
                    const double expected = inside ? level(at.y(), at.x()) * double(m[c]) : 0.0;
                    const float value = output.row(c, row)[col];
                    QVERIFY2(near(value, expected), qPrintable(QStringLiteral("(%1, %2) plane %3: %4, expected %5")
                                                                   .arg(row)
                                                                   .arg(col)
                                                                   .arg(c)
                                                                   .arg(value)
                                                                   .arg(expected)));
                }
            }
        }
    }

    // A turn by 90 degrees puts line n of the sensor (its row n from the top of the
    // region) into output column N - 1 - n, its values down the rows.
    void rotation90Columns()
    {
        const int width = 20;
        const int height = 30;
        KelvRawDecodeInfo info = greyRecord(width, height, [](int row, int col) { return 500 + 1000 * row + col; });
        info.rotation = 90;
        KelvRawSource source;
        QVERIFY(source.load(std::move(info)));
        const int lines = source.outputSize().width();
        QCOMPARE(source.outputSize(), QSize(height - 8, width - 8));
        KelvRawRgbBuffer output(source.outputSize().width(), source.outputSize().height());
        QVERIFY(source.render(source.asShotWhiteBalance(), output, {0, 0, lines, source.outputSize().height(), 1}));
        float m[3];
        QVERIFY(source.channelMultipliers(source.asShotWhiteBalance(), 1, m));
        for (int n : {0, 1, lines / 2, lines - 1}) {
            const int sensorRow = 4 + n;
            for (int k : {0, 3, output.height() - 1})
                QVERIFY2(near(output.row(1, k)[lines - 1 - n], (500 + 1000 * sensorRow + 4 + k) * double(m[1])),
                         qPrintable(QStringLiteral("line %1 value %2").arg(n).arg(k)));
        }
    }

    // Whatever the white balance, the smallest multiplier is the initial gain, divided by
    // the square of the step.
    void multipliers_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("green");
        QTest::addColumn<int>("step");
        QTest::newRow("2500 K") << 2500.0 << 1.0 << 1;
        QTest::newRow("5000 K, green 0.7") << 5000.0 << 0.7 << 1;
        QTest::newRow("6500 K") << 6500.0 << 1.0 << 1;
        QTest::newRow("9000 K, green 1.4") << 9000.0 << 1.4 << 1;
        QTest::newRow("20000 K, step 2") << 20000.0 << 1.0 << 2;
        QTest::newRow("3200 K, step 3") << 3200.0 << 1.2 << 3;
    }

    void multipliers()
    {
        QFETCH(double, temperature);
        QFETCH(double, green);
        QFETCH(int, step);
        KelvRawDecodeInfo info = greyRecord(16, 16, [](int, int) { return 1000; });
        const float camera[4] = {2.1f, 1.0f, 1.6f, 0.0f};
        const float preset[4] = {1.9f, 1.0f, 1.4f, 0.0f};
        std::copy(camera, camera + 4, info.cameraMultipliers);
        std::copy(preset, preset + 4, info.presetMultipliers);
        const float matrix[3][3] = {{1.6f, -0.4f, -0.2f}, {-0.2f, 1.5f, -0.3f}, {0.0f, -0.5f, 1.5f}};
        for (int i = 0; i < 3; ++i)
            std::copy(matrix[i], matrix[i] + 3, info.cameraToRgb[i]);
        KelvRawSource source;
        QVERIFY(source.load(std::move(info)));
        float m[3];
        QVERIFY(source.channelMultipliers(KelvRawColorTemp::fromTemperature(temperature, green), step, m));
        const double low = std::min({m[0], m[1], m[2]});
        const double expected = source.initialGain() / (step * step);
        QVERIFY2(std::fabs(low - expected) <= 1e-6 * expected, qPrintable(QString::number(low)));
    }

    // The channel values are clipped to 65535 after the multipliers, before the colour
    // conversion, which may then go past 65535 and below 0.
    void clippedBeforeConversion()
    {
        // After the multipliers (about 2): red far above full scale, green at about 15000,
        // blue at 0.
        KelvRawDecodeInfo info = makeRecord(16, 16, 0, [](int, int, int plane) {
            return uint16_t(plane == 0 ? 60000 : plane == 1 ? 15000 : 0);
        });
        const float camera[4] = {2.0f, 1.0f, 1.0f, 0.0f};
        std::copy(camera, camera + 4, info.cameraMultipliers);
        std::copy(camera, camera + 4, info.presetMultipliers);
        const float matrix[3][3] = {{1.5f, -0.3f, -0.2f}, {-0.2f, 1.4f, -0.2f}, {-0.1f, -0.3f, 1.4f}};
        for (int i = 0; i < 3; ++i)
            std::copy(matrix[i], matrix[i] + 3, info.cameraToRgb[i]);
        KelvRawSource source;
        QVERIFY(source.load(std::move(info)));
        KelvRawRgbBuffer output(source.outputSize().width(), source.outputSize().height());
        QVERIFY(source.render(source.asShotWhiteBalance(), output,
                              {0, 0, source.outputSize().width(), source.outputSize().height(), 1}));
        float m[3];
        QVERIFY(source.channelMultipliers(source.asShotWhiteBalance(), 1, m));
        double camera3[3];
        for (int c = 0; c < 3; ++c)
            camera3[c] = std::min(65535.0, double(source.working()[4][3 * 4 + c] * m[c]));
        QVERIFY(source.working()[4][3 * 4] * m[0] > 100000.0f);
        QVERIFY(camera3[1] > 10000.0 && camera3[1] < 20000.0);
        // The conversion of a camera matrix in sRGB primaries is that matrix. The corner
        // pixel is read: the false-colour suppression, whose YIQ round trip is not exact,
        // leaves it alone.
        for (int c = 0; c < 3; ++c) {
            const double expected = matrix[c][0] * camera3[0] + matrix[c][1] * camera3[1] + matrix[c][2] * camera3[2];
            QVERIFY2(near(output.row(c, 0)[0], expected),
                     qPrintable(QStringLiteral("plane %1: %2, expected %3").arg(c).arg(output.row(c, 0)[0]).arg(expected)));
        }
        QVERIFY(output.row(0, 0)[0] > 65535.0f);
        QVERIFY(output.row(2, 0)[0] < 0.0f);
    }

    // An isolated chroma spike goes; its Y stays, and the outermost rows and columns are
    // not touched.
    void chromaSpike()
    {
        KelvRawRgbBuffer buffer(9, 7);
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 9; ++col)
                setPixel(buffer, row, col, 1000, 1000, 1000);
        setPixel(buffer, 3, 4, 3000, 400, 900);
        setPixel(buffer, 0, 4, 5000, 0, 0); // on the border: stays
        setPixel(buffer, 3, 8, 0, 5000, 0);
        const double spikeLuma = luma(buffer, 3, 4);
        KelvRawSource::suppressFalseColour(buffer);
        for (int c = 0; c < 3; ++c)
            QVERIFY2(std::fabs(buffer.row(c, 3)[4] - spikeLuma) < 0.01, qPrintable(QString::number(buffer.row(c, 3)[4])));
        QCOMPARE(buffer.row(0, 0)[4], 5000.0f);
        QCOMPARE(buffer.row(1, 3)[8], 5000.0f);
        QCOMPARE(buffer.row(0, 3)[8], 0.0f);
        for (int col = 0; col < 9; ++col)
            QCOMPARE(buffer.row(1, 6)[col], 1000.0f);
    }

    // Fewer than 4 rows get no suppression; from 4 rows on the banded suppression equals
    // one pass over the whole picture, for any thread count.
    void suppressionBands_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("threads");
        QTest::newRow("3 rows") << QSize(12, 3) << 4;
        QTest::newRow("1 row") << QSize(12, 1) << 1;
        QTest::newRow("4 rows, 4 threads") << QSize(12, 4) << 4;
        QTest::newRow("5 rows, 8 threads") << QSize(7, 5) << 8;
        QTest::newRow("37 x 23, 1 thread") << QSize(37, 23) << 1;
        QTest::newRow("37 x 23, 2 threads") << QSize(37, 23) << 2;
        QTest::newRow("37 x 23, 3 threads") << QSize(37, 23) << 3;
        QTest::newRow("37 x 23, 7 threads") << QSize(37, 23) << 7;
        QTest::newRow("3 columns, 3 threads") << QSize(3, 20) << 3;
    }

    void suppressionBands()
    {
        QFETCH(QSize, size);
        QFETCH(int, threads);
        KelvRawRgbBuffer banded(size.width(), size.height());
        KelvRawRgbBuffer reference(size.width(), size.height());
        fillRandom(banded, 5);
        fillRandom(reference, 5);
        const int saved = omp_get_max_threads();
        omp_set_num_threads(threads);
        KelvRawSource::suppressFalseColour(banded);
        omp_set_num_threads(saved);
        if (size.height() >= 4)
            referenceSuppression(reference);
        QVERIFY(sameBuffer(banded, reference));
    }

    // The rows of a "D1X" picture are doubled: the lines land on the even rows, the odd
    // rows are completed from them in ascending order (row 3 from line 3's cubic), and
    // the rows below the last completed one stay 0.
    void doubledRows()
    {
        const auto level = [](int row, int col) { return 1000 + 30 * row * row + 10 * col; };
        KelvRawDecodeInfo info = greyRecord(24, 30, level);
        info.model = "D1X";
        KelvRawSource source;
        QVERIFY(source.load(std::move(info)));
        QCOMPARE(source.outputSize(), QSize(8, 43));
        KelvRawRgbBuffer output(8, 43);
        QVERIFY(source.render(source.asShotWhiteBalance(), output, {0, 0, 8, 43, 1}));
        float m[3];
        QVERIFY(source.channelMultipliers(source.asShotWhiteBalance(), 1, m));
        const int lines = 14; // rows 4 to 17 of the sensor: its height less twice the border
        const int col = 3;
        const auto line = [&](int n) { return float(level(4 + n, 8 + col) * m[1]); };
        std::vector<double> expected(43, 0.0);
        for (int n = 0; n < lines; ++n)
            expected[size_t(2 * n)] = line(n);
        expected[1] = (line(1) + line(0)) / 2;
        for (int n = 3; n < lines - 1; ++n)
            expected[size_t(2 * n - 3)] = std::trunc(0.5625f * line(n - 1) - 0.0625f * line(n) + 0.5625f * line(n - 2)
                                                     - 0.0625f * line(n - 3));
        expected[size_t(2 * lines - 3)] = (line(lines - 1) + line(lines - 2)) / 2;
        expected[size_t(2 * lines - 5)] = (line(lines - 2) + line(lines - 3)) / 2;
        for (int row = 0; row < 43; ++row)
            QVERIFY2(near(output.row(1, row)[col], expected[size_t(row)]),
                     qPrintable(QStringLiteral("row %1: %2, expected %3")
                                    .arg(row)
                                    .arg(output.row(1, row)[col])
                                    .arg(expected[size_t(row)])));
    }

    // A diagonal sensor on a tiny frame turned every way: the lines lay the sensor out
    // turned by 45 degrees and the gaps between them are filled, so that a flat sensor
    // gives a flat picture, except the one corner that no line reaches, which stays 0.
    void diagonal_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QPoint>("corner"); // (column, row) of the unreached corner
        QTest::newRow("0") << 0 << QPoint(0, 24);
        QTest::newRow("90") << 90 << QPoint(0, 0);
        QTest::newRow("180") << 180 << QPoint(8, 0);
        QTest::newRow("270") << 270 << QPoint(24, 8);
    }

    void diagonal()
    {
        QFETCH(int, rotation);
        QFETCH(QPoint, corner);
        KelvRawDecodeInfo info = greyRecord(24, 24, [](int, int) { return 1000; });
        info.fujiWidth = 8;
        info.rotation = rotation;
        KelvRawSource source;
        QVERIFY(source.load(std::move(info)));
        const QSize size = source.outputSize();
        QCOMPARE(size, rotation % 180 ? QSize(25, 9) : QSize(9, 25));
        KelvRawRgbBuffer output(size.width(), size.height());
        QVERIFY(source.render(source.asShotWhiteBalance(), output, {0, 0, size.width(), size.height(), 1}));
        float m[3];
        QVERIFY(source.channelMultipliers(source.asShotWhiteBalance(), 1, m));
        for (int row = 0; row < size.height(); ++row) {
            for (int col = 0; col < size.width(); ++col) {
                const int distance = std::max(std::abs(row - corner.y()), std::abs(col - corner.x()));
                for (int c = 0; c < 3; ++c) {
                    const float v = output.row(c, row)[col];
                    if (distance == 0)
                        QCOMPARE(v, 0.0f);
                    else if (distance >= 2)
                        QVERIFY2(near(v, 1000.0 * double(m[c])), qPrintable(QStringLiteral("(%1, %2): %3").arg(row).arg(col).arg(v)));
                }
            }
        }
    }

    // Where the diagonal layout takes its pixels from: upright pixel (Y, X) shows sensor
    // row 8 + (Y - X) / 2 and column 4 + (Y + X) / 2 here, the gaps between the lines the
    // mean of their neighbours.
    void diagonalGeometry()
    {
        const auto level = [](int row, int col) { return 1000 + 40 * row + 15 * col; };
        KelvRawDecodeInfo info = greyRecord(24, 24, level);
        info.fujiWidth = 8;
        KelvRawSource source;
        QVERIFY(source.load(std::move(info)));
        KelvRawRgbBuffer output(9, 25);
        QVERIFY(source.render(source.asShotWhiteBalance(), output, {0, 0, 9, 25, 1}));
        float m[3];
        QVERIFY(source.channelMultipliers(source.asShotWhiteBalance(), 1, m));
        for (int y = 1; y < 23; ++y) {
            for (int x = 1; x < 8; ++x) {
                const double expected = (1000 + 40 * (8 + (y - x) / 2.0) + 15 * (4 + (y + x) / 2.0)) * double(m[1]);
                QVERIFY2(near(output.row(1, y)[x], expected),
                         qPrintable(QStringLiteral("(%1, %2): %3, expected %4").arg(y).arg(x).arg(output.row(1, y)[x]).arg(expected)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestKelvRawRender)
#include "tst_kelvrawrender.moc"
