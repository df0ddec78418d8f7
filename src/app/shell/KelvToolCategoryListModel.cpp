/*
 * Serves a flat list of tools in two looks: bare icons, or icons with names. The view mode steers
 * both the text and the size of a row, and changes are announced to the views as an insertion, a
 * reset or a data change.
 */
#include "KelvToolCategoryListModel.h"

#include <QSize>

namespace {

const QSize kListRowSize(215, 31);

} // namespace

KelvToolCategoryListModel::KelvToolCategoryListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int KelvToolCategoryListModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children; answering the total for a valid parent would turn the list into a
    // tree.
    return parent.isValid() ? 0 : int(m_items.size());
}

Qt::ItemFlags KelvToolCategoryListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant KelvToolCategoryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return QVariant();
    const ToolItem &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return m_mode == IconMode ? QString() : QStringLiteral("  ") + item.name;
    case Qt::DecorationRole:
        return index.column() == 0 ? QVariant(item.icon) : QVariant();
    case Qt::ToolTipRole:
        return index.column() == 0 ? QVariant(item.name) : QVariant();
    case Qt::SizeHintRole:
        // The margin is 2 by 4 pixels: a 32 by 32 icon asks for 34 by 36.
        if (m_mode == IconMode)
            return QSize(item.iconWidth + 2, item.iconHeight + 4);
        // Never narrower than 215: a name width of 180 gives 215, one of 260 gives 260.
        return QSize(qMax(kListRowSize.width(), m_nameRowWidth), kListRowSize.height());
    default:
        return QVariant();
    }
}

void KelvToolCategoryListModel::addTool(const ToolItem &item)
{
    // Views learn of every new row at once rather than at their next layout.
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
}

void KelvToolCategoryListModel::setViewMode(int mode)
{
    if (m_mode == mode)
        return;
    // Without rows there is nothing for the views to reset.
    if (m_items.isEmpty()) {
        m_mode = mode;
        return;
    }
    beginResetModel();
    m_mode = mode;
    endResetModel();
}

void KelvToolCategoryListModel::iconChanged(int row)
{
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DecorationRole});
}

void KelvToolCategoryListModel::setNameRowWidth(int width)
{
    if (m_nameRowWidth == width)
        return;
    m_nameRowWidth = width;
    // The range from first to last row exists only when there is at least one.
    if (!m_items.isEmpty())
        emit dataChanged(index(0), index(int(m_items.size()) - 1), {Qt::SizeHintRole});
}
