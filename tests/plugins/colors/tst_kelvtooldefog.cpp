#include "KelvColorToolFixture.h"

#include <algorithm>
#include <memory>

// The colour plug-in's one-shot defog: its icon preview, the render against the curve
// and saturation rule on the CPU, one undo step per use and the refusals.
class TestKelvToolDefog : public KelvFilterTestCase
{
    Q_OBJECT

private:
    static KelvToolBase *tool() { return KelvColorTools::tool(QStringLiteral("Defog Filter")); }

    static double curve(double x)
    {
        return x < 0.25 ? 0.5 * x : x < 0.75 ? (x - 0.25) * 1.5 + 0.125 : (x - 0.75) * 0.5 + 0.875;
    }
    // The curve on each channel, then the HSL saturation up by 0.04 at the same hue and
    // lightness; greys and saturations past 1 keep the curve's colour.
    static KelvColorTools::Rgb defogged(KelvColorTools::Rgb c)
    {
        const double r = curve(c.r), g = curve(c.g), b = curve(c.b);
        const double high = std::max({r, g, b}), low = std::min({r, g, b});
        const double lightness = (high + low) / 2, chroma = high - low;
        if (chroma <= 0)
            return {r, g, b};
        const double saturation = chroma / (1 - std::abs(2 * lightness - 1)), raised = saturation + 0.04;
        if (raised > 1)
            return {r, g, b};
        const double k = raised / saturation;
        return {lightness + (r - lightness) * k, lightness + (g - lightness) * k, lightness + (b - lightness) * k};
    }

private slots:
    void initTestCase()
    {
        KelvFilterTestCase::initTestCase();
        QVERIFY2(tool(), "the colour plug-in did not load");
    }
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvColorTools::translucentPattern(40, 30));
    }

    void oneShotShape()
    {
        QCOMPARE(tool()->getGUID(), QString("7D7CFEB8-89AB-43FF-8E1D-3AA48F5D3637"));
        QCOMPARE(tool()->getInfo(), QString("Defog Filter"));
        QVERIFY(!tool()->isSupportWheel());
        QCOMPARE(tool()->getWidget(), nullptr);
        QCOMPARE(tool()->paramBytes(), QByteArray());
    }

    // The icon: black and white stay, the greys follow the curve, a fully saturated
    // colour only the curve, a muted one gains saturation; alpha and the source stay.
    void preview_data()
    {
        QTest::addColumn<QRgb>("source");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("black") << qRgba(0, 0, 0, 255) << qRgba(0, 0, 0, 255);
        QTest::newRow("white") << qRgba(255, 255, 255, 40) << qRgba(255, 255, 255, 40);
        QTest::newRow("dark grey") << qRgba(64, 64, 64, 255) << qRgba(32, 32, 32, 255);
        QTest::newRow("light grey") << qRgba(191, 191, 191, 0) << qRgba(222, 222, 222, 0);
        QTest::newRow("saturated: the curve only") << qRgba(255, 0, 128, 255) << qRgba(255, 0, 128, 255);
        // Curve (0.6912, 0.4265, 0.25): lightness 0.4706, saturation 0.4688 -> 0.5088.
        QTest::newRow("muted") << qRgba(160, 115, 85, 9) << qRgba(181, 107, 58, 9);
    }
    void preview()
    {
        QFETCH(QRgb, source);
        QFETCH(QRgb, expected);
        QImage picture(1, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, source);
        std::unique_ptr<QImage> icon(tool()->getPreview(&picture));
        QVERIFY(icon);
        const QRgb got = icon->pixel(0, 0);
        QVERIFY2(got == expected, qPrintable(QString::number(got, 16)));
        QCOMPARE(picture.pixel(0, 0), source);
        QCOMPARE(tool()->getPreview(nullptr), nullptr);
    }

    void rendersLikeTheRule_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("8-bit") << 4 << 7 << 0;
        QTest::newRow("16-bit") << 8 << 7 << 0;
        QTest::newRow("8-bit, red and blue") << 4 << 5 << 0;
        QTest::newRow("16-bit, left part selected") << 8 << 7 << 21;
    }
    void rendersLikeTheRule()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] = KelvColorTools::applyOnce(*m_fixture, tool(), layer);
        QVERIFY(KelvColorTools::rendersLike(layer, before, after, defogged));
    }

    // Each use defogs once more, each its own undo step.
    void everyUseIsOneStep() { KelvColorTools::checkEveryUseIsOneStep(*m_fixture, tool()); }

    void refusesTextLayer() { KelvColorTools::checkTextLayerRefused(*m_fixture, tool()); }
};

QTEST_MAIN(TestKelvToolDefog)
#include "tst_kelvtooldefog.moc"
