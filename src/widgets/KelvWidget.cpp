/*
 * Frames a content widget with a title bar and a thin border, and lets the user resize the
 * frameless window by that border. An event filter on the whole application watches the mouse:
 * moves set m_region and the cursor, and a left press in a border region starts a resize by the
 * window system or, failing that, a manual one that lasts until the release. Maximising runs from
 * the title bar's MaxSize to showMax(), whose maxed signal goes back to the bar.
 */
#include "KelvWidget.h"

#include "KelvGlobalSettings.h"
#include "KelvWindowGeometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int kWindowMinimumWidth = 800;

// 0 for the near band, 2 for the far band, 1 between them.
int bandOf(int coordinate, int first, int last)
{
    // Both bands are kBorderBand pixels wide, ends included: a band of 5 over 0 to 799 would take
    // 0 to 4 and 795 to 799.
    if (coordinate <= first + KelvWidget::kBorderBand - 1)
        return 0;
    if (coordinate >= last - (KelvWidget::kBorderBand - 1))
        return 2;
    return 1;
}

// The arrow and the resize shapes that cursorOf() hands out. While the window has another cursor,
// trackBorder() leaves it alone.
bool isWatchedCursor(Qt::CursorShape shape)
{
    return shape == Qt::ArrowCursor || shape == Qt::SizeFDiagCursor
           || shape == Qt::SizeBDiagCursor || shape == Qt::SizeVerCursor
           || shape == Qt::SizeHorCursor;
}

