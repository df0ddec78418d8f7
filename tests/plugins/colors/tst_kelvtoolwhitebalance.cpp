#include "KelvHistory.h"
#include "KelvParamMemo.h"
#include "KelvTableToolFixture.h"
#include "KelvToolWhiteBalance.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// Auto white balance: the gains from the canvas histogram's near-grey pixels, the table
// they give, the render through it, the stored table block and its checked reading.
class TestKelvToolWhiteBalance : public KelvFilterTestCase
{
    Q_OBJECT

private:
    // One tool for the whole program, as the plug-in keeps it.
    static KelvToolWhiteBalance *tool()
    {
        static auto *shared = new KelvToolWhiteBalance(nullptr, true);
        return shared;
    }
    KelvHistory *history() const { return m_fixture->document()->getHistory(); }
    static QImage uniform(QRgb colour)
    {
        QImage picture(40, 30, QImage::Format_ARGB32);
        picture.fill(colour);
        return picture;
    }
    static std::vector<float> identity()
    {
        std::vector<float> values;
        for (int level = 0; level < 256; ++level)
            values.insert(values.end(), 4, float(level));
        return values;
    }
    // A table block: the big-endian length, then the bytes.
    static QByteArray block(quint32 length, const QByteArray &bytes)
    {
        QByteArray prefix(4, 0);
        qToBigEndian(length, prefix.data());
        return prefix + bytes;
    }
    static std::vector<float> tableOf(const KelvToolWhiteBalance &balance)
    {
        const float *values = const_cast<KelvToolWhiteBalance &>(balance).getMappingTable();
        return std::vector<float>(values, values + 1024);
    }
    // The red, green and blue of the first pixel of 8-bit pixels.
    static std::array<int, 3> firstPixel(const QByteArray &pixels)
    {
        return {uchar(pixels[2]), uchar(pixels[1]), uchar(pixels[0])};
    }

private slots:
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvGLTest::patternImage(40, 30));
    }
    void cleanup()
    {
        tool()->setGains(1, 1);
        tool()->buildMappingTable();
        KelvFilterTestCase::cleanup();
    }

    void identity_()
    {
        QCOMPARE(tool()->getGUID(), QString("69AE7BF2-279A-4765-9892-4CBBF4848017"));
        QCOMPARE(tool()->getName(), QString("Auto White Balance"));
        QVERIFY(tool()->isAutomatic());
        QVERIFY(!tool()->isSupportWheel());
        QCOMPARE(tool()->getWidget(), nullptr);
        // Made on first use: a plug-in may load before a GL context is current.
        KelvToolWhiteBalance unused(nullptr, true);
        QCOMPARE(unused.mappingTable().textureHandle(), 0u);
    }

    // Each colour column is its level times the gain, cut at 255; unusable gains are 1.
    void tableOfGains()
    {
        KelvToolWhiteBalance balance(nullptr, true);
        balance.setGains(1.25, 0.5);
        balance.buildMappingTable();
        const KelvMappingTable &table = balance.mappingTable();
        QCOMPARE(table.at(203, 1), 253.75f);
        QCOMPARE(table.at(204, 1), 255.0f);
        QCOMPARE(table.at(255, 1), 255.0f);
        QCOMPARE(table.at(203, 0), 203.0f);
        QCOMPARE(table.at(203, 2), 203.0f);
        QCOMPARE(table.at(203, 3), 101.5f);
        const double unusable[] = {0, -1, std::nan(""), HUGE_VAL};
        for (double gain : unusable) {
            balance.setGains(gain, gain);
            QCOMPARE(balance.getRedGain(), 1.0);
            QCOMPARE(balance.getBlueGain(), 1.0);
        }
    }

    // A grey picture: gains 1, the layer as it was; the step holds the identity table.
    void greyStaysAndFirstStepIsIdentity()
    {
        m_fixture->open(uniform(qRgb(120, 120, 120)));
        const QByteArray before = m_fixture->pixels();
        tool()->active(m_fixture->document());
        QVERIFY(!tool()->isActive());
        QCOMPARE(tool()->getRedGain(), 1.0);
        QCOMPARE(tool()->getBlueGain(), 1.0);
        QCOMPARE(m_fixture->pixels(), before);
        QVERIFY(m_fixture->messages().isEmpty());
        QCOMPARE(tool()->mappingTable().textureHandle(), 0u);
        auto *step = qobject_cast<KelvParamMemo *>(m_fixture->document()->getLastMemo());
        QVERIFY(step);
        QCOMPARE(step->getParams()->size(), 4100);
        QCOMPARE(*step->getParams(), block(4096, KelvColorTools::littleEndianFloats(identity())));
    }

    // A uniform warm grey comes out neutral, its green kept; undo brings it back.
    void warmGreyBecomesNeutral()
    {
        m_fixture->open(uniform(qRgb(140, 128, 110)));
        const QByteArray before = m_fixture->pixels();
        tool()->active(m_fixture->document());
        QVERIFY(tool()->getRedGain() < 1 && tool()->getBlueGain() > 1);
        const auto [r, g, b] = firstPixel(m_fixture->pixels());
        QVERIFY2(std::abs(r - 128) <= 2 && std::abs(g - 128) <= 2 && std::abs(b - 128) <= 2,
                 qPrintable(QString("%1 %2 %3").arg(r).arg(g).arg(b)));
        history()->stepBackward();
        QCOMPARE(m_fixture->pixels(), before);
    }

    // Without near-grey pixels the colours stay and the user is told.
    void noNeutralAreaKeepsTheColours()
    {
        QImage picture(40, 30, QImage::Format_ARGB32);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x)
                picture.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        }
        m_fixture->open(picture);
        const QByteArray before = m_fixture->pixels();
        tool()->active(m_fixture->document());
        QCOMPARE(tool()->getRedGain(), 1.0);
        QCOMPARE(tool()->getBlueGain(), 1.0);
        QCOMPARE(m_fixture->pixels(), before);
        QCOMPARE(m_fixture->messages(),
                 QStringList{"Auto White Balance: No neutral area was found in the picture: its colours are kept."});
    }

    // Given gains (no counting) against the table on the CPU, within 1, on the edited
    // channels inside the selection only.
    void rendersThroughTheGains_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("8-bit") << 4 << 7 << 0;
        QTest::newRow("16-bit") << 8 << 7 << 0;
        QTest::newRow("8-bit, red and green") << 4 << 3 << 0;
        QTest::newRow("16-bit, left part selected") << 8 << 7 << 14;
    }
    void rendersThroughTheGains()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        KelvToolWhiteBalance given(nullptr, false);
        given.setGains(1.25, 0.8);
        given.buildMappingTable();
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        layer.open(*m_fixture, KelvColorTools::translucentPattern(layer.width, layer.height));
        const QByteArray before = m_fixture->pixels();
        given.active(m_fixture->document());
        const int columnOf[3] = {1, 2, 3};
        QVERIFY(KelvColorTools::rendersThroughTable(layer, before, m_fixture->pixels(), given.mappingTable(), columnOf, 0,
                                                    layer.wide() ? 257 : 1));
    }

    // A stored block of any length but 4096, or cut short, leaves the table as it was.
    void craftedBlocksAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray table = KelvColorTools::littleEndianFloats(std::vector<float>(1024, 7.0f));
        QTest::newRow("length 0") << block(0, QByteArray());
        QTest::newRow("length 4095") << block(4095, table.left(4095));
        QTest::newRow("length 5000") << block(5000, table + QByteArray(904, 0));
        QTest::newRow("length 0xFFFFFFFF") << block(0xFFFFFFFFu, table);
        QTest::newRow("cut short") << block(4096, table.left(100));
        QTest::newRow("no length") << QByteArray(2, 0);
    }
    void craftedBlocksAreRefused()
    {
        QFETCH(QByteArray, bytes);
        KelvToolWhiteBalance reader(nullptr, true);
        const std::vector<float> before = tableOf(reader);
        reader.readParamBytes(bytes);
        QVERIFY(tableOf(reader) == before);
        QCOMPARE(reader.paramBytes(), block(4096, KelvColorTools::littleEndianFloats(identity())));
    }

    void wellFormedBlockIsRead()
    {
        KelvToolWhiteBalance reader(nullptr, false);
        std::vector<float> values(1024);
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = float(i % 256) / 2;
        const QByteArray bytes = block(4096, KelvColorTools::littleEndianFloats(values));
        reader.readParamBytes(bytes);
        QVERIFY(tableOf(reader) == values);
        QCOMPARE(reader.paramBytes(), bytes);
    }

    void refusesTextLayer()
    {
        KelvColorTools::checkTextLayerRefused(*m_fixture, tool());
        QCOMPARE(tool()->mappingTable().textureHandle(), 0u);
    }
};

QTEST_MAIN(TestKelvToolWhiteBalance)
#include "tst_kelvtoolwhitebalance.moc"
