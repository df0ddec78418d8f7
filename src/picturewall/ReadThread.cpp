/*
 * Makes the thumbnail of one picture file on a thread of its own. run() takes it from the cache or
 * has buildThumbnail() make it, and sends it off with pix; the path and index have to be set
 * before the thread starts. buildThumbnail() turns to small stored images first: the one in a
 * document, the one in the file's metadata, dcraw's preview for a raw file. Other pictures without
 * one are decoded whole.
 */
#include "ReadThread.h"

#include "KelvDCRawProgram.h"
#include "KelvExivManager.h"
#include "KelvRawType.h"
#include "KelvSafeStream.h"
#include "KelvTemporaryLedger.h"
#include "KelvThumbnailCache.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>

ReadThread::ReadThread(QObject *parent)
    : QThread(parent)
{
}

void ReadThread::run()
{
    QImage thumbnail = KelvThumbnailCache::loadFresh(m_path);
    // A fresh cache file that does not load is damaged: it is built again too.
    if (thumbnail.isNull()) {
        thumbnail = buildThumbnail();
        KelvThumbnailCache::store(m_path, thumbnail);
    }
    // Sent even when null: the scene frees the reader's slot on delivery, and the cell keeps the
    // picture it has.
    emit pix(m_path, thumbnail);
}

QImage ReadThread::buildThumbnail() const
{
    const QString suffix = QFileInfo(m_path).suffix();
    if (suffix == QLatin1String("kvd"))
        return KelvThumbnailCache::fit(documentThumbnail());
    QImage thumbnail = KelvThumbnailCache::fit(KelvExivManager::thumbnail(m_path));
    if (!thumbnail.isNull())
        return thumbnail;
    // A raw file ends here, even without a preview; it is not decoded whole.
    if (KelvRawType::isRawSuffix(suffix))
        return KelvThumbnailCache::fit(rawPreview());
    return KelvThumbnailCache::fit(wholePicture(m_path));
}

QImage ReadThread::documentThumbnail() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QDataStream stream(&file);
    KelvSafeStream::prepare(stream);
    qint32 magic = 0, version = 0;
    // The image follows two 32-bit numbers, which have to be read to get to it; what comes after
    // the image is left unread.
    stream >> magic >> version;
    QImage header;
    if (stream.status() != QDataStream::Ok || !KelvSafeStream::readImage(stream, header))
        return QImage();
    return header;
}

QImage ReadThread::rawPreview() const
{
    // dcraw reads a private copy, which goes with its folder whatever happens. A missing
    // system temporary folder means no preview, not a folder somewhere else.
    const QString temporary = QDir::tempPath();
    if (temporary.isEmpty() || !QFileInfo(temporary).isDir())
        return QImage();
    QTemporaryDir folder(temporary + QStringLiteral("/kelvari_raw-XXXXXX"));
    if (!folder.isValid())
        return QImage();
    // Listed while it exists, so that a start after a run killed meanwhile removes it.
    KelvTemporaryLedger *ledger = KelvTemporaryLedger::getInstance();
    const QString listed = folder.path();
    ledger->record(listed);
    // Runs on each return below. The folder goes before its entry, so that a run killed between
    // the two leaves it listed.
    const auto unlist = qScopeGuard([&folder, ledger, listed] {
        folder.remove();
        ledger->forget(listed);
    });
    const QString copy = folder.filePath(QStringLiteral("kelvari_temp_%1_%2.%3")
                                             .arg(QRandomGenerator::global()->bounded(1 << 30))
                                             .arg(m_index)
                                             .arg(QFileInfo(m_path).suffix()));
    if (!QFile::copy(m_path, copy))
        return QImage();
    QByteArray preview;
    // -e asks dcraw for the embedded preview and -c to write it to standard output, so it arrives
    // in memory.
    if (!KelvDCRawProgram::run({QStringLiteral("-e"), QStringLiteral("-c")}, copy, KelvDCRawProgram::quickRunLimit(),
                               &preview)
        || preview.isEmpty())
        return QImage();
    return QImage::fromData(preview);
}

QImage ReadThread::wholePicture(const QString &path)
{
    QImageReader reader(path);
    return reader.read();
}
