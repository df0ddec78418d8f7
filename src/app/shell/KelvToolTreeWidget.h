#ifndef KELVTOOLTREEWIDGET_H
#define KELVTOOLTREEWIDGET_H

#include <QIcon>
#include <QList>
#include <QTreeWidget>

class KelvToolCategoryListWidget;
class QDomElement;

// One page of the side bar: tool groups read from a tool-tree file, each a header
// item carrying one tool list. A file whose root has a single child node shows its
// one list without a header.
class KelvToolTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit KelvToolTreeWidget(QWidget *parent = nullptr);

    // Fills the tree from a tool-tree file; a missing file leaves it empty.
    void loadXml(const QString &path);
    // Hands the picture to every list for its previews.
    void setPreviewImage(QImage *image);
    // Lets every list mark the current tool (none for an empty GUID).
    void showCurrentTool(const QString &guid);
    // The picture scaled to size with text written in at its foot; a picture that
    // cannot be loaded gives an empty icon.
    static QIcon drawNameIntoIcon(const QString &picture, const QString &text, const QSize &size);

    const QList<KelvToolCategoryListWidget *> &lists() const { return m_lists; }
    bool isSingleGroup() const { return m_singleGroup; }
    QSize sizeHint() const override;

public slots:
    void OnToolClicked(QString guid);
    void handleMousePress(QTreeWidgetItem *item);
    void changeExpandedIcon(const QModelIndex &index);
    void changeCollapsedIcon(const QModelIndex &index);

signals:
    void toolClicked(QString guid);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    KelvToolCategoryListWidget *addGroup(const QString &name);
    void addTools(const QDomElement &group, KelvToolCategoryListWidget *list);
    void fitGroupHeight(QTreeWidgetItem *groupItem);

    QList<KelvToolCategoryListWidget *> m_lists;
    bool m_drawNames = false;
    bool m_singleGroup = false;
};

#endif // KELVTOOLTREEWIDGET_H
