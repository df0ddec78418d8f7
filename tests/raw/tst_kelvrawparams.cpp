#include "KelvMessageRecorder.h"
#include "KelvRawParamHandler.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

QByteArray bytesOf(const KelvRawParamHandler &block)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    block.serializeParams(stream);
    return bytes;
}

bool readInto(KelvRawParamHandler &block, const QByteArray &bytes)
{
    QDataStream stream(bytes);
    return block.deserializeParams(stream);
}

// A block with every streamed field away from its default.
void changeAll(KelvRawParamHandler &block)
{
    block.exposure = {true, 1.5, 60.0, 30.0, 1.2};
    block.hsl = {true, -20, 15, 5};
    block.rgbCurves.enabled = true;
    block.rgbCurves.curves[2] = {QPointF(0, 10), QPointF(40, 60), QPointF(128, 120), QPointF(200, 230),
                                 QPointF(255, 250)};
    block.rgbCurves.channel = 2;
    block.hslCurves.curves[0] = {QPointF(0, 255), QPointF(255, 0)};
    block.hslCurves.channel = 1;
    block.usm = {false, 1.6, 90, 12};
    block.luminanceDenoise = {true, 3.5, 1.5};
    block.colorDenoise = {true, 6.0};
    block.whiteBalance = {true, 5200.0, 1.3};
}

// Offsets of the USM items in a block with two points a curve.
constexpr int kUsmFlag = 348;
constexpr int kUsmAmount = 349;
constexpr int kUsmFlagAgain = 353;
// Offset of the first curve's point count.
constexpr int kFirstCurve = 51;

} // namespace

// The develop parameter block: defaults, copies and its stream.
class TestKelvRawParams : public QObject
{
    Q_OBJECT

private slots:
    void defaultBlockLayout()
    {
        const KelvRawParamHandler block;
        const QByteArray bytes = bytesOf(block);
        QCOMPARE(bytes.size(), 405);
        QCOMPARE(bytes.left(5), QByteArray::fromHex("0132B7F700"));
        QCOMPARE(bytes.at(kUsmFlag), char(1));
        QCOMPARE(bytes.mid(kUsmAmount, 4), QByteArray::fromHex("00000096"));
        QCOMPARE(bytes.at(kUsmFlagAgain), char(1));
        QCOMPARE(bytes.mid(kFirstCurve, 4), QByteArray::fromHex("00000002"));
        QVERIFY(block.usm.enabled);
        QCOMPARE(block.usm.amount, 150);
        QCOMPARE(block.whiteBalance.temperature, 6500.0);
        QCOMPARE(block.rgbCurves.curves[3], (QList<QPointF>{QPointF(0, 0), QPointF(255, 255)}));
    }

    void roundTrip()
    {
        KelvRawParamHandler written;
        changeAll(written);
        KelvRawParamHandler read;
        QVERIFY(readInto(read, bytesOf(written)));
        QCOMPARE(read.rgbCurves.curves[2], written.rgbCurves.curves[2]);
        QCOMPARE(read.hslCurves.curves[0], written.hslCurves.curves[0]);
        QCOMPARE(read.whiteBalance.temperature, 5200.0);
        QCOMPARE(read.usm.enabled, false);
        QCOMPARE(read.usm.threshold, 0); // never streamed
        QCOMPARE(bytesOf(read), bytesOf(written));
    }

    // Only copies in memory carry the threshold; a read keeps the block's own.
    void thresholdAndProfile()
    {
        KelvRawParamHandler written;
        written.usm.threshold = 40;
        written.profile.inputProfile = QStringLiteral("camera");
        KelvRawParamHandler read;
        read.usm.threshold = 7;
        QVERIFY(readInto(read, bytesOf(written)));
        QCOMPARE(read.usm.threshold, 7);

        QObject parent;
        KelvRawParamHandler assigned(&parent);
        assigned = written;
        QCOMPARE(assigned.usm.threshold, 40);
        QVERIFY(assigned.profile.inputProfile.isEmpty());
        QCOMPARE(assigned.parent(), &parent);
        const KelvRawParamHandler copied(written);
        QCOMPARE(copied.usm.threshold, 40);
        QVERIFY(copied.profile.inputProfile.isEmpty());
        QVERIFY(!copied.parent());
    }

