#include "KelvFilterFixture.h"
#include "KelvGpuManager.h"
#include "KelvTestDerivedFilters.h"

#include <QTest>

#include <cmath>

// The Gaussian base: the single blurred image's passes and working size, the pyramid's
// size and levels, the preview cache, and whole-layer applications in both modes.
class TestKelvGaussianBase : public KelvFilterTestCase
{
    Q_OBJECT

private:
    static QImage flatImage(int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(qRgba(90, 140, 200, 255));
        return image;
    }
    // The largest difference of two byte strings.
    static int maxDifference(const QByteArray &a, const QByteArray &b)
    {
        int most = 0;
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            most = std::max(most, std::abs(int(uchar(a[i])) - int(uchar(b[i]))));
        return most;
    }

private slots:
    void cleanup()
    {
        KelvFilterTestCase::cleanup();
        KelvGpuManager::getInstance()->setVendorOverride(QString());
    }

    // Passes alternate A, B, A...; the result is where the last pass wrote.
    void passSchedule_data()
    {
        QTest::addColumn<float>("radius");
        QTest::addColumn<bool>("inA");
        QTest::newRow("2: one pass, step 2/3") << 2.0f << true;
        QTest::newRow("3: one pass like its neighbours") << 3.0f << true;
        QTest::newRow("4: steps 1 and 4/3") << 4.0f << false;
        QTest::newRow("9: one pass, step 1") << 9.0f << true;
        QTest::newRow("10: steps 1, 3 and 10/3") << 10.0f << true;
    }
    void passSchedule()
    {
        QFETCH(float, radius);
        QFETCH(bool, inA);
        KelvLayer *layer = m_fixture->open(KelvGLTest::patternImage(40, 30));
        KelvTestGaussianFilter tool;
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        tool.setBlurRadius(radius);
        QCOMPARE(tool.getBluredImage(), inA ? tool.workA() : tool.workB());
        // Something was blurred into it.
        QVERIFY(maxDifference(KelvFilterFixture::texels(tool.getBluredImage(), 4),
                              KelvFilterFixture::texels(layer->getEntireTexture(), 4)) > 10);
        tool.disActive();
    }

