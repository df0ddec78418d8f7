#ifndef KELVSTOPPEDPROCESS_H
#define KELVSTOPPEDPROCESS_H

// A process stopped as a hung program is: it keeps its files, locks and sockets, and
// answers nothing until it is continued (SIGCONT).

#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/types.h>

// Stops the process and waits until its state in /proc says it has stopped.
inline bool stopProcess(qint64 pid)
{
    if (pid <= 0 || ::kill(pid_t(pid), SIGSTOP) != 0)
        return false;
    return QTest::qWaitFor(
        [pid] {
            QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
            const QByteArray line = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
            // The state follows the command's name, which ends in the last ')'.
            return line.mid(line.lastIndexOf(')') + 2, 1) == "T";
        },
        10000);
}

#endif // KELVSTOPPEDPROCESS_H
