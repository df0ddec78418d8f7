#include "KelvQuickSelectCut.h"
#include "KelvQuickSelectMatting.h"
#include "KelvQuickSelectSmoothing.h"
#include "KelvQuickSelectTestSupport.h"

#include <QTest>

#include <cmath>

using namespace KelvQuickSelectTest;

namespace {

constexpr QRgb kRed = KelvQuickSelectData::kForegroundMark;
constexpr QRgb kBlue = KelvQuickSelectData::kBackgroundMark;
constexpr QRgb kGreen = KelvQuickSelectData::kBoundaryMark;

QImage flat(int width, int height, QRgb color = 0xFF7F7F7Fu)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

int gray(const QImage &alpha, int x, int y)
{
    return qBlue(alpha.pixel(x, y));
}

using Sample = KelvQuickSelectMatting::Sample;

Sample sample(int r, int g, int b, int x = 0, int y = 0)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, x, y};
}

} // namespace

Q_DECLARE_METATYPE(KelvQuickSelectMatting::Sample)

// The alpha phase (trimap, propagation, pair estimation) and the smoothing both
// phases share.
class TestKelvQuickSelectMatting : public QObject
{
    Q_OBJECT

private slots:
    void flatWindowStaysFinite();
    void windowAverageWeighsByLuminance();
    void alphaByte_data();
    void alphaByte();
    void withoutBoundaryMarks();
    void withoutForegroundMarks();
    void propagationByColour();
    void estimate_data();
    void estimate();
    void afterCutSoftensTheBand();
    void stopsWithoutFurtherReports();
};

void TestKelvQuickSelectMatting::flatWindowStaysFinite()
{
    // Every window of a one-colour picture has variance 0: the weights are equal and
    // the average is the plain mean of the neighbours.
    KelvQuickSelectData data;
    data.load(flat(5, 4));
    std::vector<float> values(20, 0.0f);
    values[7] = 1.0f;
    const float corner = KelvQuickSelectSmoothing::windowAverage(data.workingImage, values, 0, 0);
    QCOMPARE(corner, 0.0f);
    QCOMPARE(KelvQuickSelectSmoothing::windowAverage(data.workingImage, values, 1, 1), 1.0f / 8);
    QCOMPARE(KelvQuickSelectSmoothing::windowAverage(data.workingImage, values, 2, 1), 0.0f);
    QVERIFY(KelvQuickSelectSmoothing::smooth(data, values, 8));
    for (float value : values)
        QVERIFY(std::isfinite(value) && value >= 0.0f && value <= 1.0f);

    // A lone bright pixel in a flat dark window: the weight sum is tiny but sound.
    KelvQuickSelectData lone;
    QImage image = flat(3, 3, 0xFF000000u);
    image.setPixel(1, 1, 0xFFFFFFFFu);
    lone.load(image);
    std::vector<float> around{1, 1, 1, 0, 0.5f, 1, 1, 1, 1};
    const float average = KelvQuickSelectSmoothing::windowAverage(lone.workingImage, around, 1, 1);
    QVERIFY(std::isfinite(average));
    QVERIFY(std::abs(average - 7.0f / 8) < 1e-3f);
}

void TestKelvQuickSelectMatting::windowAverageWeighsByLuminance()
{
    // A centre as bright as its right column: the right neighbours weigh more, the
    // darker ones next to nothing, so the average leans to the right column's values.
    QImage image = flat(3, 3, 0xFF000000u);
    for (int y = 0; y < 3; ++y)
        image.setPixel(2, y, 0xFFFFFFFFu);
    image.setPixel(1, 1, 0xFFFFFFFFu);
    KelvQuickSelectData data;
    data.load(image);
    const std::vector<float> values{0, 0, 1, 0, 0, 1, 0, 0, 1};
    const float average = KelvQuickSelectSmoothing::windowAverage(data.workingImage, values, 1, 1);
    QVERIFY2(average > 3.0f / 8, qPrintable(QString::number(average)));
}

void TestKelvQuickSelectMatting::alphaByte_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("byte");
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("1") << 1.0 << 255;
    QTest::newRow("half") << 0.5 << 127;
    QTest::newRow("below") << -0.3 << 0;
    QTest::newRow("above") << 1.7 << 255;
    QTest::newRow("infinite") << double(INFINITY) << 255;
    QTest::newRow("not a number") << double(NAN) << 0;
    QTest::newRow("huge") << 1e300 << 255;
}

void TestKelvQuickSelectMatting::alphaByte()
{
    QFETCH(double, value);
    QFETCH(int, byte);
    QCOMPARE(KelvQuickSelectSmoothing::alphaByte(value), byte);
    // Every byte survives the way through a float value unchanged.
    for (int b = 0; b < 256; ++b)
        QCOMPARE(KelvQuickSelectSmoothing::alphaByte(b / 255.0f), b);
}

