/*
 * Lets the user put together the list of actions in a batch record. A double click in the tree
 * starts a filter's tool, adds a rotation at once or opens an editor whose OK signal comes back to
 * a slot here. Changes to the record follow one pattern: rememberState() before, pushUndoStep()
 * after, which makes one undo step and rebuilds the visible list. The record comes in through
 * onRecordPrepared() and is let go in reset(); in between and before, m_record may be null, so the
 * handlers test it first. Presets are the same record saved to and loaded from files.
 */
#include "KelvBatchActionWidget.h"

#include "KelvActionManager.h"
#include "KelvBatchActionLogo.h"
#include "KelvBatchActionLogoWidget.h"
#include "KelvBatchActionRecord.h"
#include "KelvBatchActionResize.h"
#include "KelvBatchActionResizeWidget.h"
#include "KelvBatchActionRotation.h"
#include "KelvBatchActionText.h"
#include "KelvBatchActionTextWidget.h"
#include "KelvBatchActionTreeItem.h"
#include "KelvBatchControl.h"
#include "KelvBatchUndoCommand.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvDialog.h"
#include "KelvFileDialog.h"
#include "KelvGlobalSettings.h"
#include "KelvInputDialog.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvToolBase.h"
#include "KelvToolManager.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The dot is part of the suffix: a preset name and this string are joined as they are, and cutting
// its length off "Soft.kba" leaves "Soft".
const QString kPresetSuffix = QStringLiteral(".kba");

// The choosers' type: named, since they show the names alone, and a pattern, so that
// they list the presets already there (a bare suffix matches no file).
QString presetFilter()
{
    // Untranslated, the result is "Kelvari Batch Actions (*.kba)".
    return KelvBatchActionWidget::tr("Kelvari Batch Actions") + QStringLiteral(" (*") + kPresetSuffix
           + QLatin1Char(')');
}

KelvContext *currentBatchDocument()
{
    // May be null when no document is current; the callers test for that.
    return KelvContextManager::getInstance()->getCurrentContext();
}

// Resize editor modes by the tree's resize items.
int resizeModeForItem(const QString &text)
{
    // The lookup compares translated texts, so each name must be spelled as in buildActionTree()
    // and use the same tr() context. The numbers do not follow the order in the tree: "Fixed Width
    // by Pixel" is second there but has mode 3. They are the modes onResizeActionAdded() switches
    // on.
    const QList<QPair<QString, int>> modes{
        {KelvBatchActionWidget::tr("Fixed Width by Pixel"), 3}, {KelvBatchActionWidget::tr("Fixed Height by Pixel"), 4},
        {KelvBatchActionWidget::tr("Fixed Longer Edge"), 1},    {KelvBatchActionWidget::tr("Fixed Shorter Edge"), 2},
        {KelvBatchActionWidget::tr("Fixed Scale"), 0},          {KelvBatchActionWidget::tr("Fixed Both by Pixel"), 5},
        {KelvBatchActionWidget::tr("Fixed Both by Scale"), 6}};
    for (const auto &mode : modes) {
        if (mode.first == text)
            return mode.second;
    }
    // Reached for the "Resize" heading itself, which names no mode; the caller then keeps the mode
    // the editor has.
    return -1;
}

} // namespace

// The order matters: buildForm() creates the widgets the other steps fill, fitActionTree()
// measures names that buildActionTree() has put in, and connectForm() comes after the editors and
// lists are ready, so filling them triggers no slot.
KelvBatchActionWidget::KelvBatchActionWidget(QWidget *parent)
    : KelvBatchPanel(parent)
    , m_control(new KelvBatchControl(this))
{
    setWindowTitle(tr("Set Actions"));
    resize(563, 356);
    setAutoFillBackground(true);
    buildForm();
    buildActionTree();
    fitActionTree();
    refreshPresetList();
    buildEditors();
    connectForm();
    updateUndoButtons();
}

KelvBatchActionWidget::~KelvBatchActionWidget()
{
    // The dialogs were created on the main UI widget and not on this panel, so they are ended here
    // by hand.
    delete m_resizeDialog;
    delete m_logoDialog;
    delete m_textDialog;
}

