#include "KelvBatchActionTreeItem.h"

KelvBatchActionTreeItem::KelvBatchActionTreeItem(QTreeWidget *tree, const QString &text, int kind,
                                                 const QString &guid)
    : QTreeWidgetItem(tree, QStringList{text}, QTreeWidgetItem::Type)
    , m_kind(kind)
    , m_guid(guid)
{
}

KelvBatchActionTreeItem::KelvBatchActionTreeItem(QTreeWidgetItem *parent, const QString &text, int kind,
                                                 const QString &guid)
    : QTreeWidgetItem(parent, QStringList{text}, QTreeWidgetItem::Type)
    , m_kind(kind)
    , m_guid(guid)
{
}
