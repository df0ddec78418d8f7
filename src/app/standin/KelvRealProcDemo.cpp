/*
 * Starts and stops a repeating 25 ms timer.
 */
#include "KelvRealProcDemo.h"

#include <QTimer>

namespace {

constexpr int kDemoCaptureMs = 25;

} // namespace

KelvRealProcDemo::KelvRealProcDemo(QObject *parent)
    : QObject(parent)
    , m_captureTimer(new QTimer(this))
{
}

void KelvRealProcDemo::start()
{
    // A default rectangle, or one without positive width and height, is invalid and starts
    // nothing.
    if (m_rect.isValid())
        m_captureTimer->start(kDemoCaptureMs);
}

void KelvRealProcDemo::stop()
{
    m_captureTimer->stop();
}
