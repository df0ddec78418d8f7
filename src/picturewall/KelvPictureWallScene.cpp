/*
 * Lists a folder's pictures and keeps cells and thumbnails for the part near the view.
 * refreshDirectory() turns the files into records; read(), called again by a timer, gives records
 * near the first visible index to idle reader threads; add() takes each thumbnail back, puts it
 * into its cell, may drop a far cell once there are too many, and calls read() again. A record
 * goes from NoCell to Requested to Delivered, and back to NoCell when its cell is dropped as too
 * far. read() locks m_mutex itself, so its callers let go of it first.
 */
#include "KelvPictureWallScene.h"

#include "KelvActionManager.h"
#include "KelvPictureItem.h"
#include "KelvRawType.h"
#include "KelvThumbnailCache.h"
#include "ReadThread.h"

#include <QAction>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImageReader>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <cmath>

KelvPictureWallScene::KelvPictureWallScene(QObject *parent)
    : QGraphicsScene(parent)
{
    m_dir.setNameFilters(nameFilters());
    m_dir.setFilter(QDir::Files | QDir::NoSymLinks);
    m_dir.setSorting(QDir::Name | QDir::IgnoreCase);
    buildMenu();
    for (ReaderSlot &slot : m_slots) {
        slot.reader = new ReadThread(this);
        // The readers emit from their own threads; queued, add() runs on the scene's thread, where
        // items may be touched.
        connect(slot.reader, &ReadThread::pix, this, &KelvPictureWallScene::add, Qt::QueuedConnection);
    }
    connect(&m_readTimer, &QTimer::timeout, this, &KelvPictureWallScene::read);
}

KelvPictureWallScene::~KelvPictureWallScene()
{
    m_readTimer.stop();
    for (ReaderSlot &slot : m_slots) {
        // No late thumbnail may reach a scene being taken down, and a QThread must not be
        // destroyed while it runs, so each reader is cut off and then waited for.
        disconnect(slot.reader, nullptr, this, nullptr);
        slot.reader->wait();
    }
}

QStringList KelvPictureWallScene::nameFilters()
{
    QStringList suffixes;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        suffixes << QString::fromLatin1(format);
    for (const QString &suffix : KelvRawType::rawFormatSuffixs()) {
        if (!suffixes.contains(suffix, Qt::CaseInsensitive))
            suffixes << suffix;
    }
    suffixes << QStringLiteral("kvd");
    QStringList filters;
    for (const QString &suffix : suffixes)
        filters << QStringLiteral("*.") + suffix;
    return filters;
}

void KelvPictureWallScene::buildMenu()
{
    m_menu = std::make_unique<QMenu>();
    if (QAction *merge = KelvActionManager::getInstance()->getActionByName(QStringLiteral("Merge to HDR")))
        m_menu->addAction(merge);
    QAction *layer = m_menu->addAction(tr("Open as a new layer"));
    // The mark by which contextMenuEvent() finds this entry to switch it off for several pictures.
    layer->setData(QStringLiteral("layer"));
    connect(layer, &QAction::triggered, this, qOverload<>(&KelvPictureWallScene::openAsLayer));
}

QString KelvPictureWallScene::folder() const
{
    return m_folder;
}

QVector<PictureRecord> KelvPictureWallScene::records() const
{
    QMutexLocker lock(&m_mutex);
    return m_records;
}

bool KelvPictureWallScene::isReading() const
{
    QMutexLocker lock(&m_mutex);
    // A slot keeps its path until add() clears it, so a thumbnail still waiting in the event queue
    // counts as reading too.
    return std::any_of(m_slots.begin(), m_slots.end(), [](const ReaderSlot &slot) { return !slot.path.isEmpty(); });
}

// Each further row takes 126 pixels more, the height of a row of cells: 132, 258, 384. A height of
// 300 gives 2 rows; at 132 or less the current number stays.
int KelvPictureWallScene::rowsForHeight(int height, int current)
{
    if (height > 384)
        return 3;
    if (height > 258)
        return 2;
    if (height > 132)
        return 1;
    return current;
}

void KelvPictureWallScene::setRows(int rows)
{
    if (rows == m_rows || rows < 1 || rows > 3)
        return;
    QMutexLocker lock(&m_mutex);
    m_rows = rows;
    for (KelvPictureItem *cell : qAsConst(m_cells)) {
        removeItem(cell);
        cell->setRows(rows);
    }
    updateSceneRect();
    for (KelvPictureItem *cell : qAsConst(m_cells))
        addItem(cell);
    update();
}

