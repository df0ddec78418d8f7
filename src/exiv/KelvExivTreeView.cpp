#include "KelvExivTreeView.h"

#include "KelvExivManager.h"

#include <QDebug>
#include <QHeaderView>
#include <QResizeEvent>

#include <exiv2/exiv2.hpp>

namespace {

// The share of the view's width the key column may always take, though the values need it.
constexpr double kKeyShare = 0.5;

// One header item holding a row per tag of a metadata block.
template<typename Block>
void addBlock(QTreeWidget *tree, const QString &title, const Block &block)
{
    if (block.empty())
        return;
    auto *header = new QTreeWidgetItem(tree, {title});
    for (const auto &tag : block)
        new QTreeWidgetItem(header, {QString::fromStdString(tag.key()), QString::fromStdString(tag.toString())});
    header->setExpanded(true);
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
    setColumnWidth(0, qMin(keys, qMax(int(view * kKeyShare), view - values)));
    m_fittingKeys = false;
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
        addBlock(this, QStringLiteral("Exif"), image->exifData());
        addBlock(this, QStringLiteral("IPTC"), image->iptcData());
        addBlock(this, QStringLiteral("XMP"), image->xmpData());
    } catch (const std::exception &error) {
        // Outside input: a damaged block shows nothing.
        qWarning() << "No metadata shown for" << path << ":" << error.what();
        clear();
    }
    fitKeyColumn();
}
