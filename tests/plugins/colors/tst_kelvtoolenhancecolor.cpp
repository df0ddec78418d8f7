#include "KelvColorToolFixture.h"
#include "KelvHistory.h"

#include <lcms2.h>

#include <memory>

// Adobe RGB to sRGB from the colour plug-in: the render against Little CMS with the
// application's Adobe RGB profile, one undo step per use and the refusals.
class TestKelvToolEnhanceColor : public KelvFilterTestCase
{
    Q_OBJECT

private:
    static KelvToolBase *tool() { return KelvColorTools::tool(QStringLiteral("Adobe RGB to standard RGB")); }
    KelvHistory *history() const { return m_fixture->document()->getHistory(); }

    // The colour management module's conversion, in doubles.
    struct Transform {
        cmsHPROFILE adobe = cmsOpenProfileFromFile(KELV_ADOBE_PROFILE, "r");
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        cmsHTRANSFORM transform = adobe ? cmsCreateTransform(adobe, TYPE_RGB_DBL, srgb, TYPE_RGB_DBL,
                                                             INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE)
                                        : nullptr;
        Transform() = default;
        Transform(const Transform &) = delete;
        Transform &operator=(const Transform &) = delete;
        ~Transform()
        {
            if (transform)
                cmsDeleteTransform(transform);
            if (adobe)
                cmsCloseProfile(adobe);
            cmsCloseProfile(srgb);
        }
        KelvColorTools::Rgb convert(KelvColorTools::Rgb c) const
        {
            double in[3] = {c.r, c.g, c.b}, out[3] = {};
            cmsDoTransform(transform, in, out, 1);
            return {out[0], out[1], out[2]};
        }
    };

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
        QCOMPARE(tool()->getGUID(), QString("78FA90D6-64AA-4FDD-8840-D5C8B4632011"));
        QCOMPARE(tool()->getName(), QString("Adobe RGB to Standard RGB"));
        QVERIFY(!tool()->isSupportWheel());
        QCOMPARE(tool()->getWidget(), nullptr);
        QCOMPARE(tool()->paramBytes(), QByteArray());
        QCOMPARE(tool()->getPreview(nullptr), nullptr);
    }

    void convertsLikeLittleCms_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("8-bit") << 4 << 7 << 0;
        QTest::newRow("16-bit") << 8 << 7 << 0;
        QTest::newRow("8-bit, green only") << 4 << 2 << 0;
        QTest::newRow("16-bit, left part selected") << 8 << 7 << 9;
    }
    void convertsLikeLittleCms()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const Transform cms;
        QVERIFY2(cms.transform, KELV_ADOBE_PROFILE);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        const auto [before, after] = KelvColorTools::applyOnce(*m_fixture, tool(), layer);
        // Within 2 levels of 255 on either depth: near black the sRGB curve is steep, and
        // the program's single precision shows in the low bits of 16-bit levels.
        const int tolerance = layer.wide() ? 2 * 257 : 2;
        QVERIFY(KelvColorTools::rendersLike(
            layer, before, after, [&cms](KelvColorTools::Rgb c) { return cms.convert(c); }, tolerance));
    }

    // White, black and the greys keep their level; a saturated Adobe green leaves the
    // sRGB gamut and is clamped.
    void neutralsStay()
    {
        QImage picture(4, 1, QImage::Format_ARGB32);
        const QRgb colours[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(0, 255, 0)};
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, 0, colours[x]);
        m_fixture->open(picture);
        tool()->active(m_fixture->document());
        const QByteArray after = m_fixture->pixels(); // blue, green, red, alpha
        const auto pixel = [&](int x) {
            return qRgba(uchar(after[4 * x + 2]), uchar(after[4 * x + 1]), uchar(after[4 * x]), uchar(after[4 * x + 3]));
        };
        QCOMPARE(pixel(0), qRgb(255, 255, 255));
        QCOMPARE(pixel(1), qRgb(0, 0, 0));
        QVERIFY(std::abs(qRed(pixel(2)) - 128) <= 1 && qRed(pixel(2)) == qGreen(pixel(2)));
        QCOMPARE(qRed(pixel(3)), 0);
        QCOMPARE(qGreen(pixel(3)), 255);
        QCOMPARE(qBlue(pixel(3)), 0);
    }

    // Each use converts once more, each its own undo step.
    void everyUseIsOneStep() { KelvColorTools::checkEveryUseIsOneStep(*m_fixture, tool()); }

    // A layer whose mask is being edited is refused: the base's message, no step, the
    // layer as it was.
    void refusesMaskEditing()
    {
        const QByteArray before = m_fixture->pixels();
        m_fixture->layer()->createLayerMask();
        m_fixture->layer()->setEdittingMask(true);
        tool()->active(m_fixture->document());
        QVERIFY(!tool()->isActive());
        QCOMPARE(m_fixture->messages(), QStringList{"Error: This tool doesn't support layer mask."});
        QVERIFY(!history()->isUndoAble());
        QCOMPARE(m_fixture->document()->getLastMemo(), nullptr);
        m_fixture->layer()->setEdittingMask(false);
        QCOMPARE(m_fixture->pixels(), before);
    }

    void refusesTextLayer() { KelvColorTools::checkTextLayerRefused(*m_fixture, tool()); }
};

QTEST_MAIN(TestKelvToolEnhanceColor)
#include "tst_kelvtoolenhancecolor.moc"
