/*
 * Shows the current tip in a frameless panel that fits its height to the text and can be dragged
 * by its surface, label or check box. Mouse events pass through one event filter, which moves the
 * panel and then lets snapToWidgets correct the position with the result of snapPosition. The
 * press point, the reference point and the snapped flag carry a drag from one event to the next.
 * Showing and hiding are announced by signals, and the check box mirrors the stored setting.
 */
#include "KelvTipsWidget.h"

#include "KelvGlobalSettings.h"
#include "KelvWebPage.h"
#include "KelvXcb.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <QVBoxLayout>

#include <xcb/xcb.h>

namespace {

constexpr int kSnapDistance = 5;
// A snapped panel stays put until the mouse has left it by more than this.
constexpr int kUnsnapDistance = 9;
// Starting value for the best distance, far above the snap distance, so that an empty widget list
// snaps nothing.
constexpr int kTipsFar = 60000;
const QColor kFill(53, 53, 53);
constexpr int kTranslucentAlpha = 100;
// The panel's first size and least width; a longer tip wraps and makes it taller.
constexpr int kTipsLeastWidth = 380;
constexpr int kTipsFirstHeight = 53;

} // namespace

KelvTipsWidget::KelvTipsWidget(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("KelvTipsWidgetClass"));
    setWindowTitle(tr("Tips"));
    // Decided once: the window attributes set here and the brush chosen in paintEvent have to
    // agree for the panel's whole life.
    m_translucent = compositingActive();
    if (m_translucent) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    m_label = new QLabel(tr("Kelvari will show tips for current tool here."));
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setStyleSheet(QStringLiteral("color:#ffffff;"));
    m_label->setTextFormat(Qt::RichText);
    m_label->setWordWrap(true);
    connect(m_label, &QLabel::linkActivated, this, [this](const QString &link) { KelvWebPage::open(QUrl(link), this); });
    m_checkBox = new QCheckBox(tr("Show when start Kelvari"));
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_checkBox->setStyleSheet(QStringLiteral("color:#ffffff;"));
    m_closeButton = new QPushButton(tr("Close (F4)"));
    m_closeButton->setObjectName(QStringLiteral("tB_close"));
    m_closeButton->setMinimumWidth(80);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_label);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addWidget(m_checkBox);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(m_closeButton);
    layout->addLayout(row);
    // At least as wide as the check box and the button of a longer language need.
    setMinimumWidth(qMax(kTipsLeastWidth, layout->totalMinimumSize().width()));
    resize(minimumWidth(), kTipsFirstHeight);
    fitHeight();

    // Set before toggled is connected, so that filling in the stored value does not write it back.
    m_checkBox->setChecked(KelvGlobalSettings::getInstance()->isShowTips());
    connect(m_checkBox, &QCheckBox::toggled, this, &KelvTipsWidget::onCheckBoxChange);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_closeButton, &QPushButton::clicked, this, &KelvTipsWidget::tipsClose);
    // Presses on the label and the check box reach the filter too, so a drag can start there; the
    // close button is left out.
    m_label->installEventFilter(this);
    m_checkBox->installEventFilter(this);
    installEventFilter(this);
}

bool KelvTipsWidget::compositingActive()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    // The compositing manager of screen 0 owns this selection; no owner means that none runs
    // there.
    const xcb_atom_t manager = KelvXcb::atom(connection, "_NET_WM_CM_S0");
    if (manager == XCB_ATOM_NONE)
        return false;
    const auto owner = KelvXcb::own(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, manager), nullptr));
    return owner && owner->owner != XCB_NONE;
}

void KelvTipsWidget::attachTo(QWidget *anchor)
{
    if (anchor)
        m_anchor = anchor;
    if (!m_anchor)
        return;
    const QPoint corner = m_anchor->mapToGlobal(QPoint(0, 0));
    // The whole frame width is subtracted: an anchor at x 500 and a frame 380 wide give 120.
    move(corner.x() - frameGeometry().width(), corner.y());
    // Above the frame it was placed on, also where no window manager keeps it there.
    if (isVisible())
        raise();
}

void KelvTipsWidget::onTipsChanged(QString text)
{
    m_tip = text;
    m_label->setText(text);
    fitHeight();
}

void KelvTipsWidget::fitHeight()
{
    QLayout *panel = layout();
    // Brings the layout up to date with a new text before it is asked for its height.
    panel->activate();
    const int height = panel->hasHeightForWidth() ? panel->totalHeightForWidth(width()) : panel->totalSizeHint().height();
    resize(width(), qMax(kTipsFirstHeight, height));
}

