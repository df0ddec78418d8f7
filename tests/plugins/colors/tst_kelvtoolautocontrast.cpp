#include "KelvGlobalSettings.h"
#include "KelvHistogram.h"
#include "KelvHistory.h"
#include "KelvParamMemo.h"
#include "KelvTableToolFixture.h"
#include "KelvToolAutoContrast.h"

#include <QMap>

#include <algorithm>
#include <memory>

using Levels = QMap<int, int>; // gray level, pixel count

// Auto contrast: its table from the clip levels of a histogram, and one activation
// stretching the layer from the canvas histogram counted then, with its undo step.
class TestKelvToolAutoContrast : public KelvFilterTestCase
{
    Q_OBJECT

private:
    // One tool for the whole program, as the plug-in keeps it.
    static KelvToolAutoContrast *tool()
    {
        static auto *shared = new KelvToolAutoContrast(nullptr);
        return shared;
    }
    KelvHistory *history() const { return m_fixture->document()->getHistory(); }

    // 1000 pixels whose clip levels are 20 and 220: 0.4 % below 20, 0.4 % above 220
    // (exactly 0.5 % would lie on the clip fraction, which is a float).
    static Levels clipped20To220() { return {{19, 4}, {20, 11}, {120, 971}, {220, 10}, {221, 4}}; }

