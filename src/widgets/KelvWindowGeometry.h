#ifndef KELVWINDOWGEOMETRY_H
#define KELVWINDOWGEOMETRY_H

#include <QRect>

class QWidget;

// Screen geometry shared by the library's frameless windows.
namespace KelvWindowGeometry {

// The available area of the default screen.
QRect availableArea();
// Moves a window to the centre of the whole desktop.
void moveToDesktopCentre(QWidget *window);
// Maximises a window to the available area, or restores the geometry stored when it
// was maximised; returns the new maximised state.
bool toggleMaximised(QWidget *window, bool maximised, QRect &normalGeometry);

} // namespace KelvWindowGeometry

#endif // KELVWINDOWGEOMETRY_H
