#ifndef KELVWINDOWGEOMETRY_H
#define KELVWINDOWGEOMETRY_H

#include "KelvCoreGlobal.h"

#include <QRect>

class QWidget;

// Screen geometry shared by the frameless windows and the message boxes.
namespace KelvWindowGeometry {

// The available area of the default screen.
KELVCORE_EXPORT QRect availableArea();
// Where a window of the given size stands centred over the owner's rectangle, moved
// into the available area where it would pass an edge (to its top-left corner when
// it is larger).
KELVCORE_EXPORT QPoint centredOver(const QRect &owner, const QSize &size, const QRect &available);
// Where a window with that geometry stands moved into the available area where it passes
// an edge (to the area's top-left corner when it is larger).
KELVCORE_EXPORT QPoint keptWithin(const QRect &geometry, const QRect &available);
// Moves a window centred over its owner, a shown window, within the available area of
// the owner's screen; false when there is no such owner. The place comes from the
// owner's geometry as the program set it, not from where the toolkit last heard the
// window system put it; the window's frame, if any, is not counted.
KELVCORE_EXPORT bool placeOver(QWidget *window, const QWidget *owner);
// Moves a window to the centre of the whole desktop.
KELVCORE_EXPORT void moveToDesktopCentre(QWidget *window);
// Maximises a window to the available area, or restores the geometry stored when it
// was maximised; returns the new maximised state.
KELVCORE_EXPORT bool toggleMaximised(QWidget *window, bool maximised, QRect &normalGeometry);

} // namespace KelvWindowGeometry

#endif // KELVWINDOWGEOMETRY_H
