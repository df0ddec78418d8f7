/*
 * A push button that signals the pointer entering and leaving it, each time after the base class
 * has handled the event, so listeners run last.
 */
#include "KelvFilterPresetPreview.h"

KelvFilterPresetPreview::KelvFilterPresetPreview(const QIcon &icon, const QString &text, QWidget *parent)
    : QPushButton(icon, text, parent)
{
}

KelvFilterPresetPreview::KelvFilterPresetPreview(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

KelvFilterPresetPreview::KelvFilterPresetPreview(QWidget *parent)
    : QPushButton(parent)
{
}

void KelvFilterPresetPreview::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    emit enteredIn();
}

void KelvFilterPresetPreview::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    emit leftOut();
}