void KelvBatchActionWidget::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Step 2: Double click the action tree item to add actions."), this));
    auto *row = new QHBoxLayout;
    layout->addLayout(row, 1);

    auto *treeGroup = new QGroupBox(tr("Doubleclick to add actions"), this);
    auto *treeLayout = new QVBoxLayout(treeGroup);
    m_actionTree = new QTreeWidget(treeGroup);
    m_actionTree->setObjectName(QStringLiteral("actionTree"));
    m_actionTree->header()->hide();
    // The names fill the tree's width; a name longer than that ends in "…" rather than
    // being cut off at the edge (the tree asks for room for its longest, fitActionTree).
    m_actionTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_actionTree->setTextElideMode(Qt::ElideRight);
    treeLayout->addWidget(m_actionTree);
    row->addWidget(treeGroup, 1);

    auto *right = new QVBoxLayout;
    row->addLayout(right, 1);
    auto *selectedGroup = new QGroupBox(tr("Selected Actions"), this);
    auto *selectedLayout = new QVBoxLayout(selectedGroup);
    auto *listButtons = new QHBoxLayout;
    // The object names matter: connectForm() finds the preset buttons by them, as no member points
    // to those. "deleteActionBtn" removes an action from the list, while "deleteBtn" removes a
    // preset file.
    auto makeButton = [this](QWidget *parent, const char *name, const QString &text) {
        auto *button = new QPushButton(text, parent);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    m_deleteActionBtn = makeButton(selectedGroup, "deleteActionBtn", tr("Delete"));
    m_undoBtn = makeButton(selectedGroup, "undoBtn", tr("Undo"));
    m_redoBtn = makeButton(selectedGroup, "redoBtn", tr("Redo"));
    for (QPushButton *button : {m_deleteActionBtn, m_undoBtn, m_redoBtn})
        listButtons->addWidget(button);
    selectedLayout->addLayout(listButtons);
    m_selectedActionList = new QListWidget(selectedGroup);
    m_selectedActionList->setObjectName(QStringLiteral("selectedActionList"));
    selectedLayout->addWidget(m_selectedActionList);
    right->addWidget(selectedGroup, 1);

    auto *presetGroup = new QGroupBox(tr("Presets"), this);
    auto *presetLayout = new QVBoxLayout(presetGroup);
    auto *loadRow = new QHBoxLayout;
    m_presetSelect = new QComboBox(presetGroup);
    m_presetSelect->setObjectName(QStringLiteral("presetSelect"));
    m_presetSelect->setView(new QListView(m_presetSelect));
    m_presetSelect->setMinimumContentsLength(20);
    loadRow->addWidget(m_presetSelect, 1);
    loadRow->addWidget(makeButton(presetGroup, "loadBtn", tr("Load")));
    presetLayout->addLayout(loadRow);
    auto *saveRow = new QHBoxLayout;
    saveRow->addWidget(makeButton(presetGroup, "saveBtn", tr("Save")));
    saveRow->addWidget(makeButton(presetGroup, "deleteBtn", tr("Delete")));
    presetLayout->addLayout(saveRow);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(makeButton(presetGroup, "saveAsBtn", tr("Save As")));
    fileRow->addWidget(makeButton(presetGroup, "loadFromBtn", tr("Load From File")));
    presetLayout->addLayout(fileRow);
    right->addWidget(presetGroup);
}

void KelvBatchActionWidget::buildActionTree()
{
    const QList<QPair<QString, QString>> categories{
        {tr("Adjust"), QStringLiteral(":/KelvUI/Resources/color_design.xml")},
        {tr("Beautify"), QStringLiteral(":/KelvUI/Resources/beautify_design.xml")},
        {tr("Color Effects"), QStringLiteral(":/KelvUI/Resources/color_effects.xml")},
        {tr("Blur Sharpen and Noise"), QStringLiteral(":/KelvUI/Resources/blur_sharpen.xml")},
        {tr("Lens"), QStringLiteral(":/KelvUI/Resources/lens_effects.xml")},
        {tr("Distortion"), QStringLiteral(":/KelvUI/Resources/distortion.xml")}};
    // An item places itself in the tree through its constructor's parent argument, and the tree
    // then owns it. That is why the results of new are not kept here or below.
    for (const auto &category : categories)
        loadActionTree(category.second,
                       new KelvBatchActionTreeItem(m_actionTree, category.first, KelvBatchActionTreeItem::Group));

    // Unlike the filter categories, these headings carry the kind of their entries, so a double
    // click on one reaches the same case. The Logo and Text headings open their editors, Resize
    // opens in its last mode, and "Rotation" matches no rotation and adds nothing.
    auto *rotation = new KelvBatchActionTreeItem(m_actionTree, tr("Rotation"), KelvBatchActionTreeItem::Rotation);
    for (const QString &text : {tr("CCW 90 Degrees"), tr("CW 90 Degrees"), tr("180 Degrees"), tr("Horizontal Flip"),
                                tr("Vertical Flip")})
        new KelvBatchActionTreeItem(rotation, text, KelvBatchActionTreeItem::Rotation);
    auto *resize = new KelvBatchActionTreeItem(m_actionTree, tr("Resize"), KelvBatchActionTreeItem::Resize);
    for (const QString &text : {tr("Fixed Scale"), tr("Fixed Width by Pixel"), tr("Fixed Height by Pixel"),
                                tr("Fixed Longer Edge"), tr("Fixed Shorter Edge"), tr("Fixed Both by Pixel"),
                                tr("Fixed Both by Scale")})
        new KelvBatchActionTreeItem(resize, text, KelvBatchActionTreeItem::Resize);
    auto *logo = new KelvBatchActionTreeItem(m_actionTree, tr("Add a Logo"), KelvBatchActionTreeItem::Logo);
    new KelvBatchActionTreeItem(logo, tr("Image Logo"), KelvBatchActionTreeItem::Logo);
    auto *text = new KelvBatchActionTreeItem(m_actionTree, tr("Add a Text"), KelvBatchActionTreeItem::Text);
    new KelvBatchActionTreeItem(text, tr("Add a Text"), KelvBatchActionTreeItem::Text);
}