    void versionMismatch_data()
    {
        QTest::addColumn<qint32>("version");
        QTest::newRow("one below") << qint32(20101110);
        QTest::newRow("none") << qint32(0);
    }

    void versionMismatch()
    {
        QFETCH(qint32, version);
        QByteArray bytes = bytesOf(KelvRawParamHandler());
        QDataStream patch(&bytes, QIODevice::WriteOnly);
        patch << version;
        KelvRawParamHandler block;
        changeAll(block);
        const QByteArray before = bytesOf(block);
        KelvMessageRecorder messages;
        QVERIFY(!readInto(block, bytes));
        QCOMPARE(bytesOf(block), before);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().title, QStringLiteral("Error"));
        QCOMPARE(messages.messages.first().text,
                 QStringLiteral("Version mismatched, current version is: 20101111, version of this krp file is: %1")
                     .arg(version));
    }

    // Every block cut short is refused whole.
    void truncatedBlocks()
    {
        const QByteArray bytes = bytesOf(KelvRawParamHandler());
        KelvRawParamHandler block;
        changeAll(block);
        const QByteArray before = bytesOf(block);
        KelvMessageRecorder messages;
        for (int length = 0; length < bytes.size(); ++length) {
            QVERIFY2(!readInto(block, bytes.left(length)), qPrintable(QString::number(length)));
            QVERIFY2(bytesOf(block) == before, qPrintable(QString::number(length)));
        }
        QCOMPARE(messages.messages.size(), bytes.size());
        QVERIFY(readInto(block, bytes));
    }

    void damagedCurves_data()
    {
        QTest::addColumn<QList<QPointF>>("curve");
        QTest::newRow("one point") << QList<QPointF>{QPointF(0, 0)};
        QTest::newRow("none") << QList<QPointF>{};
        QTest::newRow("x falling") << QList<QPointF>{QPointF(0, 0), QPointF(200, 10), QPointF(100, 255)};
        QTest::newRow("x repeated") << QList<QPointF>{QPointF(0, 0), QPointF(100, 10), QPointF(100, 255)};
        QTest::newRow("x above 255") << QList<QPointF>{QPointF(0, 0), QPointF(256, 255)};
        QTest::newRow("x below 0") << QList<QPointF>{QPointF(-1, 0), QPointF(255, 255)};
        QTest::newRow("y not a number") << QList<QPointF>{QPointF(0, 0), QPointF(255, std::nan(""))};
    }

    void damagedCurves()
    {
        QFETCH(QList<QPointF>, curve);
        KelvRawParamHandler written;
        written.hslCurves.curves[3] = curve;
        KelvRawParamHandler block;
        const QByteArray before = bytesOf(block);
        KelvMessageRecorder messages;
        QVERIFY(!readInto(block, bytesOf(written)));
        QCOMPARE(bytesOf(block), before);
        QCOMPARE(messages.messages.size(), 1);
    }

    // A count far beyond the bytes is refused before anything is allocated.
    void hugePointCount()
    {
        QByteArray bytes = bytesOf(KelvRawParamHandler());
        bytes.replace(kFirstCurve, 4, QByteArray::fromHex("80000000"));
        KelvRawParamHandler block;
        KelvMessageRecorder messages;
        QVERIFY(!readInto(block, bytes));
        QCOMPARE(block.rgbCurves.curves[0].size(), 2);
    }

    void files()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        KelvRawParamHandler written;
        changeAll(written);
        const QString path = dir.filePath(QStringLiteral("look.krp"));
        QVERIFY(written.saveParams(path));
        QCOMPARE(QFileInfo(path).size(), qint64(bytesOf(written).size()));
        KelvRawParamHandler read;
        QVERIFY(read.loadParams(path));
        QCOMPARE(bytesOf(read), bytesOf(written));

        QVERIFY(!written.saveParams(dir.filePath(QStringLiteral("missing/look.krp"))));
        KelvMessageRecorder messages;
        QVERIFY(!read.loadParams(dir.filePath(QStringLiteral("missing.krp"))));
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(!messages.messages.first().text.contains(QLatin1String("Version")));
        QVERIFY(messages.messages.first().text.contains(QLatin1String("missing.krp")));
    }
};

QTEST_MAIN(TestKelvRawParams)
#include "tst_kelvrawparams.moc"
