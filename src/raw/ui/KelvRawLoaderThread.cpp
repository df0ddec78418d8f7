/*
 * Builds a KelvRawData on a worker thread and hands it to the GUI thread. setParams stores the
 * inputs and drops the last result, so it belongs before start and never during a run.
 */
#include "KelvRawLoaderThread.h"

#include "KelvLog.h"
#include "KelvProgressIndicator.h"
#include "KelvRawData.h"

#include <QCoreApplication>

#include <new>

KelvRawLoaderThread::KelvRawLoaderThread(QObject *parent)
    : QThread(parent)
{
}

KelvRawLoaderThread::~KelvRawLoaderThread() = default;

void KelvRawLoaderThread::setParams(const char *path, QObject *indicator, QString demosaicName,
                                    QString profileName)
{
    m_path = path;
    m_indicator = indicator;
    m_demosaicName = std::move(demosaicName);
    m_profileName = std::move(profileName);
    m_result.reset();
    m_failed = false;
}

void KelvRawLoaderThread::run()
{
    try {
        // Created on this thread, which is why this thread may move it: moveToThread can only push
        // an object away from its own thread.
        m_result = std::make_unique<KelvRawData>(m_path, m_demosaicName, m_profileName);
        // The picture lives on the GUI thread, where its textures are made.
        if (QCoreApplication *application = QCoreApplication::instance())
            m_result->moveToThread(application->thread());
        m_failed = !m_result->getData();
    } catch (const std::bad_alloc &) {
        KelvLog::Instance()->Log("Raw loader: no memory to decode %s\n", m_path ? m_path : "");
        // Running out of memory leaves no picture and m_failed false, unlike a picture without
        // pixels, which is kept with m_failed true.
        m_result.reset();
    }
    // Placed after the try block, so the indicator closes in both cases.
    if (m_indicator)
        KelvProgressIndicator::postClose(m_indicator);
}
