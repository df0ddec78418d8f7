/*
 * Lets the user pick a colour from a still image of the primary screen. run() takes the image
 * before the dialog appears, and each mouse event then reads a pixel from it straight into the
 * caller's colour. A release or Escape sets the caller's cancelled flag and closes the dialog,
 * which ends run().
 */
#include "KelvColorPickerFullScreen.h"

#include "KelvMessageSink.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int kSwatchSide = 40;
constexpr int kNear = 20;
constexpr int kFar = -80;
// Equals kNear + kSwatchSide, 20 + 40: the room the swatch needs beside the pointer.
constexpr int kEdgeRoom = 60;
constexpr int kLabelDrop = 60;
const QColor kOutline(0xff, 0x66, 0x00);

} // namespace

KelvColorPickerFullScreen::KelvColorPickerFullScreen(QColor *color, bool *cancelled, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Window)
    , m_cancelled(cancelled)
    , m_color(color)
{
    setAutoFillBackground(false);
    // Without tracking, moves would be reported only while a button is held.
    setMouseTracking(true);
}

int KelvColorPickerFullScreen::run()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (screen) {
        m_picture = screen->grabWindow(0).toImage();
        setGeometry(screen->geometry());
        setFixedSize(screen->geometry().size());
    }
    setCursor(Qt::CrossCursor);
    setModal(true);
    return KelvMessageSink::getInstance()->execDialog(this);
}

QPoint KelvColorPickerFullScreen::swatchOffset(QPoint mouse, QSize size)
{
    // In a dialog 1920 wide, x = 1870 gives 1930, which is too far, so the swatch starts at 1790
    // and ends 40 pixels before the pointer.
    return QPoint(mouse.x() + kEdgeRoom < size.width() ? kNear : kFar,
                  mouse.y() + kEdgeRoom < size.height() ? kNear : kFar);
}

void KelvColorPickerFullScreen::sampleAt(QPoint point)
{
    m_mouse = point;
    if (m_picture.valid(point))
        *m_color = m_picture.pixelColor(point);
}

void KelvColorPickerFullScreen::mouseMoveEvent(QMouseEvent *event)
{
    sampleAt(event->position().toPoint());
    update();
}

void KelvColorPickerFullScreen::mouseReleaseEvent(QMouseEvent *event)
{
    // A release without a move before it still picks what lies under the pointer.
    sampleAt(event->position().toPoint());
    *m_cancelled = false;
    close();
}

void KelvColorPickerFullScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        *m_cancelled = true;
        close();
    }
}

void KelvColorPickerFullScreen::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    const QPoint corner = m_mouse + swatchOffset(m_mouse, size());
    painter.setPen(kOutline);
    painter.setBrush(*m_color);
    painter.drawRect(QRect(corner, QSize(kSwatchSide, kSwatchSide)));
    // The text's baseline lies 60 below the corner, 20 below the swatch.
    painter.drawText(corner + QPoint(0, kLabelDrop), m_color->name());
}
