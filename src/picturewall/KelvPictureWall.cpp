/*
 * Shows the scene of thumbnails in a view that scrolls sideways by dragging, by wheel and by a
 * glide that runs out, and opens pictures as layers. A left press starts sampling the pointer's
 * speed, and the release hands the last sample to flow(), which animates the `origin` property;
 * setOrigin() turns each animated value into a scroll step. A wheel turn of more than one notch
 * uses the same glide. The scene's requests arrive as signals: openFile is passed on, while layers
 * are read and added to the current document here.
 */
#include "KelvPictureWall.h"

#include "KelvCanvas.h"
#include "KelvColorProfileConverter.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvOpenAsLayer.h"
#include "KelvPictureHost.h"
#include "KelvPictureItem.h"
#include "KelvPictureReader.h"
#include "KelvPictureWallScene.h"
#include "KelvRaw.h"
#include "KelvRawType.h"
#include "KelvToolPlugin.h"

#include <QApplication>
#include <QEasingCurve>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QWheelEvent>

KelvPictureWall::KelvPictureWall(QWidget *parent)
    : QGraphicsView(parent)
    , m_glide(this, "origin")
{
    // The scene builds its context menu with translated texts: the translator comes first.
    installTranslator();
    m_scene = std::make_unique<KelvPictureWallScene>();
    setScene(m_scene.get());
    setMinimumHeight(144);
    setCacheMode(CacheBackground);
    setRenderHint(QPainter::Antialiasing);

    m_speedTimer.setInterval(kSpeedIntervalMs);
    connect(&m_speedTimer, &QTimer::timeout, this, &KelvPictureWall::refreshSpeed);

    connect(m_scene.get(), &KelvPictureWallScene::openFile, this, &KelvPictureWall::openFile);
    connect(m_scene.get(), qOverload<>(&KelvPictureWallScene::openAsLayer), this,
            qOverload<>(&KelvPictureWall::openAsLayer));
    connect(m_scene.get(), qOverload<QString>(&KelvPictureWallScene::openAsLayer), this,
            qOverload<QString>(&KelvPictureWall::openAsLayer));
    connect(this, &KelvPictureWall::updateThumbnail, m_scene.get(), &KelvPictureWallScene::updateThumbnail);
    connect(this, &KelvPictureWall::refreshDirectory, m_scene.get(), &KelvPictureWallScene::refreshDirectory);
}

KelvPictureWall::~KelvPictureWall()
{
    // The scene is a member and goes before the QGraphicsView base does, so the view lets go of it
    // first.
    stopMove();
    setScene(nullptr);
}

void KelvPictureWall::installTranslator()
{
    kelvInstallTranslatorOnce(QStringLiteral("KelvPictureWall"));
}

int KelvPictureWall::origin() const
{
    return horizontalScrollBar()->value();
}

// Takes the value as a step, not as a position, so it is no counterpart to origin(): with the bar
// at 500, the values 20 and 10 in turn leave it at 480 and then 470.
void KelvPictureWall::setOrigin(int origin)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - origin);
}

void KelvPictureWall::setPath(const QString &path)
{
    // The scene refuses an empty or missing path and the folder it already shows; then neither the
    // settings nor the scroll position change.
    if (!m_scene->setPath(path))
        return;
    QSettings(QStringLiteral("Norvast"), QStringLiteral("Kelvari")).setValue(QStringLiteral("PictureWall"), path);
    m_currentDir = path;
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

void KelvPictureWall::loadDefaultPath()
{
    QString path = QSettings(QStringLiteral("Norvast"), QStringLiteral("Kelvari"))
                       .value(QStringLiteral("PictureWall"))
                       .toString();
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    setPath(path);
}

void KelvPictureWall::openDirectory()
{
    const QString folder = KelvMessageSink::getExistingDirectory(this, tr("Open Directory"), m_currentDir);
    if (!folder.isEmpty())
        setPath(folder);
}

QStringList KelvPictureWall::getSelectedPictureNameList() const
{
    QStringList paths;
    for (QGraphicsItem *item : m_scene->selectedItems()) {
        for (KelvPictureItem *cell : m_scene->cells()) {
            if (cell == item)
                paths << cell->path();
        }
    }
    return paths;
}

void KelvPictureWall::stopMove()
{
    m_glide.stop();
}

void KelvPictureWall::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_lastDrag = event->position();
        m_cursor = m_lastCursor = event->globalPosition().toPoint();
        // A click released before the first timer tick then has no speed and starts no glide.
        m_speed = QPointF();
        stopMove();
        m_speedTimer.start();
        setCursor(Qt::ClosedHandCursor);
    }
    QGraphicsView::mousePressEvent(event);
}

