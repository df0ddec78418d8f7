/*
 * Shows the document's colour channels, plus the active raster layer's mask when it has one, as a
 * two-column table of eye and name. A click goes from on_channelsTable_cellClicked() to a handler
 * for colour or mask rows, which changes the document or layer; updateTable() then rebuilds the
 * rows from that state, and the canvas is rendered again. Channel sets are bit masks: a colour row
 * counts as visible only when all of its bits are set. The table must be built and named before
 * slots are connected, and filled before a row is highlighted.
 */
#include "KelvChannelsWidget.h"

#include "KelvCanvas.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum ChannelColumn { ChannelEyeColumn = 0, ChannelNameColumn = 1 };
constexpr int kColourRows = 4;
constexpr int kRowHeight = 20;
constexpr int kEyeBox = 30;
constexpr int kEyeMargin = 9;

// The context string has to equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup
// falls back to the English source text.
QString channelsText(const char *source)
{
    return QCoreApplication::translate("KelvChannelsWidgetClass", source);
}

// The active layer when it is a raster layer.
KelvLayer *activeRaster(KelvContext *document)
{
    // The document must not be null. The cast gives null both for no active layer and for a layer
    // of another type, so callers test the result.
    KelvLayerManager *layers = document->getLayerManager();
    return layers ? qobject_cast<KelvLayer *>(layers->getActiveLayer()) : nullptr;
}

} // namespace

KelvChannelsWidget::KelvChannelsWidget(QWidget *parent)
    : QWidget(parent)
    , m_eyeIcon(KelvConfig::getStyleImageName(QStringLiteral("./data/skin/kelvari_replace_style/icon/layer/eye.png")))
{
    buildForm();
    // Connects cellClicked of the child named "channelsTable" to on_channelsTable_cellClicked().
    // It searches the children by name, so buildForm() has to come first.
    QMetaObject::connectSlotsByName(this);
    const QSize eye = m_eyeIcon.actualSize(QSize(kEyeBox, kEyeBox));
    // The icon is measured within a 30 by 30 box, so one drawn 16 pixels wide gives a column of 16
    // + 9 = 25 pixels.
    m_table->setColumnWidth(ChannelEyeColumn, eye.width() + kEyeMargin);
    m_table->horizontalHeader()->setStretchLastSection(true);
    setCursor(Qt::PointingHandCursor);
    updateTable();
}

void KelvChannelsWidget::buildForm()
{
    setObjectName(QStringLiteral("KelvChannelsWidgetClass"));
    setWindowTitle(channelsText(QT_TRANSLATE_NOOP("KelvChannelsWidgetClass", "Channels")));
    resize(256, 192);

    m_table = new QTableWidget(kColourRows, 2);
    m_table->setObjectName(QStringLiteral("channelsTable"));
    const char *const names[kColourRows] = {QT_TRANSLATE_NOOP("KelvChannelsWidgetClass", "RGB"),
                                            QT_TRANSLATE_NOOP("KelvChannelsWidgetClass", "Red"),
                                            QT_TRANSLATE_NOOP("KelvChannelsWidgetClass", "Green"),
                                            QT_TRANSLATE_NOOP("KelvChannelsWidgetClass", "Blue")};
    for (int row = 0; row < kColourRows; ++row)
        m_table->setItem(row, ChannelNameColumn, new QTableWidgetItem(channelsText(names[row])));
    m_table->setAutoScroll(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->setDropIndicatorShown(false);
    // Several name cells must be selectable together because the composite row highlights all four
    // colour rows.
    m_table->setSelectionMode(QAbstractItemView::MultiSelection);
    m_table->setShowGrid(false);
    m_table->horizontalHeader()->setDefaultSectionSize(80);
    m_table->horizontalHeader()->hide();
    // Rows keep this height until updateTable() runs with a current document and sets them to
    // kRowHeight.
    m_table->verticalHeader()->setDefaultSectionSize(30);
    m_table->verticalHeader()->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The table was created without a parent; adding it to this widget's layout makes it a child,
    // which gives it an owner and lets the slot lookup find it.
    layout->addWidget(m_table);
}

void KelvChannelsWidget::updateTable()
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    if (!document)
        return;
    KelvLayer *layer = activeRaster(document);
    const bool hasMaskRow = layer && layer->hasLayerMask();
    // Shrinking the table deletes the mask row's items, so both of them are created anew whenever
    // the row is shown.
    m_table->setRowCount(hasMaskRow ? kColourRows + 1 : kColourRows);
    const int visible = document->getVisibleChannel();
    for (int row = 0; row < kColourRows; ++row) {
        auto *eye = new QTableWidgetItem;
        // With visible = 6 the green (2) and blue (4) rows get an eye, while red (1) and the
        // composite (7) do not, since 7 & 6 is 6.
        if ((channelBits[row] & visible) == channelBits[row])
            eye->setIcon(m_eyeIcon);
        // The table owns its items and deletes the one replaced here, so a fresh item without an
        // icon is enough to clear an eye.
        m_table->setItem(row, ChannelEyeColumn, eye);
        m_table->setRowHeight(row, kRowHeight);
    }
    if (hasMaskRow) {
        auto *eye = new QTableWidgetItem;
        if (layer->isLayerMaskVisible())
            eye->setIcon(m_eyeIcon);
        m_table->setItem(maskRow, ChannelEyeColumn, eye);
        m_table->setItem(maskRow, ChannelNameColumn, new QTableWidgetItem(tr("Layer Mask")));
        m_table->setRowHeight(maskRow, kRowHeight);
    }
    // Comes last because highlighting dereferences the name items, including the mask row's.
    highlightSelectedRow();
}

