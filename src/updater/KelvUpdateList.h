#ifndef KELVUPDATELIST_H
#define KELVUPDATELIST_H

#include "KelvUpdateItem.h"

#include <QList>
#include <QObject>

// An update file list: the "Item" children of an XML document element, in order.
class KelvUpdateList : public QObject
{
    Q_OBJECT

public:
    explicit KelvUpdateList(QObject *parent = nullptr);

    // Reads the list from a file; false when it cannot be opened (the user is told), is
    // not well-formed or has a child node that is not an "Item" element (the entries
    // read before it stay).
    bool parse(const QString &fileName);
    // The first entry with the key's path, searched forward from start and then backward
    // from start - 1; found and index tell where (index 0 and an empty entry when none).
    KelvUpdateItem find(const KelvUpdateItem &key, bool *found, int *index, int start) const;
    int size() const { return int(m_items.size()); }
    const KelvUpdateItem &at(int index) const { return m_items.at(index); }

private:
    QList<KelvUpdateItem> m_items;
};

#endif // KELVUPDATELIST_H
