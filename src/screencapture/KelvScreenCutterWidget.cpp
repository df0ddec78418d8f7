/*
 * Lets the user cut a rectangle out of a still picture of the primary screen and puts it on the
 * clipboard. start() grabs the screen and runs the dialog modally over it; the mouse handlers then
 * keep m_selection in dialog coordinates, paintEvent() shades what lies outside it, and apply()
 * copies it. One shared instance is made on demand and lives until exit() lets go of it.
 */
#include "KelvScreenCutterWidget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace {

const QColor kShade(0, 0, 0, 60);

// A rectangle of dialog coordinates in the pixels of a picture with this pixel ratio.
QRect toPicturePixels(const QRect &rect, qreal ratio)
{
    // With a ratio of 2, the rectangle at (10, 20) of size 100 x 50 becomes (20, 40) of size 200 x
    // 100.
    return QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio)
        .toRect();
}

} // namespace

KelvScreenCutterWidget *KelvScreenCutterWidget::s_instance = nullptr;

// Parent and flags count only for the call that creates the instance; later calls return the
// existing one unchanged.
KelvScreenCutterWidget *KelvScreenCutterWidget::getInstance(QWidget *parent, Qt::WindowFlags flags)
{
    if (!s_instance)
        s_instance = new KelvScreenCutterWidget(parent, flags);
    return s_instance;
}

KelvScreenCutterWidget::KelvScreenCutterWidget(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setAutoFillBackground(false);
    // Frameless replaces the given flags; it stays a window of its own even with a parent.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    clearSelection();
}

KelvScreenCutterWidget::~KelvScreenCutterWidget()
{
    // After exit() a newer instance may already be registered, and the late deletion of the old
    // one must not clear it.
    if (s_instance == this)
        s_instance = nullptr;
}

void KelvScreenCutterWidget::start()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->geometry();
    m_origin = desktop.topLeft();
    // Taken before exec() shows the dialog, so that the dialog is not in its own picture.
    m_desktop = screen->grabWindow(0).toImage();
    setCursor(Qt::CrossCursor);
    setModal(true);
    setFixedSize(desktop.size());
    move(desktop.topLeft());
    // Blocks until apply() or cancel() ends the dialog.
    exec();
}

void KelvScreenCutterWidget::exit()
{
    // Forgotten at once, so that getInstance() makes a new dialog rather than returning one about
    // to be deleted.
    if (s_instance == this)
        s_instance = nullptr;
    // Deferred: a caller may still be inside one of this dialog's handlers.
    deleteLater();
}

void KelvScreenCutterWidget::apply()
{
    if (m_desktop.isNull())
        return;
    if (hasSelection()) {
        // The selection is in dialog coordinates, but copy() counts the picture's real pixels,
        // which differ on a scaled screen.
        const QRect source = toPicturePixels(m_selection, m_desktop.devicePixelRatio());
        QGuiApplication::clipboard()->setImage(m_desktop.copy(source), QClipboard::Clipboard);
    }
    // Without a selection the dialog still closes as accepted, and the clipboard keeps its
    // content.
    accept();
}

void KelvScreenCutterWidget::cancel()
{
    reject();
}

void KelvScreenCutterWidget::paintEvent(QPaintEvent *)
{
    if (m_desktop.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), m_desktop);
    if (!hasSelection()) {
        painter.fillRect(rect(), kShade);
        return;
    }
    const int w = width();
    const int h = height();
    const QRect &s = m_selection;
    // Four bands that do not overlap, because the shade is translucent and would look darker where
    // painted twice. QRect's bottom() is the last row inside: top 20 and height 50 give 69, so in
    // a dialog 100 high the lower band starts at 70 and is 30 high.
    painter.fillRect(0, 0, w, s.top(), kShade);
    painter.fillRect(0, s.bottom() + 1, w, h - s.bottom() - 1, kShade);
    painter.fillRect(0, s.top(), s.left(), s.height(), kShade);
    painter.fillRect(s.right() + 1, s.top(), w - s.right() - 1, s.height(), kShade);
}

void KelvScreenCutterWidget::mousePressEvent(QMouseEvent *event)
{
    // Only the start point is set; the old selection survives the press, so a double click can
    // still apply it.
    if (event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton)
        m_startPoint = event->position().toPoint();
}

void KelvScreenCutterWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    m_endPoint = event->position().toPoint();
    // Ordering the corners lets the drag go in any direction: from (110, 60) back to (10, 10)
    // gives the rectangle at (10, 10) of size 100 x 50.
    m_selection = QRect(qMin(m_startPoint.x(), m_endPoint.x()), qMin(m_startPoint.y(), m_endPoint.y()),
                        qAbs(m_endPoint.x() - m_startPoint.x()),
                        qAbs(m_endPoint.y() - m_startPoint.y()));
    update();
}

void KelvScreenCutterWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // The right button steps back: it first drops the selection, and with none left it cancels the
    // dialog.
    if (event->button() != Qt::RightButton)
        return;
    if (hasSelection()) {
        clearSelection();
        update();
    } else {
        cancel();
    }
}

void KelvScreenCutterWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton)
        apply();
}

void KelvScreenCutterWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return) {
        apply();
        event->accept();
        return;
    }
    // Other keys keep the dialog's usual handling, such as Escape, which rejects it.
    QDialog::keyPressEvent(event);
}
