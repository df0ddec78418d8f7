/*
 * Finds the dcraw program and runs it on one file, waiting for it to end. run() takes the path
 * from programPath(), which looks in applicationFolder() before the system's search path, and
 * starts the program in that folder. The folder is guarded by a mutex and the two time limits are
 * atomics; run() does not read those limits but takes its own from the caller.
 */
#include "KelvDCRawProgram.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QStandardPaths>

#include <atomic>

namespace {

constexpr const char *kDCRawName = "dcraw";

QMutex g_dcrawFolderMutex;
QString g_dcrawFolder;
std::atomic<int> g_dcrawQuickLimit{KelvDCRawProgram::kQuickRunLimitMs};
std::atomic<int> g_dcrawDevelopLimit{KelvDCRawProgram::kDevelopLimitMs};

} // namespace

QString KelvDCRawProgram::applicationFolder()
{
    QMutexLocker locker(&g_dcrawFolderMutex);
    return g_dcrawFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_dcrawFolder;
}

void KelvDCRawProgram::setApplicationFolder(const QString &folder)
{
    QMutexLocker locker(&g_dcrawFolderMutex);
    g_dcrawFolder = folder;
}

int KelvDCRawProgram::quickRunLimit()
{
    return g_dcrawQuickLimit;
}

int KelvDCRawProgram::developLimit()
{
    return g_dcrawDevelopLimit;
}

void KelvDCRawProgram::setTimeLimits(int quickRunMs, int developMs)
{
    g_dcrawQuickLimit = quickRunMs;
    g_dcrawDevelopLimit = developMs;
}

QString KelvDCRawProgram::programPath()
{
    const QFileInfo local(applicationFolder() + QChar('/') + QLatin1String(kDCRawName));
    if (local.isFile() && local.isExecutable())
        return local.absoluteFilePath();
    return QStandardPaths::findExecutable(QLatin1String(kDCRawName));
}

// True means the program ended by itself, whatever its exit code, so a caller needs exitCode as
// well. If it cannot start or runs out of time, output and exitCode stay untouched.
bool KelvDCRawProgram::run(const QStringList &options, const QString &file, int timeLimitMs, QByteArray *output,
                           int *exitCode)
{
    const QString program = programPath();
    if (program.isEmpty() || file.isEmpty())
        return false;
    QProcess process;
    process.setWorkingDirectory(applicationFolder());
    process.setStandardErrorFile(QProcess::nullDevice());
    // The path is made absolute because the child runs in another folder, where a relative one
    // would point elsewhere.
    process.start(program, QStringList(options) << QFileInfo(file).absoluteFilePath());
    if (!process.waitForStarted(kStartLimitMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    process.closeWriteChannel();
    // QProcess drains the pipe into its own buffer while waiting, so a large picture cannot block dcraw.
    if (!process.waitForFinished(timeLimitMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    if (exitCode)
        *exitCode = process.exitCode();
    return process.exitStatus() == QProcess::NormalExit;
}
