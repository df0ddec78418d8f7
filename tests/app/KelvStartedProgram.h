#ifndef KELVSTARTEDPROGRAM_H
#define KELVSTARTEDPROGRAM_H

#include "KelvAppTestSupport.h"
#include "KelvStartup.h"
#include "KelvWidget.h"

#include <QSettings>
#include <QTemporaryDir>

// The program started in this process as a user starts it, from a scratch copy of the
// built application folder: the real plug-ins, skins and translations, in the language
// and skin given. Servers stay the shipped unreachable ones unless set; the welcome
// screen stays away unless asked for.
class KelvStartedProgram
{
public:
    // Starts it on `picture` (none when empty); false when the folder could not be laid out
    // or the start-up failed. `files` (path in the folder to contents) replace or add files
    // of the folder, as a user's own hot-key file would.
    bool start(const QString &applicationFolder, const QString &language, const QString &style,
               const QString &picture, const QMap<QString, QString> &settings = {},
               const QMap<QString, QByteArray> &files = {})
    {
        if (!m_folder.isValid())
            return false;
        QStringList linked{QStringLiteral("plugin")};
        if (QDir(applicationFolder).exists(QStringLiteral("imageformats")))
            linked << QStringLiteral("imageformats");
        if (!layOutApplicationFolder(applicationFolder, m_folder.path(), linked))
            return false;
        for (auto file = files.begin(); file != files.end(); ++file) {
            if (!writeFile(path(file.key()), file.value()))
                return false;
        }
        {
            QSettings config(path(QStringLiteral("settings/config.ini")), QSettings::IniFormat);
            config.setValue(QStringLiteral("language"), language);
            config.setValue(QStringLiteral("Style"), style);
            // The welcome screen that a first start shows waits for its user; a test that
            // looks at it asks for it in `settings`.
            config.setValue(QStringLiteral("Startup/Show_Wizard_When_Start"), QStringLiteral("false"));
            for (auto setting = settings.begin(); setting != settings.end(); ++setting)
                config.setValue(setting.key(), setting.value());
        }
        m_startup.setApplicationFolder(m_folder.path());
        m_startup.setRunEventLoop(false);
        QStringList arguments{QStringLiteral("Kelvari")};
        if (!picture.isEmpty())
            arguments << picture;
        return m_startup.run(arguments) == 0 && m_startup.outerWindow();
    }

    QString path(const QString &name) const { return m_folder.filePath(name); }
    KelvWidget *outerWindow() const { return m_startup.outerWindow(); }

private:
    QTemporaryDir m_folder;
    KelvStartup m_startup;
};

#endif // KELVSTARTEDPROGRAM_H
