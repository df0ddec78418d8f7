/*
 * Writes a picture or a byte array to a swap file, or reads it back, on a worker thread. The
 * memory is chosen with setPicture or setByteArray, then startSwap sets the file and direction and
 * starts run, which posts an event to the owner when done; finish joins the thread, after which
 * succeeded gives the outcome. A file holds the streamed payload followed by its CRC-32. A write
 * counts only once the file reads back identical, and a load replaces the caller's data only after
 * the checksum matches.
 */
#include "KelvMemoLoaderThread.h"

#include "KelvConfig.h"
#include "KelvLog.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvSafeStream.h"
#include "KelvSwapFinisheEvent.h"
#include "KelvTemporaryLedger.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cstring>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {

const char kSwapPrefix[] = "kelvari-swap-";
// Comparison and checksum go in steps of at most 1 MiB, which bounds the read buffer and keeps
// each length within zlib's uInt.
constexpr qint64 kCompareChunk = qint64(1) << 20;

// Every stream here gets the same format version, so that headers rebuilt in memory match the
// bytes in the file.
QDataStream &prepared(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_4_7);
    return stream;
}

// Reads size bytes from the device and compares them with expected.
bool sameBytes(QIODevice &device, const char *expected, qint64 size)
{
    // With size 0 the buffer is empty and the loop is skipped, so the result is true.
    std::vector<char> chunk(size_t(qMin(size, kCompareChunk)));
    for (qint64 done = 0; done < size;) {
        const qint64 want = qMin(size - done, kCompareChunk);
        // A short read counts as a difference, so a truncated file fails too.
        if (device.read(chunk.data(), want) != want || memcmp(chunk.data(), expected + done, size_t(want)) != 0)
            return false;
        done += want;
    }
    return true;
}

// A swap file's payload as the data stream lays it out: the header the stream writes
// before the raw bytes, and those bytes.
struct Payload {
    QByteArray header;
    const char *body = nullptr;
    qint64 size = 0;
};

// The three fields must match what the picture's stream operator writes before its pixels, or
// readsBack rejects the file. The body is borrowed, so the picture must outlive the payload.
Payload payloadOf(const KelvPictureHost *picture)
{
    Payload payload;
    QDataStream header(&payload.header, QIODevice::WriteOnly);
    prepared(header) << qint32(picture->getWidth()) << qint32(picture->getHeight())
                     << qint32(picture->getPixelWidth());
    payload.body = reinterpret_cast<const char *>(picture->getData());
    payload.size = picture->byteSize();
    return payload;
}

// Five bytes give the four-byte length 00 00 00 05 as header, then the five bytes as body.
Payload payloadOf(const QByteArray &bytes)
{
    Payload payload;
    QDataStream header(&payload.header, QIODevice::WriteOnly);
    prepared(header) << quint32(bytes.size());
    payload.body = bytes.constData();
    payload.size = bytes.size();
    return payload;
}

// The CRC-32 of a payload, which follows it in the file: a file changed after it was
// written no longer matches it.
quint32 checksumOf(const Payload &payload)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    // The header is covered too, so altered dimensions fail the check even when the pixels are
    // intact.
    crc = crc32(crc, reinterpret_cast<const Bytef *>(payload.header.constData()), uInt(payload.header.size()));
    for (qint64 done = 0; done < payload.size;) {
        const qint64 part = qMin(payload.size - done, kCompareChunk);
        crc = crc32(crc, reinterpret_cast<const Bytef *>(payload.body + done), uInt(part));
        done += part;
    }
    return quint32(crc);
}

} // namespace

KelvMemoLoaderThread::KelvMemoLoaderThread(QObject *owner)
    : m_owner(owner)
{
}

KelvMemoLoaderThread::~KelvMemoLoaderThread()
{
    // run uses the members, so they must not be destroyed before it returns.
    wait();
}

// Keeps the address of the caller's pointer, since a load stores a new picture there; that
// variable must outlive the swap. Like the other setters, it blocks while run holds the mutex.
void KelvMemoLoaderThread::setPicture(KelvPictureHost **picture)
{
    QMutexLocker lock(&m_mutex);
    m_picture = picture;
    m_kind = Picture;
}

void KelvMemoLoaderThread::setByteArray(QByteArray *bytes)
{
    QMutexLocker lock(&m_mutex);
    m_bytes = bytes;
    m_kind = Bytes;
}

void KelvMemoLoaderThread::setFileName(QString fileName)
{
    QMutexLocker lock(&m_mutex);
    m_fileName = fileName;
}

void KelvMemoLoaderThread::setWriteMode()
{
    QMutexLocker lock(&m_mutex);
    m_load = false;
}

void KelvMemoLoaderThread::setLoadMode()
{
    QMutexLocker lock(&m_mutex);
    m_load = true;
}