// Walks the model rather than the visible rows, so entries of closed groups count too. Returns the
// widest name with its indentation, or 0 for a parent without rows. With an indentation of 20 and
// branches shown at the top, a 90 wide top name needs 110 and an 80 wide child needs 40 + 80 =
// 120, so the result is 120.
int KelvBatchActionWidget::widestActionName(const QModelIndex &parent, int depth) const
{
    const QAbstractItemModel *model = m_actionTree->model();
    QStyleOptionViewItem option;
    option.initFrom(m_actionTree->viewport());
    // initFrom() does not fill the font of an item option, yet the delegate's size hint depends on
    // it.
    option.font = m_actionTree->font();
    option.fontMetrics = m_actionTree->fontMetrics();
    // Each level is indented once more, the top one too when it shows its branches.
    const int indent = m_actionTree->indentation() * (depth + (m_actionTree->rootIsDecorated() ? 1 : 0));
    int widest = 0;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const int width = m_actionTree->itemDelegateForIndex(index)->sizeHint(option, index).width();
        widest = std::max({widest, indent + width, widestActionName(index, depth + 1)});
    }
    return widest;
}

void KelvBatchActionWidget::fitActionTree()
{
    // Room for the longest name in the user's language, groups closed or open, beside the
    // scroll bar the open groups bring; up to a quarter of the screen, past which names
    // are elided. The skin's font and scroll bar come with polishing.
    m_actionTree->ensurePolished();
    int width = widestActionName(QModelIndex(), 0) + 2 * m_actionTree->frameWidth()
                + m_actionTree->verticalScrollBar()->sizeHint().width();
    // On a screen with 1920 usable pixels the limit is 480: a need of 620 becomes 480, one of 300
    // stays. Without a screen the full need is used.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width() / 4);
    // A minimum, not a fixed width: the layout may still give the tree more.
    m_actionTree->setMinimumWidth(width);
}

// Reads a list of tools, some of them inside Group elements, and hangs them under the category. A
// file that cannot be opened is reported and leaves the document empty, so the loops below add
// nothing and the category stays as an empty heading.
void KelvBatchActionWidget::loadActionTree(const QString &path, QTreeWidgetItem *category)
{
    QDomDocument document;
    QFile file(path);
    QString error;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file, &error))
        KelvMessageSink::critical(tr("Critical Error"), tr("Parsing error for file %1").arg(path), this);
    const QDomElement root = document.documentElement();
    // A list of one group puts its tools straight under the category.
    const bool single = root.childNodes().count() == 1;
    // Two sorts of tools are left out without a message: those marked as paint tools and those for
    // which the action manager has no action. The GUID stored in the item is what a double click
    // later uses to ask the tool manager for the tool.
    const auto addTool = [](const QDomElement &tool, QTreeWidgetItem *parent) {
        if (tool.attribute(QStringLiteral("isPaint")) == QLatin1String("true"))
            return;
        QAction *action = KelvActionManager::getInstance()->getActionByName(tool.attribute(QStringLiteral("name")));
        if (action)
            new KelvBatchActionTreeItem(parent, action->text(), KelvBatchActionTreeItem::Filter,
                                        tool.attribute(QStringLiteral("guid")));
    };
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        // A tool that stands outside any group goes directly under the category, whatever the
        // number of groups.
        if (child.tagName() != QLatin1String("Group")) {
            addTool(child, category);
            continue;
        }
        QTreeWidgetItem *parent = category;
        if (!single)
            parent = new KelvBatchActionTreeItem(category, child.attribute(QStringLiteral("name")),
                                                 KelvBatchActionTreeItem::Group);
        for (QDomElement tool = child.firstChildElement(); !tool.isNull(); tool = tool.nextSiblingElement())
            addTool(tool, parent);
    }
}

