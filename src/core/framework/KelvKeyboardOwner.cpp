#include "KelvKeyboardOwner.h"

#include "KelvGlobalSettings.h"
#include "KelvServerFocus.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

QWidget *KelvKeyboardOwner::windowOf(QWidget *owner)
{
    if (!owner)
        owner = KelvGlobalSettings::getInstance()->getUI();
    return owner ? owner->window() : nullptr;
}

namespace {

// A window that went just now may still be handed the keyboard by the window system
// (asked for when it was mapped), which then falls to no window once it is unmapped.
constexpr int kLateFocusMs = 150;

bool mayTake(const QWidget *window)
{
    // A modal window takes it back from a box shown over it; no other window takes it
    // from a modal one.
    const QWidget *modal = QApplication::activeModalWidget();
    if (!window->isVisible() || (modal && modal != window))
        return false;
    const QWidget *active = QApplication::activeWindow();
    return !active || active == window || !active->isVisible();
}

} // namespace

void KelvKeyboardOwner::takeBack(QWidget *owner)
{
    QWidget *window = windowOf(owner);
    if (!window || !mayTake(window))
        return;
    window->activateWindow();
    QTimer::singleShot(kLateFocusMs, window, [window] {
        if (!QApplication::activeWindow() && mayTake(window))
            window->activateWindow();
    });
}

void KelvKeyboardOwner::give(QWidget *window)
{
    if (!window || !window->isVisible())
        return;
    window->activateWindow();
    KelvServerFocus::give(window);
}
