/*
 * Looks up single texts in an INI file. Each server getter passes its key and a built-in default
 * to read(), which looks in the Server group and chooses between the stored text and the default;
 * configValue() does the lookup for them all. language() goes to configValue() directly, so its
 * text is neither trimmed nor replaced by a default.
 */
#include "KelvShellSettings.h"

#include <QDir>
#include <QSettings>

namespace {

QString configValue(const QString &key, const QString &folder = QString())
{
    const QString file = QStringLiteral("settings/config.ini");
    // Without a folder the path is relative, so the process's current folder decides which file is
    // read; a folder of /opt/app gives /opt/app/settings/config.ini.
    const QSettings settings(folder.isEmpty() ? file : QDir(folder).filePath(file), QSettings::IniFormat);
    return settings.value(key).toString();
}

} // namespace

QString KelvShellSettings::language(const QString &folder)
{
    return configValue(QStringLiteral("language"), folder);
}

QString KelvShellSettings::read(const char *key, const char *fallback)
{
    const QString value = configValue(QStringLiteral("Server/") + QLatin1String(key)).trimmed();
    // Trimming comes first, so a value of blanks counts as unset: a server cannot be configured to
    // nothing, only to another text.
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

QString KelvShellSettings::helpHost()
{
    return read("Help_Host", "https://help.kelvari.invalid");
}

QString KelvShellSettings::crashReportHost()
{
    return read("Crash_Report_Host", "https://crash.kelvari.invalid");
}

QString KelvShellSettings::feedbackHost()
{
    return read("Feedback_Host", "http://feedback.kelvari.invalid");
}

QString KelvShellSettings::chineseTutorialHost()
{
    return read("Chinese_Tutorial_Host", "https://cn.tutorial.kelvari.invalid");
}

QString KelvShellSettings::tutorialHost()
{
    return read("Tutorial_Host", "https://tutorial.kelvari.invalid");
}

QString KelvShellSettings::organizationDomain()
{
    return read("Organization_Domain", "kelvari.invalid");
}

QString KelvShellSettings::forumAddress()
{
    return read("Forum_Address", "https://forum.kelvari.invalid");
}

QString KelvShellSettings::forumPage()
{
    return read("Forum_Page", "https://forum.kelvari.invalid/forum.php");
}

QString KelvShellSettings::qqGroup()
{
    return read("QQ_Group", "qq-group.kelvari.invalid");
}

QString KelvShellSettings::updateServer()
{
    return read("Update_Server", "https://update.kelvari.invalid");
}

QString KelvShellSettings::benchmarkServer()
{
    return read("Benchmark_Server", "http://benchmark.kelvari.invalid");
}

QString KelvShellSettings::webSite()
{
    return read("Web_Site", "http://www.kelvari.invalid");
}