Qt::CursorShape cursorOf(KelvWidget::CursorStatus region)
{
    switch (region) {
    case KelvWidget::TopLeft:
    case KelvWidget::BottomRight:
        return Qt::SizeFDiagCursor;
    case KelvWidget::TopRight:
    case KelvWidget::BottomLeft:
        return Qt::SizeBDiagCursor;
    case KelvWidget::Top:
    case KelvWidget::Bottom:
        return Qt::SizeVerCursor;
    case KelvWidget::Left:
    case KelvWidget::Right:
        return Qt::SizeHorCursor;
    case KelvWidget::Inside:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

KelvWidget::KelvWidget(QWidget *content, QMenuBar *menuBar,
                       KelvTitleWidget::TitleButtonFlag buttons, QWidget *parent)
    : QWidget(parent)
    , m_content(content)
{
    setMinimumWidth(kWindowMinimumWidth);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // Without tracking, Qt sends moves only while a button is down, but the resize cursor has to
    // appear before any press.
    setMouseTracking(true);

    m_titleWidget = new KelvTitleWidget(this, buttons, menuBar);
    m_titleWidget->setProperty("class", QStringLiteral("maintitlebar"));
    if (content)
        m_titleWidget->setTitle(content->windowTitle());

    m_layout = new QVBoxLayout(this);
    m_layout->setAlignment(Qt::AlignTop);
    m_layout->setContentsMargins(1, 1, 1, 1);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_titleWidget);
    if (content)
        m_layout->addWidget(content);

    connect(m_titleWidget, &KelvTitleWidget::MaxSize, this, &KelvWidget::showMax);
    connect(this, &KelvWidget::maxed, m_titleWidget, &KelvTitleWidget::maxed);
    connect(m_titleWidget, &KelvTitleWidget::startToMove, this, &KelvWidget::startToMove);
    connect(m_titleWidget, &KelvTitleWidget::movedOffset, this, &KelvWidget::movedOffset);
    // The title bar and content cover nearly all of the frame and receive the mouse events there,
    // so the filter sits on the application and not on this widget.
    qApp->installEventFilter(this);

    setWindowTitle(tr("Kelvari"));
}

void KelvWidget::setWindowTitle(const QString &title)
{
    QWidget::setWindowTitle(title);
    m_titleWidget->setTitle(title);
}

void KelvWidget::moveToCenter()
{
    KelvWindowGeometry::moveToDesktopCentre(this);
}

// Sizes the window itself and does not use Qt's maximised state, so m_maxed is the record of it.
// m_normalGeometry is filled on maximising and read on restoring.
void KelvWidget::showMax()
{
    m_maxed = KelvWindowGeometry::toggleMaximised(this, m_maxed, m_normalGeometry);
    emit maxed(m_maxed);
    show();
}

KelvWidget::CursorStatus KelvWidget::testCursor(const QPoint &global) const
{
    return regionAt(geometry(), global);
}

KelvWidget::CursorStatus KelvWidget::regionAt(const QRect &window, const QPoint &global)
{
    // A point outside the window counts as Inside, so that a press there starts no resize.
    if (!window.contains(global))
        return Inside;
    const int column = bandOf(global.x(), window.left(), window.right());
    const int row = bandOf(global.y(), window.top(), window.bottom());
    // Relies on CursorStatus running row by row from the top left: the right border is row 1,
    // column 2, so 1 * 3 + 2 = 5, and the middle is 4. edgesOf() undoes this by division and
    // remainder.
    return CursorStatus(row * 3 + column);
}

Qt::Edges KelvWidget::edgesOf(CursorStatus region)
{
    Qt::Edges edges;
    const int column = region % 3;
    const int row = region / 3;
    if (column == 0)
        edges |= Qt::LeftEdge;
    if (column == 2)
        edges |= Qt::RightEdge;
    if (row == 0)
        edges |= Qt::TopEdge;
    if (row == 2)
        edges |= Qt::BottomEdge;
    return edges;
}

QRect KelvWidget::resizedGeometry(const QRect &start, CursorStatus region, const QPoint &offset,
                                  const QSize &minimum)
{
    const Qt::Edges edges = edgesOf(region);
    QRect result = start;
    // The opposite edge stays put and the moved one stops at the minimum size. QRect's right is
    // left + width - 1: with left 100, right 1099 and a minimum of 800, dragging the left edge by
    // 300 gives min(400, 300) = 300, which is exactly 800 wide.
    if (edges & Qt::LeftEdge)
        result.setLeft(qMin(start.left() + offset.x(), start.right() + 1 - minimum.width()));
    if (edges & Qt::RightEdge)
        result.setRight(qMax(start.right() + offset.x(), start.left() - 1 + minimum.width()));
    if (edges & Qt::TopEdge)
        result.setTop(qMin(start.top() + offset.y(), start.bottom() + 1 - minimum.height()));
    if (edges & Qt::BottomEdge)
        result.setBottom(qMax(start.bottom() + offset.y(), start.top() - 1 + minimum.height()));
    return result;
}

bool KelvWidget::startSystemResize(Qt::Edges edges)
{
    QWindow *window = windowHandle();
    return window && window->startSystemResize(edges);
}

bool KelvWidget::event(QEvent *event)
{
    // Catches titles set through a plain QWidget pointer, which bypass setWindowTitle() above
    // because it is not virtual in QWidget.
    if (event->type() == QEvent::WindowTitleChange) {
        m_titleWidget->setTitle(windowTitle());
        return true;
    }
    return QWidget::event(event);
}

bool KelvWidget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        // The offset is taken from the press and applied to the geometry stored then, so steps do
        // not add up rounding or clamping.
        if (m_resizing) {
            setGeometry(resizedGeometry(m_resizeGeometry, m_resizeRegion, global - m_resizeStart,
                                        minimumSize()));
            return true;
        }
        return trackBorder(global);
    }
    case QEvent::MouseButtonPress:
        return pressBorder(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        if (m_region != Inside)
            setMouseTracking(false);
        if (m_resizing) {
            endManualResize();
            return true;
        }
        return false;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool KelvWidget::trackBorder(const QPoint &global)
{
    if (!isEnabled() || m_maxed || !isWatchedCursor(cursor().shape())) {
        // Forgetting the region keeps a later press from resizing a disabled or maximised window.
        m_region = Inside;
        return false;
    }
    m_region = testCursor(global);
    if (m_region == Inside) {
        unsetCursor();
        return false;
    }
    // The move is swallowed here, so the widget under the pointer does not react to it.
    setCursor(cursorOf(m_region));
    return true;
}

bool KelvWidget::pressBorder(const QMouseEvent *event)
{
    setMouseTracking(true);
    // The m_resizing test keeps a second press from replacing the start point of a resize under
    // way.
    if (event->button() != Qt::LeftButton || m_region == Inside || m_resizing)
        return false;
    if (startSystemResize(edgesOf(m_region)))
        return false;
    // No window-system resize here: follow the mouse until the release.
    m_resizing = true;
    m_resizeRegion = m_region;
    m_resizeStart = event->globalPosition().toPoint();
    m_resizeGeometry = geometry();
    // The grab brings the moves and the release here even when the pointer leaves the window;
    // endManualResize() must give it up again.
    grabMouse();
    return true;
}

void KelvWidget::endManualResize()
{
    m_resizing = false;
    releaseMouse();
}

void KelvWidget::closeEvent(QCloseEvent *event)
{
    if (m_content) {
        // The content closes first so that it can refuse. Staying visible counts as a refusal only
        // for the widget getUI() returns; with other content the frame closes anyway.
        m_content->close();
        // The main window refused to close (unsaved changes kept): so does the frame.
        if (m_content == KelvGlobalSettings::getInstance()->getUI() && m_content->isVisible()) {
            event->ignore();
            return;
        }
    }
    QWidget::closeEvent(event);
}

void KelvWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centred on the widget's edge, half of the 2-pixel pen falls outside, leaving a line as wide
    // as the layout's 1-pixel margins.
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(rect());
}