void KelvPictureWall::mouseMoveEvent(QMouseEvent *event)
{
    m_cursor = event->globalPosition().toPoint();
    if (m_dragging) {
        const double dx = event->position().x() - m_lastDrag.x();
        m_lastDrag = event->position();
        // The bar moves against the pointer, so that the pictures follow it.
        horizontalScrollBar()->setValue(int(horizontalScrollBar()->value() - dx));
    }
    QGraphicsView::mouseMoveEvent(event);
}

void KelvPictureWall::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        unsetCursor();
        m_dragging = false;
        m_speedTimer.stop();
        flow();
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void KelvPictureWall::refreshSpeed()
{
    if (m_dragging) {
        // Pixels moved since the last tick. A pointer held still for one interval brings this to
        // zero, so letting go then does not glide.
        m_speed = m_cursor - m_lastCursor;
        m_lastCursor = m_cursor;
    } else {
        m_speed = QPointF();
    }
}

void KelvPictureWall::flow()
{
    if (m_speed.x() == 0)
        return;
    m_glide.stop();
    m_glide.setDuration(kGlideMs);
    // A speed of 50 starts with steps of 10 that end at 0; speeds under 5 are cut to 0 and move
    // nothing. InBack makes the steps grow a little before they shrink.
    m_glide.setStartValue(int(m_speed.x() / 5));
    m_glide.setEndValue(0);
    m_glide.setEasingCurve(QEasingCurve::InBack);
    m_glide.start();
}

void KelvPictureWall::wheelEvent(QWheelEvent *event)
{
    stopMove();
    QScrollBar *bar = horizontalScrollBar();
    const int minimum = bar->minimum();
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    const int column = KelvPictureItem::kColumnWidth;
    // Snaps to the start of a column, then moves 4 columns for a notch of 120. With a minimum of
    // -6, a value of 400 and a delta of -120: 406 / 166 = 2 columns, and -6 + 2 * 166 + 4 * 166 =
    // 990.
    bar->setValue(minimum + ((bar->value() - minimum) / column) * column - (delta / 30) * column);
    if (qAbs(delta) > 120) {
        m_speed = QPointF(delta, 0);
        flow();
    }
    event->accept();
}

void KelvPictureWall::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    m_scene->setRows(KelvPictureWallScene::rowsForHeight(height(), m_scene->rows()));
}

void KelvPictureWall::openAsLayer()
{
    const QStringList selected = getSelectedPictureNameList();
    if (selected.size() == 1)
        openAsLayer(selected.constFirst());
}

// Gives the caller a host to own, or null. `told` keeps openAsLayer() from reporting a failure a
// second time. The raw branch needs a current context, which openAsLayer() has checked by then.
KelvPictureHost *KelvPictureWall::readPicture(const QString &path, bool *told, bool *damaged)
{
    *told = false;
    *damaged = false;
    if (!KelvRawType::isRaw(path)) {
        KelvPictureReader reader;
        return reader.ReadPictureToHost(path, damaged);
    }
    KelvCanvas *canvas = KelvContextManager::getInstance()->getCurrentContext()->getCanvas();
    return KelvRaw::getInstance()->developForCanvas(path, canvas, told).release(); // the layer's
}

void KelvPictureWall::openAsLayer(QString path)
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    if (!document || !document->getLayerManager())
        return;
    // Without a layer to lie on, the picture goes out through openFile instead.
    if (document->getLayerManager()->getLayerCount() == 0) {
        emit openFile(path);
        return;
    }
    if (path.isEmpty())
        return;
    document->dropCurrentTool();
    bool told = false, damaged = false;
    KelvPictureHost *host = readPicture(path, &told, &damaged);
    if (!host) {
        if (!told)
            KelvMessageSink::warning(tr("Error"), tr("Fail to load ") + path + tr(", unknown image format, please check it."));
        return;
    }
    // The converter gets the pointer's address and can put another host there, so `host` is handed
    // on only after it.
    KelvColorProfileConverter::convertFileToSRGB(&host, path);
    KelvOpenAsLayer::addLayer(document, host, path, damaged);
}
