/*
 * Stacks the added widgets in one vertical layout and lets the style draw the page itself.
 */
#include "KelvRawCategoryWidget.h"

#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

KelvRawCategoryWidget::KelvRawCategoryWidget(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    setProperty("class", QStringLiteral("KelvRawCategoryWidget"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
}

void KelvRawCategoryWidget::addWidget(QWidget *widget)
{
    if (widget)
        m_layout->addWidget(widget);
}

// A QWidget subclass does not draw its style sheet background by itself, so the widget primitive
// is drawn here.
void KelvRawCategoryWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
