/*
 * Shows the current document's layers as a table and turns clicks, the opacity and blending
 * controls and the context menu into changes of those layers. No document is stored: handlers ask
 * for the current one when they run and do nothing without it. Changes go to the layer manager or
 * the layer, and updateTable() rebuilds the rows from there, also whenever the connected manager
 * reports a changed list. A new raster layer takes two steps: addLayer() shows the form, and its
 * onAddApply() leads to addLayerApply().
 */
#include "KelvLayersWidget.h"

#include "IKelvTool.h"
#include "KelvCanvas.h"
#include "KelvCommandSupport.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvDialog.h"
#include "KelvHistory.h"
#include "KelvImageCommandSupport.h"
#include "KelvLayer.h"
#include "KelvLayerAddWidget.h"
#include "KelvLayerManager.h"
#include "KelvLayerMask.h"
#include "KelvLayerMaskCreateOrRemoveMemo.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvTextLayer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOption>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstring>

namespace {

const QString kIconFolder = QStringLiteral("./data/skin/kelvari_replace_style/icon/layer/");
// These are the positions in the three-column table from buildForm(); fillRow() also loops from
// the first to the last, so they must stay consecutive.
enum Column { EyeColumn = 0, NameColumn = 1, MaskColumn = 2 };
// Combo positions of the separators between groups of blend modes, in insertion order.
constexpr int kBlendSeparators[] = {2, 10, 14, 22, 25};

// The texts of the panel's form are translated in the form's context.
QString layersText(const char *source)
{
    return QCoreApplication::translate("KelvLayersWidgetClass", source);
}

QIcon layerIcon(const char *file)
{
    return QIcon(KelvConfig::getStyleImageName(kIconFolder + QLatin1String(file)));
}

KelvContext *currentDocument()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

// Accepts null and gives null when the document, its manager or an active layer is missing, so
// callers need only one check. The lookup itself may make a layer active.
KelvLayerBase *activeLayerOf(KelvContext *document)
{
    KelvLayerManager *layers = document ? document->getLayerManager() : nullptr;
    return layers ? layers->getActiveLayer() : nullptr;
}

// Null for a text layer too, which is how the mask actions leave text layers alone.
KelvLayer *activeRasterOf(KelvContext *document)
{
    return qobject_cast<KelvLayer *>(activeLayerOf(document));
}

// The document must not be null. Render() comes before update(), so the widget repaints with the
// new picture; a document without a canvas is skipped.
void repaintCanvas(KelvContext *document)
{
    if (KelvCanvas *canvas = document->getCanvas()) {
        canvas->Render(document);
        canvas->update();
    }
}

// Tools of these types are stopped and started again around a change of layer in activateLayer();
// other tools stay active as they are.
bool toolNeedsRebinding(const IKelvTool *tool)
{
    if (!tool)
        return false;
    const QString type = tool->getToolType();
    return type == QLatin1String("Painting") || type == QLatin1String("Tools") || type == QLatin1String("Text");
}

bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Copies only what is particular to text. Name, position, opacity and blend mode are set by
// newCopyOf() for both kinds of layer.
KelvTextLayer *copyTextLayer(KelvTextLayer *source)
{
    auto *copy = new KelvTextLayer(QString());
    copy->setText(source->getText());
    copy->setHtml(source->getHtml());
    copy->setFont(source->getFont());
    copy->setDirection(source->getDirection());
    copy->setVertical(source->isVertical());
    copy->setTextScale(source->getTextScale());
    return copy;
}

KelvLayer *copyRasterLayer(KelvLayer *source)
{
    // The copy is made from the host picture, so pixels whose latest state is in the texture are
    // fetched to the host first. Without this the copy could show the layer as it was before the
    // last change.
    if (source->getLatestPlace() == 1) {
        source->fboTextureToHost(true);
        source->setLatestPlace(2);
    }
    auto *copy = new KelvLayer(QString());
    copy->setKelvPictureHost(new KelvPictureHost(source->getPictureHost()));
    KelvLayerMask *mask = source->getLayerMask();
    if (!mask)
        return copy;
    // The new mask has the source's width and height, so its buffer can take all of the source's
    // bytes. update() follows the copying, once the data is complete.
    auto *maskCopy = new KelvLayerMask(mask->getWidth(), mask->getHeight(), copy);
    std::memcpy(maskCopy->getData(), mask->getData(), size_t(mask->byteSize()));
    maskCopy->update();
    copy->setLayerMask(maskCopy);
    copy->setEdittingMask(source->isEdittingMask());
    copy->setLayerMaskLocked(source->isLayerMaskLocked());
    copy->setLayerMaskPosition(source->getLayerMaskPosition());
    copy->setLayerMaskVisible(source->isLayerMaskVisible());
    return copy;
}

} // namespace

