#ifndef KELVEXIVTREEVIEW_H
#define KELVEXIVTREEVIEW_H

#include "KelvExivGlobal.h"

#include <QTreeWidget>

// The metadata of one picture file: its Exif, IPTC and XMP tags as key and value rows
// under one header each. The key column is as wide as its keys, but takes no more of the
// view than the values leave it or half the view, so that the values show beside it in
// a narrow dock (a longer key is cut in its middle); once the user sizes it, it keeps the
// user's width.
class KELVEXIV_EXPORT KelvExivTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit KelvExivTreeView(QWidget *parent = nullptr);

    // Shows the file's tags; an empty path, or a file without readable metadata, shows
    // nothing.
    void loadFile(const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Sizes the key column to its keys within its share of the view, unless the user sized it.
    void fitKeyColumn();

    bool m_fittingKeys = false;
    bool m_keysSizedByUser = false;
};

#endif // KELVEXIVTREEVIEW_H
