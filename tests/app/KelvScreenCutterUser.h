#ifndef KELVSCREENCUTTERUSER_H
#define KELVSCREENCUTTERUSER_H

#include "KelvScreenCutterWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

// Plays the user of every screen-capture dialog that is shown: a left drag over the
// rectangle, then a double click to take it; without a rectangle the dialog is cancelled.
class KelvScreenCutterUser : public QObject
{
public:
    explicit KelvScreenCutterUser(const QRect &chosen = QRect())
        : m_chosen(chosen)
    {
        qApp->installEventFilter(this);
    }
    ~KelvScreenCutterUser() override { qApp->removeEventFilter(this); }

    int shown = 0;
    QPointer<KelvScreenCutterWidget> last; // the latest dialog shown, until it is deleted

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *cutter = qobject_cast<KelvScreenCutterWidget *>(watched);
        if (cutter && event->type() == QEvent::Show) {
            ++shown;
            last = cutter;
            // Played from the dialog's own modal run.
            QTimer::singleShot(0, cutter, [this, cutter] { play(cutter); });
        }
        return false;
    }

private:
    static void send(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                     Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    void play(KelvScreenCutterWidget *cutter)
    {
        if (!m_chosen.isValid()) {
            cutter->reject();
            return;
        }
        const QPoint from = m_chosen.topLeft();
        const QPoint to = m_chosen.topLeft() + QPoint(m_chosen.width(), m_chosen.height());
        send(cutter, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(cutter, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(cutter, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        send(cutter, QEvent::MouseButtonDblClick, m_chosen.center(), Qt::LeftButton, Qt::LeftButton);
    }

    QRect m_chosen;
};

#endif // KELVSCREENCUTTERUSER_H
