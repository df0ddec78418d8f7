/*
 * Runs one of three replaceable phases on shared working data in a separate thread. The
 * constructor hangs a reporter into the data, through which a phase's reports become this object's
 * signals. The data must outlive the worker, because the destructor still writes to it.
 */
#include "Thread.h"

#include "IKelvQuickSelectReporter.h"
#include "KelvQuickSelectCut.h"
#include "KelvQuickSelectData.h"
#include "KelvQuickSelectMatting.h"
#include "KelvQuickSelectRegions.h"

namespace {

// Turns the phases' reports into the worker's signals.
class SignalReporter : public IKelvQuickSelectReporter
{
public:
    explicit SignalReporter(Thread *thread) : m_thread(thread) {}

    void progress(const QString &text, int value) override { emit m_thread->progress(text, value); }
    void setPainting(bool on) override { emit m_thread->setPainting(on); }
    void setMessage(const QString &text) override { emit m_thread->setMessage(text); }
    void refreshView() override { emit m_thread->refreshView(); }
    void selectMatteView() override { emit m_thread->selectMatteView(); }

private:
    Thread *m_thread;
};

} // namespace

Thread::Thread(KelvQuickSelectData *data)
    : QThread(nullptr),
      m_data(data),
      m_reporter(std::make_unique<SignalReporter>(this)),
      m_phases{&KelvQuickSelectRegions::initRegionGraph, &KelvQuickSelectCut::cutRegionGraph,
               &KelvQuickSelectMatting::extractAlpha}
{
    m_data->reporter = m_reporter.get();
}

Thread::~Thread()
{
    m_data->stopRequested = true;
    // The reporter may be in use until run() returns, so it is detached only after the wait; the
    // stop request has to precede it.
    wait();
    m_data->reporter = nullptr;
}

void Thread::setPhase(int mode, Phase phase)
{
    // Other modes are ignored. Don't replace a phase while it is running, since run() calls the
    // stored function in place.
    if (mode >= 0 && mode < 3)
        m_phases[mode] = std::move(phase);
}

void Thread::run()
{
    // An empty function would throw when called, so it is skipped like a mode out of range. The
    // phase's result isn't used.
    if (m_mode < 0 || m_mode >= 3 || !m_phases[m_mode])
        return;
    m_phases[m_mode](*m_data);
}
