#ifndef KELVPICTUREWALLSCENE_H
#define KELVPICTUREWALLSCENE_H

#include "KelvPictureWallGlobal.h"
#include "PictureRecord.h"
#include "ReaderSlot.h"

#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QTimer>
#include <QVector>

#include <array>
#include <memory>

class KelvPictureItem;
class QMenu;

// The picture wall's strip: the pictures of one folder in one to three rows. Cells are
// made only near the visible part, four readers make their thumbnails, and far cells are
// dropped again so that a large folder holds about a hundred.
class KELVPICTUREWALL_EXPORT KelvPictureWallScene : public QGraphicsScene
{
    Q_OBJECT

public:
    static constexpr int kReaderCount = 4;
    static constexpr int kReadWindow = 50;
    static constexpr int kMaxCells = 100;
    static constexpr int kReadIntervalMs = 150;

    explicit KelvPictureWallScene(QObject *parent = nullptr);
    // Stops the readers and waits for them: none delivers into a destroyed scene.
    ~KelvPictureWallScene() override;

    // The listed file kinds: the readable image formats, the raw suffixes and "kvd".
    static QStringList nameFilters();

    int rows() const { return m_rows; }
    // Lays the cells out anew when the number of rows changes.
    void setRows(int rows);
    // The rows for a view of `height` pixels; `current` when too low to say.
    static int rowsForHeight(int height, int current);

    QString folder() const;
    QVector<PictureRecord> records() const;
    QList<KelvPictureItem *> cells() const { return m_cells; }
    QMenu *contextMenu() const { return m_menu.get(); }
    const QTimer &readTimer() const { return m_readTimer; }
    // True while any reader is busy with a picture.
    bool isReading() const;

public slots:
    void read();
    void add(QString path, QImage image);
    bool setPath(QString path);
    void updateThumbnail(QString path, QImage image);
    void refreshDirectory();

signals:
    void openFile(QString path);
    void openAsLayer();
    void openAsLayer(QString path);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    void buildMenu();
    // The first visible list index, unclamped.
    int firstVisibleIndex() const;
    bool startRead(ReaderSlot &slot, int index);
    void evictFarCell(int first);
    void updateSceneRect();
    void removeCell(KelvPictureItem *cell);
    KelvPictureItem *cellAt(const QPointF &position) const;
    void restoreKeptSelection();

    QDir m_dir;
    // The absolute folder shown; empty before the first.
    QString m_folder;
    QVector<PictureRecord> m_records;
    QList<KelvPictureItem *> m_cells;
    mutable QMutex m_mutex;
    QTimer m_readTimer;
    std::unique_ptr<QMenu> m_menu;
    int m_rows = 1;
    // The paths selected when the current click began.
    QStringList m_keptSelection;
    std::array<ReaderSlot, kReaderCount> m_slots;
};

#endif // KELVPICTUREWALLSCENE_H
