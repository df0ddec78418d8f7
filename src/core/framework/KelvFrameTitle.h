#ifndef KELVFRAMETITLE_H
#define KELVFRAMETITLE_H

#include <QString>

class QWidget;

// How wide a window must be for the window manager's frame to show its title whole. The
// frame writes the title in a face of its own between its icon and buttons, and cuts it
// in the middle where it does not fit. Openbox names its theme on the root window: its
// title font (from its configuration, as fontconfig resolves the name, at the X server's
// resolution) and the theme's buttons and paddings are taken as it draws them. Any other
// window manager's frame is taken as the program's bold face beside room, at either side,
// for three buttons as tall as its title bar.
class KelvFrameTitle
{
public:
    // The least width of the window at which its frame shows `title` whole; no wider than
    // the window's screen leaves beside the frame's borders.
    static int windowWidth(const QWidget *window, const QString &title);
};

#endif // KELVFRAMETITLE_H
