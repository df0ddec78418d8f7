/*
 * Assembles a dock of three page stacks with button columns and passes histogram, preview, Exif
 * and current-tool changes on to the panels inside. Each area gets a mapper from newPageMapper,
 * and addButton registers a page, its button and its name with it. One click therefore sends two
 * signals, one that switches the stack and one that carries the page's name to a title. Side-bar
 * pages are also kept by id in m_sidebarPages, where setPreviewImage and showCurrentTool look for
 * tool trees.
 */
#include "KelvToolWidget.h"

#include "KelvChannelsWidget.h"
#include "KelvConfig.h"
#include "KelvDockTitleBar.h"
#include "KelvExivTreeView.h"
#include "KelvHistogramWidget.h"
#include "KelvHistogramWindowWidget.h"
#include "KelvLayersWidget.h"
#include "KelvMessageSink.h"
#include "KelvShellSettings.h"
#include "KelvSwatch.h"
#include "KelvToolTreeWidget.h"
#include "KelvUI.h"

#include <QAction>
#include <QDomDocument>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QSignalMapper>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QSize kButtonIconSize(28, 28);
const QSize kLayerIconSize(12, 12);
constexpr int kTopHeight = 100;
constexpr int kLayersMinimumHeight = 126;
// The side-bar stack may be this much shorter than its button column.
constexpr int kSidebarHeightSlack = 45;
const QString kSkin = QStringLiteral("./data/skin/kelvari_replace_style/icon/");

QIcon skinIcon(const QString &path)
{
    return QIcon(KelvConfig::getStyleImageName(kSkin + path));
}

QToolBar *newButtonColumn()
{
    auto *column = new QToolBar;
    column->setMovable(false);
    column->setOrientation(Qt::Vertical);
    column->setIconSize(kButtonIconSize);
    column->setSizePolicy(QSizePolicy::Fixed, column->sizePolicy().verticalPolicy());
    return column;
}

QToolButton *newPageButton(const QIcon &icon, const QString &name)
{
    auto *button = new QToolButton;
    button->setFocusPolicy(Qt::NoFocus); // chrome: the keyboard stays on the canvas
    button->setCheckable(true);
    // Exclusive among buttons with the same parent, so each column keeps its own checked button.
    button->setAutoExclusive(true);
    button->setIcon(icon);
    button->setIconSize(kButtonIconSize);
    button->setText(name);
    button->setToolTip(name);
    return button;
}

// A title above a page stack and its button column beside it.
QWidget *newPane(QLabel *title, QStackedWidget *stack, QToolBar *column)
{
    auto *pane = new QWidget;
    auto *grid = new QGridLayout(pane);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(title, 0, 0);
    // An empty tool bar fills the corner above the button column, beside the title.
    grid->addWidget(new QToolBar, 0, 1);
    grid->addWidget(stack, 1, 0);
    grid->addWidget(column, 1, 1);
    return pane;
}

} // namespace

KelvToolWidget::KelvToolWidget(const QString &title, QWidget *parent)
    : KelvDockWidget(title, parent)
{
    setAllowedAreas(Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setFloating(false);
    setWindowTitle(tr("Tool Widget"));
    setObjectName(QStringLiteral("KelvToolDockWidget"));

    // All three areas must exist before the connections below, which use the mappers, titles and
    // stacks they create.
    QWidget *top = buildTopArea();
    QWidget *middle = buildSidebarArea();
    QWidget *bottom = buildBottomArea();

    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(middle);
    splitter->addWidget(bottom);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    // The side bar takes the spare height when the dock grows; the bottom pane keeps factor 0.
    splitter->setStretchFactor(0, 1);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("ToolWidget"));
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(top, 0, 0);
    grid->addWidget(m_topButtons, 0, 1);
    grid->addWidget(splitter, 1, 0, 1, 2);
    setWidget(content);

    auto *titleBar = new KelvDockTitleBar(this);
    // Setting this replaces the title bar the style draws. It is hidden, yet still receives the
    // name of the chosen top page, as that area has no title label.
    setTitleBarWidget(titleBar);
    titleBar->hide();
    connect(m_topMapper, &QSignalMapper::mappedString, titleBar, &QWidget::setWindowTitle);
    connect(m_sidebarMapper, &QSignalMapper::mappedString, m_toolTitle, &QLabel::setText);
    connect(m_bottomMapper, &QSignalMapper::mappedString, m_layerTitle, &QLabel::setText);
    // Connected after the pages are in, because adding the first page already changes the current
    // one. The click below picks that same page, so construction emits no tabChanged.
    connect(m_sidebarStack, &QStackedWidget::currentChanged, this, &KelvToolWidget::tabChanged);

    // A click, unlike setting the page directly, also checks the button and sends its name to the
    // title.
    for (QAbstractButton *first : {m_topFirst, m_sidebarFirst, m_bottomFirst})
        if (first)
            first->click();
}