    void workingSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("working");
        QTest::newRow("4096 x 1024") << 4096 << 1024 << 0.5f << QSize(2048, 512);
        QTest::newRow("1000 x 600") << 1000 << 600 << 1.0f << QSize(1000, 600);
    }
    void workingSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(float, scale);
        QFETCH(QSize, working);
        m_fixture->open(flatImage(width, height));
        KelvTestGaussianFilter tool;
        tool.active(m_fixture->document());
        tool.setBlurRadius(5);
        QCOMPARE(tool.getWorkingScale(), scale);
        QCOMPARE(QSize(tool.workA()->getWidth(), tool.workA()->getHeight()), working);
        QCOMPARE(QSize(tool.workB()->getWidth(), tool.workB()->getHeight()), working);
        tool.disActive();
        QVERIFY(!tool.workA() && !tool.getBluredImage());
    }

    // The pyramid's limit follows the vendor's whole words only.
    void pyramidSize_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<double>("width");
        QTest::newRow("Mesa") << "Mesa" << 1024.0;
        QTest::newRow("NVIDIA") << "NVIDIA Corporation" << 2048.0;
        QTest::newRow("ATI") << "ATI Technologies Inc." << 2048.0;
        QTest::newRow("ati inside a word") << "Radiation Graphics" << 1024.0;
    }
    void pyramidSize()
    {
        QFETCH(QString, vendor);
        QFETCH(double, width);
        KelvGpuManager::getInstance()->setVendorOverride(vendor);
        m_fixture->open(flatImage(4096, 64));
        KelvTestGaussianFilter tool(true);
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        QCOMPARE(tool.getWorkingWidth(), width);
        QCOMPARE(tool.getWorkingHeight(), std::ceil(64 * width / 4096));
        tool.disActive();
    }

    void levels()
    {
        KelvLayer *layer = m_fixture->open(KelvGLTest::patternImage(40, 30));
        KelvTestGaussianFilter tool(true);
        tool.active(m_fixture->document());
        QCOMPARE(tool.getGaussianTexture(-1), layer->getEntireTexture());
        QVERIFY(!tool.getGaussianTexture(5));
        QVERIFY(!tool.level(2));
        KelvGLTexture2D *second = tool.getGaussianTexture(2);
        QVERIFY(second && tool.level(0) && tool.level(1)); // built from the levels below
        QCOMPARE(second->getActualWidth(), 40.0);
        // Each level is smoother than the one below.
        const QByteArray original = KelvFilterFixture::texels(layer->getEntireTexture(), 4);
        QVERIFY(maxDifference(KelvFilterFixture::texels(tool.level(0), 4), original) > 10);
        QVERIFY(maxDifference(KelvFilterFixture::texels(second, 4), KelvFilterFixture::texels(tool.level(1), 4)) > 0);
        tool.disActive();
        QVERIFY(!tool.level(0));
    }

    void levelChoice_data()
    {
        QTest::addColumn<float>("radius");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<float>("weight");
        QTest::newRow("300, limited to 242") << 300.0f << 3 << 4 << float(std::log(242.0) / std::log(3.0) - 4);
        QTest::newRow("2") << 2.0f << 0 << 1 << float(2.0 / 3 - 1);
        QTest::newRow("27") << 27.0f << 2 << 3 << 0.0f;
        QTest::newRow("1000 stays at the top") << 1000.0f << 3 << 4 << float(std::log(242.0) / std::log(3.0) - 4);
    }
    void levelChoice()
    {
        QFETCH(float, radius);
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(float, weight);
        KelvTestGaussianFilter tool(true);
        tool.setBlurRadius(radius);
        const KelvToolGaussianBlurBased::LevelChoice choice = tool.chooseLevels();
        QCOMPARE(choice.lower, lower);
        QCOMPARE(choice.upper, upper);
        QVERIFY(std::abs(choice.weight - weight) < 1e-4f);
    }

    // Cached by source and radius: another source never gets the first one's blur.
    void previewCache()
    {
        KelvLayer *layer = m_fixture->open(KelvGLTest::patternImage(40, 30));
        KelvTestGaussianFilter tool;
        tool.active(m_fixture->document());
        KelvGLTexture2D *entire = layer->getEntireTexture();
        KelvGLTexture2D *first = tool.getBluredImageForPreview(entire, 3);
        QVERIFY(first);
        QCOMPARE(tool.getBluredImageForPreview(entire, 3), first);
        KelvGLTexture2D *other = tool.getBluredImageForPreview(layer->getThumbTexture(), 3);
        QVERIFY(other && other != first);
        QCOMPARE(other->getWidth(), layer->getThumbTexture()->getWidth());
        QVERIFY(tool.getBluredImageForPreview(entire, 4) != first);
        tool.deleteBluredImagesForPreview();
        tool.disActive();
    }

    // OK blurs the layer; a flat picture stays flat in both modes.
    void apply_data()
    {
        QTest::addColumn<bool>("pyramid");
        QTest::newRow("single image") << false;
        QTest::newRow("pyramid") << true;
    }
    void apply()
    {
        QFETCH(bool, pyramid);
        for (bool flat : {false, true}) {
            m_fixture->open(flat ? flatImage(64, 48) : KelvGLTest::patternImage(64, 48));
            const QByteArray before = m_fixture->pixels();
            KelvTestGaussianFilter tool(pyramid);
            tool.active(m_fixture->document());
            QVERIFY(tool.isActive());
            tool.setBlurRadius(6);
            tool.apply();
            tool.ok();
            QVERIFY(!tool.isActive());
            QVERIFY(!tool.level(0)); // emptied after the application
            const int difference = maxDifference(m_fixture->pixels(), before);
            if (flat)
                QVERIFY2(difference <= 1, qPrintable(QString::number(difference)));
            else
                QVERIFY(difference > 20);
            QVERIFY(m_fixture->messages().isEmpty());
        }
    }
};

QTEST_MAIN(TestKelvGaussianBase)
#include "tst_kelvgaussianbase.moc"
