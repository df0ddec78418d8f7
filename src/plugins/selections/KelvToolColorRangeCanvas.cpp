/*
 * Paints the stored picture, then the frame over it; setImage requests no repaint itself.
 */
#include "KelvToolColorRangeCanvas.h"

#include <QPainter>

KelvToolColorRangeCanvas::KelvToolColorRangeCanvas(QWidget *parent)
    : QWidget(parent)
{
}

void KelvToolColorRangeCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_image.isNull()) {
        const QImage scaled = m_image.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
        painter.drawImage((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
    }
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // A 1-pixel outline extends one pixel past the rectangle's width and height, hence the -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
