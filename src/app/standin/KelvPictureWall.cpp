#include "KelvPictureWall.h"

#include "KelvMessageSink.h"

#include <QGraphicsScene>

KelvPictureWall::KelvPictureWall(QWidget *parent)
    : QGraphicsView(parent)
{
    setScene(new QGraphicsScene(this));
    setMinimumHeight(144);
    setBackgroundBrush(QColor(42, 44, 47));
}

void KelvPictureWall::openDirectory()
{
    const QString folder = KelvMessageSink::getExistingDirectory(this, tr("Open Directory"), m_currentDir);
    if (!folder.isEmpty())
        setPath(folder);
}
