#include "KelvKeyboardOwner.h"

#include "KelvGlobalSettings.h"

#include <QApplication>
#include <QWidget>

QWidget *KelvKeyboardOwner::windowOf(QWidget *owner)
{
    if (!owner)
        owner = KelvGlobalSettings::getInstance()->getUI();
    return owner ? owner->window() : nullptr;
}

void KelvKeyboardOwner::takeBack(QWidget *owner)
{
    QWidget *window = windowOf(owner);
    if (!window || !window->isVisible() || QApplication::activeModalWidget())
        return;
    const QWidget *active = QApplication::activeWindow();
    if (active && active != window && active->isVisible())
        return;
    window->activateWindow();
}
