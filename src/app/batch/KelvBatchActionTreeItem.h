#ifndef KELVBATCHACTIONTREEITEM_H
#define KELVBATCHACTIONTREEITEM_H

#include <QString>
#include <QTreeWidgetItem>

// One entry of the batch action tree: a group, or something that can be added to a
// batch, with the GUID of a filter's tool.
class KelvBatchActionTreeItem : public QTreeWidgetItem
{
public:
    enum Kind { Group = 0, Filter = 1, Rotation = 2, Resize = 3, Logo = 4, Text = 5 };

    KelvBatchActionTreeItem(QTreeWidget *tree, const QString &text, int kind, const QString &guid = QString());
    KelvBatchActionTreeItem(QTreeWidgetItem *parent, const QString &text, int kind, const QString &guid = QString());

    int getKind() const { return m_kind; }
    QString getGuid() const { return m_guid; }

private:
    int m_kind;
    QString m_guid;
};

#endif // KELVBATCHACTIONTREEITEM_H
