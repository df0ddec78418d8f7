/*
 * Builds a tree of tool groups from an XML file and keeps each embedded list as tall as its
 * contents. For each group, loadXml creates the list, sets its icon size and view mode, and then
 * adds the tools. Clicks travel up from a list through OnToolClicked to the tree's own signal;
 * previews and current-tool marks travel down to the lists in m_lists. List heights are set in
 * resizeEvent, because they depend on the tree's width.
 */
#include "KelvToolTreeWidget.h"

#include "KelvActionManager.h"
#include "KelvConfig.h"
#include "KelvMessageSink.h"
#include "KelvToolCategoryListModel.h"
#include "KelvToolCategoryListWidget.h"

#include <QAction>
#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>

namespace {

const QString kExpandedIcon = QStringLiteral("data/skin/kelvari_replace_style/triangle_vert.png");
const QString kCollapsedIcon = QStringLiteral("data/skin/kelvari_replace_style/triangle_horz.png");

int viewModeOf(const QString &name)
{
    if (name == QLatin1String("Icon"))
        return KelvToolCategoryListModel::IconMode;
    if (name == QLatin1String("List"))
        return KelvToolCategoryListModel::ListMode;
    // Covers a missing attribute too; loadXml then leaves the list in the icon mode its
    // constructor set.
    return -1;
}

} // namespace

KelvToolTreeWidget::KelvToolTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setIndentation(0);
    setRootIsDecorated(false);
    setColumnCount(1);
    header()->hide();
    header()->setStretchLastSection(true);
    setTextElideMode(Qt::ElideMiddle);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    connect(this, &QTreeWidget::itemPressed, this, &KelvToolTreeWidget::handleMousePress);
    connect(this, &QTreeView::expanded, this, &KelvToolTreeWidget::changeExpandedIcon);
    connect(this, &QTreeView::collapsed, this, &KelvToolTreeWidget::changeCollapsedIcon);
}

void KelvToolTreeWidget::loadXml(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return;
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) {
        KelvMessageSink::critical(tr("Critical Error"), tr("Parsing error for file %1").arg(path));
        // Going on with an empty document gives a null root, so no group is added.
        document = QDomDocument();
    }
    const QDomElement root = document.documentElement();
    m_drawNames = root.attribute(QStringLiteral("DrawIconName")) == QLatin1String("true");
    // Counts every child node, so a comment beside the only group gives 2 and the group gets a
    // header. addGroup reads the flag, so it is set before the loop.
    m_singleGroup = root.childNodes().count() == 1;
    for (QDomElement group = root.firstChildElement(QStringLiteral("Group")); !group.isNull();
         group = group.nextSiblingElement(QStringLiteral("Group"))) {
        KelvToolCategoryListWidget *list = addGroup(group.attribute(QStringLiteral("name")));
        // Must precede addTools, which draws captions at this size and has it stored with each
        // tool.
        list->setIconSize(QSize(group.attribute(QStringLiteral("iconwidth")).toInt(),
                                group.attribute(QStringLiteral("iconheight")).toInt()));
        m_lists << list;
        const int mode = viewModeOf(group.attribute(QStringLiteral("viewmode")));
        if (mode >= 0)
            list->setItemViewMode(mode);
        addTools(group, list);
    }
}

// The list sits on the top-level item itself for a single group, otherwise on a child, so that
// folding the header hides it. The group item joins the tree first because setExpanded and
// setItemWidget work only on items that belong to a view.
KelvToolCategoryListWidget *KelvToolTreeWidget::addGroup(const QString &name)
{
    auto *groupItem = new QTreeWidgetItem;
    auto *list = new KelvToolCategoryListWidget(this);
    groupItem->setFlags(Qt::ItemIsEnabled);
    QTreeWidgetItem *carrier = groupItem;
    addTopLevelItem(groupItem);
    if (!m_singleGroup) {
        carrier = new QTreeWidgetItem(groupItem);
        groupItem->setText(0, name);
        groupItem->setIcon(0, QIcon(KelvConfig::getStyleImageName(kExpandedIcon)));
        groupItem->setExpanded(true);
    }
    setItemWidget(carrier, 0, list);
    connect(list, &KelvToolCategoryListWidget::toolClicked, this, &KelvToolTreeWidget::OnToolClicked);
    return list;
}