void KelvTipsWidget::onCheckBoxChange(bool on)
{
    KelvGlobalSettings::getInstance()->setShowTips(on);
}

bool KelvTipsWidget::eventFilter(QObject *watched, QEvent *event)
{
    auto *source = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint local = mouse->position().toPoint();
        // Kept in panel coordinates even when a child was pressed, since the move step subtracts
        // it from the global mouse position to get the panel's corner.
        m_pressPos = source && source != this ? source->mapTo(this, local) : local;
        m_reference = mouse->globalPosition().toPoint();
        m_dragging = true;
        break;
    }
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        break;
    case QEvent::MouseMove: {
        if (!m_dragging)
            break;
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        const QPoint target = global - m_pressPos;
        // While snapped, m_reference stays where the mouse was at the press or at the snap. With a
        // reference at x 200 and no vertical movement, the panel holds up to 209 and follows from
        // 210.
        if (m_snapped) {
            const QPoint away = global - m_reference;
            if (qAbs(away.x()) > kUnsnapDistance || qAbs(away.y()) > kUnsnapDistance) {
                move(target);
                snapToWidgets();
            }
        } else {
            move(target);
            snapToWidgets();
            m_reference = global;
        }
        break;
    }
    default:
        break;
    }
    // The event is not consumed, so the check box still toggles on a click.
    return QWidget::eventFilter(watched, event);
}

// Finds the nearest widget edge for x and y separately, so the two may come from different
// widgets; at equal distance the later widget wins. Take a panel at (103, 50) sized 380 by 53 and
// a widget at (0, 0) sized 100 by 400: d1 is |99 - 103| = 4, so x becomes 99; vertically the
// nearest distance is d4 = 102, over the limit, so y stays 50.
QPoint KelvTipsWidget::snapPosition(const QRect &panel, const QList<QRect> &widgets, bool *snapped)
{
    const QPoint tl = panel.topLeft();
    const QPoint br = panel.bottomRight();
    int bestX = kTipsFar;
    int bestY = kTipsFar;
    int x = tl.x();
    int y = tl.y();
    for (const QRect &widget : widgets) {
        const QPoint t = widget.topLeft();
        const QPoint b = widget.bottomRight();
        const int d1 = qAbs(b.x() - tl.x());
        const int d2 = qAbs(t.x() - br.x());
        if (d1 <= d2 && d1 <= bestX) {
            bestX = d1;
            x = b.x();
        } else if (d2 <= bestX) {
            bestX = d2;
            // QRect's right edge is left + width - 1, so here the panel ends one pixel before the
            // widget, whereas on the other side it shares the widget's last column.
            x = t.x() - panel.width();
        }
        const int d3 = qAbs(b.y() - tl.y());
        const int d4 = qAbs(t.y() - br.y());
        if (d3 < d4 && d3 <= bestY) {
            bestY = d3;
            y = b.y();
        } else if (d4 <= bestY) {
            bestY = d4;
            y = t.y() - panel.height();
        }
    }
    const bool snapX = bestX <= kSnapDistance;
    const bool snapY = bestY <= kSnapDistance;
    if (snapped)
        *snapped = snapX || snapY;
    return QPoint(snapX ? x : tl.x(), snapY ? y : tl.y());
}

void KelvTipsWidget::snapToWidgets()
{
    QList<QRect> widgets;
    for (const QPointer<QWidget> &widget : std::as_const(m_snapWidgets))
        if (widget)
            widgets << QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    const QRect panel(mapToGlobal(QPoint(0, 0)), size());
    const QPoint snapped = snapPosition(panel, widgets, &m_snapped);
    // A top-level window moves by its frame; the offset keeps the same frame.
    move(pos() + (snapped - panel.topLeft()));
}

void KelvTipsWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    if (m_translucent) {
        QColor fill = kFill;
        fill.setAlpha(kTranslucentAlpha);
        painter.setBrush(fill);
        // One pixel less each way, because the outline would otherwise fall outside on the right
        // and at the bottom.
        painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 4, 4);
    } else {
        painter.setBrush(kFill);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void KelvTipsWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The setting may have changed while the panel was hidden.
    m_checkBox->setChecked(KelvGlobalSettings::getInstance()->isShowTips());
    emit tipsDialogOn();
}

void KelvTipsWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit tipsDialogOff();
}
