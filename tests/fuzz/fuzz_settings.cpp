// ./settings/config.ini and ./data/lastrun.ini as a user may have edited them; the
// settings are saved again and read back, which must give the same values.
#include "KelvFuzzSetup.h"
#include "KelvGlobalSettings.h"

#include <QDir>
#include <QFile>

namespace {

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kelvFuzzSetup(argc, argv, false);
    QDir().mkpath(QStringLiteral("settings"));
    QDir().mkpath(QStringLiteral("data"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = kelvFuzzBytes(data, size);
    const int half = bytes.size() / 2;
    if (!write(QStringLiteral("settings/config.ini"), bytes.left(half))
        || !write(QStringLiteral("data/lastrun.ini"), bytes.mid(half)))
        return 0;
    KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
    settings->load();
    const QStringList recent = settings->getRecentFiles();
    settings->save();
    settings->load();
    if (settings->getRecentFiles() != recent)
        abort(); // a save changed what the next start reads
    return 0;
}
