/*
 * Works out window positions that stay inside a screen's available area, and moves or resizes
 * windows accordingly. The rectangle functions do plain arithmetic, while the widget functions
 * supply the screen and apply the result.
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

namespace {

// With an area from 0 to 1920, a window 400 wide at 1800 moves to 1520. One 2500 wide would get
// -580, so the outer maximum puts it at 0 and its leading edge stays visible.
int fitAxis(int start, int extent, int areaStart, int areaExtent)
{
    return qMax(areaStart, qMin(start, areaStart + areaExtent - extent));
}

} // namespace

QPoint keptWithin(const QRect &geometry, const QRect &available)
{
    // availableArea() gives an empty rectangle when there is no screen; the position is then kept.
    if (available.isEmpty())
        return geometry.topLeft();
    return QPoint(fitAxis(geometry.x(), geometry.width(), available.x(), available.width()),
                  fitAxis(geometry.y(), geometry.height(), available.y(), available.height()));
}

QPoint centredOver(const QRect &owner, const QSize &size, const QRect &available)
{
    const QPoint centred(owner.x() + (owner.width() - size.width()) / 2,
                         owner.y() + (owner.height() - size.height()) / 2);
    return keptWithin(QRect(centred, size), available);
}

bool placeOver(QWidget *window, const QWidget *owner)
{
    if (!owner || !owner->isVisible() || owner == window)
        return false;
    const QScreen *screen = owner->screen();
    const QRect available = screen ? screen->availableGeometry() : availableArea();
    window->move(centredOver(owner->frameGeometry(), window->size(), available));
    return true;
}

void moveToDesktopCentre(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize desktop = screen->virtualSize();
    window->move((desktop.width() - window->width()) / 2,
                 (desktop.height() - window->height()) / 2);
}

// Returns the new state. The caller must keep it and normalGeometry for the next call.
bool toggleMaximised(QWidget *window, bool maximised, QRect &normalGeometry)
{
    if (maximised) {
        window->setGeometry(normalGeometry);
    } else {
        normalGeometry = window->geometry();
        window->setGeometry(availableArea());
    }
    return !maximised;
}

} // namespace KelvWindowGeometry