    static KelvHistogram histogramOf(const Levels &levels)
    {
        KelvHistogram histogram;
        int counted = 0;
        for (auto level = levels.begin(); level != levels.end(); ++level) {
            histogram.getGrayHistogram()[level.key()] = level.value();
            counted += level.value();
        }
        histogram.setCountedPixels(counted);
        return histogram;
    }
    // An opaque 40 x 25 picture of gray pixels at these levels, spread over it.
    static QImage grayPicture(const Levels &levels)
    {
        QVector<int> values;
        for (auto level = levels.begin(); level != levels.end(); ++level)
            values.append(QVector<int>(level.value(), level.key()));
        Q_ASSERT(values.size() == 1000);
        QImage image(40, 25, QImage::Format_ARGB32);
        for (int i = 0; i < 1000; ++i) {
            const int v = values[(i * 7) % 1000];
            image.setPixel(i % 40, i / 40, qRgb(v, v, v));
        }
        return image;
    }
    // The lowest and highest colour value of 8-bit pixels.
    static std::pair<int, int> range(const QByteArray &pixels)
    {
        int low = 255, high = 0;
        for (int i = 0; i < pixels.size(); ++i) {
            if (i % 4 != 3) {
                low = std::min(low, int(uchar(pixels[i])));
                high = std::max(high, int(uchar(pixels[i])));
            }
        }
        return {low, high};
    }

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(grayPicture(clipped20To220()));
    }

    // Table ---------------------------------------------------------------------------

    // The master column from the clip levels (the texel byte truncates the + 0.5); the
    // colour columns and a histogram without a range give the identity.
    void tableOfClipLevels_data()
    {
        QTest::addColumn<Levels>("levels");
        QTest::addColumn<QVector<QPointF>>("values"); // level, master value
        QTest::addColumn<QVector<QPoint>>("bytes");   // level, texel byte
        QTest::newRow("clip levels 20 and 220")
            << clipped20To220() << QVector<QPointF>{{0, 0}, {19, 0}, {20, 0.5}, {120, 128}, {220, 255.5}, {221, 255}}
            << QVector<QPoint>{{19, 0}, {20, 0}, {21, 1}, {120, 128}, {219, 254}, {220, 255}, {221, 255}};
        QTest::newRow("all at one level") << Levels{{77, 500}} << QVector<QPointF>{{0, 0}, {77, 77}, {255, 255}}
                                          << QVector<QPoint>{{76, 76}, {77, 77}};
        QTest::newRow("no pixels") << Levels{} << QVector<QPointF>{{0, 0}, {128, 128}, {255, 255}}
                                   << QVector<QPoint>{{128, 128}};
    }
    void tableOfClipLevels()
    {
        QFETCH(Levels, levels);
        QFETCH(QVector<QPointF>, values);
        QFETCH(QVector<QPoint>, bytes);
        const KelvHistogram histogram = histogramOf(levels);
        KelvToolAutoContrast contrast(nullptr);
        contrast.buildMappingTable(histogram);
        const KelvMappingTable &table = contrast.mappingTable();
        for (const QPointF &value : values)
            QCOMPARE(table.at(int(value.x()), 0), float(value.y()));
        const QByteArray texels = table.texels();
        for (const QPoint &byte : bytes)
            QCOMPARE(int(uchar(texels[byte.x() * 4])), byte.y());
        for (int column = 1; column < 4; ++column) {
            for (int level = 0; level < 256; ++level)
                QCOMPARE(table.at(level, column), float(level));
        }
    }

    // Activation ---------------------------------------------------------------------

    // One activation stretches the layer through the master column of the canvas
    // histogram's clip levels, records its step and leaves no tool active.
    void stretchesTheLayer_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::newRow("8-bit") << 4;
        QTest::newRow("16-bit") << 8;
    }
    void stretchesTheLayer()
    {
        QFETCH(int, bytesPerPixel);
        const KelvColorTools::RenderCase layer{40, 25, bytesPerPixel};
        layer.open(*m_fixture, grayPicture(clipped20To220()));
        const QByteArray before = m_fixture->pixels();
        tool()->active(m_fixture->document());
        QVERIFY(!tool()->isActive());
        QCOMPARE(m_fixture->document()->getCurrentTool(), nullptr);
        QCOMPARE(tool()->mappingTable().textureHandle(), 0u);
        QVERIFY(m_fixture->messages().isEmpty());
        const QByteArray after = m_fixture->pixels();
        const int columnOf[3] = {1, 2, 3};
        QVERIFY(KelvColorTools::rendersThroughTable(layer, before, after, tool()->mappingTable(), columnOf, 0, 1.0));
        if (!layer.wide()) {
            QMap<int, int> mapped; // level before, level after
            for (int i = 0; i < before.size(); ++i)
                mapped[uchar(before[i])] = uchar(after[i]);
            QCOMPARE(mapped, (QMap<int, int>{{19, 0}, {20, 0}, {120, 128}, {220, 255}, {221, 255}, {255, 255}}));
        }
        auto *step = qobject_cast<KelvParamMemo *>(m_fixture->document()->getLastMemo());
        QVERIFY(step);
        QCOMPARE(*step->getParams(), QByteArray());
        history()->stepBackward();
        QCOMPARE(m_fixture->pixels(), before);
    }

    // A picture at one level gives the identity: rendered all the same, with its step.
    void oneLevelRendersUnchanged()
    {
        m_fixture->open(grayPicture({{90, 1000}}));
        const QByteArray before = m_fixture->pixels();
        tool()->active(m_fixture->document());
        QCOMPARE(m_fixture->pixels(), before);
        QVERIFY(qobject_cast<KelvParamMemo *>(m_fixture->document()->getLastMemo()));
        QCOMPARE(tool()->mappingTable().at(200, 0), 200.0f);
    }

    void refusesTextLayer()
    {
        KelvColorTools::checkTextLayerRefused(*m_fixture, tool());
        QCOMPARE(tool()->mappingTable().textureHandle(), 0u);
    }

    // With the histogram panel hidden, an edit leaves the canvas histogram as it was;
    // the stretch counts the edited picture all the same.
    void stretchesTheEditedPicture()
    {
        KelvToolBase *invert = KelvColorTools::tool(QStringLiteral("Invert"));
        QVERIFY2(invert, "the colour plug-in did not load");
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        const bool wasShown = settings->isHistogramVisible();
        settings->setHistogramVisible(false);
        Levels ramp; // 50 to 149, ten pixels each
        for (int level = 50; level < 150; ++level)
            ramp[level] = 10;
        m_fixture->open(grayPicture(ramp));
        KelvFilterFixture::canvas()->updateHistogram();
        invert->active(m_fixture->document()); // 106 to 205
        QCOMPARE(range(m_fixture->pixels()), (std::pair<int, int>{106, 205}));
        QCOMPARE(KelvFilterFixture::canvas()->getHistogram()->clipGray(0.005f), 50); // not counted again
        tool()->active(m_fixture->document());
        settings->setHistogramVisible(wasShown);
        QCOMPARE(range(m_fixture->pixels()), (std::pair<int, int>{0, 255}));
    }

    // Two runs are two undo steps; undoing a later step replays a stretch on the
    // picture it stretched, not on the one shown.
    void undoSteps()
    {
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        const QByteArray s0 = m_fixture->pixels();
        tool()->active(m_fixture->document());
        const QByteArray s1 = m_fixture->pixels();
        QVERIFY(s1 != s0);
        tool()->active(m_fixture->document());
        history()->stepBackward();
        QCOMPARE(m_fixture->pixels(), s1);
        QVERIFY(history()->isUndoAble());
        history()->stepBackward();
        QCOMPARE(m_fixture->pixels(), s0);
        QVERIFY(!history()->isUndoAble());

        history()->stepForward();
        QCOMPARE(m_fixture->pixels(), s1);
        KelvColorTools::tool(QStringLiteral("Invert"))->active(m_fixture->document());
        QVERIFY(m_fixture->pixels() != s1);
        history()->stepBackward();
        QCOMPARE(m_fixture->pixels(), s1);
    }
};

QTEST_MAIN(TestKelvToolAutoContrast)
#include "tst_kelvtoolautocontrast.moc"
