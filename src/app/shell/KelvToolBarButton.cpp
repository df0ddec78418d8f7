#include "KelvToolBarButton.h"

#include <QMenu>
#include <QMouseEvent>

KelvToolBarButton::KelvToolBarButton(QWidget *parent)
    : QToolButton(parent)
{
}

void KelvToolBarButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && menu())
        showMenu();
    QToolButton::mousePressEvent(event);
}
