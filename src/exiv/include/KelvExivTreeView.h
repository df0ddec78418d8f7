#ifndef KELVEXIVTREEVIEW_H
#define KELVEXIVTREEVIEW_H

#include "KelvExivGlobal.h"

#include <QTreeWidget>

// The metadata of one picture file: its Exif, IPTC and XMP tags as name and value rows
// under a header for each group of tags, which the header names as the keys begin
// ("Exif.Photo"); a row shows the rest of its key ("ExposureMode"). The key column is as
// wide as its names, but takes no more of the view than the values leave it or half the
// view, so that the values show beside it in a narrow dock (a longer name is cut in its
// middle), unless two rows of a group would then read alike; once the user sizes it, it
// keeps the user's width.
class KELVEXIV_EXPORT KelvExivTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    // A tag row's whole key ("Exif.Photo.ExposureMode"), in its first column; also its tool tip.
    static constexpr int kKeyRole = Qt::UserRole;

    explicit KelvExivTreeView(QWidget *parent = nullptr);

    // Shows the file's tags; an empty path, or a file without readable metadata, shows
    // nothing.
    void loadFile(const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Sizes the key column to its keys within its share of the view, unless the user sized it.
    void fitKeyColumn();
    // Whether, with the key column `width` wide, every row of a group reads otherwise than
    // the group's other rows of other names.
    bool rowsReadApart(int width) const;

    bool m_fittingKeys = false;
    bool m_keysSizedByUser = false;
};

#endif // KELVEXIVTREEVIEW_H
