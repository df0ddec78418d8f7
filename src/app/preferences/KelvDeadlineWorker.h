#ifndef KELVDEADLINEWORKER_H
#define KELVDEADLINEWORKER_H

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

// Runs one piece of work at a time on a thread of its own and gives up waiting for it at
// a deadline, for work whose length what came from outside decides: the window's thread
// waits on nothing, and finished() or timedOut() arrives through its event loop. Work
// given up (at its deadline, by a new start, when the program is about to quit, or when
// this object goes) runs on to its end on its thread, which nothing waits for, not even
// the program's end, and what it then delivers is dropped. Work therefore touches only
// what its function holds.
class KelvDeadlineWorker : public QObject
{
    Q_OBJECT

public:
    explicit KelvDeadlineWorker(QObject *parent = nullptr);
    ~KelvDeadlineWorker() override;

    // Runs work on a new thread and returns at once; work still running is given up.
    void start(std::function<void()> work, int deadlineMs);
    // Gives up the running work, if any.
    void abandon();

signals:
    // The work ended before its deadline.
    void finished();
    // Its deadline came first: the work is given up.
    void timedOut();

private:
    // One start's link between its thread and this object.
    struct Run;

    void arrive(const std::shared_ptr<Run> &run);

    std::shared_ptr<Run> m_run;
    QTimer m_deadline;
};

#endif // KELVDEADLINEWORKER_H
