/*
 * Shows preset images with captions in a grid that follows the widget's width. setPresets() keeps
 * the lists, and both it and a resize run layoutGrid() and then fillGrid(), in that order because
 * the rows depend on the column count.
 */
#include "KelvFilterPresetsTable.h"

#include <QHeaderView>
#include <QIcon>
#include <QPixmap>

KelvFilterPresetsTable::KelvFilterPresetsTable(QWidget *parent)
    : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setColumnCount(1);
    setMouseTracking(true);
    setFixedHeight(200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A caption is renamed by a double click on it. A table would start editing on any
    // key typed, and the panel's own keys (P, Delete) would rename the preset instead.
    setEditTriggers(QAbstractItemView::DoubleClicked);
}

// The lists run in parallel: both name lists need an entry for each image, since fillGrid() reads
// all three at the same index.
void KelvFilterPresetsTable::setPresets(const QVector<QImage> &images, const QStringList &displayNames,
                                        const QStringList &presetNames)
{
    m_images = images;
    m_displayNames = displayNames;
    m_presetNames = presetNames;
    m_filled = true;
    layoutGrid();
    fillGrid();
}

void KelvFilterPresetsTable::leaveEvent(QEvent *event)
{
    QTableWidget::leaveEvent(event);
    emit mouseLeave();
}

void KelvFilterPresetsTable::enterEvent(QEnterEvent *event)
{
    QTableWidget::enterEvent(event);
    emit mouseEnter();
}

void KelvFilterPresetsTable::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    layoutGrid();
    fillGrid();
}

void KelvFilterPresetsTable::initViewItemOption(QStyleOptionViewItem *option) const
{
    QTableWidget::initViewItemOption(option);
    option->decorationPosition = QStyleOptionViewItem::Top;
    option->decorationAlignment = Qt::AlignHCenter;
}

void KelvFilterPresetsTable::layoutGrid()
{
    if (m_images.isEmpty())
        return;
    setIconSize(m_images.first().size());
    // A width of 500 with columns of 95 gives 500 / 100 = 5 columns; a narrow widget still gets
    // one.
    setColumnCount(qMax(1, width() / (columnWidth(0) + 5)));
}

void KelvFilterPresetsTable::fillGrid()
{
    if (!m_filled)
        return;
    // This deletes the old items, so a pointer to one does not outlive a resize.
    clear();
    const int columns = qMax(1, columnCount());
    // Rounds up: 7 images in 3 columns take (7 + 2) / 3 = 3 rows, and no images take none.
    setRowCount((int(m_images.size()) + columns - 1) / columns);
    for (int i = 0; i < m_images.size(); ++i) {
        auto *item = new QTableWidgetItem(QIcon(QPixmap::fromImage(m_images.at(i))), m_displayNames.at(i));
        item->setTextAlignment(Qt::AlignBottom | Qt::AlignHCenter);
        item->setData(kPresetNameRole, m_presetNames.at(i));
        item->setData(kDisplayNameRole, m_displayNames.at(i));
        const int row = i / columns, column = i % columns;
        setItem(row, column, item);
        // The first image of a row sets its height and the first row sets the column widths, so
        // the images should share one size.
        if (column == 0)
            setRowHeight(row, m_images.at(i).height() + 20);
        if (row == 0)
            setColumnWidth(column, m_images.at(i).width() + 10);
    }
}
