#include "KelvDialog.h"

#include "KelvKeyboardOwner.h"
#include "KelvWindowGeometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMainWindow>
#include <QMoveEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOption>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int kPointerGap = 4;
constexpr int kScreenMargin = 100;

// One coordinate of the placement: beside the pointer, never nearer than the margin to
// the start of the area, and on the pointer's other side when it would pass the end.
int placeAxis(int pointer, int extent, int areaEnd)
{
    const int start = pointer + kPointerGap;
    if (start < kScreenMargin)
        return kScreenMargin;
    if (start + extent > areaEnd)
        return start - extent - 2 * kPointerGap;
    return start;
}

} // namespace

KelvDialog::KelvDialog(QWidget *content, KelvTitleWidget::TitleButtonFlag buttons, bool modal,
                       QWidget *parent, bool maximisable)
    : QDialog(parent)
    , m_content(content)
    , m_maximisable(maximisable)
{
    setObjectName(QStringLiteral("KelvDialog"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    m_layout = new QVBoxLayout(this);
    m_layout->setAlignment(Qt::AlignTop);
    m_titleWidget = new KelvTitleWidget(this, buttons);
    m_titleWidget->setProperty("class", QStringLiteral("docktitlebar"));
    if (content) {
        m_titleWidget->setTitle(content->windowTitle());
        // Contents retitle themselves while shown (a picture's size, a step under way):
        // the frame's title follows them.
        connect(content, &QWidget::windowTitleChanged, this, &KelvDialog::setWindowTitle);
    }
    m_layout->addWidget(m_titleWidget);
    if (content) {
        m_layout->addWidget(content);
        content->installEventFilter(this);
    }
    m_layout->setContentsMargins(1, 1, 1, 1);
    m_layout->setSpacing(0);

    setModal(modal);
    connect(m_titleWidget, &KelvTitleWidget::MaxSize, this, &KelvDialog::showMax);
    // The user dragged it by its title bar: that place is kept for the rest of the run.
    connect(m_titleWidget, &KelvTitleWidget::movedOffset, this, [this] { m_userPlace = pos(); });
}

void KelvDialog::show(bool atCursor)
{
    if (!atCursor) {
        QDialog::show();
        return;
    }
    activateWindow();
    const QPoint place =
        placeBesidePointer(QCursor::pos(), sizeHint(), KelvWindowGeometry::availableArea());
    if (place.x() < 0 || place.y() < 0)
        moveToCenter();
    else
        move(place);
    QDialog::show();
    // The window system is asked for the keyboard, which it gives once the window is
    // mapped, and the toolkit hears of that later; it counts as active from now, so that
    // Escape is its own and hiding it, even at once, hands the keyboard back (setVisible).
    activateWindow();
    QApplication::setActiveWindow(this);
}

QPoint KelvDialog::placeBesidePointer(const QPoint &pointer, const QSize &size,
                                      const QRect &available)
{
    return QPoint(placeAxis(pointer.x(), size.width(), available.right()),
                  placeAxis(pointer.y(), size.height(), available.bottom()));
}

void KelvDialog::setWindowTitle(const QString &title)
{
    QDialog::setWindowTitle(title);
    m_titleWidget->setTitle(title);
}

void KelvDialog::moveToCenter()
{
    KelvWindowGeometry::moveToDesktopCentre(this);
}

QMainWindow *KelvDialog::getKelvUI()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<QMainWindow *>(widget))
            return window;
    }
    return nullptr;
}

void KelvDialog::showMax()
{
    if (!m_maximisable || m_layout->sizeConstraint() == QLayout::SetFixedSize)
        return;
    m_maxed = KelvWindowGeometry::toggleMaximised(this, m_maxed, m_normalGeometry);
    emit maxed(m_maxed);
}

bool KelvDialog::event(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange) {
        m_titleWidget->setTitle(windowTitle());
        return true;
    }
    return QDialog::event(event);
}

void KelvDialog::closeEvent(QCloseEvent *event)
{
    if (m_content) {
        m_closingContent = true;
        m_content->close();
        m_closingContent = false;
    }
    QDialog::closeEvent(event);
}

bool KelvDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed())
        holdPlace();
    // Only a content hidden on its own counts: when the dialog hides, the content is
    // hidden along with it but not marked hidden itself.
    if (watched == m_content && event->type() == QEvent::Hide && m_content->isHidden() && isVisible()
        && !m_closingContent) {
        // Hidden as its owners hide it; a modal run ends with a content dialog's answer.
        const auto *contentDialog = qobject_cast<QDialog *>(m_content);
        setResult(contentDialog ? contentDialog->result() : int(QDialog::Rejected));
        hide();
    }
    return QDialog::eventFilter(watched, event);
}

