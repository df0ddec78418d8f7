#ifndef KELVFUZZUPDATESETUP_H
#define KELVFUZZUPDATESETUP_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

// What the fuzz targets of the update check and the updater need once: an application
// object (no window: they read bytes and names only) and a private folder as the
// current directory.
inline void kelvFuzzUpdateSetup(int *argc, char ***argv)
{
    // Both live until the process ends: libFuzzer leaves through exit().
    static QCoreApplication *application = new QCoreApplication(*argc, *argv);
    static QTemporaryDir *folder = new QTemporaryDir;
    Q_UNUSED(application);
    QDir::setCurrent(folder->path());
}

inline QByteArray kelvFuzzUpdateBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

#endif // KELVFUZZUPDATESETUP_H
