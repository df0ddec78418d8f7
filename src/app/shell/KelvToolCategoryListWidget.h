#ifndef KELVTOOLCATEGORYLISTWIDGET_H
#define KELVTOOLCATEGORYLISTWIDGET_H

#include <QIcon>
#include <QListView>
#include <QString>
#include <QStringList>

class KelvToolCategoryListModel;
class QImage;

// The tools of one group of a side-bar page, as icons or as named rows. A click is
// reported as the tool's GUID; filter tools can swap their icons for live previews.
class KelvToolCategoryListWidget : public QListView
{
    Q_OBJECT

public:
    explicit KelvToolCategoryListWidget(QWidget *parent = nullptr);

    // Appends a tool with the list's current icon size.
    void addTool(const QString &guid, const QString &name, const QIcon &icon);
    // 0 list, 1 icon.
    void setItemViewMode(int mode);
    // Replaces the icon of every filter tool that renders a preview of source by that
    // preview with the tool's name written at its foot.
    void updatePreviews(QImage *source);
    // Marks the items of the tool with this GUID as the current tool (drawn selected) and
    // no others; an empty GUID marks none.
    void showCurrentTool(const QString &guid);

    KelvToolCategoryListModel *toolModel() const { return m_model; }
    QSize sizeHint() const override;
    // The height its items need as laid out now.
    int contentsHeight() const { return contentsSize().height(); }

    // Writes text in white on a translucent dark band at the foot of image; a long
    // text wraps onto a second line and the band grows upward with it. What does not
    // fit two lines of the image's width ends in "…" (the item's tool tip holds it whole).
    static void drawCaption(QImage &image, const QString &text);
    // The lines drawCaption writes into image in font.
    static QStringList captionLines(const QString &text, const QFont &font, const QImage &image);

public slots:
    void OnClicked(const QModelIndex &index);

protected:
    // A font or style change measures the names again.
    void changeEvent(QEvent *event) override;

signals:
    void toolClicked(QString guid);

private:
    // Named rows as wide as the icon and the longest name need.
    void fitRowsToNames();

    KelvToolCategoryListModel *m_model = nullptr;
};

#endif // KELVTOOLCATEGORYLISTWIDGET_H
