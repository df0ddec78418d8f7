#include "KelvToolBarButton.h"

#include <QActionEvent>
#include <QMenu>
#include <QMouseEvent>

KelvToolBarButton::KelvToolBarButton(QWidget *parent)
    : QToolButton(parent)
{
    // As the toolkit's own tool-bar buttons: the keyboard stays on the canvas, so that
    // Tab and Space never reach Open, Save or Print.
    setFocusPolicy(Qt::NoFocus);
}

void KelvToolBarButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && menu())
        showMenu();
    QToolButton::mousePressEvent(event);
}

void KelvToolBarButton::actionEvent(QActionEvent *event)
{
    // The toolkit copies the whole state of a changed default action, its checked state too.
    const bool checked = isChecked();
    QToolButton::actionEvent(event);
    if (event->type() == QEvent::ActionChanged && event->action() == defaultAction())
        setChecked(checked);
}