KelvLayersWidget::KelvLayersWidget(QWidget *parent)
    : QWidget(parent)
{
    // The icons are given by position, so this order has to match the members of m_icons.
    m_icons = {layerIcon("pixels.png"), layerIcon("pixels-current.png"), layerIcon("mask.png"),
               layerIcon("mask-current.png"), layerIcon("text.png"), layerIcon("eye.png"),
               layerIcon("text-current.png")};
    buildForm();
    buildContextMenu();
    fillBlendModes();
    // Connects slots such as on_opacitySpin_valueChanged() by the object names set in buildForm().
    // It comes after fillBlendModes(), because the first item added to the combo changes its index
    // and would otherwise write that mode to the active layer.
    QMetaObject::connectSlotsByName(this);

    // The form and its dialog are made once and reused for each new layer, so addLayer() has to
    // reset the fields before it shows them.
    m_addForm = new KelvLayerAddWidget;
    m_addDialog = new KelvDialog(m_addForm, KelvTitleWidget::TitleButtonClose, true);
    m_addDialog->hide();
    connect(m_addForm, &KelvLayerAddWidget::onAddApply, this, &KelvLayersWidget::addLayerApply);
}

KelvLayersWidget::~KelvLayersWidget()
{
    // The panel is not passed to the dialog as a parent, so the dialog is deleted here.
    delete m_addDialog;
}