// The three editors are made once and then shown and hidden, so their settings last from one use
// to the next. An editor does not touch the record itself; its signal leads to a slot here, which
// builds the action.
void KelvBatchActionWidget::buildEditors()
{
    QWidget *ui = KelvGlobalSettings::getInstance()->getUI();
    const auto none = KelvTitleWidget::TitleButtonFlag(0);
    m_resizeWidget = new KelvBatchActionResizeWidget;
    m_resizeDialog = new KelvDialog(m_resizeWidget, none, true, ui);
    m_logoWidget = new KelvBatchActionLogoWidget;
    m_logoDialog = new KelvDialog(m_logoWidget, none, true, ui);
    m_textWidget = new KelvBatchActionTextWidget;
    m_textDialog = new KelvDialog(m_textWidget, none, true, ui);
    connect(m_resizeWidget, &KelvBatchActionResizeWidget::addResizeAction, this,
            &KelvBatchActionWidget::onResizeActionAdded);
    connect(m_logoWidget, &KelvBatchActionLogoWidget::addLogoAction, this, &KelvBatchActionWidget::onLogoActionAdded);
    connect(m_textWidget, &KelvBatchActionTextWidget::addTextAction, this, &KelvBatchActionWidget::onTextActionAdded);
    connect(m_resizeWidget, &KelvBatchActionResizeWidget::hideWidget, m_resizeDialog.data(), &QWidget::hide);
    connect(m_logoWidget, &KelvBatchActionLogoWidget::hideWidget, m_logoDialog.data(), &QWidget::hide);
    connect(m_textWidget, &KelvBatchActionTextWidget::hideWidget, m_textDialog.data(), &QWidget::hide);
}

void KelvBatchActionWidget::connectForm()
{
    // Both buttons follow the stack's own signals, so pushing, undoing, redoing and clearing need
    // no separate update.
    connect(&m_undoStack, &QUndoStack::canUndoChanged, this, &KelvBatchActionWidget::updateUndoButtons);
    connect(&m_undoStack, &QUndoStack::canRedoChanged, this, &KelvBatchActionWidget::updateUndoButtons);
    connect(m_actionTree, &QTreeWidget::itemDoubleClicked, this,
            &KelvBatchActionWidget::on_actionTree_itemDoubleClicked);
    connect(m_undoBtn, &QPushButton::clicked, this, &KelvBatchActionWidget::on_undoBtn_clicked);
    connect(m_redoBtn, &QPushButton::clicked, this, &KelvBatchActionWidget::on_redoBtn_clicked);
    connect(m_deleteActionBtn, &QPushButton::clicked, this, &KelvBatchActionWidget::on_deleteActionBtn_clicked);
    connect(m_presetSelect, &QComboBox::currentTextChanged, this,
            &KelvBatchActionWidget::on_presetSelect_currentIndexChanged);
    // The names must match those given in buildForm(); a name without a button would leave its
    // slot unconnected.
    const QList<QPair<const char *, void (KelvBatchActionWidget::*)()>> buttons{
        {"loadBtn", &KelvBatchActionWidget::on_loadBtn_clicked},
        {"saveBtn", &KelvBatchActionWidget::on_saveBtn_clicked},
        {"deleteBtn", &KelvBatchActionWidget::on_deleteBtn_clicked},
        {"saveAsBtn", &KelvBatchActionWidget::on_saveAsBtn_clicked},
        {"loadFromBtn", &KelvBatchActionWidget::on_loadFromBtn_clicked}};
    for (const auto &button : buttons)
        connect(findChild<QPushButton *>(QLatin1String(button.first)), &QPushButton::clicked, this, button.second);
}

// Until a manager is set, a double click on a filter does nothing. The control needs the same
// manager, so both are set together.
void KelvBatchActionWidget::setToolManager(KelvToolManager *toolManager)
{
    m_toolManager = toolManager;
    m_control->setToolManager(toolManager);
}

// Callers append a file name directly, so the path has to end with a separator.
QString KelvBatchActionWidget::presetFolder()
{
    return KelvConfig::getInstance()->getBatchActionsPath();
}

// Rebuilding drops the previous choice: once items are added to the emptied box, its first one
// becomes current.
void KelvBatchActionWidget::refreshPresetList()
{
    m_presetSelect->clear();
    const QStringList files =
        QDir(presetFolder()).entryList({QLatin1Char('*') + kPresetSuffix}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files)
        m_presetSelect->addItem(file.chopped(kPresetSuffix.size()));
}

