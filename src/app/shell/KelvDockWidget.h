#ifndef KELVDOCKWIDGET_H
#define KELVDOCKWIDGET_H

#include <QDockWidget>

#include <functional>

// A dock of the main window that collapses to its title bar and expands back to the
// height it had.
class KelvDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    using Clock = std::function<qint64()>;

    KelvDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    bool isExpanded() const { return m_expanded; }
    // The milliseconds clock that spaces toggles; the process's monotonic clock unless set.
    void setClock(Clock clock) { m_clock = std::move(clock); }

public slots:
    // Remembers the height and shrinks the dock to its title bar (22 pixels without one).
    void collapse();
    // Gives the dock back the remembered height.
    void expand();
    // Toggles; a call less than 50 ms after the last accepted one is ignored.
    void expandOrCollapse();

private:
    bool m_expanded = true;
    int m_height = 0;
    bool m_toggled = false;
    qint64 m_lastToggle = 0;
    Clock m_clock;
};

#endif // KELVDOCKWIDGET_H
