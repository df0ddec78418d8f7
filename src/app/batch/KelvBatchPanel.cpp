/*
 * Draws the panel's background by handing the current style an option filled from the widget's own
 * state.
 */
#include "KelvBatchPanel.h"

#include <QPainter>
#include <QStyleOption>

KelvBatchPanel::KelvBatchPanel(QWidget *parent)
    : QWidget(parent)
{
}

void KelvBatchPanel::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
