#include "KelvUI.h"

#include "KelvAboutWidget.h"
#include "KelvActionManager.h"
#include "KelvBatchDock.h"
#include "KelvCanvas.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvDialog.h"
#include "KelvDockWidget.h"
#include "KelvGlobalSettings.h"
#include "KelvColorPicker.h"
#include "KelvHotkeyManager.h"
#include "KelvLastFilterCaller.h"
#include "KelvMenuBar.h"
#include "KelvMenuBuilder.h"
#include "KelvRadioToolBar.h"
#include "KelvToolBarBuilder.h"
#include "KelvPictureWall.h"
#include "KelvSelection.h"
#include "KelvSettingsDialog.h"
#include "KelvTipsWidget.h"
#include "KelvShellSettings.h"
#include "KelvToolManager.h"
#include "KelvToolWidget.h"
#include "KelvdragEnterEventEater.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSettings>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr int kGpuTimerMs = 1000;
constexpr int kKvdVersion = 2;
constexpr int kToolBarHeight = 34;

} // namespace

KelvUI *KelvUI::s_instance = nullptr;

KelvUI *KelvUI::getInstance(const QString &fileName)
{
    if (!s_instance)
        s_instance = new KelvUI(fileName, nullptr, Qt::WindowFlags());
    return s_instance;
}

bool KelvUI::exists()
{
    return s_instance != nullptr;
}

KelvUI::KelvUI(const QString &fileName, QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    init();
    const QSettings userSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    m_lastOpenedPath = userSettings.value(QStringLiteral("open path")).toString();
    if (!fileName.isEmpty()) {
        loadFile(fileName);
        m_canvas->moveToCenter(true);
    }
}

void KelvUI::init()
{
    // The action list comes first: everything below may look actions up. The language
    // is not known yet, so the default list is read.
    KelvActionManager::getInstance(QStringLiteral(":/KelvUI/Resources/action_design.xml"));
    m_language = KelvShellSettings::language();
    // No handler: right clicks on tool bars and docks open no menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    m_dragFilter = new KelvdragEnterEventEater(this);

    m_canvas = KelvCanvas::getInstance(1, 1, this);
    m_canvas->setParent(this);
    m_canvas->makeCurrent();
    connect(m_canvas, &KelvCanvas::scaleChanged, this, &KelvUI::onCanvasScaleChanged);
    connect(m_canvas, &KelvCanvas::canvasResized, this, [this] { onCanvasScaleChanged(m_canvas->getScale()); });
    connect(m_canvas, &KelvCanvas::mousePosChanged, this, &KelvUI::onMousePosChanged);
    connect(m_canvas, &KelvCanvas::mouseDoubleClick, this, &KelvUI::onDoubleClicked);

    m_toolManager = KelvToolManager::getInstance(this);
    m_toolManager->setToolsPath(QStringLiteral("./plugin"));
    m_toolManager->loadTools();

    m_tickIcon = QIcon(
        KelvConfig::getStyleImageName(QStringLiteral("./data/skin/kelvari_replace_style/icon/common/tick.png")));

    m_settingsDialog = new KelvSettingsDialog(this);
    m_settingsFrame = new KelvDialog(m_settingsDialog, KelvTitleWidget::TitleButtonFlag(0), true, this);
    // On disk as the dialog closes, not only at a quit that a crash may never reach; once
    // it has gone, so that the write does not hold up the keyboard's way back here.
    connect(m_settingsDialog, &KelvSettingsDialog::closed, this, &KelvUI::saveSettings, Qt::QueuedConnection);

    setDockNestingEnabled(true);
    KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
    settings->setUI(this);
    settings->setKvdVersion(kKvdVersion);
    m_lastFilterCaller = new KelvLastFilterCaller(this);

    m_toolBar = new QToolBar(tr("ToolBar"), this);
    m_toolBar->setObjectName(QStringLiteral("m_toolBar"));

    initPictureWallDock();
    initStatusBar();
    // The first document is the empty one a close leaves, made the same way. The window
    // follows documents only from the end of its construction: the title stays the
    // program's name until a document is opened or closed.
    newDocument();

    initMenuBar();
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    initToolBars();
    m_radioToolBar->setFixedHeight(kToolBarHeight);
    m_toolBar->setFixedHeight(kToolBarHeight);
    setCentralWidget(m_canvas);

    m_sideBar = new KelvToolWidget(QString(), this);
    addDockWidget(Qt::RightDockWidgetArea, m_sideBar);

    m_canvas->startCanvasTimer(kCanvasTimerMs);
    m_canvas->moveToCenter(true);
    m_canvas->show();
    m_toolBar->installEventFilter(m_dragFilter);

    initTools();
    connect(m_sideBar, &KelvToolWidget::toolClicked, this, &KelvUI::onToolClicked);
    connect(KelvContextManager::getInstance(), &KelvContextManager::contextChanged, this,
            &KelvUI::onContextChanged);
    m_pictureWall->loadDefaultPath();
    if (QClipboard *clipboard = QApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &KelvUI::onClipBoardChanged);
    onClipBoardChanged();

    initTips();
    m_canvasOnly = false;
    m_fullScreen = false;
    initBatchDock();
    m_layersPanel = m_sideBar->layersWidget();
    m_channelsPanel = m_sideBar->channelsWidget();
    initHotkeys();
    connect(m_canvas, &KelvCanvas::dropNewFile, this, &KelvUI::loadFile);

    m_gpuTimer = new QTimer(this);
    connect(m_gpuTimer, &QTimer::timeout, this, &KelvUI::updateGpuInfo);
    m_gpuTimer->start(kGpuTimerMs);
}

