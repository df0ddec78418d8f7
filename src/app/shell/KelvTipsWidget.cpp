#include "KelvTipsWidget.h"

#include "KelvMessageSink.h"

#include <QLabel>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

KelvTipsWidget::KelvTipsWidget(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_label(new QLabel(tr("Kelvari will show tips for current tool here.")))
{
    setWindowTitle(tr("Tips"));
    resize(380, 53);
    setMinimumWidth(380);
    m_label->setStyleSheet(QStringLiteral("color:#ffffff;"));
    connect(m_label, &QLabel::linkActivated, this, [](const QString &link) { KelvMessageSink::openUrl(QUrl(link)); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_label);
}

void KelvTipsWidget::attachTo(QWidget *anchor)
{
    if (anchor)
        m_anchor = anchor;
    if (!m_anchor)
        return;
    const QPoint corner = m_anchor->mapToGlobal(QPoint(0, 0));
    move(corner.x() - frameGeometry().width(), corner.y());
    // Above the frame it was placed on, also where no window manager keeps it there.
    if (isVisible())
        raise();
}

void KelvTipsWidget::onTipsChanged(QString text)
{
    m_tip = text;
    m_label->setText(text);
}

void KelvTipsWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(53, 53, 53));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void KelvTipsWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    emit tipsDialogOn();
}

void KelvTipsWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit tipsDialogOff();
}