// Always rebuilt whole: after an undo or a deletion the rows and the record may differ
// by one without the newest action being the one missing.
void KelvBatchActionWidget::refreshActionList()
{
    m_selectedActionList->clear();
    if (!m_record)
        return;
    // Row numbers equal positions in the record's list, and on_deleteActionBtn_clicked() relies on
    // that to find the action for a row.
    for (const KelvBatchAction *action : std::as_const(*m_record->getActionList()))
        m_selectedActionList->addItem(action->getName());
    m_deleteActionBtn->setEnabled(!m_record->getActionList()->isEmpty());
}

// Must run before the record is changed, since it saves the state an undo goes back to. There is
// room for one such state, so each call replaces the one before.
void KelvBatchActionWidget::rememberState()
{
    m_beforeState = KelvBatchUndoCommand::serialize(m_record);
}

void KelvBatchActionWidget::pushUndoStep()
{
    // The record already holds the change at this point, and QUndoStack::push() calls the
    // command's redo() at once. The command must therefore be able to run on a record that is
    // already in the new state.
    m_undoStack.push(new KelvBatchUndoCommand(m_record, m_beforeState));
    refreshActionList();
}

// For handlers where the user should learn why nothing happens. Others test m_record themselves
// and return without a message.
bool KelvBatchActionWidget::hasRecord(const QString &missingText) const
{
    if (m_record)
        return true;
    KelvMessageSink::information(tr("Error"), missingText);
    return false;
}

bool KelvBatchActionWidget::hasRasterLayer()
{
    KelvContext *document = currentBatchDocument();
    // The cast gives null both when no layer is active and when the active one is of another type,
    // so either case counts as no raster layer.
    return document && document->getLayerManager()
           && qobject_cast<KelvLayer *>(document->getLayerManager()->getActiveLayer());
}

// Nothing is added to the record here for a filter, a resize, a logo or a text: this method starts
// the tool or shows the editor, and the action follows later through a slot. A rotation needs no
// settings and goes on to onRotationAdded() directly.
void KelvBatchActionWidget::on_actionTree_itemDoubleClicked(QTreeWidgetItem *treeItem, int)
{
    if (!hasRecord(tr("You have to add at least one image before adding actions.")))
        return;
    auto *item = dynamic_cast<KelvBatchActionTreeItem *>(treeItem);
    KelvContext *document = currentBatchDocument();
    if (!item || !document)
        return;
    switch (item->getKind()) {
    case KelvBatchActionTreeItem::Filter: {
        auto *tool = m_toolManager ? qobject_cast<KelvToolBase *>(m_toolManager->getTool(item->getGuid())) : nullptr;
        if (!tool)
            return;
        // The running tool is stopped and cleared from the document before the new one starts, so
        // two tools are not active on it at once.
        if (IKelvTool *current = document->getCurrentTool()) {
            current->disActive();
            document->setCurrentTool(nullptr);
        }
        tool->active(document);
        // A refused start (a text layer, say) leaves the document without a tool.
        if (tool->isActive())
            document->setCurrentTool(tool);
        break;
    }
    case KelvBatchActionTreeItem::Rotation:
        onRotationAdded(item->text(0));
        break;
    case KelvBatchActionTreeItem::Resize: {
        const int mode = resizeModeForItem(item->text(0));
        // A double click on the heading gives -1, and the editor then opens with the mode it had.
        m_resizeWidget->setMode(mode >= 0 ? mode : m_resizeWidget->getMode());
        m_resizeDialog->show();
        break;
    }
    case KelvBatchActionTreeItem::Logo:
        m_logoDialog->show();
        break;
    case KelvBatchActionTreeItem::Text:
        m_textDialog->show();
        break;
    default:
        break;
    }
}

// Takes over the action: it is deleted if the preview fails, otherwise it goes into the record.
// The preview comes first, so a failed action leaves neither a row nor an undo step. No new
// preview is requested afterwards, unlike in onTextActionAdded(), which skips previewAction().
void KelvBatchActionWidget::addPreviewedAction(KelvBatchAction *action)
{
    if (!m_control->previewAction(action)) {
        delete action;
        return;
    }
    rememberState();
    m_record->addAction(action);
    pushUndoStep();
}

void KelvBatchActionWidget::onRotationAdded(const QString &text)
{
    if (!m_record || !hasRasterLayer())
        return;
    // Matched by translated text like the resize modes, so the names must be those of the tree.
    // The numbers are rotation types and not tree positions: "CCW 90 Degrees" comes first in the
    // tree but is type 2. The heading's own text matches none, and the loop ends without an
    // action.
    const QList<QPair<QString, int>> types{{tr("CCW 90 Degrees"), 2},
                                           {tr("CW 90 Degrees"), 0},
                                           {tr("180 Degrees"), 1},
                                           {tr("Horizontal Flip"), 3},
                                           {tr("Vertical Flip"), 4}};
    for (const auto &type : types) {
        if (type.first != text)
            continue;
        auto *rotation = new KelvBatchActionRotation;
        rotation->setRotationType(type.second);
        rotation->setName(tr("Rotate:") + text);
        addPreviewedAction(rotation);
        return;
    }
}

