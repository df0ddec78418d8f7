/*
 * Fits a swatch grid to a scroll area that scrolls only vertically: each resize passes the usable
 * width on, and the grid chooses its columns from it.
 */
#include "KelvSwatch.h"

#include "KelvSwatchWidget.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

const QSize kMinimumSize(200, 80);
constexpr int kBorder = 2;

} // namespace

KelvSwatch::KelvSwatch(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(kMinimumSize);
    m_swatches = new KelvSwatchWidget;
    m_area = new QScrollArea(this);
    m_area->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setWidget(m_swatches);
    m_area->resize(m_swatches->size());
}

void KelvSwatch::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize size = event->size();
    m_area->resize(size);
    const QScrollBar *bar = m_area->verticalScrollBar();
    // The horizontal bar is off, so the grid must fit: at 200 wide with a bar of 16 it gets 182,
    // without one 198.
    const int width = bar->isVisible() ? size.width() - (bar->width() + kBorder) : size.width() - kBorder;
    m_swatches->setLayoutWidth(width);
    m_swatches->update();
}
