#include "KelvHistogram.h"
#include "KelvHistogramWidget.h"

#include <QImage>
#include <QTest>
#include <climits>

namespace {

constexpr int kHeight = 98;
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kTone(97, 97, 97);
const QColor kOverlap(128, 128, 128);
const QColor kCyan(0, 255, 255);
const QColor kMagenta(255, 0, 255);
const QColor kYellow(255, 255, 0);

// The widget drawn at its full drawing size (one pixel a drawing unit) on a transparent
// background, so that untouched pixels stay at alpha 0.
QImage render(KelvHistogramWidget &widget)
{
    widget.resize(264, 100);
    QImage image(264, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The y of a level above the baseline: the baseline is drawing row 97.
int rowOfLevel(int level)
{
    return kHeight - level - 1;
}

// An antialiased one-pixel line at x = 4 + bin covers the columns 3 + bin and 4 + bin by
// about half each; its colour is read back without premultiplication.
bool isPainted(const QImage &image, int x, int y, const QColor &colour)
{
    const QColor seen = image.pixelColor(x, y);
    return seen.alpha() >= 64 && qAbs(seen.red() - colour.red()) <= 6
        && qAbs(seen.green() - colour.green()) <= 6 && qAbs(seen.blue() - colour.blue()) <= 6;
}

int paintedPixels(const QImage &image)
{
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) != 0;
    }
    return painted;
}

// Every other channel left empty; the display maximum is the largest colour bin.
struct Fixture
{
    KelvHistogram histogram;
    void finish()
    {
        histogram.setCountedPixels(INT_MAX);
        histogram.countMaxValue();
    }
};

// The column's painted rows between two levels (exclusive of one row at each end).
bool columnPainted(const QImage &image, int bin, int fromLevel, int toLevel, const QColor &colour)
{
    for (int level = fromLevel + 1; level < toLevel; ++level) {
        if (!isPainted(image, 4 + bin, rowOfLevel(level), colour))
            return false;
    }
    return true;
}

} // namespace

class TestKelvHistogramWidget : public QObject
{
    Q_OBJECT

private slots:
    void startsEmptyInPlotModeShowingAllColours()
    {
        KelvHistogramWidget widget;
        QCOMPARE(widget.minimumHeight(), 100);
        QCOMPARE(widget.maximumHeight(), 100);
        QCOMPARE(widget.maximumWidth(), 264);
        QCOMPARE(widget.windowTitle(), QString("Histogram"));
        QCOMPARE(widget.mode(), KelvHistogramWidget::AllColors);
        QVERIFY(widget.isPlotMode());
        QCOMPARE(paintedPixels(render(widget)), 0);
    }

