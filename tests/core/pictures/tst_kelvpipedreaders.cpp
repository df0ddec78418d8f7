#include "KelvChannel.h"
#include "KelvGLTestContext.h"
#include "KelvLayerMask.h"
#include "KelvMemory.h"
#include "KelvPeakMemory.h"
#include "KelvPictureHost.h"
#include "KelvSafeStream.h"
#include "KelvSelection.h"

#include <QFile>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {

constexpr qint64 kMiB = KelvPeakMemory::kMiB;

// Bytes that arrive through a real pipe whose writer has closed its end.
class Pipe
{
public:
    explicit Pipe(const QByteArray &bytes)
    {
        int ends[2];
        if (pipe(ends) != 0)
            return;
        // Small enough for the pipe's own buffer: the write does not wait for a reader.
        const bool written = write(ends[1], bytes.constData(), size_t(bytes.size())) == bytes.size();
        close(ends[1]);
        if (!written || !m_file.open(ends[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            close(ends[0]);
    }
    QIODevice *device() { return m_file.isOpen() ? &m_file : nullptr; }

private:
    QFile m_file;
};

// Sides of a square whose stored bytes come near `bytes`, at one byte a pixel.
qint32 sideFor(qint64 bytes)
{
    return qint32(std::sqrt(double(bytes)));
}

QByteArray header(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    KelvSafeStream::prepare(out);
    write(out);
    return bytes;
}

// What each reader is given: its stored header declaring width x height, then `payload`.
QByteArray channelStream(qint32 width, qint32 height, const QByteArray &payload)
{
    return header([&](QDataStream &out) { out << width << height; }) + payload;
}

QByteArray selectionStream(qint32 width, qint32 height, const QByteArray &payload)
{
    return header([&](QDataStream &out) {
               out << width << height << qint32(2) << QRectF(0, 0, width, height) << qint32(0) << qint32(0)
                   << false << true;
           })
           + payload;
}

QByteArray hostStream(qint32 width, qint32 height, const QByteArray &payload)
{
    return header([&](QDataStream &out) { out << width << height << qint32(4); }) + payload;
}

using Reader = std::function<bool(QDataStream &)>;

// The reader of a channel kind: true when it gave a channel.
template<class Channel>
Reader channelReader()
{
    return [](QDataStream &in) {
        Channel *read = nullptr;
        in >> read;
        std::unique_ptr<Channel> owned(read);
        return read != nullptr;
    };
}

Reader hostReader()
{
    return [](QDataStream &in) {
        KelvPictureHost *read = nullptr;
        in >> &read;
        std::unique_ptr<KelvPictureHost> owned(read);
        return read != nullptr;
    };
}

} // namespace

Q_DECLARE_METATYPE(Reader)

// The readers of stored channels, layer masks, selections and host pictures fed through
// a pipe, whose rest no reader can know: memory grows only with the bytes that arrive.
class TestKelvPipedReaders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KELV_REQUIRE_GL(); }

    void claimsBeyondWhatArrivesAreRefusedCheaply_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Reader>("reader");
        // A claim the budget would allow, so that only the bytes that arrive can refuse it.
        const qint64 claim = qMin(qint64(900) * kMiB, KelvMemory::getInstance()->getBudget());
        QVERIFY(claim > 256 * kMiB);
        const qint32 side = sideFor(claim);
        const QByteArray few(16, char(0x5a));
        QTest::newRow("channel") << channelStream(side, side, few) << channelReader<KelvChannel>();
        QTest::newRow("layer mask") << channelStream(side, side, few) << channelReader<KelvLayerMask>();
        QTest::newRow("selection") << selectionStream(side, side, few) << channelReader<KelvSelection>();
        QTest::newRow("host picture") << hostStream(sideFor(claim / 4), sideFor(claim / 4), few) << hostReader();
    }
    void claimsBeyondWhatArrivesAreRefusedCheaply()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Reader, reader);
        Pipe pipe(bytes);
        QVERIFY(pipe.device() && pipe.device()->isSequential());
        QDataStream in(pipe.device());
        KelvSafeStream::prepare(in);

        const qint64 used = KelvMemory::getInstance()->getUsed();
        KelvPeakMemory peak;
        QVERIFY2(peak.start(), "the peak resident size cannot be reset here");
        QVERIFY(!reader(in));
        QVERIFY(in.status() != QDataStream::Ok);
        QVERIFY2(peak.growth() < 64 * kMiB, qPrintable(QStringLiteral("the peak grew by %1 MiB").arg(peak.growth() / kMiB)));
        QCOMPARE(KelvMemory::getInstance()->getUsed(), used);
    }

    // What does arrive whole is read as from a file.
    void wholeStreamsReadThroughAPipe_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Reader>("reader");
        // 5 x 3 at one byte a pixel is stored with rows padded to 8 bytes.
        const QByteArray padded(8 * 3, char(0x40));
        QTest::newRow("channel") << channelStream(5, 3, padded) << channelReader<KelvChannel>();
        QTest::newRow("layer mask") << channelStream(5, 3, padded) << channelReader<KelvLayerMask>();
        QTest::newRow("selection") << selectionStream(5, 3, padded) << channelReader<KelvSelection>();
        QTest::newRow("host picture") << hostStream(5, 3, QByteArray(5 * 3 * 4, char(0x40))) << hostReader();
    }
    void wholeStreamsReadThroughAPipe()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Reader, reader);
        Pipe pipe(bytes);
        QVERIFY(pipe.device());
        QDataStream in(pipe.device());
        KelvSafeStream::prepare(in);
        QVERIFY(reader(in));
        QCOMPARE(in.status(), QDataStream::Ok);
    }

    // The bytes read through a pipe are those sent.
    void channelBytesSurviveThePipe()
    {
        QByteArray rows(8 * 3, 0);
        for (int i = 0; i < rows.size(); ++i)
            rows[i] = char(i * 7);
        Pipe pipe(channelStream(5, 3, rows));
        QDataStream in(pipe.device());
        KelvSafeStream::prepare(in);
        KelvLayerMask *read = nullptr;
        in >> read;
        std::unique_ptr<KelvLayerMask> owned(read);
        QVERIFY(read);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(read->getData()), int(read->byteSize())), rows);
    }
};

QTEST_MAIN(TestKelvPipedReaders)
#include "tst_kelvpipedreaders.moc"