void KelvBatchActionWidget::onResizeActionAdded(int mode, int first, int second)
{
    // Checked anew, because OK in the editor comes some time after the double click that opened
    // it.
    if (!m_record || !hasRasterLayer())
        return;
    auto *resize = new KelvBatchActionResize;
    resize->setReference(mode);
    resize->setParam(first, second);
    const QString p1 = QString::number(first), p2 = QString::number(second);
    QString name;
    // Both parameters are stored, but which of them the name shows depends on the mode: the first
    // for 0, 1 and 3, the second for 2 and 4, both for 5 and 6. Mode 4 with 800 and 600 reads
    // "Resize to height :600 pixels".
    switch (mode) {
    case 0:
        name = tr("Resize to percent :") + p1 + QStringLiteral(" %");
        break;
    case 1:
        name = tr("Resize longer edge to :") + p1 + tr(" pixels");
        break;
    case 2:
        name = tr("Resize shorter edge to :") + p2 + tr(" pixels");
        break;
    case 3:
        name = tr("Resize to width :") + p1 + tr(" pixels");
        break;
    case 4:
        name = tr("Resize to height :") + p2 + tr(" pixels");
        break;
    case 5:
        name = tr("Resize to width :") + p1 + tr(" pixel, height ") + p2 + tr(" pixel");
        break;
    case 6:
        name = tr("Resize to width :") + p1 + tr(" %, height ") + p2 + QStringLiteral(" %");
        break;
    default:
        // Nothing owns the action yet, so an unknown mode has to free it here.
        delete resize;
        return;
    }
    resize->setName(name);
    addPreviewedAction(resize);
}

void KelvBatchActionWidget::onLogoActionAdded()
{
    if (!m_record || !hasRasterLayer())
        return;
    const QImage image = m_logoWidget->getImage();
    // Without an image there is nothing to place, so no action is created.
    if (image.isNull())
        return;
    auto *logo = new KelvBatchActionLogo;
    logo->setName(tr("Add a logo"));
    logo->setMargin(m_logoWidget->getMargin());
    logo->setHAlignMent(m_logoWidget->getHAlignment());
    logo->setVAlignMent(m_logoWidget->getVAlignment());
    logo->setImage(image);
    logo->setOpacity(m_logoWidget->getOpacity());
    addPreviewedAction(logo);
}

void KelvBatchActionWidget::onTextActionAdded()
{
    if (!m_record || !hasRasterLayer())
        return;
    auto *text = new KelvBatchActionText;
    text->setName(tr("Add a text"));
    text->setMargin(m_textWidget->getMargin());
    text->setHAlignMent(m_textWidget->getHAlignment());
    text->setVAlignMent(m_textWidget->getVAlignment());
    text->setOpacity(m_textWidget->getOpacity());
    text->setText(m_textWidget->getText());
    text->setColor(m_textWidget->getColor());
    text->setFont(m_textWidget->getFont());
    // Added without previewAction(), so the usual steps are written out here, and the demo is
    // asked to recalculate once the record holds the text.
    rememberState();
    m_record->addAction(text);
    pushUndoStep();
    emit reCalcPreviewRequest();
}

void KelvBatchActionWidget::on_deleteActionBtn_clicked()
{
    if (!m_record)
        return;
    const int row = m_selectedActionList->currentRow();
    QList<KelvBatchAction *> *actions = m_record->getActionList();
    // The current row is -1 when nothing is selected.
    if (row < 0 || row >= actions->size())
        return;
    // The order protects the pointer: the state is saved while the action is still in the record,
    // the action is taken out of the list, and only then freed. The rebuilt list and the undo step
    // thus do not meet a deleted object.
    KelvBatchAction *action = actions->at(row);
    rememberState();
    m_record->removeAction(action);
    delete action; // the undo step keeps it in its saved form
    pushUndoStep();
    emit reCalcPreviewRequest();
}

void KelvBatchActionWidget::undo()
{
    if (!m_record || !m_undoStack.canUndo())
        return;
    m_undoStack.undo();
    // The step has changed the record, not the list widget, so the rows are rebuilt before a new
    // preview is requested.
    refreshActionList();
    emit reCalcPreviewRequest();
}

void KelvBatchActionWidget::redo()
{
    if (!m_record || !m_undoStack.canRedo())
        return;
    m_undoStack.redo();
    refreshActionList();
    emit reCalcPreviewRequest();
}

