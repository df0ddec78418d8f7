#include "KelvdragEnterEventEater.h"

#include <QDropEvent>

KelvdragEnterEventEater::KelvdragEnterEventEater(QObject *parent)
    : QObject(parent)
{
}

bool KelvdragEnterEventEater::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Consumed without taking the proposed action, so nothing can be dropped here.
        static_cast<QDropEvent *>(event)->ignore();
        return true;
    case QEvent::DragLeave:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
