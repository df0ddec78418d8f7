/*
 * Paints a gradient backdrop and remembers a folder chosen by the user or set from outside.
 */
#include "KelvPictureWall.h"

#include "KelvMessageSink.h"

#include <QGraphicsScene>
#include <QLinearGradient>
#include <QPainter>

KelvPictureWall::KelvPictureWall(QWidget *parent)
    : QGraphicsView(parent)
{
    setScene(new QGraphicsScene(this));
    setMinimumHeight(144);
}

void KelvPictureWall::drawBackground(QPainter *painter, const QRectF &rect)
{
    // The gradient spans the whole view, not the exposed rect, so partial repaints match their
    // surroundings.
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    QLinearGradient gradient(visible.topLeft(), visible.bottomLeft());
    gradient.setColorAt(0, QColor(42, 44, 47));
    gradient.setColorAt(0.6, QColor(82, 84, 87));
    // A near-hard edge: in a view 200 pixels high, 0.005 is one pixel.
    gradient.setColorAt(0.605, QColor(72, 74, 77));
    gradient.setColorAt(1, QColor(42, 44, 47));
    painter->fillRect(rect, gradient);
}

void KelvPictureWall::openDirectory()
{
    const QString folder = KelvMessageSink::getExistingDirectory(this, tr("Open Directory"), m_currentDir);
    // An empty answer keeps the current folder.
    if (!folder.isEmpty())
        setPath(folder);
}
