#include "KelvWholeFile.h"

#include <QSaveFile>

bool KelvWholeFile::write(const QString &path, const Fill &fill)
{
    // QSaveFile's direct write fallback stays off: it would write into the file itself
    // where no temporary file can be made beside it.
    QSaveFile file(path);
    if (path.isEmpty() || !fill || !file.open(QIODevice::WriteOnly))
        return false;
    if (!fill(&file)) {
        file.cancelWriting();
        return false;
    }
    // commit() misses a failure to write the last buffered bytes (a full disk under a small
    // file): they are flushed and checked here. It fails on any earlier failed write, and
    // the temporary file goes then, as it does when the object goes without a commit.
    if (!file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool KelvWholeFile::write(const QString &path, const QByteArray &bytes)
{
    return write(path, [&bytes](QIODevice *device) { return device->write(bytes) == bytes.size(); });
}