void KelvPictureWallScene::updateSceneRect()
{
    // Seven records in 3 rows make 3 columns, the last one part full: a rectangle from -6 to 498.
    // Its height is 0 since cellPosition() spreads the rows about y = 0.
    const int columns = int(std::ceil(double(m_records.size()) / m_rows));
    setSceneRect(-6, 0, columns * KelvPictureItem::kColumnWidth + 6, 0);
}

// Needs a view, which both callers check. A left edge at 400 in 3 rows gives 400 / 166 * 3 = 7.2,
// so 7, a cell in the middle of its column. A view wider than its pictures can give a negative
// index.
int KelvPictureWallScene::firstVisibleIndex() const
{
    const QGraphicsView *view = views().constFirst();
    const double left = view->mapToScene(view->viewport()->rect().topLeft()).x();
    return int(left / KelvPictureItem::kColumnWidth * m_rows);
}

// The caller holds the lock and has found the slot's thread stopped, since path and index must be
// set before it starts. False means the record is already requested or delivered, and the slot
// stays free.
bool KelvPictureWallScene::startRead(ReaderSlot &slot, int index)
{
    PictureRecord &record = m_records[index];
    if (record.state != PictureRecord::NoCell)
        return false;
    auto *cell = new KelvPictureItem(index, record.path, m_rows, m_menu.get());
    addItem(cell); // the scene owns it
    m_cells << cell;
    record.state = PictureRecord::Requested;
    slot.path = record.path;
    slot.reader->setPath(record.path);
    slot.reader->setIndex(index);
    slot.reader->start(QThread::InheritPriority);
    return true;
}

void KelvPictureWallScene::read()
{
    if (m_records.isEmpty() || views().isEmpty())
        return;
    {
        QMutexLocker lock(&m_mutex);
        const int count = m_records.size();
        const int first = std::clamp(firstVisibleIndex(), 0, count - 1);
        for (ReaderSlot &slot : m_slots) {
            if (slot.path.isEmpty() && !slot.reader->isRunning()) {
                bool started = false;
                // Pictures from the first visible one onwards come first, those before it when
                // nothing ahead is left to start. A start ahead ends this pass, so the other idle
                // slots wait for a later one.
                for (int j = first; j < first + kReadWindow && j < count && !started; ++j)
                    started = startRead(slot, j);
                if (started)
                    break;
                for (int j = first; j > first - kReadWindow && j >= 0 && !started; --j)
                    started = startRead(slot, j);
            } else if (!slot.path.isEmpty() && !slot.reader->isRunning() && !slot.reader->isFinished()) {
                // A reader that never got going; one that finished has its delivery queued.
                slot.reader->start(QThread::InheritPriority);
            }
        }
    }
    // Set going again on each pass, so that pictures are read for wherever the view has been
    // scrolled to.
    m_readTimer.start(kReadIntervalMs);
}

void KelvPictureWallScene::add(QString path, QImage image)
{
    {
        QMutexLocker lock(&m_mutex);
        // The slot is freed before the record is looked up: a thumbnail from a folder no longer
        // shown is thrown away, but its reader has to be free for the next.
        for (ReaderSlot &slot : m_slots) {
            if (slot.path == path) {
                slot.path.clear();
                break;
            }
        }
        auto record = std::find_if(m_records.begin(), m_records.end(),
                                   [&](const PictureRecord &each) { return each.path == path; });
        if (record == m_records.end())
            return;
        // A cell dropped while its reader ran leaves its record free to be read again.
        if (record->state == PictureRecord::Requested)
            record->state = PictureRecord::Delivered;
        if (m_cells.size() <= kMaxCells) {
            for (KelvPictureItem *cell : qAsConst(m_cells)) {
                if (cell->path() == path) {
                    cell->setImage(image);
                    break;
                }
            }
        } else {
            for (KelvPictureItem *cell : qAsConst(m_cells)) {
                if (cell->path() == path)
                    cell->setImage(image);
            }
            if (!views().isEmpty())
                evictFarCell(std::min(firstVisibleIndex(), int(m_records.size())));
        }
    }
    read();
}

