// The name a downloaded installer is saved under, taken from an address the update
// check's answer gives: whatever the address, the name kept is a plain one that stays in
// the chosen folder, or nothing.
#include "KelvFuzzUpdateSetup.h"
#include "KelvUpdateManifest.h"
#include "KelvVerifiedDownload.h"

#include <QFileInfo>

namespace {

void checkName(const QString &address)
{
    const QString name = KelvUpdateManifest::plainName(address);
    if (name.isEmpty())
        return;
    const QString target = QDir(QStringLiteral("/chosen")).filePath(name);
    if (!KelvUpdateManifest::isPlainName(name) || name.startsWith(QLatin1Char('.'))
        || KelvVerifiedDownload::holdsControlCharacter(name) || QFileInfo(target).path() != QLatin1String("/chosen")
        || QFileInfo(target).fileName() != name)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kelvFuzzUpdateSetup(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = kelvFuzzUpdateBytes(data, size);
    checkName(QString::fromUtf8(bytes));
    checkName(QString::fromLatin1(bytes));
    return 0;
}
