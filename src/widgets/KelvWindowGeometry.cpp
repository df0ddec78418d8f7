/*
 * Centres, maximises and restores windows by setting their position and geometry directly.
 */
#include "KelvWindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace KelvWindowGeometry {

QRect availableArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void moveToDesktopCentre(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The virtual size spans all joined screens: two 1920 wide side by side put a 1000-wide window
    // at (3840 - 1000) / 2 = 1420.
    const QSize desktop = screen->virtualSize();
    window->move((desktop.width() - window->width()) / 2,
                 (desktop.height() - window->height()) / 2);
}

bool toggleMaximised(QWidget *window, bool maximised, QRect &normalGeometry)
{
    if (maximised) {
        window->setGeometry(normalGeometry);
    } else {
        // Stored before it is overwritten, for the restoring call.
        normalGeometry = window->geometry();
        window->setGeometry(availableArea());
    }
    return !maximised;
}

} // namespace KelvWindowGeometry