void TestKelvQuickSelectMatting::withoutBoundaryMarks()
{
    // A red dot left of a blue wall: everything joined to the dot is white, the wall
    // and what lies beyond black; the smoothing softens the white pixels beside the
    // wall, which itself stays black and keeps the far side black.
    KelvQuickSelectData data;
    KelvRecordingReporter reporter(data);
    data.load(flat(20, 10));
    mark(data, QRect(2, 2, 1, 1), kRed);
    mark(data, QRect(10, 0, 1, 10), kBlue);
    QVERIFY(KelvQuickSelectMatting::extractAlpha(data));

    for (int y = 0; y < 10; ++y) {
        QCOMPARE(gray(data.alphaImage, 0, y), 255);
        QVERIFY(gray(data.alphaImage, 9, y) > 0 && gray(data.alphaImage, 9, y) < 255);
        QVERIFY(gray(data.alphaImage, 8, y) > gray(data.alphaImage, 9, y));
        QCOMPARE(gray(data.alphaImage, 10, y), 0);
        QCOMPARE(gray(data.alphaImage, 11, y), 0);
        QCOMPARE(gray(data.alphaImage, 19, y), 0);
        QCOMPARE(qAlpha(data.matteImage.pixel(9, y)), gray(data.alphaImage, 9, y));
    }
    QCOMPARE(qAlpha(data.alphaImage.pixel(15, 5)), 255);
    QCOMPARE(reporter.calls.mid(reporter.calls.size() - 4),
             (QStringList{"matte view", "refresh", "progress Alpha Extract done .. 0", "painting 1"}));
}

void TestKelvQuickSelectMatting::withoutForegroundMarks()
{
    KelvQuickSelectData data;
    data.load(twoParts(16, 8, 8, 0xFF202020u, 0xFFE0E0E0u));
    mark(data, QRect(2, 2, 2, 2), kBlue);
    mark(data, QRect(7, 0, 2, 8), kGreen);
    const QImage marks = data.marksImage.copy();
    QVERIFY(KelvQuickSelectMatting::extractAlpha(data));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            QCOMPARE(data.alphaImage.pixel(x, y), 0xFF000000u);
    QCOMPARE(data.marksImage, marks);
}

void TestKelvQuickSelectMatting::propagationByColour()
{
    // Unknown pixels take the value of a known pixel of the same colour (within 2 steps
    // a channel) on the 4-pixel grid; a pixel with no such match stays unknown.
    QImage image = flat(12, 1, 0xFF000000u);
    image.setPixel(0, 0, 0xFF646464u);
    image.setPixel(4, 0, 0xFF656566u);
    image.setPixel(5, 0, 0xFF505050u);
    image.setPixel(8, 0, 0xFF666666u);
    KelvQuickSelectData data;
    data.load(image);
    data.alphaImage.setPixel(0, 0, KelvQuickSelectMatting::kKnownForeground);
    for (int x = 1; x < 12; ++x)
        data.alphaImage.setPixel(x, 0, KelvQuickSelectMatting::kUnknown);
    data.alphaImage.setPixel(9, 0, KelvQuickSelectMatting::kKnownBackground);
    QVERIFY(KelvQuickSelectMatting::propagate(data));
    // 4 takes 0's value and 8 then 4's in the same sweep, while 8 is too far from 0's
    // colour; 1 is black like the background at 9; 5 has no match and 6 only unknown
    // candidates.
    QCOMPARE(data.alphaImage.pixel(4, 0), KelvQuickSelectMatting::kKnownForeground);
    QCOMPARE(data.alphaImage.pixel(8, 0), KelvQuickSelectMatting::kKnownForeground);
    QCOMPARE(data.alphaImage.pixel(1, 0), KelvQuickSelectMatting::kKnownBackground);
    QCOMPARE(data.alphaImage.pixel(5, 0), KelvQuickSelectMatting::kUnknown);
    QCOMPARE(data.alphaImage.pixel(6, 0), KelvQuickSelectMatting::kUnknown);
}