// Drops the cell of lowest index if it lies more than the reading window before `first`, else the
// highest if it lies more than that beyond. A cell inside the window stays, as read() could at
// once ask for it again. There must be cells, which the caller's count ensures.
void KelvPictureWallScene::evictFarCell(int first)
{
    const auto [lowest, highest] = std::minmax_element(
        m_cells.begin(), m_cells.end(), [](KelvPictureItem *a, KelvPictureItem *b) { return a->index() < b->index(); });
    KelvPictureItem *far = nullptr;
    if ((*lowest)->index() < first - kReadWindow)
        far = *lowest;
    else if ((*highest)->index() > first + kReadWindow)
        far = *highest;
    if (!far)
        return;
    m_records[far->index()].state = PictureRecord::NoCell;
    removeCell(far);
}

void KelvPictureWallScene::removeCell(KelvPictureItem *cell)
{
    // removeItem() hands the ownership back, so the cell is deleted here.
    m_cells.removeOne(cell);
    removeItem(cell);
    delete cell;
}

void KelvPictureWallScene::updateThumbnail(QString path, QImage image)
{
    const QImage scaled = KelvThumbnailCache::fit(image);
    KelvThumbnailCache::store(path, scaled);
    add(path, scaled);
}

void KelvPictureWallScene::refreshDirectory()
{
    // QDir keeps its listing; without this, new and deleted files would not show.
    m_dir.refresh();
    const QFileInfoList entries = m_dir.entryInfoList();
    {
        QMutexLocker lock(&m_mutex);
        m_records.clear();
        for (const QFileInfo &entry : entries)
            m_records.append({PictureRecord::NoCell, entry.absoluteFilePath()});
        // Cells hold indexes into the old records, so they go with them.
        while (!m_cells.isEmpty())
            removeCell(m_cells.constLast());
        updateSceneRect();
    }
    read();
}

bool KelvPictureWallScene::setPath(QString path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    // For a file, the folder it is in. The same folder again is not listed anew;
    // refreshDirectory() does that.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    if (folder == m_folder)
        return false;
    m_folder = folder;
    m_dir.setPath(folder);
    refreshDirectory();
    return true;
}

void KelvPictureWallScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, QColor(42, 44, 47));
    gradient.setColorAt(0.6, QColor(82, 84, 87));
    gradient.setColorAt(0.605, QColor(72, 74, 77));
    gradient.setColorAt(1, QColor(42, 44, 47));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRect(rect);
    painter->restore();
}

void KelvPictureWallScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Clicks only add to the selection: what was selected before the press stays so
    // through the press and the release that the toolkit would let clear it.
    m_keptSelection.clear();
    for (KelvPictureItem *cell : qAsConst(m_cells)) {
        if (cell->isSelected())
            m_keptSelection << cell->path();
    }
    QGraphicsScene::mousePressEvent(event);
    restoreKeptSelection();
}

void KelvPictureWallScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    restoreKeptSelection();
    m_keptSelection.clear();
}

void KelvPictureWallScene::restoreKeptSelection()
{
    // By path: a cell may have been dropped and made again between press and release.
    for (KelvPictureItem *cell : qAsConst(m_cells)) {
        if (m_keptSelection.contains(cell->path()))
            cell->setSelected(true);
    }
}

KelvPictureItem *KelvPictureWallScene::cellAt(const QPointF &position) const
{
    // items() goes by each cell's shape(), so a point on its margin or reflection does not find
    // it.
    for (QGraphicsItem *item : items(position)) {
        for (KelvPictureItem *cell : m_cells) {
            if (cell == item)
                return cell;
        }
    }
    return nullptr;
}

void KelvPictureWallScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
    KelvPictureItem *cell = cellAt(event->scenePos());
    if (!cell)
        return;
    if (event->modifiers() == Qt::ControlModifier)
        emit openAsLayer(cell->path());
    else
        emit openFile(cell->path());
}

void KelvPictureWallScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    KelvPictureItem *cell = cellAt(event->scenePos());
    if (!cell)
        return;
    // A click on a selected cell keeps the whole selection for the menu; on another it first
    // selects that one alone.
    if (!cell->isSelected()) {
        clearSelection();
        cell->setSelected(true);
    }
    const bool several = selectedItems().size() > 1;
    for (QAction *action : m_menu->actions())
        action->setEnabled(!(several && action->data().toString() == QLatin1String("layer")));
    m_menu->popup(event->screenPos());
    event->accept();
}