void KelvDialog::showEvent(QShowEvent *event)
{
    // Closing the dialog closed (hid) its content; a dialog shown again shows it too, at
    // the size it asks for, unless it was given a size: the frame may have shrunk around
    // the hidden content.
    if (m_content && m_content->isHidden()) {
        m_content->show();
        if (!testAttribute(Qt::WA_Resized)) {
            adjustSize();
            setAttribute(Qt::WA_Resized, false);
        }
    }
    // It opens where the user last put it, where its owner put it while it was hidden
    // (beside the pointer, say), or else over the window it belongs to, every time. A
    // window manager may shift a hidden frameless window (to the screen's corner, even),
    // and that never counts: a hidden window keeps no place of its own.
    const bool ownerPlaced = m_ownerPlaced;
    m_ownerPlaced = false;
    QDialog::showEvent(event);
    if (QWindow *window = windowHandle())
        window->installEventFilter(this); // once: a filter installed again only moves up
    if (event->spontaneous() || m_maxed || ownerPlaced)
        return;
    if (m_userPlace) {
        move(*m_userPlace);
        keepOnScreen(); // it may have grown since
    } else {
        placeOverOwner();
    }
}

void KelvDialog::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    if (!event->spontaneous()) {
        // The program's own move; one made while hidden is sent as the dialog shows, and
        // comes from its owner, as the dialog places itself only once shown.
        m_askedAt = pos();
        if (!isVisible() && testAttribute(Qt::WA_Moved))
            m_ownerPlaced = true;
        return;
    }
    const QWindow *window = windowHandle();
    if (!isVisible() || !window || pos() == m_askedAt)
        return;
    // Under a window manager the user moves a shown window through the window system:
    // a move the program did not ask for, once the window is on the screen. What the
    // window manager reports as it maps the window comes before that, and is no place
    // of the user's: the screen's corner, at times, where the window still stands where
    // it was put. That place is asked for again, so that the window is there and the
    // toolkit knows it (a drag by the title bar starts from it).
    if (window->isExposed())
        m_userPlace = pos();
    else if (m_askedAt)
        move(*m_askedAt);
}

void KelvDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // A dialog that grows as it shows more (a filter's presets list opened) would run past
    // the screen's foot, its end out of reach.
    keepOnScreen();
}

void KelvDialog::keepOnScreen()
{
    if (!isVisible() || m_maxed)
        return;
    const QScreen *shownOn = screen();
    const QRect available = shownOn ? shownOn->availableGeometry() : KelvWindowGeometry::availableArea();
    // Frameless: its geometry is all of it.
    const QPoint place = KelvWindowGeometry::keptWithin(geometry(), available);
    if (place != pos())
        move(place);
}

void KelvDialog::holdPlace()
{
    // A window manager's report of where it mapped the window reaches the toolkit without
    // a move when it names the place the toolkit last heard of, the screen's corner at a
    // window's first showing: the window stands where it was put while the toolkit has it
    // in the corner, and opens its drop-down lists there. Its place is asked again, which
    // the toolkit then knows.
    QWindow *window = windowHandle();
    if (window && window->position() != geometry().topLeft())
        window->setPosition(geometry().topLeft());
}

void KelvDialog::placeOverOwner()
{
    // An explicit place, which the window system is told of even when the window was
    // shown before. The dialog is frameless, so its size is all of it (a window manager
    // may report a frame for it while it is hidden).
    KelvWindowGeometry::placeOver(this, keyboardOwner());
}

void KelvDialog::setVisible(bool visible)
{
    // When a frameless tool window that has the keyboard goes, the window system hands
    // it to no one, and the window it belongs to stays inactive, its keys dead, until it
    // is clicked. That window takes the keyboard first, asked of the window system even
    // when the toolkit has not yet heard that this dialog took it; hiding then forgets
    // the active window even when the keyboard is back with it, so it is named again.
    QWidget *owner = keyboardOwner();
    const bool handBack = !visible && owner && owner->isVisible() && isVisible() && isActiveWindow();
    if (handBack && owner->windowHandle())
        owner->windowHandle()->requestActivate();
    QDialog::setVisible(visible);
    if (handBack && !QApplication::activeWindow() && QGuiApplication::focusWindow() == owner->windowHandle())
        QApplication::setActiveWindow(owner);
}

QWidget *KelvDialog::keyboardOwner() const
{
    return KelvKeyboardOwner::windowOf(parentWidget());
}

void KelvDialog::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
