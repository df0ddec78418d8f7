/*
 * Paints one cell of the picture wall and works out where it stands. The index and the number of
 * rows decide its place and whether it carries a mirror image; the thumbnail, centred in a frame
 * of fixed size, decides its shape and the room for its caption. setRows() and setImage() change
 * this state, and both drop the stored mirror image, which paint() has reflection() build again
 * when it is next needed. The bands for the raw badge and the caption share one font, so that
 * measuring and drawing agree.
 */
#include "KelvPictureItem.h"

#include "KelvRawType.h"
#include "KelvTextLines.h"
#include "KelvThumbnailCache.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>

namespace {

// In pixels, on each side of a band's text. paint() counts both sides as a plain 10, so the two
// have to change together.
constexpr int kPictureItemBandMargin = 5;

QFont pictureItemBandFont()
{
    QFont font;
    font.setBold(true);
    font.setPixelSize(11);
    return font;
}

int rawBadgeHeight(const QFontMetrics &metrics)
{
    return metrics.height() + 2 * kPictureItemBandMargin;
}

// Cells fill a column downwards before the next begins, so in three rows the indexes 2, 5 and 8
// are at the bottom.
bool isBottomOfThree(int index, int rows)
{
    return rows == 3 && index % 3 == 2;
}

} // namespace

KelvPictureItem::KelvPictureItem(int index, const QString &path, int rows, QMenu *menu)
    : m_index(index)
    , m_path(path)
    , m_fileName(QFileInfo(path).fileName())
    , m_thumbnail(placeholder())
    , m_menu(menu)
    , m_raw(KelvRawType::isRawSuffix(QFileInfo(path).suffix()))
{
    setToolTip(path);
    setFlag(ItemIsSelectable);
    setAcceptHoverEvents(true);
    setRows(rows);
}

// Rows are spread about y = 0, where the scene's flat rectangle lies. Index 7 of three rows stands
// in column 2 and row 1: x = 2 * 166 = 332, y = (1 - 1.5) * 126 + 3 = -60. `rows` must not be 0.
QPointF KelvPictureItem::cellPosition(int index, int rows)
{
    return QPointF((index / rows) * kColumnWidth, ((index % rows) - rows / 2.0) * kRowHeight + 3);
}

const QImage &KelvPictureItem::placeholder()
{
    static const QImage picture = [] {
        QImage image(98, 120, QImage::Format_ARGB32);
        image.fill(QColor(60, 62, 65));
        QPainter painter(&image);
        painter.setPen(QPen(QColor(110, 112, 115), 2));
        painter.drawRect(QRectF(1, 1, 96, 118));
        // A small landscape: a sun over two hills.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(110, 112, 115));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(68, 44), 8, 8);
        painter.drawPolygon(QPolygonF({QPointF(14, 84), QPointF(38, 54), QPointF(58, 84)}));
        painter.drawPolygon(QPolygonF({QPointF(44, 84), QPointF(64, 64), QPointF(84, 84)}));
        return image;
    }();
    return picture;
}

void KelvPictureItem::setRows(int rows)
{
    // Comes before m_rows changes: the bounding rectangle doubles in height with a reflection, and
    // the scene has to learn of it while the old one still holds.
    prepareGeometryChange();
    m_rows = rows >= 1 && rows <= 3 ? rows : 1;
    m_reflection = QImage();
    setPos(cellPosition(m_index, m_rows));
}

void KelvPictureItem::setImage(const QImage &image)
{
    if (image.isNull())
        return;
    prepareGeometryChange(); // the shape follows the thumbnail's size
    m_thumbnail = image.convertToFormat(QImage::Format_ARGB32);
    m_reflection = QImage();
    update(boundingRect());
}

bool KelvPictureItem::hasReflection() const
{
    return isBottomOfThree(m_index, m_rows);
}

QImage KelvPictureItem::reflection()
{
    if (!hasReflection())
        return QImage();
    if (m_reflection.isNull()) {
        const QImage mirrored = m_thumbnail.convertToFormat(QImage::Format_ARGB32).mirrored(false, true);
        const int height = mirrored.height() * 2 / 3;
        QImage cut = mirrored.copy(0, 0, mirrored.width(), height);
        for (int y = 0; y < height; ++y) {
            auto *line = reinterpret_cast<QRgb *>(cut.scanLine(y));
            const double fade = 0.5 * (height - y) / height;
            for (int x = 0; x < cut.width(); ++x)
                line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), int(qAlpha(line[x]) * fade));
        }
        m_reflection = cut;
    }
    return m_reflection;
}

