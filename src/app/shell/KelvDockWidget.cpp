/*
 * Collapses a dock by fixing its height to that of the title bar and expands it by fixing the
 * height saved before.
 */
#include "KelvDockWidget.h"

#include <QElapsedTimer>

namespace {

constexpr int kCollapsedHeight = 22;
constexpr qint64 kToggleSpacingMs = 50;

qint64 processClock()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

KelvDockWidget::KelvDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
    , m_clock(processClock)
{
}

void KelvDockWidget::collapse()
{
    m_expanded = false;
    // Read before setFixedHeight() changes it.
    m_height = height();
    const QWidget *titleBar = titleBarWidget();
    setFixedHeight(titleBar ? titleBar->height() : kCollapsedHeight);
}

void KelvDockWidget::expand()
{
    m_expanded = true;
    if (m_height > 0)
        setFixedHeight(m_height);
}

void KelvDockWidget::expandOrCollapse()
{
    const qint64 now = m_clock();
    // The flag lets the first toggle through, however early the clock reads; after one at 1000 ms,
    // 1049 is ignored and 1050 accepted.
    if (m_toggled && now - m_lastToggle < kToggleSpacingMs)
        return;
    m_toggled = true;
    m_lastToggle = now;
    if (m_expanded)
        collapse();
    else
        expand();
}
