/*
 * Opens the ini file anew for each call and keeps no settings object between calls, so a read
 * finds what an earlier write synced.
 */
#include "KelvConfigFile.h"

#include <QSettings>

namespace {
const QString kConfigFile = QStringLiteral("./settings/config.ini");
}

QString KelvConfigFile::read(const QString &key)
{
    const QSettings settings(kConfigFile, QSettings::IniFormat);
    return settings.value(key).toString();
}

void KelvConfigFile::write(const QString &key, const QString &value)
{
    QSettings settings(kConfigFile, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
}
