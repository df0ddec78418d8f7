#include "KelvTipsWidget.h"

#include <QLabel>
#include <QVBoxLayout>

KelvTipsWidget::KelvTipsWidget(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_label(new QLabel(tr("Kelvari will show tips for current tool here.")))
{
    setWindowTitle(tr("Tips"));
    resize(380, 53);
    setMinimumWidth(380);
    m_label->setOpenExternalLinks(false);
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
}

void KelvTipsWidget::onTipsChanged(QString text)
{
    m_tip = text;
    m_label->setText(text);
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
