#ifndef KELVTOOLCATEGORYLISTMODEL_H
#define KELVTOOLCATEGORYLISTMODEL_H

#include <QAbstractListModel>
#include <QIcon>
#include <QList>
#include <QString>

// One tool of a tool list: its GUID, name, icon (or rendered preview) and the list's
// icon size when it was added.
struct ToolItem
{
    QString guid;
    QString name;
    QIcon icon;
    int iconWidth = 0;
    int iconHeight = 0;
};

// The tools of one group of a side-bar page, in the order they were added.
class KelvToolCategoryListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The list view's own mode values.
    enum Mode { ListMode = 0, IconMode = 1 };

    explicit KelvToolCategoryListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void addTool(const ToolItem &item);
    int viewMode() const { return m_mode; }
    // Stores the mode and resets the model when it holds items, so views ask again.
    void setViewMode(int mode);

    QList<ToolItem> &items() { return m_items; }
    const QList<ToolItem> &items() const { return m_items; }
    // Tells views the icon of row changed.
    void iconChanged(int row);
    // The width a named row needs for the longest name; rows are never narrower than 215.
    void setNameRowWidth(int width);

private:
    QList<ToolItem> m_items;
    int m_mode = ListMode;
    int m_nameRowWidth = 0;
};

#endif // KELVTOOLCATEGORYLISTMODEL_H