    // Nothing divides by a zero maximum: a histogram of no pixels draws nothing in any mode.
    void zeroMaximumDrawsNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("plot");
        for (int mode = 0; mode <= 5; ++mode) {
            QTest::addRow("mode %d plot", mode) << mode << true;
            QTest::addRow("mode %d bars", mode) << mode << false;
        }
    }
    void zeroMaximumDrawsNothing()
    {
        QFETCH(int, mode);
        QFETCH(bool, plot);
        Fixture fixture;
        fixture.finish();
        QCOMPARE(fixture.histogram.getMaxValue(), 0);
        KelvHistogramWidget widget;
        widget.setHistogram(&fixture.histogram);
        widget.setMode(KelvHistogramWidget::Mode(mode));
        widget.setPlotMode(plot);
        QCOMPARE(paintedPixels(render(widget)), 0);
    }

    // Each channel holds one full bin of its own; each single-channel mode draws its own
    // channel alone, in its colour, up to the top edge.
    void singleChannel_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("bin");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("red") << 1 << 10 << kRed;
        QTest::newRow("green") << 2 << 20 << kGreen;
        QTest::newRow("blue") << 3 << 30 << kBlue;
        QTest::newRow("gray") << 4 << 40 << kTone;
        QTest::newRow("luminosity") << 5 << 50 << kTone;
    }
    void singleChannel()
    {
        QFETCH(int, mode);
        QFETCH(int, bin);
        QFETCH(QColor, colour);
        Fixture fixture;
        KelvHistogram &h = fixture.histogram;
        int *channels[] = {h.getRedHistogram(), h.getGreenHistogram(), h.getBlueHistogram(),
                           h.getGrayHistogram(), h.getLuminosityHistogram()};
        for (int c = 0; c < 5; ++c)
            channels[c][10 * (c + 1)] = 500;
        // A half bin beside the full one: its bar ends half way up.
        channels[mode - 1][bin + 100] = 250;
        fixture.finish();

        KelvHistogramWidget widget;
        widget.setHistogram(&h);
        widget.setMode(KelvHistogramWidget::Mode(mode));

        widget.setPlotMode(false);
        QImage bars = render(widget);
        QVERIFY(columnPainted(bars, bin, 0, kHeight, colour));
        QVERIFY(isPainted(bars, 4 + bin, 0, colour));
        QVERIFY(columnPainted(bars, bin + 100, 0, 49, colour));
        QCOMPARE(qAlpha(bars.pixel(4 + bin + 100, rowOfLevel(51))), 0);
        // Nothing beside the two bars, not even on the baseline.
        for (int x = 0; x < 264; ++x) {
            if (qAbs(x - (4 + bin)) > 1 && qAbs(x - (4 + bin + 100)) > 1)
                QCOMPARE(qAlpha(bars.pixel(x, rowOfLevel(0))), 0);
        }

        widget.setPlotMode(true);
        QImage plot = render(widget);
        QVERIFY(isPainted(plot, 4 + bin, 1, colour));
        QVERIFY(isPainted(plot, 4 + 200, rowOfLevel(0), colour));
        QCOMPARE(qAlpha(plot.pixel(4 + 200, rowOfLevel(20))), 0);
    }

    // Plot mode 0: red, green and blue, then luminosity; the gray channel is not drawn.
    void allColoursAsCurves()
    {
        Fixture fixture;
        KelvHistogram &h = fixture.histogram;
        h.getRedHistogram()[10] = 300;
        h.getGreenHistogram()[60] = 300;
        h.getBlueHistogram()[110] = 300;
        h.getGrayHistogram()[160] = 300;
        h.getLuminosityHistogram()[210] = 300;
        fixture.finish();
        KelvHistogramWidget widget;
        widget.setHistogram(&h);
        const QImage image = render(widget);
        QVERIFY(isPainted(image, 14, 1, kRed));
        QVERIFY(isPainted(image, 64, 1, kGreen));
        QVERIFY(isPainted(image, 114, 1, kBlue));
        QCOMPARE(qAlpha(image.pixel(164, 1)), 0);
        QVERIFY(isPainted(image, 214, 1, kTone));
    }

    // Bars mode 0: gray where all three channels reach, the mix of two where two do, the
    // pure colour where one does. Levels here are the counts (the maximum is 98).
    void allColoursAsOverlappingBars_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        // Pairs of a level between two boundaries and the colour drawn there.
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QList<QColor>>("colours");
        QTest::newRow("red lowest") << 10 << 50 << 30 << QList<int>{5, 20, 40, 60}
                                    << QList<QColor>{kOverlap, kCyan, kGreen, Qt::transparent};
        QTest::newRow("green lowest") << 50 << 10 << 30 << QList<int>{5, 20, 40, 60}
                                      << QList<QColor>{kOverlap, kMagenta, kRed, Qt::transparent};
        QTest::newRow("blue lowest") << 30 << 50 << 10 << QList<int>{5, 20, 40, 60}
                                     << QList<QColor>{kOverlap, kYellow, kGreen, Qt::transparent};
        QTest::newRow("equal lowest: red counts as lowest")
            << 20 << 20 << 60 << QList<int>{10, 40, 70} << QList<QColor>{kOverlap, kBlue, Qt::transparent};
        QTest::newRow("equal highest: red counts as highest")
            << 60 << 60 << 20 << QList<int>{10, 40, 70} << QList<QColor>{kOverlap, kYellow, Qt::transparent};
        QTest::newRow("all equal") << 40 << 40 << 40 << QList<int>{20, 50}
                                   << QList<QColor>{kOverlap, Qt::transparent};
        QTest::newRow("full") << 98 << 0 << 98 << QList<int>{50, 97}
                              << QList<QColor>{kMagenta, kMagenta};
    }
    void allColoursAsOverlappingBars()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QList<int>, levels);
        QFETCH(QList<QColor>, colours);
        Fixture fixture;
        KelvHistogram &h = fixture.histogram;
        h.getRedHistogram()[200] = 98;
        h.getRedHistogram()[120] = red;
        h.getGreenHistogram()[120] = green;
        h.getBlueHistogram()[120] = blue;
        fixture.finish();
        QCOMPARE(h.getMaxValue(), 98);
        KelvHistogramWidget widget;
        widget.setHistogram(&h);
        widget.setPlotMode(false);
        const QImage image = render(widget);
        for (int i = 0; i < levels.size(); ++i) {
            const int y = rowOfLevel(levels[i]);
            if (colours[i] == QColor(Qt::transparent))
                QCOMPARE(qAlpha(image.pixel(124, y)), 0);
            else
                QVERIFY2(isPainted(image, 124, y, colours[i]),
                         qPrintable(QString("level %1: %2").arg(levels[i]).arg(image.pixelColor(124, y).name(QColor::HexArgb))));
        }
        // The full red bin at 200 is red alone: the two others are empty there.
        QVERIFY(isPainted(image, 204, rowOfLevel(50), kRed));
    }

    // The display maximum may be below a spike; even the largest count draws, clipped at
    // the top edge, in every mode.
    void countsAboveTheMaximumReachTheTop_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("plot");
        QTest::newRow("red bars") << 1 << false;
        QTest::newRow("red plot") << 1 << true;
        QTest::newRow("colour bars") << 0 << false;
    }
    void countsAboveTheMaximumReachTheTop()
    {
        QFETCH(int, mode);
        QFETCH(bool, plot);
        Fixture fixture;
        KelvHistogram &h = fixture.histogram;
        h.getRedHistogram()[0] = 98;
        fixture.finish();
        h.getRedHistogram()[5] = INT_MAX;
        KelvHistogramWidget widget;
        widget.setHistogram(&h);
        widget.setMode(KelvHistogramWidget::Mode(mode));
        widget.setPlotMode(plot);
        const QImage image = render(widget);
        QVERIFY(isPainted(image, 9, 0, kRed));
        QVERIFY(isPainted(image, 9, 50, kRed));
    }

    void followsTheHistogramItIsGiven()
    {
        Fixture fixture;
        fixture.histogram.getRedHistogram()[100] = 10;
        fixture.finish();
        KelvHistogramWidget widget;
        widget.setHistogram(&fixture.histogram);
        widget.setMode(KelvHistogramWidget::Red);
        QVERIFY(isPainted(render(widget), 104, 50, kRed));
        fixture.histogram.getRedHistogram()[100] = 0;
        fixture.histogram.getRedHistogram()[150] = 10;
        widget.updateHistogram();
        const QImage changed = render(widget);
        QCOMPARE(qAlpha(changed.pixel(104, 50)), 0);
        QVERIFY(isPainted(changed, 154, 50, kRed));
        widget.setHistogram(nullptr);
        QCOMPARE(paintedPixels(render(widget)), 0);
    }
};

QTEST_MAIN(TestKelvHistogramWidget)
#include "tst_kelvhistogramwidget.moc"