void KelvToolTreeWidget::addTools(const QDomElement &group, KelvToolCategoryListWidget *list)
{
    for (QDomElement tool = group.firstChildElement(QStringLiteral("Tool")); !tool.isNull();
         tool = tool.nextSiblingElement(QStringLiteral("Tool"))) {
        const QString guid = tool.attribute(QStringLiteral("guid"));
        QAction *action = KelvActionManager::getInstance()->getAction(guid);
        if (!action)
            continue;
        const QString picture = KelvConfig::getStyleImageName(tool.attribute(QStringLiteral("icon")));
        const QString text = action->text();
        const QIcon icon = m_drawNames ? drawNameIntoIcon(picture, text, list->iconSize())
                                       : QIcon(QPixmap(picture));
        list->addTool(guid, text, icon);
    }
}

QIcon KelvToolTreeWidget::drawNameIntoIcon(const QString &picture, const QString &text, const QSize &size)
{
    QImage image(picture);
    if (image.isNull())
        return QIcon();
    // Scaling comes before the caption so that the letters are not distorted with the picture; one
    // of 128 x 64 is squeezed into 48 x 48. The format lets the painter blend the band, which it
    // cannot do on an indexed image.
    image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    KelvToolCategoryListWidget::drawCaption(image, text);
    return QIcon(QPixmap::fromImage(image));
}

void KelvToolTreeWidget::setPreviewImage(QImage *image)
{
    for (KelvToolCategoryListWidget *list : std::as_const(m_lists))
        list->updatePreviews(image);
}

void KelvToolTreeWidget::showCurrentTool(const QString &guid)
{
    for (KelvToolCategoryListWidget *list : std::as_const(m_lists))
        list->showCurrentTool(guid);
}

void KelvToolTreeWidget::OnToolClicked(QString guid)
{
    emit toolClicked(guid);
}

void KelvToolTreeWidget::handleMousePress(QTreeWidgetItem *item)
{
    // Top-level items have no branch arrow, so a press on the header folds or unfolds it. The left
    // button must be the only one down, and child items are ignored.
    if (item && QApplication::mouseButtons() == Qt::LeftButton && !item->parent())
        item->setExpanded(!item->isExpanded());
}

void KelvToolTreeWidget::changeExpandedIcon(const QModelIndex &index)
{
    if (QTreeWidgetItem *item = itemFromIndex(index))
        item->setIcon(0, QIcon(KelvConfig::getStyleImageName(kExpandedIcon)));
}

void KelvToolTreeWidget::changeCollapsedIcon(const QModelIndex &index)
{
    if (QTreeWidgetItem *item = itemFromIndex(index))
        item->setIcon(0, QIcon(KelvConfig::getStyleImageName(kCollapsedIcon)));
}

void KelvToolTreeWidget::resizeEvent(QResizeEvent *event)
{
    // The base class lays out the header first; fitGroupHeight reads its new width.
    QTreeWidget::resizeEvent(event);
    for (int i = topLevelItemCount() - 1; i >= 0; --i)
        fitGroupHeight(topLevelItem(i));
}

void KelvToolTreeWidget::fitGroupHeight(QTreeWidgetItem *groupItem)
{
    QTreeWidgetItem *carrier = m_singleGroup ? groupItem : groupItem->child(0);
    if (!carrier)
        return;
    auto *list = qobject_cast<KelvToolCategoryListWidget *>(itemWidget(carrier, 0));
    if (!list)
        return;
    // The order matters: the width decides how icons wrap, doItemsLayout applies it at once, and
    // only then is the contents height right. Contents of 120 give a list 120 high and a hint of
    // 119; a list without items gives 1 and 0.
    list->setFixedWidth(header()->width());
    list->doItemsLayout();
    const int height = qMax(1, list->contentsHeight());
    list->setFixedHeight(height);
    carrier->setSizeHint(0, QSize(-1, height - 1));
}

QSize KelvToolTreeWidget::sizeHint() const
{
    // A list sized to the tree's width holds that width; the width its rows need counts,
    // with room for the tree's frame and its scroll bar.
    int width = sizeHintForColumn(0);
    const int around = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    // A list hint of 215, a spacing and frame of 1 each, and 18 for the tree's frame and scroll
    // bar give 215 + 4 + 18 = 237.
    for (const KelvToolCategoryListWidget *list : m_lists)
        width = qMax(width, list->sizeHint().width() + 2 * (list->spacing() + list->frameWidth()) + around);
    return QSize(width, 100);
}