void KelvChannelsWidget::highlightSelectedRow()
{
    // In multi-selection mode earlier selections, including the cell just clicked, would otherwise
    // stay.
    m_table->clearSelection();
    const int rows = m_table->rowCount();
    if (m_selectedRow == 0) {
        for (int row = 0; row < kColourRows; ++row)
            m_table->item(row, ChannelNameColumn)->setSelected(true);
    } else if (m_selectedRow < rows) {
        // A remembered mask row is skipped once the table has only four rows; nothing is
        // highlighted then, but the row is still remembered.
        m_table->item(m_selectedRow, ChannelNameColumn)->setSelected(true);
    }
}

void KelvChannelsWidget::clickColourRow(KelvContext *document, KelvLayer *layer, int row, int column)
{
    const int bits = channelBits[row];
    if (column == ChannelNameColumn) {
        document->setCurrentChannel(bits);
        document->setVisibleChannel(bits);
        m_selectedRow = row;
    } else if (column == ChannelEyeColumn) {
        const int visible = document->getVisibleChannel();
        // From visible = 7, the red eye gives 7 & ~1 = 6; a click on the composite eye then gives
        // 6 | 7 = 7, and another one 7 & ~7 = 0.
        const int toggled = (visible & bits) == bits ? visible & ~bits : visible | bits;
        // Some channel always stays visible: a click that would hide the last one is
        // ignored (the mask is hidden by this same click, so it cannot stand in).
        if (toggled != 0)
            document->setVisibleChannel(toggled);
    }
    // Either column of a colour row ends mask editing and hides the mask, even when the visible
    // channels stay as they were.
    if (layer) {
        layer->setEdittingMask(false);
        layer->setLayerMaskVisible(false);
    }
}

void KelvChannelsWidget::clickMaskRow(KelvContext *document, KelvLayer *layer, int column)
{
    if (column == ChannelNameColumn) {
        layer->setEdittingMask(true);
        // Zero leaves no colour channel bit current while the mask is being edited.
        document->setCurrentChannel(0);
        if (KelvCanvas *canvas = document->getCanvas()) {
            canvas->setBgColor(QColor(QStringLiteral("#ffffff")));
            canvas->setFgColor(QColor(QStringLiteral("#000000")));
        }
        m_selectedRow = maskRow;
    } else if (column == ChannelEyeColumn) {
        layer->setLayerMaskVisible(!layer->isLayerMaskVisible());
    }
}

void KelvChannelsWidget::on_channelsTable_cellClicked(int row, int column)
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    KelvLayerManager *layers = document ? document->getLayerManager() : nullptr;
    // Without layers a click changes neither the document nor the remembered row.
    if (!layers || layers->getLayerCount() == 0)
        return;
    KelvLayer *layer = activeRaster(document);
    if (row >= 0 && row < kColourRows)
        clickColourRow(document, layer, row, column);
    else if (row == maskRow && layer && layer->hasLayerMask())
        clickMaskRow(document, layer, column);
    else if (column == ChannelNameColumn)
        m_selectedRow = row;
    // Rereads everything, as the handlers change the document and layer but never the table.
    updateTable();
    if (KelvCanvas *canvas = document->getCanvas()) {
        canvas->Render(document);
        canvas->update();
    }
}

void KelvChannelsWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The document or its active layer may have changed while the panel was hidden.
    updateTable();
}
