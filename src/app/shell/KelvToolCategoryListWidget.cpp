/*
 * Shows one group's tools in a list view over a model the widget owns, and reports a clicked row
 * as that tool's GUID. addTool stores the icon size in force at that moment, so the size has to be
 * set before tools are added. The view mode is held by both view and model, and setItemViewMode
 * changes the two together. updatePreviews rewrites icons in the model's items, while
 * showCurrentTool touches only the selection.
 */
#include "KelvToolCategoryListWidget.h"

#include "KelvTextLines.h"
#include "KelvToolBase.h"
#include "KelvToolCategoryListModel.h"
#include "KelvToolManager.h"

#include <QEvent>
#include <QImage>
#include <QItemSelection>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace {

const QColor kBandColor(42, 42, 42, 100);
constexpr int kCaptionFlags = Qt::AlignHCenter | Qt::AlignBottom;
constexpr int kTextLift = 2;
constexpr int kBandAboveText = 6;
// More lines would cover the tile's picture.
constexpr int kCaptionLines = 2;
// Room kept free at each side, so that no letter touches the tile's edge.
constexpr int kCaptionInset = 2;

} // namespace

KelvToolCategoryListWidget::KelvToolCategoryListWidget(QWidget *parent)
    : QListView(parent)
    , m_model(new KelvToolCategoryListModel(this))
{
    setModel(m_model);
    setObjectName(QStringLiteral("KelvToolCategoryListWidget"));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    setFocusPolicy(Qt::NoFocus);
    setItemViewMode(QListView::IconMode);
    setFrameShape(QFrame::StyledPanel);
    setIconSize(QSize(20, 20));
    setSpacing(1);
    setTextElideMode(Qt::ElideMiddle);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    // Stops selection by mouse and keyboard only; showCurrentTool still selects through the
    // selection model.
    setSelectionMode(QAbstractItemView::NoSelection);
    connect(this, &QListView::clicked, this, &KelvToolCategoryListWidget::OnClicked);
}

void KelvToolCategoryListWidget::addTool(const QString &guid, const QString &name, const QIcon &icon)
{
    m_model->addTool(ToolItem{guid, name, icon, iconSize().width(), iconSize().height()});
    fitRowsToNames();
}

void KelvToolCategoryListWidget::fitRowsToNames()
{
    // The item's text room: the icon and the name, each with the view's margins at both sides.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // With a 20 pixel icon, a margin of 3 and a longest name of 120, a row needs 20 + 12 + 120 =
    // 152. An empty list gives 0.
    int width = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString text = m_model->index(row).data(Qt::DisplayRole).toString();
        width = qMax(width, iconSize().width() + 4 * margin + fontMetrics().horizontalAdvance(text));
    }
    m_model->setNameRowWidth(width);
}

void KelvToolCategoryListWidget::changeEvent(QEvent *event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitRowsToNames();
}

void KelvToolCategoryListWidget::setItemViewMode(int mode)
{
    setViewMode(mode == KelvToolCategoryListModel::IconMode ? QListView::IconMode : QListView::ListMode);
    m_model->setViewMode(mode);
}

void KelvToolCategoryListWidget::updatePreviews(QImage *source)
{
    QList<ToolItem> &items = m_model->items();
    for (int row = 0; row < items.size(); ++row) {
        auto *tool = dynamic_cast<KelvToolBase *>(KelvToolManager::getInstance()->getTool(items[row].guid));
        if (!tool)
            continue;
        // The unique_ptr frees the preview at the end of each round; a tool that yields none keeps
        // its present icon.
        const std::unique_ptr<QImage> preview(tool->getPreview(source));
        if (!preview || preview->isNull())
            continue;
        // Captioned before the conversion, since the pixmap gets its own copy of the picture.
        drawCaption(*preview, items[row].name);
        items[row].icon = QIcon(QPixmap::fromImage(*preview));
        m_model->iconChanged(row);
    }
    viewport()->update();
}

void KelvToolCategoryListWidget::showCurrentTool(const QString &guid)
{
    // The user cannot select (a click only starts the tool); the selection is the mark.
    QItemSelection current;
    const QList<ToolItem> &items = m_model->items();
    for (int row = 0; row < items.size(); ++row) {
        // A GUID listed twice marks both rows. When nothing matches, the selection stays empty and
        // ClearAndSelect removes the old mark.
        if (!guid.isEmpty() && items[row].guid == guid)
            current.select(m_model->index(row), m_model->index(row));
    }
    selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

QStringList KelvToolCategoryListWidget::captionLines(const QString &text, const QFont &font, const QImage &image)
{
    return KelvTextLines::fit(text, font, image.width() - 2 * kCaptionInset, kCaptionLines, QTextOption::WordWrap, &image);
}

void KelvToolCategoryListWidget::drawCaption(QImage &image, const QString &text)
{
    QPainter painter(&image);
    const QString lines = captionLines(text, painter.font(), image).join(QLatin1Char('\n'));
    const QRect measured = painter.boundingRect(image.rect(), kCaptionFlags, lines);
    const QRect textRect = measured.translated(0, -kTextLift);
    const QRect band(0, measured.top() - kBandAboveText, image.width(), measured.height() + kBandAboveText);
    painter.fillRect(band, kBandColor);
    painter.setPen(Qt::white);
    painter.drawText(textRect, kCaptionFlags, lines);
}

void KelvToolCategoryListWidget::OnClicked(const QModelIndex &index)
{
    if (index.isValid() && index.row() < m_model->items().size())
        emit toolClicked(m_model->items().at(index.row()).guid);
}

QSize KelvToolCategoryListWidget::sizeHint() const
{
    // The height is only a start value; the tree's fitGroupHeight later fixes it to the laid-out
    // contents.
    return QSize(sizeHintForColumn(0), 100);
}
