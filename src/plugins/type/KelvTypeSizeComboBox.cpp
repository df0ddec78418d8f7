/*
 * Restarts a timer at each key press and signals Esc, then lets QComboBox handle the event as
 * usual.
 */
#include "KelvTypeSizeComboBox.h"

#include <QKeyEvent>

#include <limits>

KelvTypeSizeComboBox::KelvTypeSizeComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

qint64 KelvTypeSizeComboBox::msecsSinceLastKey() const
{
    // elapsed() has no meaning on a timer that was never started; the largest value passes for a
    // key press long ago.
    return m_lastKey.isValid() ? m_lastKey.elapsed() : std::numeric_limits<qint64>::max();
}

void KelvTypeSizeComboBox::noteKey(QKeyEvent *event)
{
    m_lastKey.start();
    if (event->key() == Qt::Key_Escape)
        emit escPressed();
}

void KelvTypeSizeComboBox::keyPressEvent(QKeyEvent *event)
{
    noteKey(event);
    QComboBox::keyPressEvent(event);
}

bool KelvTypeSizeComboBox::event(QEvent *event)
{
    // Key presses that the edit line takes never reach keyPressEvent.
    if (event->type() == QEvent::KeyPress)
        noteKey(static_cast<QKeyEvent *>(event));
    return QComboBox::event(event);
}