void TestKelvQuickSelectMatting::estimate_data()
{
    QTest::addColumn<Sample>("pixel");
    QTest::addColumn<QVector<Sample>>("foreground");
    QTest::addColumn<QVector<Sample>>("background");
    QTest::addColumn<int>("alpha");

    QTest::newRow("no foreground") << sample(9, 9, 9) << QVector<Sample>{} << QVector<Sample>{sample(0, 0, 0)} << 0;
    QTest::newRow("no background") << sample(9, 9, 9) << QVector<Sample>{sample(0, 0, 0)} << QVector<Sample>{} << 0;
    // Halfway between one foreground and one background colour.
    QTest::newRow("halfway") << sample(100, 100, 100) << QVector<Sample>{sample(200, 100, 100)}
                             << QVector<Sample>{sample(0, 100, 100)} << 127;
    // The pixel has the colour of the first foreground sample: its pairs score not a
    // number and fill the list with alpha 1; the later pairs score 0 but compare
    // smaller with nothing, so they replace none.
    QTest::newRow("not a number first")
        << sample(200, 0, 0) << QVector<Sample>{sample(200, 0, 0), sample(100, 0, 0)}
        << QVector<Sample>{sample(0, 0, 0), sample(0, 50, 0), sample(0, 0, 50)} << 255;
    // The other order: the pairs of the first sample fill the list with scores 0 and
    // alpha 200 / 350, and the not-a-number pairs that follow replace none of them.
    QTest::newRow("not a number last")
        << sample(200, 0, 0) << QVector<Sample>{sample(50, 0, 0), sample(200, 0, 0)}
        << QVector<Sample>{sample(0, 0, 0), sample(0, 0, 0), sample(0, 0, 0)} << 145;
    // Of 10 foreground samples the first 8 (blue) fill the choice, and the 9th (red,
    // nearer than the first chosen) replaces that one: its not-a-number pair with alpha
    // 1 then stays listed beside two blue pairs of alpha 1 / (1 + sqrt 2).
    QVector<Sample> many;
    for (int i = 0; i < 8; ++i)
        many << sample(0, 0, 255, 50 + i, 0);
    many << sample(255, 0, 0, 1, 0) << sample(0, 0, 255, 60, 0);
    QTest::newRow("nearest replaces first") << sample(255, 0, 0) << many << QVector<Sample>{sample(0, 0, 0)} << 155;
}

void TestKelvQuickSelectMatting::estimate()
{
    QFETCH(Sample, pixel);
    QFETCH(QVector<Sample>, foreground);
    QFETCH(QVector<Sample>, background);
    QFETCH(int, alpha);
    QCOMPARE(KelvQuickSelectMatting::estimate(pixel, std::vector<Sample>(foreground.begin(), foreground.end()),
                                              std::vector<Sample>(background.begin(), background.end())),
             alpha);
}

void TestKelvQuickSelectMatting::afterCutSoftensTheBand()
{
    KelvQuickSelectData data;
    KelvRecordingReporter reporter(data);
    QVERIFY(loadAndInit(data, twoParts(40, 24, 18, 0xFF283C50u, 0xFFDCC8B4u)));
    mark(data, QRect(28, 4, 6, 14), kRed);
    mark(data, QRect(3, 6, 5, 12), kBlue);
    QVERIFY(KelvQuickSelectCut::cutRegionGraph(data));
    const QImage marks = data.marksImage.copy();
    reporter.calls.clear();

    QVERIFY(KelvQuickSelectMatting::extractAlpha(data));
    QCOMPARE(data.marksImage, marks);
    QCOMPARE(gray(data.alphaImage, 2, 12), 0);
    QCOMPARE(gray(data.alphaImage, 38, 12), 255);
    QStringList progress;
    for (int value : {0, 10, 20, 30, 40, 50, 60, 70, 75, 80})
        progress << QString("progress Alpha Extracting .. %1").arg(value);
    QCOMPARE(reporter.progressValues().mid(0, progress.size()), progress);
    QCOMPARE(reporter.calls.first(), QString("painting 0"));

    // A second run from the same marks gives the same pictures.
    const QImage alpha = data.alphaImage.copy();
    QVERIFY(KelvQuickSelectMatting::extractAlpha(data));
    QCOMPARE(data.alphaImage, alpha);
}

void TestKelvQuickSelectMatting::stopsWithoutFurtherReports()
{
    const auto prepare = [](KelvQuickSelectData &data) {
        data.load(twoParts(30, 12, 15, 0xFF303030u, 0xFFD0D0D0u));
        mark(data, QRect(25, 2, 3, 3), kRed);
        mark(data, QRect(2, 2, 3, 3), kBlue);
        mark(data, QRect(13, 0, 4, 12), kGreen);
    };
    verifyStops(prepare, KelvQuickSelectMatting::extractAlpha, 4);
    if (QTest::currentTestFailed())
        return;
    KelvQuickSelectData empty;
    KelvRecordingReporter none(empty);
    QVERIFY(!KelvQuickSelectMatting::extractAlpha(empty));
    QVERIFY(none.calls.isEmpty());
}

QTEST_GUILESS_MAIN(TestKelvQuickSelectMatting)
#include "tst_kelvquickselectmatting.moc"
