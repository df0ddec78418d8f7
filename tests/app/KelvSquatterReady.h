#ifndef KELVSQUATTERREADY_H
#define KELVSQUATTERREADY_H

// Waits for the lock squatter (another user's program holding a lock and maybe a
// socket) to say it holds them; what it said, "ready\n" when it does.

#include <QProcess>
#include <QTest>

inline QByteArray waitForSquatterReady(QProcess &squatter)
{
    QByteArray heard;
    // A squatter that never says it is ready shows in what it said instead.
    (void)QTest::qWaitFor(
        [&] {
            squatter.waitForReadyRead(100);
            heard += squatter.readAllStandardOutput();
            return heard.contains("ready\n") || squatter.state() == QProcess::NotRunning;
        },
        20000);
    return heard;
}

#endif // KELVSQUATTERREADY_H
