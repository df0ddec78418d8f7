#ifndef KELVREGISTEREDEVENTTYPE_H
#define KELVREGISTEREDEVENTTYPE_H

#include <QEvent>

// The custom event type N, registered with the toolkit on first use only: registering
// a number already taken reserves another one, so per-event registration would use up
// the process's custom types.
template <int N>
QEvent::Type kelvRegisteredEventType()
{
    static const int registered = QEvent::registerEventType(N);
    Q_UNUSED(registered);
    return QEvent::Type(N);
}

#endif // KELVREGISTEREDEVENTTYPE_H
