#ifndef KELVCLOSERECORDER_H
#define KELVCLOSERECORDER_H

#include <QEvent>
#include <QObject>

// Stands in for a worker's busy indicator: counts the close events posted to it.
class KelvCloseRecorder : public QObject
{
public:
    int closes = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            ++closes;
        return QObject::event(event);
    }
};

#endif // KELVCLOSERECORDER_H
