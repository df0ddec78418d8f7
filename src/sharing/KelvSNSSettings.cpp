/*
 * Reads one service's sharing settings from an INI file, with built-in addresses where an entry is
 * missing. All getters go through read(), which opens the settings anew on each call.
 */
#include "KelvSNSSettings.h"

#include <QSettings>

KelvSNSSettings::KelvSNSSettings(const QString &service)
    : m_service(service)
{
}

// The service is part of the key: for "QQ", App_Key is looked up as Sharing/QQ_App_Key. A value of
// blanks only counts as missing, and the path depends on the working directory.
QString KelvSNSSettings::read(const char *key, const QString &fallback) const
{
    const QSettings settings(QStringLiteral("./settings/config.ini"), QSettings::IniFormat);
    const QString value =
        settings.value(QStringLiteral("Sharing/%1_%2").arg(m_service, QLatin1String(key))).toString().trimmed();
    return value.isEmpty() ? fallback : value;
}

QString KelvSNSSettings::apiBase() const
{
    return read("Api_Base", QStringLiteral("https://api.%1.weibo.kelvari.invalid").arg(m_service.toLower()));
}

QString KelvSNSSettings::webPage() const
{
    return read("Web_Page", QStringLiteral("https://www.%1.weibo.kelvari.invalid").arg(m_service.toLower()));
}

QString KelvSNSSettings::redirect() const
{
    return read("Redirect", QStringLiteral("https://redirect.%1.weibo.kelvari.invalid").arg(m_service.toLower()));
}

// Empty when not set, as there is no built-in key.
QString KelvSNSSettings::appKey() const
{
    return read("App_Key", QString());
}

QString KelvSNSSettings::followUid() const
{
    return read("Follow_Uid", QString());
}

QString KelvSNSSettings::followScreenName() const
{
    return read("Follow_Screen_Name", QString());
}
