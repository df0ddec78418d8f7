#ifndef KELVBOXESABOVE_H
#define KELVBOXESABOVE_H

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;
struct xcb_connection_t;

// While it lives, the message boxes that this process shows stay above the windows of
// the running copy of the program until they are answered: a later start's box over the
// main window that the running copy raises as it comes up, or as other starts reach it.
// The boxes ask the window manager to keep them in its layer above the others; whenever
// a window of the running copy comes over one all the same (with no window manager, or
// one that fills the screen and has the keyboard), the box takes the keyboard back from
// it and, with no window manager, raises itself again. A window of another program keeps
// the keyboard the user gave it. Boxes are shown in the application's thread only: made
// in another, it does nothing.
class KelvBoxesAbove : public QObject
{
public:
    // runningCopy: the process id of the running copy; none (0) leaves every window be.
    explicit KelvBoxesAbove(qint64 runningCopy);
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
    bool staysOnTop(std::uint32_t window) const;
    // Whether the window (or the one a frame holds) is one of the running copy's.
    bool isRunningCopys(std::uint32_t window) const;
    // What ask tells of the window, or of the one a window manager's frame holds when
    // ask has nothing to tell of the frame itself.
    bool askClient(std::uint32_t window, const std::function<std::optional<bool>(std::uint32_t)> &ask,
                   int depth = 0) const;
    std::uint32_t topLevelOf(std::uint32_t window) const;

    qint64 m_runningCopy = 0;
    QPointer<QWidget> m_box;
    // A connection of its own to the X server, which hears the screen's windows.
    xcb_connection_t *m_watch = nullptr;
    std::uint32_t m_root = 0;
    std::uint32_t m_state = 0; // _NET_WM_STATE
    std::uint32_t m_above = 0; // _NET_WM_STATE_ABOVE
    std::uint32_t m_pid = 0; // _NET_WM_PID
    std::unique_ptr<QSocketNotifier> m_heard;
};

#endif // KELVBOXESABOVE_H