void KelvBatchActionWidget::on_undoBtn_clicked()
{
    undo();
}

void KelvBatchActionWidget::on_redoBtn_clicked()
{
    redo();
}

void KelvBatchActionWidget::updateUndoButtons()
{
    m_undoBtn->setEnabled(m_undoStack.canUndo());
    m_redoBtn->setEnabled(m_undoStack.canRedo());
}

// Switches the panel to another record, or to none when given null. The old record's connections
// are cut first; handing in the same record twice therefore does not double its signals. The undo
// steps hold a pointer to the old record, so they cannot be kept.
void KelvBatchActionWidget::onRecordPrepared(KelvBatchActionRecord *record)
{
    if (m_record)
        disconnect(m_record, nullptr, this, nullptr);
    m_record = record;
    m_undoStack.clear();
    if (record) {
        connect(record, &KelvBatchActionRecord::actionPrepared, this, &KelvBatchActionWidget::onActionPrepared);
        connect(record, &KelvBatchActionRecord::actionListChanged, this, &KelvBatchActionWidget::onActionChanged);
        connect(record, &KelvBatchActionRecord::actionAdded, this, &KelvBatchActionWidget::onActionAdded);
    }
    refreshActionList();
    // Needed for a null record: refreshActionList() returns before it reaches the button, which
    // would keep its former state.
    m_deleteActionBtn->setEnabled(record && !record->getActionList()->isEmpty());
}

void KelvBatchActionWidget::onActionChanged()
{
    refreshActionList();
}

void KelvBatchActionWidget::onActionPrepared()
{
    // First half of an undo step for actions that the record announces itself. It must come before
    // onActionAdded(), or the step would go back to an older state.
    rememberState();
}

void KelvBatchActionWidget::onActionAdded()
{
    pushUndoStep();
}

// Lets go of the record without deleting it. Cutting the connections first keeps its later signals
// from reaching a panel that no longer has it.
void KelvBatchActionWidget::reset()
{
    m_selectedActionList->clear();
    if (m_record)
        disconnect(m_record, nullptr, this, nullptr);
    m_record = nullptr;
    // The steps name a record that may go with its document.
    m_undoStack.clear();
}

void KelvBatchActionWidget::on_presetSelect_currentIndexChanged(const QString &)
{
}

// Needs a record, which both callers make sure of through hasRecord(). Loading changes the record
// in place, so its state is saved beforehand, both for the undo step and for putting the old list
// back.
void KelvBatchActionWidget::loadPreset(const QString &path)
{
    m_selectedActionList->clear();
    rememberState();
    const bool loaded = m_record->load(path);
    const bool newer = !loaded && m_record->isNewer();
    const bool damaged = !loaded && m_record->isDamaged();
    // What remains when a load fails and the record reports neither a newer nor a damaged file.
    const bool unopened = !loaded && !newer && !damaged;
    // A damaged preset gives what it held before the damage; one that gives nothing, a
    // newer one (garbage may read as one) or one that cannot be opened would only have
    // emptied the list: the list stays as it was, with no step to undo.
    const bool nothingRead = !loaded && m_record->getActionList()->isEmpty();
    // If three of five actions are read before the damage, loaded is false but the list is not
    // empty: the three stay, one undo step is pushed, the demo is recalculated and the warning
    // speaks of damage. A preset that loads without error counts as loaded even if it is empty,
    // and gets a step too.
    if (nothingRead)
        KelvBatchUndoCommand::restore(m_record, m_beforeState);
    else
        pushUndoStep();
    refreshActionList();
    // The demo shows the loaded actions, as after an action added by hand.
    if (!nothingRead)
        emit reCalcPreviewRequest();
    if (!loaded)
        tellDamagedPreset(path, newer, unopened, nothingRead);
}

// The order of the tests decides the text: the last one, for a partly read preset, is reached when
// the other three cases are ruled out.
void KelvBatchActionWidget::tellDamagedPreset(const QString &path, bool newer, bool unopened, bool nothingRead)
{
    const QString name = QFileInfo(path).fileName();
    QString text;
    if (unopened)
        text = tr("The action preset \"%1\" could not be opened: it is gone or may not be read. "
                  "The selected actions stay as they were.");
    else if (newer)
        text = tr("The action preset \"%1\" could not be read: it is damaged or was saved by a newer version of "
                  "Kelvari. The selected actions stay as they were.");
    else if (nothingRead)
        text = tr("The action preset \"%1\" is damaged or empty: it holds no action that could be read. "
                  "The selected actions stay as they were.");
    else
        text = tr("The action preset \"%1\" is damaged. Only the actions before the damage could be loaded.");
    // The name is put in after tr(), since a translation is looked up by the text that still holds
    // %1.
    KelvMessageSink::showAsText(KelvMessageSink::Warning, tr("Warning"), text.arg(name), this);
}

