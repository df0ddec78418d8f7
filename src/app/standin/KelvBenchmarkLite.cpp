/*
 * Turns a single-shot timer's timeout into finished, with one run time shared by every instance.
 */
#include "KelvBenchmarkLite.h"

namespace {

int g_benchmarkRunTime = 0;

} // namespace

KelvBenchmarkLite::KelvBenchmarkLite(QObject *parent)
    : QObject(parent)
{
    m_run.setSingleShot(true);
    connect(&m_run, &QTimer::timeout, this, &KelvBenchmarkLite::finished);
}

void KelvBenchmarkLite::setRunTime(int milliseconds)
{
    g_benchmarkRunTime = milliseconds;
}

void KelvBenchmarkLite::start()
{
    emit infoChanged(tr("Running the benchmark..."));
    // Starting again during a run restarts the wait, giving one finished.
    m_run.start(g_benchmarkRunTime);
}
