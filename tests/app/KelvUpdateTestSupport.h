#ifndef KELVUPDATETESTSUPPORT_H
#define KELVUPDATETESTSUPPORT_H

#include "KelvUpdateManifest.h"

#include <QCryptographicHash>

// The signed manifest's entry of a file of that name and version with these bytes,
// marked as the installer unless told otherwise.
inline KelvUpdateManifest::File kelvManifestEntry(const QString &name, const QString &version, const QByteArray &bytes,
                                                  bool installer = true)
{
    KelvUpdateManifest::File file;
    file.name = name;
    file.version = version;
    file.size = bytes.size();
    file.sha256 = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    file.installer = installer;
    return file;
}

#endif // KELVUPDATETESTSUPPORT_H
