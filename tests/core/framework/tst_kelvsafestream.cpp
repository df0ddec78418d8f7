/*
 * Feeds length-prefixed strings and byte arrays to KelvSafeStream, once from a QBuffer, whose size
 * is known, and once from a KelvSequentialBuffer that stands for a pipe. The helpers build the
 * input bytes, and lengthsAreChecked() reads each sample as both types and expects the return
 * value and the stream status to agree. fitsOnAPipeUpToTheBudget() tests the length check by
 * itself, at the exact limits.
 */
#include "KelvMemory.h"
#include "KelvSafeStream.h"
#include "KelvSequentialBuffer.h"

#include <QBuffer>
#include <QTest>

#include <memory>

namespace {

// QDataStream writes big-endian by default, so this gives the four bytes of a bare length field,
// with no data after it.
QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

QByteArray stored(const QString &text)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The reading side calls prepare() too; both must use the same stream settings for the bytes
    // to match.
    KelvSafeStream::prepare(out);
    out << text;
    return bytes;
}

} // namespace

// Length-prefixed values from files and from pipes: a claimed length is checked against
// what is left, or on a pipe against the memory budget, and read in pieces.
class TestKelvSafeStream : public QObject
{
    Q_OBJECT

private slots:
    void lengthsAreChecked_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<bool>("valid");
        const QByteArray kelvari = stored(QStringLiteral("Kelvari"));
        // The length claims 16 bytes less than 4 GiB, while 8 bytes follow.
        const QByteArray nearlyFourGiB = bigEndian32(0xFFFFFFF0u) + QByteArray(8, 'a');
        // The shift makes 104857600 bytes claimed, against 10 present.
        const QByteArray claimsAHundredMiB = bigEndian32(100u << 20) + QByteArray(10, 'a');
        for (bool pipe : {false, true}) {
            const char *device = pipe ? "pipe: " : "file: ";
            QTest::newRow(QByteArray(device + QByteArray("whole")).constData()) << kelvari << pipe << true;
            // All bits set is the length QDataStream writes for a null string or array, so this is
            // valid input without any data, not a huge claim.
            QTest::newRow(QByteArray(device + QByteArray("null")).constData())
                << bigEndian32(0xFFFFFFFFu) << pipe << true;
            QTest::newRow(QByteArray(device + QByteArray("cut short")).constData())
                << kelvari.left(kelvari.size() - 1) << pipe << false;
            QTest::newRow(QByteArray(device + QByteArray("nearly 4 GiB claimed")).constData())
                << nearlyFourGiB << pipe << false;
            QTest::newRow(QByteArray(device + QByteArray("100 MiB claimed, 10 bytes sent")).constData())
                << claimsAHundredMiB << pipe << false;
            // Two bytes end inside the length field itself, so there is not even a length to
            // check.
            QTest::newRow(QByteArray(device + QByteArray("half a length")).constData())
                << QByteArray(2, 0) << pipe << false;
        }
    }
    void lengthsAreChecked()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, pipe);
        QFETCH(bool, valid);
        for (bool asString : {true, false}) {
            // Reading uses up the device, so each pass builds new ones over the same bytes.
            KelvSequentialBuffer sequential(bytes);
            QBuffer file(&bytes);
            file.open(QIODevice::ReadOnly);
            QDataStream in(pipe ? static_cast<QIODevice *>(&sequential) : &file);
            KelvSafeStream::prepare(in);
            QString text;
            QByteArray array;
            const bool read = asString ? KelvSafeStream::readString(in, text) : KelvSafeStream::readByteArray(in, array);
            QCOMPARE(read, valid);
            QCOMPARE(in.status() == QDataStream::Ok, valid);
            if (!valid)
                QVERIFY(text.isEmpty() && array.isEmpty());
        }
        KelvSequentialBuffer sequential(bytes);
        QDataStream in(&sequential);
        KelvSafeStream::prepare(in);
        QString text;
        // The size test leaves out the null sample, which is valid but has only its four length
        // bytes and no text to compare.
        if (valid && KelvSafeStream::readString(in, text) && bytes.size() > 4)
            QCOMPARE(text, QStringLiteral("Kelvari"));
    }

    // A pipe's claims are bounded by the memory budget, a file's by what is left.
    void fitsOnAPipeUpToTheBudget()
    {
        const qint64 budget = KelvMemory::getInstance()->getBudget();
        KelvSequentialBuffer pipe(QByteArray(16, 0));
        QDataStream piped(&pipe);
        // The pipe holds just 16 bytes, yet a claim of the whole budget passes, because a
        // sequential device cannot tell how much is still to come.
        QVERIFY(KelvSafeStream::fits(piped, budget));
        QVERIFY(!KelvSafeStream::fits(piped, budget + 1));
        QByteArray bytes(16, 0);
        QDataStream file(bytes);
        // A stream over a byte array knows its end: 16 bytes are left, so 16 fit and 17 do not.
        QVERIFY(KelvSafeStream::fits(file, 16));
        QVERIFY(!KelvSafeStream::fits(file, 17));
    }
};

QTEST_GUILESS_MAIN(TestKelvSafeStream)
#include "tst_kelvsafestream.moc"
