#ifndef KELVWHOLEFILE_H
#define KELVWHOLEFILE_H

#include "KelvCoreGlobal.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

// Writes a file the user keeps so that it is never seen half written: the bytes go to a
// temporary file in the same folder, which takes the file's place in one step only once
// it is whole and on the disk. Until then, and after any failure, the file that was there
// stays as it was; the temporary file is removed. A file that is replaced keeps its
// permissions; a new one gets those the process's umask allows.
class KELVCORE_EXPORT KelvWholeFile
{
public:
    // Fills the open device; false when what it wrote is not what the file should hold.
    using Fill = std::function<bool(QIODevice *device)>;

    // True only when the file now holds everything `fill` wrote and `fill` succeeded.
    static bool write(const QString &path, const Fill &fill);
    static bool write(const QString &path, const QByteArray &bytes);
};

#endif // KELVWHOLEFILE_H