void KelvLayersWidget::buildForm()
{
    setObjectName(QStringLiteral("KelvLayersWidgetClass"));
    setWindowTitle(layersText(QT_TRANSLATE_NOOP("KelvLayersWidgetClass", "Layers")));
    resize(256, 194);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    setCursor(Qt::PointingHandCursor);

    auto *opacityLabel = new QLabel;
    opacityLabel->setObjectName(QStringLiteral("label_2"));
    opacityLabel->setPixmap(QPixmap(QStringLiteral(":/KelvUI/Resources/opacity.png")));
    opacityLabel->setToolTip(layersText(QT_TRANSLATE_NOOP("KelvLayersWidgetClass", "Opacity")));
    m_opacitySpin = new QDoubleSpinBox;
    m_opacitySpin->setObjectName(QStringLiteral("opacitySpin"));
    m_opacitySpin->setDecimals(0);
    m_opacitySpin->setRange(0, 100);
    m_opacitySpin->setSuffix(QStringLiteral("%"));
    // A new layer is opaque: without a document the panel reads as the first one will.
    m_opacitySpin->setValue(100);
    auto *blendingLabel = new QLabel;
    blendingLabel->setObjectName(QStringLiteral("label"));
    blendingLabel->setPixmap(QPixmap(QStringLiteral(":/KelvUI/Resources/blending.png")));
    blendingLabel->setToolTip(layersText(QT_TRANSLATE_NOOP("KelvLayersWidgetClass", "Blending")));
    m_blendModeSelect = new QComboBox;
    m_blendModeSelect->setObjectName(QStringLiteral("blendModeSelect"));
    m_blendModeSelect->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_blendModeSelect->setMinimumWidth(80);
    m_blendModeSelect->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_blendModeSelect->setMaxVisibleItems(100);

    m_settingsRow = new QHBoxLayout;
    m_settingsRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_settingsRow->setSpacing(6);
    m_settingsRow->setContentsMargins(6, 0, 6, 0);
    m_settingsRow->addWidget(opacityLabel);
    m_settingsRow->addWidget(m_opacitySpin);
    m_settingsRow->addWidget(blendingLabel);
    m_settingsRow->addWidget(m_blendModeSelect);

    m_table = new QTableWidget(0, 3);
    m_table->setObjectName(QStringLiteral("layersTable"));
    m_table->setHorizontalHeaderLabels({QString(), layersText(QT_TRANSLATE_NOOP("KelvLayersWidgetClass", "Name")),
                                        layersText(QT_TRANSLATE_NOOP("KelvLayersWidgetClass", "Mask"))});
    m_table->horizontalHeader()->setSectionResizeMode(EyeColumn, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(MaskColumn, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setShowGrid(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setIconSize(QSize(24, 24));
    m_table->setTextElideMode(Qt::ElideNone);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Double clicks and keys open no editor in a cell; the table only displays the layers.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_table->setDropIndicatorShown(false);
    m_table->setProperty("style", QStringLiteral("layerList"));

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->addLayout(m_settingsRow);
    layout->addWidget(m_table);
}

void KelvLayersWidget::buildContextMenu()
{
    // Creates an action, connects it to a slot of the panel and adds it to the table. The menu
    // lists the table's actions in the order of these calls, and the returned pointers let
    // updateActions() enable or disable them.
    const auto add = [this](const QString &text, void (KelvLayersWidget::*slot)()) {
        auto *action = new QAction(text, this);
        connect(action, &QAction::triggered, this, slot);
        m_table->addAction(action);
        return action;
    };
    m_moveUp = add(tr("Move Up"), &KelvLayersWidget::moveUpLayer);
    m_moveDown = add(tr("Move down"), &KelvLayersWidget::moveDownLayer);
    m_delete = add(tr("Delete"), &KelvLayersWidget::deleteCurrentLayer);
    m_pixelate = add(tr("Pixelate Text Layer"), &KelvLayersWidget::pixelateTextLayer);
    m_duplicate = add(tr("Duplicate"), &KelvLayersWidget::duplicateLayer);
    m_createMask = add(tr("Create Layer Mask"), &KelvLayersWidget::createLayerMask);
    m_removeMask = add(tr("Remove Layer Mask"), &KelvLayersWidget::removeLayerMask);
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void KelvLayersWidget::fillBlendModes()
{
    // The map runs in ascending key order, which becomes the order of the combo. The key goes
    // along as item data, and on_blendModeSelect_currentIndexChanged() reads it from there.
    const QMap<int, QString> modes = KelvLayerBase::getBlendModeList();
    for (auto mode = modes.cbegin(); mode != modes.cend(); ++mode)
        m_blendModeSelect->addItem(mode.value(), mode.key());
    // Each separator moves the items after it down by one, so later positions count the earlier
    // separators. The first stands after two modes at position 2; the next at 10 leaves positions
    // 3 to 9 between them, a group of seven modes.
    for (int position : kBlendSeparators)
        m_blendModeSelect->insertSeparator(position);
}

QSize KelvLayersWidget::sizeHint() const
{
    // Only the row of settings counts, so the table asks for no height of its own and takes what
    // the panel is given.
    return m_settingsRow->sizeHint();
}

void KelvLayersWidget::connectLayerManager()
{
    KelvContext *document = currentDocument();
    KelvLayerManager *layers = document ? document->getLayerManager() : nullptr;
    if (!layers)
        return;
    // Drops the link to the manager connected before, so that only one document's list drives the
    // table. This has to run again after a switch of document; on the first call there is nothing
    // to drop, which is harmless.
    disconnect(m_listConnection);
    m_listConnection = connect(layers, &KelvLayerManager::layerListChanged, this, &KelvLayersWidget::updateTable);
    updateTable();
}

void KelvLayersWidget::showActiveLayerSettings(KelvLayerBase *active)
{
    // Showing the layer's values must not write them back to it.
    const QSignalBlocker blendBlocker(m_blendModeSelect);
    const QSignalBlocker opacityBlocker(m_opacitySpin);
    const QString mode = KelvLayerBase::getBlendModeList().value(active->getBlendMode());
    // The combo is searched by text because separators shift the positions. A mode that is not in
    // the list leaves the selection as it was.
    const int item = m_blendModeSelect->findText(mode, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item >= 0)
        m_blendModeSelect->setCurrentIndex(item);
    // The opacity of 0 to 1 is shown as a whole percentage. An alpha of 0.333 reads as 33%, and
    // without the blocker above it would be written back as 0.33.
    m_opacitySpin->setValue(double(active->getAlpha()) * 100);
}

// Row and layer must be valid. The table takes ownership of the new items and deletes the ones
// they replace.
void KelvLayersWidget::fillRow(int row, KelvLayerBase *layer, bool isActive, bool isSelected)
{
    auto *eye = new QTableWidgetItem;
    if (layer->isVisible())
        eye->setIcon(m_icons.eye);
    m_table->setItem(row, EyeColumn, eye);

    auto *raster = qobject_cast<KelvLayer *>(layer);
    const bool isText = layer->getType() == KelvLayerBase::TextLayer;
    // While the mask is being edited the highlighted icon moves from the pixels to the mask, so an
    // active raster layer shows only one of the two as current.
    const bool editingMask = raster && raster->hasLayerMask() && raster->isEdittingMask();
    auto *name = new QTableWidgetItem(layer->getLayerName());
    if (isActive && isText)
        name->setIcon(m_icons.textCurrent);
    else if (isText)
        name->setIcon(m_icons.text);
    else
        name->setIcon(isActive && !editingMask ? m_icons.pixelsCurrent : m_icons.pixels);
    m_table->setItem(row, NameColumn, name);

    // A raster layer without a mask still gets an empty item, so its whole row can be marked as
    // selected. A text layer gets none in this column, hence the null check in the loop below.
    if (raster) {
        auto *mask = new QTableWidgetItem;
        if (raster->hasLayerMask()) {
            mask->setText(tr("Mask"));
            mask->setIcon(isActive && editingMask ? m_icons.maskCurrent : m_icons.mask);
        }
        m_table->setItem(row, MaskColumn, mask);
    }
    if (isSelected)
        for (int column = EyeColumn; column <= MaskColumn; ++column)
            if (QTableWidgetItem *item = m_table->item(row, column))
                item->setSelected(true);
}

void KelvLayersWidget::updateTable()
{
    // Looking up the active layer may make one active, which asks for this rebuild again.
    if (m_updating)
        return;
    m_updating = true;
    KelvContext *document = currentDocument();
    KelvLayerManager *layers = document ? document->getLayerManager() : nullptr;
    // Looked up before the rows are filled, as the lookup may change which layer is active and the
    // rows mark it.
    KelvLayerBase *active = activeLayerOf(document);
    if (active)
        showActiveLayerSettings(active);
    m_table->clearContents();
    // The guard has to be released on this way out too, or later rebuilds would be ignored.
    if (document && !layers) {
        m_updating = false;
        return;
    }
    if (layers) {
        const QVector<KelvLayerBase *> selected = layers->getSelectedLayers();
        const int count = layers->getLayerCount();
        m_table->setRowCount(count);
        for (int index = 0; index < count; ++index) {
            KelvLayerBase *layer = layers->getLayer(index);
            // Layers are numbered from the bottom, rows from the top. With three layers, index 0
            // goes to row 2 and index 2 to row 0.
            fillRow(count - 1 - index, layer, layer == active, selected.contains(layer));
        }
        update();
    }
    // Released before the signal, so a receiver that asks for a rebuild is not turned away.
    m_updating = false;
    emit requestChannelsWidgetUpdate();
}

void KelvLayersWidget::updateActions(KelvLayerManager *layers, KelvLayerBase *clicked)
{
    const int index = layers->getLayerIndex(clicked);
    auto *raster = qobject_cast<KelvLayer *>(clicked);
    // The highest index is the top layer. Of three layers, index 2 cannot move up and index 0
    // cannot move down; a single layer can do neither and cannot be deleted.
    m_moveUp->setEnabled(index < layers->getLayerCount() - 1);
    m_moveDown->setEnabled(index > 0);
    m_delete->setEnabled(layers->getLayerCount() > 1);
    m_pixelate->setEnabled(clicked->getType() == KelvLayerBase::TextLayer);
    // For a text layer the cast gives null, which disables both mask actions; for a raster layer
    // exactly one of them is enabled.
    m_createMask->setEnabled(raster && !raster->hasLayerMask());
    m_removeMask->setEnabled(raster && raster->hasLayerMask());
}

// The index must be valid. With editMask set, later edits go to the layer's mask instead of its
// pixels; callers set it only for a layer that has one.
void KelvLayersWidget::activateLayer(KelvContext *document, int index, bool editMask)
{
    KelvLayerManager *layers = document->getLayerManager();
    IKelvTool *tool = document->getCurrentTool();
    // Decided once, so that a tool stopped here is also the one started again. It stops while the
    // old layer is still active and starts when the new layer and its mask state are in place, so
    // it never works across the switch.
    const bool rebind = toolNeedsRebinding(tool);
    if (rebind)
        tool->disActive();
    layers->setActiveLayer(unsigned(index));
    if (auto *raster = qobject_cast<KelvLayer *>(layers->getLayer(index)))
        if (raster->isEdittingMask() != editMask)
            raster->setEdittingMask(editMask);
    if (rebind)
        tool->active(document);
}

void KelvLayersWidget::toggleSelected(KelvLayerManager *layers, KelvLayerBase *clicked)
{
    // With only A selected, a click on A changes nothing and a click on B selects both; a click on
    // A then leaves only B. When no layer is selected, the click has no effect.
    const QVector<KelvLayerBase *> before = layers->getSelectedLayers();
    // The only selected layer stays selected.
    if (before.size() > 1 || (before.size() == 1 && before.first() != clicked)) {
        clicked->setSelected(!clicked->isSelected());
        // The manager's list is refreshed after the flag changes, because updateTable() marks the
        // rows from that list.
        layers->updateSelectedLayers();
    }
}

void KelvLayersWidget::on_layersTable_cellClicked(int row, int column)
{
    KelvContext *document = currentDocument();
    KelvLayerManager *layers = document ? document->getLayerManager() : nullptr;
    // Reverses the row order of updateTable(): with three layers, row 0 is index 2. Without a
    // manager it becomes -1, and the check below also stops rows that match no layer.
    const int index = layers ? layers->getLayerCount() - 1 - row : -1;
    if (!layers || index < 0 || index >= layers->getLayerCount())
        return;
    KelvLayerBase *clicked = layers->getLayer(index);
    // The comparisons are exact, so Shift or Ctrl+Shift changes no layer and only leads to the
    // rebuild and repaint at the end.
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    if (modifiers == Qt::NoModifier) {
        updateActions(layers, clicked);
        auto *raster = qobject_cast<KelvLayer *>(clicked);
        if (column == NameColumn) {
            activateLayer(document, index, false);
        } else if (column == EyeColumn) {
            // The eye only switches visibility: the layer is not made active and the selection
            // stays, which is why the column is left out of the unselecting below.
            clicked->setVisible(!clicked->isVisible());
            if (KelvCanvas *canvas = document->getCanvas())
                canvas->updateHistogram();
        } else if (column == MaskColumn && raster && raster->hasLayerMask()) {
            // Reached only for a layer with a mask; a click on an empty mask cell does not change
            // the active layer.
            activateLayer(document, index, true);
        }
        if (column != EyeColumn)
            layers->unselectDisactiveLayers();
    } else if (modifiers == Qt::ControlModifier) {
        toggleSelected(layers, clicked);
    }
    // Runs for each accepted click, so the marked rows come from the manager's selection and not
    // from the table's own reaction to the mouse.
    updateTable();
    repaintCanvas(document);
}

void KelvLayersWidget::on_opacitySpin_valueChanged(double value)
{
    KelvContext *document = currentDocument();
    if (!document)
        return;
    // The field holds 0 to 100 and the layer 0 to 1, so 40% becomes 0.4. updateTable() blocks this
    // signal while it shows a layer's value, so the slot answers only to real changes.
    if (KelvLayerBase *active = activeLayerOf(document))
        active->setAlpha(float(value / 100));
    KelvLayerManager *layers = document->getLayerManager();
    if (document->getCanvas() && layers && layers->getLayerCount() > 0) {
        repaintCanvas(document);
        KelvCommandSupport::refreshHistogram(document);
    }
}

void KelvLayersWidget::on_blendModeSelect_currentIndexChanged(int index)
{
    // Separators carry no data, and neither does an index of -1; both give an invalid key and
    // change nothing.
    const QVariant key = m_blendModeSelect->itemData(index);
    KelvContext *document = currentDocument();
    KelvLayerBase *active = activeLayerOf(document);
    if (!key.isValid() || !active)
        return;
    active->setBlendMode(key.toInt());
    repaintCanvas(document);
}

void KelvLayersWidget::moveUpLayer()
{
    KelvContext *document = currentDocument();
    KelvLayerBase *active = activeLayerOf(document);
    if (!active)
        return;
    // Indexes grow towards the top, so +1 moves the layer up one row in the table and the -1 in
    // moveDownLayer() moves it down.
    document->getLayerManager()->moveLayer(active, 1, true);
    repaintCanvas(document);
    KelvCommandSupport::refreshHistogram(document);
}

void KelvLayersWidget::moveDownLayer()
{
    KelvContext *document = currentDocument();
    KelvLayerBase *active = activeLayerOf(document);
    if (!active)
        return;
    document->getLayerManager()->moveLayer(active, -1, true);
    repaintCanvas(document);
    KelvCommandSupport::refreshHistogram(document);
}

void KelvLayersWidget::deleteCurrentLayer()
{
    KelvContext *document = currentDocument();
    KelvLayerBase *active = activeLayerOf(document);
    // The last layer cannot be deleted. The menu disables the action as well, but the slot can be
    // called without it.
    if (!active || document->getLayerManager()->getLayerCount() < 2)
        return;
    KelvMessageSink::Message question;
    question.kind = KelvMessageSink::Question;
    question.title = tr("Alert");
    question.text = tr("Do you really want to delete current layer?") + QStringLiteral("\n\n")
                    + tr("Press Yes to delete it, or No to cancel this operation");
    question.buttons = QMessageBox::Yes | QMessageBox::No;
    // Yes is the default, so pressing Enter deletes the layer.
    question.defaultButton = QMessageBox::Yes;
    if (KelvMessageSink::getInstance()->show(question) != QMessageBox::Yes)
        return;
    document->getLayerManager()->deleteLayer(active, true);
    repaintCanvas(document);
    KelvCommandSupport::refreshHistogram(document);
}

void KelvLayersWidget::pixelateTextLayer()
{
    KelvContext *document = currentDocument();
    // The cast gives null for a raster layer or when nothing is active, and then nothing happens.
    if (auto *text = qobject_cast<KelvTextLayer *>(activeLayerOf(document)))
        document->getLayerManager()->pixelateTextLayer(text);
}

// Returns a new layer that is in no document yet, so the caller has to add it, or null for a layer
// that is neither text nor raster.
KelvLayerBase *KelvLayersWidget::newCopyOf(KelvLayerBase *source)
{
    KelvLayerBase *copy = nullptr;
    if (auto *text = qobject_cast<KelvTextLayer *>(source))
        copy = copyTextLayer(text);
    else if (auto *raster = qobject_cast<KelvLayer *>(source))
        copy = copyRasterLayer(raster);
    if (!copy)
        return nullptr;
    // A layer named "Sky" gives "Sky copy", and a copy of that gives "Sky copy copy"; names need
    // not be unique.
    copy->setLayerName(source->getLayerName() + QLatin1Char(' ') + tr("copy"));
    copy->setPosition(source->getPosition());
    copy->setAlpha(source->getAlpha());
    copy->setBlendMode(source->getBlendMode());
    return copy;
}

void KelvLayersWidget::duplicateLayer()
{
    KelvContext *document = currentDocument();
    KelvLayerBase *active = activeLayerOf(document);
    KelvLayerBase *copy = active ? newCopyOf(active) : nullptr;
    if (!copy)
        return;
    document->getLayerManager()->addLayer(copy, true);
    // The view's textures of the layers are rebuilt at the current zoom step.
    if (KelvCanvas *canvas = document->getCanvas())
        canvas->calcVisibleRect();
    KelvImageCommandSupport::refreshView(document);
}

void KelvLayersWidget::createLayerWithCopy()
{
    duplicateLayer();
}

void KelvLayersWidget::createLayerMask()
{
    KelvContext *document = currentDocument();
    KelvLayer *layer = activeRasterOf(document);
    if (!layer || layer->hasLayerMask())
        return;
    // A step still waiting goes into the history first, so that undo meets the steps in the order
    // they were made.
    KelvImageCommandSupport::pushPendingMemo(document);
    // The step is pushed before the mask exists, so it is made from the state to return to. It
    // names the layer by its permanent index, not by its place in the list, which moving layers
    // changes.
    document->getHistory()->pushNewMemo(new KelvLayerMaskCreateOrRemoveMemo(document, layer->getPermanentIndex()));
    layer->createLayerMask();
    // Editing switches to the new mask at once, while the mask itself is not displayed.
    layer->setEdittingMask(true);
    layer->setLayerMaskVisible(false);
    if (KelvCanvas *canvas = document->getCanvas()) {
        // Work on the mask starts with black on a white background, whatever colours were set
        // before; they are not restored here.
        canvas->setBgColor(QColor(QStringLiteral("#ffffff")));
        canvas->setFgColor(QColor(QStringLiteral("#000000")));
    }
    emit requestChannelsWidgetUpdate();
    repaintCanvas(document);
    updateTable();
}

void KelvLayersWidget::removeLayerMask()
{
    KelvContext *document = currentDocument();
    KelvLayer *layer = activeRasterOf(document);
    if (!layer)
        return;
    // A layer without a mask adds nothing to the history. The pointer is taken before the removal
    // because the mask's parent is cleared afterwards.
    if (KelvLayerMask *mask = layer->getLayerMask()) {
        KelvImageCommandSupport::pushPendingMemo(document);
        document->getHistory()->pushNewMemo(
            new KelvLayerMaskCreateOrRemoveMemo(document, layer->getPermanentIndex()));
        layer->removeLayerMask();
        mask->setParent(nullptr); // the undo step holds it now, not the layer
        emit requestChannelsWidgetUpdate();
    }
    repaintCanvas(document);
    // One setting at 0 is enough to reset both: a current channel of 0 with a visible channel of 3
    // ends with 7 for both.
    if (document->getCurrentChannel() == 0 || document->getVisibleChannel() == 0) {
        document->setCurrentChannel(7);
        document->setVisibleChannel(7);
    }
    updateTable();
}

void KelvLayersWidget::switchLayerOrMask()
{
    KelvContext *document = currentDocument();
    if (!activeLayerOf(document))
        return;
    KelvLayer *layer = activeRasterOf(document);
    // A text layer or a layer without a mask has nothing to switch, and only the table is rebuilt.
    if (layer && layer->hasLayerMask())
        layer->setEdittingMask(!layer->isEdittingMask());
    updateTable();
}

// Stops the current tool while it is still the document's tool, then clears it. Both steps of
// adding a layer start here, so the tool is dropped even if the user cancels the form afterwards.
KelvContext *KelvLayersWidget::documentWithoutTool()
{
    KelvContext *document = currentDocument();
    if (!document)
        return nullptr;
    if (IKelvTool *tool = document->getCurrentTool())
        tool->disActive();
    document->setCurrentTool(nullptr);
    return document;
}

bool KelvLayersWidget::documentCanTakeLayer(KelvContext *document)
{
    KelvLayerManager *layers = document ? document->getLayerManager() : nullptr;
    if (!layers)
        return false;
    // A document without layers is refused with a message, while a missing document or manager is
    // refused silently. After true, layer 0 exists, and addLayer() relies on that for its size.
    if (layers->getLayerCount() == 0) {
        KelvMessageSink::information(tr("Error"), tr("You should open/new a document before create a new layer."));
        return false;
    }
    return true;
}

void KelvLayersWidget::addLayer()
{
    KelvContext *document = documentWithoutTool();
    if (!documentCanTakeLayer(document))
        return;
    QSize size;
    // The canvas size is both the limit and the suggestion for the new layer; without a canvas the
    // bottom layer's size stands in for it.
    if (KelvCanvas *canvas = document->getCanvas())
        size = QSize(canvas->getCanvasWidth(), canvas->getCanvasHeight());
    else
        size = QSize(document->getLayerManager()->getLayer(0)->getWidth(),
                     document->getLayerManager()->getLayer(0)->getHeight());
    // The name is reset because the form still holds the last one. addLayerApply() compares with
    // this same translated text to see whether the user typed a name.
    m_addForm->nameEdit()->setText(tr("default name"));
    m_addForm->setCanvasSize(size.width(), size.height());
    m_addDialog->show(true);
}

void KelvLayersWidget::addLayerApply()
{
    // Looked up again instead of kept from addLayer(), so the layer goes to the document that is
    // current when the form is accepted.
    KelvContext *document = documentWithoutTool();
    if (!documentCanTakeLayer(document))
        return;
    const int width = m_addForm->layerWidth();
    const int height = m_addForm->layerHeight();
    if (width < 1 || height < 1)
        return; // the form refuses such a size before it gets here
    auto *host = new KelvPictureHost(unsigned(width), unsigned(height), 4);
    // No layer has taken the host yet, so a failed one is deleted here and the document stays
    // unchanged.
    if (!host->isValid()) {
        delete host;
        return;
    }
    QColor fill = m_addForm->fillColor();
    host->initHostData(fill);
    const QString name = m_addForm->nameEdit()->text();
    auto *layer = new KelvLayer(name);
    layer->setKelvPictureHost(host);
    layer->setAlpha(1.0f);
    document->getLayerManager()->addLayer(layer, true);
    // A name left at the default is replaced by one with the layer's permanent index, for example
    // "layer 5" for index 5. It is read after the layer has been added to the document.
    if (name == tr("default name"))
        layer->setLayerName(tr("layer") + QLatin1Char(' ') + QString::number(layer->getPermanentIndex()));
    if (!KelvCommandSupport::triggerArrow())
        return;
    document->setSaveAble(true);
    // The visible area is worked out again before the repaint, so that the canvas includes the new
    // layer.
    if (KelvCanvas *canvas = document->getCanvas())
        canvas->calcVisibleRect();
    repaintCanvas(document);
    KelvCommandSupport::refreshHistogram(document);
}

void KelvLayersWidget::createLayerWithCut()
{
}

void KelvLayersWidget::moveLayerToTop()
{
}

void KelvLayersWidget::moveLayerToBottom()
{
}

bool KelvLayersWidget::event(QEvent *event)
{
    // The type is checked first because the cast below is valid only for key events. Arrow presses
    // and releases go to the current tool if it has registered for them, and its answer is
    // returned; other keys take the normal way.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        KelvContext *document = currentDocument();
        IKelvTool *tool = document ? document->getCurrentTool() : nullptr;
        if (tool && isArrowKey(static_cast<QKeyEvent *>(event)->key())
            && tool->eventRegistered(QStringLiteral("ARROWS")))
            return tool->event(event);
    }
    return QWidget::event(event);
}

void KelvLayersWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Brings in changes that sent no list signal while the panel was hidden.
    updateTable();
}

void KelvLayersWidget::paintEvent(QPaintEvent *)
{
    // A plain QWidget subclass does not draw its style sheet background by itself; drawing
    // PE_Widget through the style makes it appear.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
