#include "KelvExivTreeView.h"

#include "KelvExivManager.h"

#include <QDebug>
#include <QHash>
#include <QHeaderView>
#include <QResizeEvent>

#include <exiv2/exiv2.hpp>

namespace {

// The share of the view's width the key column may always take, though the values need it.
constexpr double kKeyShare = 0.5;

// A header item for each group of a metadata block, named as the group's keys begin
// ("Exif.Photo"), holding a row per tag of the group under the tag's own name: the rows
// do not repeat what their header shows. The whole key is the row's data and tool tip.
template<typename Block>
void addBlock(QTreeWidget *tree, const Block &block)
{
    QHash<QString, QTreeWidgetItem *> groups;
    for (const auto &tag : block) {
        const QString key = QString::fromStdString(tag.key());
        const int dot = key.indexOf(QLatin1Char('.'), key.indexOf(QLatin1Char('.')) + 1);
        const QString group = dot > 0 ? key.left(dot) : key;
        QTreeWidgetItem *&header = groups[group];
        if (!header) {
            header = new QTreeWidgetItem(tree, {group});
            header->setFirstColumnSpanned(true);
            header->setExpanded(true);
        }
        auto *row = new QTreeWidgetItem(header, {dot > 0 ? key.mid(dot + 1) : key, QString::fromStdString(tag.toString())});
        row->setData(0, KelvExivTreeView::kKeyRole, key);
        row->setToolTip(0, key);
    }
}

} // namespace

KelvExivTreeView::KelvExivTreeView(QWidget *parent)
    : QTreeWidget(parent)
{
    KelvExivManager::installTranslator();
    setColumnCount(2);
    setHeaderLabels({tr("Key"), tr("Value")});
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setStretchLastSection(true);
    setTextElideMode(Qt::ElideMiddle);
    setUniformRowHeights(true);
    connect(header(), &QHeaderView::sectionResized, this, [this](int section) {
        m_keysSizedByUser = m_keysSizedByUser || (section == 0 && !m_fittingKeys);
    });
}

void KelvExivTreeView::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    fitKeyColumn();
}

void KelvExivTreeView::fitKeyColumn()
{
    if (m_keysSizedByUser)
        return;
    m_fittingKeys = true;
    // The keys as wide as they need, within what the values leave them, and never less
    // than their share of the view.
    const int keys = qMax(sizeHintForColumn(0), header()->sectionSizeHint(0));
    const int view = viewport()->width();
    const int values = qMax(sizeHintForColumn(1), header()->sectionSizeHint(1));
    int width = qMin(keys, qMax(int(view * kKeyShare), view - values));
    // Names that differ only inside (PixelXDimension, PixelYDimension) read alike when both
    // are cut in the middle: the column widens until no two rows of a group read alike.
    const int step = qMax(1, fontMetrics().averageCharWidth());
    while (width < keys && !rowsReadApart(width))
        width = qMin(keys, width + step);
    setColumnWidth(0, width);
    m_fittingKeys = false;
}

bool KelvExivTreeView::rowsReadApart(int width) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The rows stand a level below their headers, beside the root's decoration.
    const int indent = indentation() * (rootIsDecorated() ? 2 : 1);
    for (int group = 0; group < topLevelItemCount(); ++group) {
        const QTreeWidgetItem *header = topLevelItem(group);
        QHash<QString, QString> shown; // what a row reads, and its whole name
        for (int row = 0; row < header->childCount(); ++row) {
            const QModelIndex index = indexFromItem(header->child(row), 0);
            const QString name = index.data().toString();
            // The delegate's margins beside the text.
            const int margins = itemDelegateForIndex(index)->sizeHint(option, index).width()
                                - option.fontMetrics.horizontalAdvance(name);
            const QString read = option.fontMetrics.elidedText(name, textElideMode(), width - indent - margins);
            const auto same = shown.constFind(read);
            if (same != shown.cend() && same.value() != name)
                return false;
            shown.insert(read, name);
        }
    }
    return true;
}

void KelvExivTreeView::loadFile(const QString &path)
{
    clear();
    if (path.isEmpty())
        return;
    try {
        KelvExivManager::getInstance(); // sets libexiv2 up once
        auto image = Exiv2::ImageFactory::open(path.toStdString());
        image->readMetadata();
        addBlock(this, image->exifData());
        addBlock(this, image->iptcData());
        addBlock(this, image->xmpData());
    } catch (const std::exception &error) {
        // Outside input: a damaged block shows nothing.
        qWarning() << "No metadata shown for" << path << ":" << error.what();
        clear();
    }
    fitKeyColumn();
}