QRect KelvPictureItem::thumbnailRect() const
{
    const int width = m_thumbnail.width();
    const int height = m_thumbnail.height();
    return QRect((KelvThumbnailCache::kWidth - width) / 2, (KelvThumbnailCache::kHeight - height) / 2, width, height);
}

QRectF KelvPictureItem::boundingRect() const
{
    const int height = hasReflection() ? 2 * KelvThumbnailCache::kHeight : KelvThumbnailCache::kHeight;
    return QRectF(0, 0, KelvThumbnailCache::kWidth, height);
}

QPainterPath KelvPictureItem::shape() const
{
    // The thumbnail alone takes clicks and hovering; the empty margin and the reflection belong
    // just to the bounding rectangle.
    QPainterPath path;
    path.addRect(thumbnailRect());
    return path;
}

void KelvPictureItem::paintBand(QPainter *painter, const QRect &band, const QString &text, int flags) const
{
    QLinearGradient gradient(band.topLeft(), band.bottomLeft());
    gradient.setColorAt(0, QColor(42, 44, 47, 150));
    gradient.setColorAt(1, QColor(72, 74, 77, 150));
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRect(band);
    painter->setPen(Qt::white);
    painter->drawText(band.adjusted(kPictureItemBandMargin, 0, -kPictureItemBandMargin, 0), flags, text);
}

QStringList KelvPictureItem::captionLines() const
{
    const QFontMetrics metrics(pictureItemBandFont());
    const QRect picture = thumbnailRect();
    // The band never grows past the thumbnail, nor over a raw file's badge.
    const int room = picture.height() - 2 * kPictureItemBandMargin - (m_raw ? rawBadgeHeight(metrics) : 0);
    // With 120 pixels of picture, no badge and a line spacing of 14, room is 110 and holds 7
    // lines. A picture too low for one line still gets one.
    const int lines = qMax(1, room / metrics.lineSpacing());
    return KelvTextLines::fit(m_fileName, pictureItemBandFont(), picture.width() - 2 * kPictureItemBandMargin, lines,
                              QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void KelvPictureItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const QRect picture = thumbnailRect();
    painter->save();
    painter->fillRect(QRect(0, 0, KelvThumbnailCache::kWidth, KelvThumbnailCache::kHeight), Qt::transparent);
    painter->drawImage(picture.topLeft(), m_thumbnail);
    if (hasReflection())
        painter->drawImage(picture.topLeft() + QPoint(0, KelvThumbnailCache::kHeight), reflection());

    painter->setFont(pictureItemBandFont());
    const QFontMetrics metrics(painter->font());
    if (m_raw) {
        const QRect band(picture.left(), picture.top(), picture.width(), rawBadgeHeight(metrics));
        paintBand(painter, band, QStringLiteral("RAW"), Qt::AlignCenter);
    }
    const bool selected = option->state & QStyle::State_Selected;
    if (selected || (option->state & QStyle::State_MouseOver)) {
        const QString caption = captionLines().join(QLatin1Char('\n'));
        const int flags = Qt::AlignLeft | Qt::AlignVCenter;
        const QRect text = metrics.boundingRect(QRect(0, 0, picture.width() - 10, 10000), flags, caption);
        const int height = text.height() + 10;
        // QRect::bottom() is the last row inside the rectangle, hence the 1: for a picture from 0
        // to 119 and a band 24 high, the band starts at 96 and ends level with the picture.
        paintBand(painter, QRect(picture.left(), picture.bottom() + 1 - height, picture.width(), height), caption,
                  flags);
    }
    // Drawn last, so that the frame lies over the bands.
    if (selected) {
        QLinearGradient gradient(picture.topLeft(), picture.bottomRight());
        gradient.setColorAt(0, QColor(91, 160, 214));
        gradient.setColorAt(1, QColor(1, 127, 214));
        painter->setPen(QPen(QBrush(gradient), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(picture);
    }
    painter->restore();
}
