/*
 * Builds the strip at the top of a dock and decides what the mouse does on it. The constructor
 * lines up the close button, title, stretch, information label and owner's tool bar from left to
 * right. The title text comes in through the window-title change event, the information text
 * through the updateInfo signal. Closing and double clicking act on the parent widget, so the bar
 * has to be a direct child of the dock it serves.
 */
#include "KelvDockTitleBar.h"

#include "KelvConfig.h"
#include "KelvDockWidget.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolBar>

namespace {

constexpr int kIconSize = 16;

} // namespace

KelvDockTitleBar::KelvDockTitleBar(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_titleLabel(new QLabel)
    , m_infoLabel(new QLabel)
    , m_toolBar(new QToolBar)
    , m_closeBar(new QToolBar)
{
    setMinimumSize(20, 20);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    QAction *close = m_closeBar->addAction(
        QIcon(KelvConfig::getStyleImageName(QStringLiteral("./data/skin/kelvari_replace_style/icon/dock-icons/close.png"))),
        QStringLiteral("close"));
    connect(close, &QAction::triggered, this, &KelvDockTitleBar::on_closeBtn_clicked);
    m_closeBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_closeBar->setProperty("class", QStringLiteral("titlebarsub"));
    m_closeBar->setMovable(false);
    m_closeBar->setIconSize(QSize(kIconSize, kIconSize));
    m_closeBar->setFixedSize(20, 16);
    m_layout->addWidget(m_closeBar);

    m_layout->addWidget(m_titleLabel);
    m_layout->setContentsMargins(5, 0, 0, 0);
    // The stretch takes the spare width, which keeps the information text and the tool bar at the
    // right edge.
    m_layout->addStretch();

    m_layout->addWidget(m_infoLabel);
    connect(this, &KelvDockTitleBar::updateInfo, m_infoLabel, &QLabel::setText);

    m_toolBar->setIconSize(QSize(kIconSize, kIconSize));
    m_toolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_toolBar->setProperty("class", QStringLiteral("titlebarsub"));
    m_toolBar->setMovable(false);
    m_layout->addWidget(m_toolBar);

    setProperty("class", QStringLiteral("docktitlebar"));
}

void KelvDockTitleBar::hideCloseButton()
{
    m_closeBar->hide();
}

void KelvDockTitleBar::on_closeBtn_clicked()
{
    // The parent is hidden before closeDock() goes out, so receivers find the dock already hidden;
    // without a parent only the signal is sent.
    if (QWidget *dock = parentWidget())
        dock->hide();
    emit closeDock();
}

bool KelvDockTitleBar::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // Taken here, so the dock never sees a drag of its title.
        event->accept();
        return true;
    case QEvent::WindowTitleChange:
        m_titleLabel->setText(windowTitle());
        break;
    default:
        break;
    }
    // A double click is an event type of its own, so it gets past the switch and reaches
    // mouseDoubleClickEvent() from here.
    return QWidget::event(event);
}

void KelvDockTitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Accepted before the flag is looked at, so the double click does not travel on to the dock
    // even when toggling is off.
    event->accept();
    if (!doubleClickToggles)
        return;
    if (auto *dock = qobject_cast<KelvDockWidget *>(parentWidget()))
        dock->expandOrCollapse();
    else
        emit doubleClicked();
}

void KelvDockTitleBar::paintEvent(QPaintEvent *)
{
    // Through the style, so that style-sheet backgrounds apply.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