// Name and direction are set before the thread starts, because run reads both. QThread::start does
// nothing while the thread still runs, so call finish between two swaps.
void KelvMemoLoaderThread::startSwap(const QString &fileName, bool load)
{
    setFileName(fileName);
    load ? setLoadMode() : setWriteMode();
    m_busy = true;
    start();
}

// Returns true once per startSwap, after the thread has ended, and false when no swap is pending.
bool KelvMemoLoaderThread::finish()
{
    if (!m_busy)
        return false;
    wait();
    m_busy = false;
    return true;
}

bool KelvMemoLoaderThread::succeeded() const
{
    QMutexLocker lock(&m_mutex);
    return m_succeeded;
}

void KelvMemoLoaderThread::run()
{
    // Held for the whole transfer, so the settings cannot change halfway through.
    QMutexLocker lock(&m_mutex);
    m_succeeded = m_load ? loadFile() : writeFile();
    if (!m_succeeded)
        KelvLog::Instance()->Log("Swap file %s could not be %s.\n", qPrintable(m_fileName),
                                 m_load ? "read" : "written");
    // Posted after failures as well; the receiver has to ask succeeded.
    QCoreApplication::postEvent(m_owner, new KelvSwapFinisheEvent);
}

bool KelvMemoLoaderThread::writeFile()
{
    if (m_kind == Picture ? !(m_picture && *m_picture) : !m_bytes)
        return false;
    QFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream out(&file);
    prepared(out);
    if (m_kind == Picture)
        out << *m_picture;
    else
        out << *m_bytes;
    // Computed from memory, not from the file, so it describes what was meant to be written.
    out << checksumOf(m_kind == Picture ? payloadOf(*m_picture) : payloadOf(*m_bytes));
    // On the disk, not only in the page cache: a failing device reports it here, and
    // the cache does not keep the memory that the swap is meant to free.
    const bool written = out.status() == QDataStream::Ok && file.flush() && fdatasync(file.handle()) == 0;
    file.close();
    return written && file.error() == QFileDevice::NoError && readsBack();
}

bool KelvMemoLoaderThread::readsBack() const
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const Payload written = m_kind == Picture ? payloadOf(*m_picture) : payloadOf(*m_bytes);
    QByteArray trailer;
    QDataStream trailerStream(&trailer, QIODevice::WriteOnly);
    prepared(trailerStream) << checksumOf(written);
    // The size check also rules out extra bytes at the end: a five-byte array needs 4 + 5 + 4 =
    // 13.
    return file.size() == written.header.size() + written.size + trailer.size()
           && sameBytes(file, written.header.constData(), written.header.size())
           && sameBytes(file, written.body, written.size) && sameBytes(file, trailer.constData(), trailer.size());
}

bool KelvMemoLoaderThread::loadFile()
{
    // Unlike a write, a load accepts a null *m_picture. It overwrites that pointer without
    // deleting the old picture, which must be released beforehand.
    if (m_kind == Picture ? !m_picture : !m_bytes)
        return false;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    prepared(in);
    quint32 checksum = 0;
    if (m_kind == Picture) {
        KelvPictureHost *read = nullptr;
        in >> &read; // sized by the file, its buffer from the memory budget
        // Owned from here on, so that a failed check below frees the picture.
        std::unique_ptr<KelvPictureHost> picture(read);
        in >> checksum;
        if (in.status() != QDataStream::Ok || !picture || !picture->isValid() || !file.atEnd()
            || checksum != checksumOf(payloadOf(picture.get())))
            return false;
        *m_picture = picture.release();
        return true;
    }
    // Read into a local first, so that a failure leaves the caller's array untouched.
    QByteArray bytes;
    KelvSafeStream::readByteArray(in, bytes);
    in >> checksum;
    if (in.status() != QDataStream::Ok || !file.atEnd() || checksum != checksumOf(payloadOf(bytes)))
        return false;
    *m_bytes = bytes;
    return true;
}

// Returns null, after logging, when no file can be made. Process 1234 uses the pattern
// kelvari-swap-1234-XXXXXX, whose last six letters are replaced to make the name unique.
std::unique_ptr<QTemporaryFile> KelvMemoLoaderThread::createSwapFile()
{
    const QString pattern = QString::fromLatin1(kSwapPrefix) + QString::number(QCoreApplication::applicationPid())
                            + QStringLiteral("-XXXXXX");
    // Made exclusively with owner-only permissions, and listed so that a start after a
    // crash removes it; closed until a swap needs it.
    auto file = KelvTemporaryLedger::getInstance()->createFile(
        QDir(KelvConfig::getInstance()->getTempPath()).filePath(pattern));
    if (!file) {
        KelvLog::Instance()->Log("Cannot create a swap file in %s\n",
                                 qPrintable(KelvConfig::getInstance()->getTempPath()));
        return nullptr;
    }
    file->close();
    return file;
}

void KelvMemoLoaderThread::reportUnreadable()
{
    KelvMessageSink::warning(tr("Error"), tr("The undo step could not be read back from its swap file."));
}
