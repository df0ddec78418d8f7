#include "KelvBatchActionTreeItem.h"

KelvBatchActionTreeItem::KelvBatchActionTreeItem(QTreeWidget *tree, const QString &text, int kind,
                                                 const QString &guid)
    : QTreeWidgetItem(tree, QStringList{text}, QTreeWidgetItem::Type)
    , m_kind(kind)
    , m_guid(guid)
{
    // The whole name, for a tree too narrow to show it.
    setToolTip(0, text);
}

KelvBatchActionTreeItem::KelvBatchActionTreeItem(QTreeWidgetItem *parent, const QString &text, int kind,
                                                 const QString &guid)
    : QTreeWidgetItem(parent, QStringList{text}, QTreeWidgetItem::Type)
    , m_kind(kind)
    , m_guid(guid)
{
    // The whole name, for a tree too narrow to show it.
    setToolTip(0, text);
}
