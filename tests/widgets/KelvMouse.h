#ifndef KELVMOUSE_H
#define KELVMOUSE_H

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Sends one mouse event to a widget at a global position, through the application
// (so application-wide event filters see it); returns whether it was accepted.
inline bool sendMouse(QWidget *widget, QEvent::Type type, const QPoint &global,
                      Qt::MouseButton button = Qt::LeftButton,
                      Qt::MouseButtons buttons = Qt::LeftButton)
{
    const QPointF local = widget->mapFromGlobal(QPointF(global));
    QMouseEvent event(type, local, local, QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

#endif // KELVMOUSE_H
