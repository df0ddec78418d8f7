#include "KelvDeadlineWorker.h"

#include <QCoreApplication>

#include <mutex>
#include <system_error>
#include <thread>

struct KelvDeadlineWorker::Run {
    std::mutex mutex;
    // Null once the work is given up: its end then delivers nothing.
    KelvDeadlineWorker *owner = nullptr;
};

KelvDeadlineWorker::KelvDeadlineWorker(QObject *parent)
    : QObject(parent)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        abandon();
        emit timedOut();
    });
    // Past the event loop's end nothing would take a delivery in.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &KelvDeadlineWorker::abandon);
}

KelvDeadlineWorker::~KelvDeadlineWorker()
{
    abandon();
}

void KelvDeadlineWorker::start(std::function<void()> work, int deadlineMs)
{
    abandon();
    auto run = std::make_shared<Run>();
    run->owner = this;
    m_run = run;
    m_deadline.start(deadlineMs);
    try {
        // Detached: a quit never waits for it.
        std::thread([run, work = std::move(work)] {
            work();
            const std::lock_guard<std::mutex> lock(run->mutex);
            if (KelvDeadlineWorker *owner = run->owner)
                QMetaObject::invokeMethod(owner, [owner, run] { owner->arrive(run); }, Qt::QueuedConnection);
        }).detach();
    } catch (const std::system_error &) {
        // No thread to be had: the deadline tells.
    }
}

void KelvDeadlineWorker::abandon()
{
    m_deadline.stop();
    if (!m_run)
        return;
    {
        const std::lock_guard<std::mutex> lock(m_run->mutex);
        m_run->owner = nullptr;
    }
    m_run.reset();
}

void KelvDeadlineWorker::arrive(const std::shared_ptr<Run> &run)
{
    // A delivery posted just before its work was given up.
    if (run != m_run)
        return;
    m_deadline.stop();
    m_run.reset();
    emit finished();
}
