#ifndef KELVBOXESABOVE_H
#define KELVBOXESABOVE_H

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

// While it lives, the message boxes that this process shows stay above the windows of
// other programs until they are answered: a later start's box over the main window that
// the running program raises as it comes up, or as other starts reach it. The boxes ask
// the window manager to keep them in its layer above the others; whenever a window that
// does not ask so comes over one all the same (with no window manager, or one that fills
// the screen and has the keyboard), the box takes the keyboard back from it and, with no
// window manager, raises itself again. Boxes are shown in the application's thread
// only: made in another, it does nothing.
class KelvBoxesAbove : public QObject
{
public:
    KelvBoxesAbove();
    ~KelvBoxesAbove() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Asks the window system to keep the window above those that do not ask so.
    void askToStayOnTop(std::uint32_t window) const;
    // Starts hearing of the windows of the screen as they are mapped and restacked,
    // where no window manager keeps the layers.
    void watchTheScreen();
    void heard();
    // Raises the box when a window that does not stay on top covers it, and keeps the keyboard.
    void keepAbove();
    void raiseBox();
    // Takes the keyboard back for the box from a window over its place.
    void keepKeyboard();
    // Whether the window (or the one a frame holds) asks to stay above others.
    bool staysOnTop(std::uint32_t window, int depth = 0) const;
    std::uint32_t topLevelOf(std::uint32_t window) const;

    QPointer<QWidget> m_box;
    // A connection of its own to the X server, which hears the screen's windows.
    xcb_connection_t *m_watch = nullptr;
    std::uint32_t m_root = 0;
    std::uint32_t m_state = 0; // _NET_WM_STATE
    std::uint32_t m_above = 0; // _NET_WM_STATE_ABOVE
    std::unique_ptr<QSocketNotifier> m_heard;
};

#endif // KELVBOXESABOVE_H