// Returns only the stack; the constructor places m_topButtons beside it in its own grid.
// Connecting updateHistogram here lets the dock's signal reach the histogram without its sender
// knowing the panel.
QWidget *KelvToolWidget::buildTopArea()
{
    m_swatchWidget = new KelvSwatch;
    m_swatchWidget->setObjectName(QStringLiteral("swatchWidget"));
    m_histogramPanel = new KelvHistogramWindowWidget;
    m_histogramPanel->setObjectName(QStringLiteral("histogramWidget"));
    connect(this, &KelvToolWidget::updateHistogram, m_histogramPanel->histogramWidget(),
            &KelvHistogramWidget::updateHistogram);
    m_topStack = new QStackedWidget;
    m_topStack->setFixedHeight(kTopHeight);
    m_topButtons = newButtonColumn();
    m_topMapper = newPageMapper(m_topStack);
    addButton(m_topButtons, m_topMapper, m_topStack, skinIcon(QStringLiteral("histogram/swatch.png")),
              tr("Swatch"), m_swatchWidget, &m_topFirst);
    addButton(m_topButtons, m_topMapper, m_topStack, skinIcon(QStringLiteral("histogram/histogram.png")),
              tr("Histogram"), m_histogramPanel, nullptr);
    return m_topStack;
}

QWidget *KelvToolWidget::buildSidebarArea()
{
    m_exifView = new KelvExivTreeView;
    m_sidebarStack = new QStackedWidget;
    m_sidebarStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_sidebarButtons = newButtonColumn();
    m_sidebarButtons->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_sidebarMapper = newPageMapper(m_sidebarStack);

    // Loaded before the Exif page is added, so the tool trees come first and Exif last. If the
    // file cannot be read, Exif is the only page and its button becomes m_sidebarFirst.
    loadSidebar(KelvUI::resourcePath(QStringLiteral("sidebar_config.xml"), KelvShellSettings::language()));

    auto *exifPage = new QWidget;
    exifPage->setObjectName(QStringLiteral("KelvExivWidget"));
    auto *exifLayout = new QVBoxLayout(exifPage);
    exifLayout->setContentsMargins(0, 0, 0, 0);
    exifLayout->setSpacing(0);
    exifLayout->addWidget(m_exifView);
    addSidebarItem(kSkin + QStringLiteral("tab/exif3.png"), kSkin + QStringLiteral("tab/exif2.png"),
                   kSkin + QStringLiteral("tab/exif1.png"), tr("Exif"), QStringLiteral("Exif"), exifPage);
    // Measured once every button is in the column: a column 300 high gives a minimum of 255.
    m_sidebarStack->setMinimumHeight(m_sidebarButtons->sizeHint().height() - kSidebarHeightSlack);

    m_toolTitle = new QLabel;
    m_toolTitle->setObjectName(QStringLiteral("ToolTitle"));
    return newPane(m_toolTitle, m_sidebarStack, m_sidebarButtons);
}

QWidget *KelvToolWidget::buildBottomArea()
{
    m_channelsWidget = new KelvChannelsWidget;
    m_channelsWidget->setObjectName(QStringLiteral("channelsWidget"));
    // Needs m_channelsWidget to exist, as it connects the layers panel to it.
    QWidget *layersPage = buildLayersPage();
    m_bottomStack = new QStackedWidget;
    m_bottomStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_bottomButtons = newButtonColumn();
    m_bottomMapper = newPageMapper(m_bottomStack);
    addButton(m_bottomButtons, m_bottomMapper, m_bottomStack, skinIcon(QStringLiteral("channels/layers.png")),
              tr("Layers"), layersPage, &m_bottomFirst);
    addButton(m_bottomButtons, m_bottomMapper, m_bottomStack, skinIcon(QStringLiteral("channels/channels.png")),
              tr("Channels"), m_channelsWidget, nullptr);

    m_layerTitle = new QLabel;
    m_layerTitle->setObjectName(QStringLiteral("LayerTitle"));
    m_layerTitle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return newPane(m_layerTitle, m_bottomStack, m_bottomButtons);
}

