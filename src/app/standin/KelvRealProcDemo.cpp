#include "KelvRealProcDemo.h"

#include <QTimer>

KelvRealProcDemo::KelvRealProcDemo(QObject *parent)
    : QObject(parent)
    , m_captureTimer(new QTimer(this))
{
}

void KelvRealProcDemo::stopCapture()
{
    m_captureTimer->stop();
}
