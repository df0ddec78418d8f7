#ifndef KELVSCRATCHPROGRAM_H
#define KELVSCRATCHPROGRAM_H

// The built program laid out in a scratch folder for tests that start it as a process,
// beside the window manager the test variant names.

#include "KelvAppTestSupport.h"
#include "KelvServerWindows.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Program, libraries, settings and data in `folder`, no logs or plug-ins of earlier runs;
// the shipped settings with the crash reports going to `crashReportHost`, the other
// servers unreachable and no welcome screen.
inline bool layOutScratchProgram(const QString &folder, const QString &crashReportHost)
{
    const QDir source(qEnvironmentVariable("KELV_APP_DIR"));
    if (!QFile::exists(source.filePath(QStringLiteral("Kelvari"))) || !layOutApplicationFolder(source.path(), folder))
        return false;
    const QString configPath = QDir(folder).filePath(QStringLiteral("settings/config.ini"));
    QFile::remove(configPath);
    if (!QFile::copy(QStringLiteral(KELV_SHIPPED_CONFIG), configPath))
        return false;
    QFile::setPermissions(configPath, QFile::ReadOwner | QFile::WriteOwner);
    QSettings config(configPath, QSettings::IniFormat);
    config.setValue(QStringLiteral("Server/Crash_Report_Host"), crashReportHost);
    config.setValue(QStringLiteral("Server/Help_Host"), QStringLiteral("http://127.0.0.1:9"));
    config.setValue(QStringLiteral("Server/Update_Server"), QStringLiteral("http://127.0.0.1:9"));
    config.setValue(QStringLiteral("Startup/Show_Wizard_When_Start"), QStringLiteral("false"));
    config.sync();
    return config.status() == QSettings::NoError;
}

// What a test that starts the program needs first: the window manager
// KELV_TEST_WINDOW_MANAGER names, if any; the program laid out in `app` with its crash
// reports going to `crashReportHost`; `runtime` the user's alone, as a runtime folder is.
inline bool prepareScratchStarts(QProcess &manager, const QTemporaryDir &app, const QTemporaryDir &runtime,
                                 const QString &crashReportHost)
{
    if (!startNamedWindowManager(manager) || !app.isValid() || !runtime.isValid())
        return false;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return layOutScratchProgram(app.path(), crashReportHost);
}

// The program in `folder` started as a user starts it, with `runtime` as its runtime
// folder (none set when empty, as on a system that sets none) and `temporary` as its
// temporary folder.
inline std::unique_ptr<QProcess> startScratchProgram(const QString &folder, const QString &runtime,
                                                     const QString &temporary, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    environment.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    if (runtime.isEmpty())
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    else
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QDir(folder).filePath(QStringLiteral("Kelvari")), arguments);
    return process;
}

// The first shown window of the process whose name starts so, within the time-out; empty
// when none showed, or once the process ended.
inline QString waitForNamedWindow(const QProcess &process, const QString &name, int timeout = 30000)
{
    QString window;
    (void)QTest::qWaitFor(
        [&] {
            window = visibleWindows(process.processId(), name).value(0);
            return !window.isEmpty() || process.state() != QProcess::Running;
        },
        timeout);
    return window;
}

// Ends a started program that still runs.
inline void stopScratchProgram(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(10000);
}

#endif // KELVSCRATCHPROGRAM_H