void KelvUI::initToolBars()
{
    KelvToolBarBuilder builder(this);
    KelvRadioToolBar *bar = builder.buildToolBar(resourcePath(QStringLiteral("tools_bar.xml")));
    // Without its file the bar stays empty but still holds the colour picker.
    if (!bar)
        bar = new KelvRadioToolBar;
    bar->setParent(this);
    m_radioToolBar = bar;
    m_radioToolBar->setObjectName(QStringLiteral("m_radioToolBar"));
    bar->addButton(KelvColorPicker::getInstance(this));
    addToolBar(Qt::TopToolBarArea, m_radioToolBar);
    m_radioToolBar->setMovable(false);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    m_toolBar->setMovable(false);
}

void KelvUI::initMenuBar()
{
    // Built before the tool bars and the side bar, which read the texts it gives the
    // actions. Without a menu file the window goes on with an empty bar; the outer frame
    // shows whichever bar the window has.
    KelvMenuBuilder builder;
    if (KelvMenuBar *bar = builder.buildMenuBar(resourcePath(QStringLiteral("menu_design.xml"))))
        setMenuBar(bar);
    m_menuBar = menuBar();
}

void KelvUI::initHotkeys()
{
    m_hotkeyManager = new KelvHotkeyManager(this);
    // The file is the user's: without it the program has only its default hot keys; a
    // file that is there but cannot be read or parsed is reported and gives none of its own.
    const QString path = QStringLiteral("./settings/hotkey.xml");
    if (QFile::exists(path))
        m_hotkeyManager->load(path);
    m_hotkeyManager->setMainWindow(this);
    m_hotkeyManager->addMissingDefaults();
    m_hotkeyManager->registerShortcuts();
}

void KelvUI::initBatchDock()
{
    m_batchDock = new KelvDockWidget(tr("Batch"), this);
    m_batchDock->setObjectName(QStringLiteral("BatchDock"));
    m_batchPanel = new KelvBatchDock;
    m_batchDock->setWidget(m_batchPanel);
    m_batchDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_batchDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    addDockWidget(Qt::LeftDockWidgetArea, m_batchDock);
    m_batchDock->hide();
}

KelvContext *KelvUI::currentDocument()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

void KelvUI::makeCurrentDocument(KelvContext *document)
{
    KelvContextManager::getInstance()->addCurrentContext(document);
}

KelvContext *KelvUI::createDocument()
{
    auto *document = new KelvContext;
    document->setCanvas(m_canvas);
    // The document owns its selection.
    auto *selection = new KelvSelection(nullptr, 1, 1);
    document->setSelection(selection);
    m_canvas->setSelection(selection);
    return document;
}

QString KelvUI::resourcePath(const QString &name, const QString &language)
{
    const QString root = QStringLiteral(":/KelvUI/Resources/");
    const QString localised = root + language + QLatin1Char('/') + name;
    if (!language.isEmpty() && language != QLatin1String("en") && QFile::exists(localised))
        return localised;
    return root + name;
}

void KelvUI::hideSplash()
{
    if (!KelvAboutWidget::exists())
        return;
    KelvAboutWidget *splash = KelvAboutWidget::getInstance(QString(), nullptr);
    if (splash->isVisible())
        splash->hide();
}

bool KelvUI::event(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange) {
        if (QWidget *outer = parentWidget())
            outer->setWindowTitle(windowTitle());
        return true;
    }
    return QMainWindow::event(event);
}

void KelvUI::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_tipsWidget)
        m_tipsWidget->attachTo(nullptr);
}

void KelvUI::showEvent(QShowEvent *event)
{
    emit mainWindowShowed();
    QMainWindow::showEvent(event);
}

void KelvUI::hideEvent(QHideEvent *event)
{
    emit mainWindowHiden();
    QMainWindow::hideEvent(event);
}
