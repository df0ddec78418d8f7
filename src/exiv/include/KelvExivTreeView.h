#ifndef KELVEXIVTREEVIEW_H
#define KELVEXIVTREEVIEW_H

#include "KelvExivGlobal.h"

#include <QTreeWidget>

// The metadata of one picture file: its Exif, IPTC and XMP tags as key and value rows
// under one header each.
class KELVEXIV_EXPORT KelvExivTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit KelvExivTreeView(QWidget *parent = nullptr);

    // Shows the file's tags; an empty path, or a file without readable metadata, shows
    // nothing.
    void loadFile(const QString &path);
};

#endif // KELVEXIVTREEVIEW_H