void KelvBatchActionWidget::on_loadBtn_clicked()
{
    if (!hasRecord(tr("Please at least choose one picture.")))
        return;
    // The box is empty when the folder has no presets; then nothing is loaded.
    if (!m_presetSelect->currentText().isEmpty())
        loadPreset(presetFolder() + m_presetSelect->currentText() + kPresetSuffix);
    refreshActionList();
}

void KelvBatchActionWidget::on_loadFromBtn_clicked()
{
    if (!hasRecord(tr("Please at least choose one picture.")))
        return;
    const QString path = KelvMessageSink::getOpenFileName(this, tr("Choose a Kelvari batch action file (*.kba)"),
                                                          presetFolder(), presetFilter());
    // An empty path means that no file was chosen, and the actions stay as they are.
    if (!path.isEmpty())
        loadPreset(path);
    refreshActionList();
}

void KelvBatchActionWidget::on_saveBtn_clicked()
{
    if (!m_record || m_record->getActionList()->isEmpty()) {
        KelvMessageSink::information(tr("Error"), tr("No any action."));
        return;
    }
    bool ok = false;
    const QString name = KelvInputDialog::getText(this, tr("Save"),
                                                  tr("Input or select the name to identify this action preset"),
                                                  QLineEdit::Normal, QString(), &ok);
    if (!ok || name.isEmpty())
        return;
    // The name becomes a file name in the presets folder: nothing that could leave it.
    if (!KelvInputDialog::isValidName(name)) {
        KelvMessageSink::information(tr("Error"), tr("A preset name holds only letters, digits, blanks and hyphens."));
        return;
    }
    // This path was put together from a typed name, so no chooser has asked about replacing a
    // file; savePresetTo() does that.
    savePresetTo(presetFolder() + name + kPresetSuffix);
}

void KelvBatchActionWidget::on_saveAsBtn_clicked()
{
    if (!m_record || m_record->getActionList()->isEmpty()) {
        KelvMessageSink::information(tr("Error"), tr("No any action."));
        return;
    }
    // Without its extension the file would not be listed among the presets. The chooser
    // asked before a file is replaced, so nothing asks again.
    const QString path = KelvFileDialog::chooseSaveName(
        this, tr("Save as .kba file"), presetFolder(), presetFilter(), [](const QString &chosen, const QString &) {
            // "soft" becomes "soft.kba", while "Soft.KBA" is kept because case is ignored.
            return chosen.endsWith(kPresetSuffix, Qt::CaseInsensitive) ? chosen : chosen + kPresetSuffix;
        });
    if (!path.isEmpty())
        writePreset(path);
}

void KelvBatchActionWidget::savePresetTo(QString path)
{
    if (path.isEmpty() || !m_record)
        return;
    if (QFile::exists(path)) {
        KelvMessageSink::Message question;
        question.kind = KelvMessageSink::Warning;
        question.title = tr("Warning");
        question.text = QLatin1Char('\'') + path + tr("' is already used, do you want to override it?");
        question.buttons = QMessageBox::Ok | QMessageBox::Cancel;
        question.parent = this;
        // Any answer other than OK leaves the existing file untouched.
        if (KelvMessageSink::getInstance()->show(question) != QMessageBox::Ok)
            return;
    }
    writePreset(path);
}

// Needs a record, which the ways leading here have tested. The preset box is read anew afterwards,
// so a file saved in the presets folder appears in it, while one saved elsewhere does not.
void KelvBatchActionWidget::writePreset(const QString &path)
{
    if (!m_record->save(path))
        KelvMessageSink::critical(tr("Error"), tr("Failed to save: ") + path);
    refreshPresetList();
}

// Removes the preset's file after a question. The record is not touched, so actions loaded from
// that preset stay selected.
void KelvBatchActionWidget::on_deleteBtn_clicked()
{
    if (m_presetSelect->count() == 0)
        return;
    const QString name = m_presetSelect->currentText();
    const QString path = presetFolder() + name + kPresetSuffix;
    if (!QFile::exists(path))
        return;
    KelvMessageSink::Message question;
    question.kind = KelvMessageSink::Warning;
    question.title = tr("Warning");
    question.text = tr("Delete this action preset: ") + name + QStringLiteral(" ?");
    question.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    question.parent = this;
    if (KelvMessageSink::getInstance()->show(question) != QMessageBox::Ok)
        return;
    if (QFile::remove(path))
        refreshPresetList();
    else
        KelvMessageSink::information(tr("Error"), tr("Failed to delete: ") + path);
}
