#ifndef KELVWINDOWGEOMETRY_H
#define KELVWINDOWGEOMETRY_H

#include <QRect>

class QWidget;

// Screen geometry shared by the library's frameless windows.
namespace KelvWindowGeometry {

// The available area of the default screen.
QRect availableArea();
// Where a window of the given size stands centred over the owner's rectangle, moved
// into the available area where it would pass an edge (to its top-left corner when
// it is larger).
QPoint centredOver(const QRect &owner, const QSize &size, const QRect &available);
// Moves a window to the centre of the whole desktop.
void moveToDesktopCentre(QWidget *window);
// Maximises a window to the available area, or restores the geometry stored when it
// was maximised; returns the new maximised state.
bool toggleMaximised(QWidget *window, bool maximised, QRect &normalGeometry);

} // namespace KelvWindowGeometry

#endif // KELVWINDOWGEOMETRY_H
