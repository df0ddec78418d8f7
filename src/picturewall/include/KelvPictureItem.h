#ifndef KELVPICTUREITEM_H
#define KELVPICTUREITEM_H

#include "KelvPictureWallGlobal.h"

#include <QGraphicsItem>
#include <QImage>
#include <QString>
#include <QStringList>

class QMenu;

// One thumbnail cell of the picture wall. It places itself by its index in the list and
// the wall's rows, shows a placeholder until its thumbnail arrives, and paints a mirror
// image under itself in the bottom row of a three-row wall.
class KELVPICTUREWALL_EXPORT KelvPictureItem : public QGraphicsItem
{
public:
    static constexpr int kColumnWidth = 166;
    static constexpr int kRowHeight = 126;

    KelvPictureItem(int index, const QString &path, int rows, QMenu *menu);

    // Where the cell of `index` stands in a wall of `rows` rows.
    static QPointF cellPosition(int index, int rows);
    // The picture shown until a thumbnail arrives (98 x 120), made once per process.
    static const QImage &placeholder();

    int index() const { return m_index; }
    int rows() const { return m_rows; }
    QString path() const { return m_path; }
    QString fileName() const { return m_fileName; }
    bool isRaw() const { return m_raw; }
    QImage thumbnail() const { return m_thumbnail; }
    QMenu *contextMenu() const { return m_menu; }

    // Moves the cell for a wall of `rows` rows (1 when outside 1 to 3).
    void setRows(int rows);
    // A null image is ignored.
    void setImage(const QImage &image);
    // The mirrored, fading copy drawn under a bottom-row cell of three rows.
    QImage reflection();
    bool hasReflection() const;
    // The file name as the caption of a hovered or selected cell shows it: wrapped at
    // spaces or, in a long word, anywhere, in as many lines as the thumbnail holds.
    QStringList captionLines() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QRect thumbnailRect() const;
    void paintBand(QPainter *painter, const QRect &band, const QString &text, int flags) const;

    int m_index = 0;
    int m_rows = 1;
    QString m_path;
    QString m_fileName;
    QImage m_thumbnail;
    QImage m_reflection;
    QMenu *m_menu = nullptr;
    bool m_raw = false;
};

#endif // KELVPICTUREITEM_H