QWidget *KelvToolWidget::buildLayersPage()
{
    // Laid out right to left, so it reads New Layer, Delete Layer, Create Layer Mask,
    // Move Down, Move Up.
    auto *bar = new QToolBar;
    bar->setLayoutDirection(Qt::RightToLeft);
    bar->setIconSize(kLayerIconSize);
    m_layersWidget = new KelvLayersWidget;
    bar->addAction(skinIcon(QStringLiteral("dock-icons/up.png")), tr("Move Up"), m_layersWidget,
                   &KelvLayersWidget::moveUpLayer);
    bar->addAction(skinIcon(QStringLiteral("dock-icons/down.png")), tr("Move Down"), m_layersWidget,
                   &KelvLayersWidget::moveDownLayer);
    bar->addSeparator();
    bar->addAction(skinIcon(QStringLiteral("dock-icons/createMask.png")), tr("Create Layer Mask"), m_layersWidget,
                   &KelvLayersWidget::createLayerMask);
    bar->addSeparator();
    bar->addAction(skinIcon(QStringLiteral("dock-icons/delete.png")), tr("Delete Layer"), m_layersWidget,
                   &KelvLayersWidget::deleteCurrentLayer);
    bar->addAction(skinIcon(QStringLiteral("dock-icons/new.png")), tr("New Layer"), m_layersWidget,
                   &KelvLayersWidget::addLayer);
    connect(m_layersWidget, &KelvLayersWidget::requestChannelsWidgetUpdate, m_channelsWidget,
            &KelvChannelsWidget::updateTable);

    m_layersWidget->setMinimumHeight(kLayersMinimumHeight);
    auto *container = new QWidget;
    container->setObjectName(QStringLiteral("layersWidget"));
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_layersWidget);
    return container;
}

QSignalMapper *KelvToolWidget::newPageMapper(QStackedWidget *stack)
{
    auto *mapper = new QSignalMapper(this);
    // The stack is the connection's context, so the lambda cannot run after the stack is gone.
    connect(mapper, &QSignalMapper::mappedObject, stack,
            [stack](QObject *page) { stack->setCurrentWidget(qobject_cast<QWidget *>(page)); });
    return mapper;
}

// Registers one page with an area. The mapper keeps objects and strings in separate tables, so one
// button can have both mappings: a click on Layers sends mappedObject with the layers page and
// mappedString with its name.
void KelvToolWidget::addButton(QToolBar *column, QSignalMapper *mapper, QStackedWidget *stack,
                               const QIcon &icon, const QString &name, QWidget *page, QAbstractButton **first)
{
    QToolButton *button = newPageButton(icon, name);
    mapper->setMapping(button, page);
    mapper->setMapping(button, name);
    // Keeps the first button only: later calls with the same pointer find it filled, and a null
    // pointer asks for nothing.
    if (first && !*first)
        *first = button;
    column->addWidget(button);
    stack->addWidget(page);
    // The overload without arguments finds the button through the signal's sender, so the
    // connection must come straight from the button.
    connect(button, &QToolButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
}

void KelvToolWidget::addSidebarItem(const QString &normal, const QString &hover, const QString &checked,
                                    const QString &name, const QString &id, QWidget *page)
{
    QIcon icon;
    icon.addPixmap(QPixmap(KelvConfig::getStyleImageName(normal)), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap(KelvConfig::getStyleImageName(hover)), QIcon::Active, QIcon::Off);
    // A tool button draws its checked state with the icon's On pixmaps, hovered or not;
    // the selected mode is kept for views that show the icon.
    const QPixmap checkedPixmap(KelvConfig::getStyleImageName(checked));
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active})
        icon.addPixmap(checkedPixmap, mode, QIcon::On);
    icon.addPixmap(checkedPixmap, QIcon::Selected, QIcon::Off);
    // A second page with the same id replaces the first in this lookup, though both keep their
    // buttons.
    m_sidebarPages.insert(id, page);
    addButton(m_sidebarButtons, m_sidebarMapper, m_sidebarStack, icon, name, page, &m_sidebarFirst);
    if (auto *tree = qobject_cast<KelvToolTreeWidget *>(page))
        connect(tree, &KelvToolTreeWidget::toolClicked, this, &KelvToolWidget::toolClicked);
}

