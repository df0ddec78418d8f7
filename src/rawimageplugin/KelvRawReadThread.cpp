/*
 * Runs dcraw in a worker thread with the arguments set before the start, leaving empty output when
 * the run fails.
 */
#include "KelvRawReadThread.h"

#include "KelvDCRawProgram.h"
#include "KelvProgressIndicator.h"

KelvRawReadThread::KelvRawReadThread(QObject *parent)
    : QThread(parent)
{
}

void KelvRawReadThread::setArguments(const QStringList &options, const QString &file)
{
    m_options = options;
    m_file = file;
}

void KelvRawReadThread::run()
{
    m_output.clear();
    if (!KelvDCRawProgram::run(m_options, m_file, KelvDCRawProgram::developLimit(), &m_output))
        m_output.clear();
    // Posted after m_output is final, and after a failure too, so the indicator is not left open.
    if (m_receiver)
        KelvProgressIndicator::postClose(m_receiver);
}