void KelvToolWidget::loadSidebar(const QString &path)
{
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) {
        KelvMessageSink::critical(tr("Critical Error"), tr("Parsing error for file %1").arg(path));
        // With a null root the loop does not run, and no tool tree is added.
        document = QDomDocument();
    }
    const QDomElement root = document.documentElement();
    for (QDomElement item = root.firstChildElement(QStringLiteral("Item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("Item"))) {
        auto *tree = new KelvToolTreeWidget;
        // When the tree's file is missing, the item still gets its button, with an empty tree
        // behind it.
        tree->loadXml(item.attribute(QStringLiteral("file")));
        addSidebarItem(item.attribute(QStringLiteral("icon_normal")), item.attribute(QStringLiteral("icon_hover")),
                       item.attribute(QStringLiteral("icon_checked")), item.attribute(QStringLiteral("name")),
                       item.attribute(QStringLiteral("id")), tree);
    }
}

// Keeps the bare pointer without owning it, so clearHistogram has to be called before the
// histogram is deleted; otherwise histogram() would return a dangling pointer.
void KelvToolWidget::setHistogram(KelvHistogram *histogram)
{
    m_histogram = histogram;
    m_histogramPanel->setHistogram(histogram);
}

void KelvToolWidget::updateChannels()
{
    m_channelsWidget->updateTable();
}

void KelvToolWidget::refreshLayers()
{
    m_layersWidget->connectLayerManager();
}

void KelvToolWidget::loadExif(const QString &path)
{
    m_exifView->loadFile(path);
}

void KelvToolWidget::setPreviewImage(const QImage &image, const QString &id)
{
    // Stored before the page is looked up, so previewImage and previewPage report the last call
    // even when the id names no tool tree.
    m_previewImage = image;
    m_previewPage = id;
    auto *tree = qobject_cast<KelvToolTreeWidget *>(m_sidebarPages.value(id));
    if (!tree)
        return;
    // The tree takes a pointer to a changeable image. This copy shares its pixels until someone
    // writes to it, so m_previewImage stays as handed in.
    QImage picture = image;
    tree->setPreviewImage(&picture);
}

void KelvToolWidget::showCurrentTool(const QString &guid)
{
    // Every tree is told, so a tool listed on two pages is marked on both and old marks are
    // cleared; pages of other kinds are skipped.
    for (QWidget *page : std::as_const(m_sidebarPages)) {
        if (auto *tree = qobject_cast<KelvToolTreeWidget *>(page))
            tree->showCurrentTool(guid);
    }
}

// Leaves out m_topStack, so that the swatches still react during a lock. The top buttons are
// included, which keeps the user on the swatch page.
void KelvToolWidget::setPartsEnabled(bool enabled)
{
    for (QWidget *part : {static_cast<QWidget *>(m_topButtons), static_cast<QWidget *>(m_sidebarStack),
                          static_cast<QWidget *>(m_sidebarButtons), static_cast<QWidget *>(m_bottomStack),
                          static_cast<QWidget *>(m_bottomButtons)})
        part->setEnabled(enabled);
}

// Chooses the scope by the visible top page: with the swatches showing, only the parts are
// disabled and the dock stays enabled; with the histogram showing, the dock is disabled as a whole
// and the parts' own flags are untouched.
void KelvToolWidget::lockForTool()
{
    m_unlocked = false;
    if (m_topStack->currentWidget() == m_swatchWidget)
        setPartsEnabled(false);
    else
        setEnabled(false);
}

// The dock's enabled state tells which way lockForTool went: still enabled means that the parts
// were disabled, otherwise the dock itself was. This relies on nothing else changing the dock's
// enabled state between the two calls.
void KelvToolWidget::unlockForTool()
{
    m_unlocked = true;
    if (isEnabled())
        setPartsEnabled(true);
    else
        setEnabled(true);
}
