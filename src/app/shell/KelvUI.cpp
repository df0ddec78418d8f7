#include "KelvUI.h"

#include "KelvAboutWidget.h"
#include "KelvActionManager.h"
#include "KelvCanvas.h"
#include "KelvColorProfileConverter.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGlobalSettings.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvPictureHost.h"
#include "KelvPictureReader.h"
#include "KelvRawType.h"
#include "KelvSelection.h"
#include "KelvShellSettings.h"
#include "KelvToolManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSettings>

namespace {

constexpr int kCanvasTimerMs = 50;
constexpr int kKvdVersion = 2;

KelvContext *currentDocument()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

void makeCurrentDocument(KelvContext *document)
{
    KelvContextManager *manager = KelvContextManager::getInstance();
    manager->addContext(document);
    manager->setCurrentContext(manager->indexOfContext(document));
}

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
    // The action list comes first: everything below may look actions up.
    KelvActionManager::getInstance(QStringLiteral(":/KelvUI/Resources/action_design.xml"));
    m_language = KelvShellSettings::language();
    setContextMenuPolicy(Qt::CustomContextMenu);

    m_canvas = KelvCanvas::getInstance(1, 1, this);
    m_canvas->setParent(this);
    m_canvas->makeCurrent();

    KelvToolManager *tools = KelvToolManager::getInstance(this);
    tools->setToolsPath(QStringLiteral("./plugin"));
    tools->loadTools();

    setDockNestingEnabled(true);
    KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
    settings->setUI(this);
    settings->setKvdVersion(kKvdVersion);

    KelvContext *document = createDocument(1, 1);
    makeCurrentDocument(document);

    setCentralWidget(m_canvas);
    m_canvas->startCanvasTimer(kCanvasTimerMs);
    m_canvas->moveToCenter(true);
    m_canvas->Render(document);
    m_canvas->show();

    connect(KelvContextManager::getInstance(), &KelvContextManager::contextChanged, this,
            &KelvUI::onContextChanged);
    connect(m_canvas, &KelvCanvas::dropNewFile, this, &KelvUI::loadFile);
}

KelvContext *KelvUI::createDocument(int width, int height)
{
    auto *document = new KelvContext;
    document->setCanvas(m_canvas);
    // The document owns its selection.
    auto *selection = new KelvSelection(nullptr, width, height);
    document->setSelection(selection);
    m_canvas->setSelection(selection);
    return document;
}

QString KelvUI::resourcePath(const QString &name) const
{
    const QString root = QStringLiteral(":/KelvUI/Resources/");
    const QString localised = root + m_language + QLatin1Char('/') + name;
    if (m_language != QLatin1String("en") && QFile::exists(localised))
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

// Services to the commands ---------------------------------------------------------------

QWidget *KelvUI::createCanvas()
{
    KelvCanvas *canvas = KelvCanvas::getInstance(1, 1, this);
    if (canvas) {
        setCentralWidget(canvas);
        canvas->show();
        canvas->startCanvasTimer(kCanvasTimerMs);
    }
    return canvas;
}

QStringList KelvUI::getSelectedPictureNameList()
{
    return QStringList(); // no picture wall yet
}

QString KelvUI::getPictureWallDir()
{
    return QString();
}

void KelvUI::reserved1(QString, QString)
{
}

void KelvUI::reserved2()
{
}

void KelvUI::registerWidget(QWidget *)
{
}

void KelvUI::newDocument()
{
    KelvContext *old = currentDocument();
    m_canvas->makeCurrent();
    m_canvas->reSizeCanvas(1, 1, true);
    delete old; // leaves the context manager without a current document

    KelvContext *document = createDocument(1, 1);
    makeCurrentDocument(document);
    m_canvas->Render(document);
    m_canvas->update();
    document->setFileName(tr("Untitled Document"));
}

bool KelvUI::connectHistogram()
{
    // The histogram panel binds to the view's histogramUpdated() here once it exists.
    return currentDocument() != nullptr;
}

// Following the current document --------------------------------------------------------

void KelvUI::onContextChanged()
{
    KelvContext *document = currentDocument();
    if (!document)
        return;
    connect(document, &KelvContext::canvasChange, this, &KelvUI::onContextChanged, Qt::UniqueConnection);
    connect(document, &KelvContext::fileNameChange, this, &KelvUI::onFileNameChanged, Qt::UniqueConnection);
}

void KelvUI::onFileNameChanged(QString name)
{
    setWindowTitle(tr("Kelvari") + QStringLiteral(" - ") + name);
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

// Opening --------------------------------------------------------------------------------

void KelvUI::deactivateCurrentTool()
{
    KelvContext *document = currentDocument();
    if (document && document->getCurrentTool()) {
        document->getCurrentTool()->disActive();
        document->setCurrentTool(nullptr);
    }
}

void KelvUI::loadFile(QString fileName)
{
    fileName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    deactivateCurrentTool();
    if (!fileName.contains(QLatin1Char('.')))
        return;
    loadPicture(fileName);
}

bool KelvUI::prepareToOpen()
{
    KelvContext *document = currentDocument();
    if (!document)
        return false;
    m_canvas->makeCurrent();
    deactivateCurrentTool();
    // While a batch is applied the document stays until the next one is installed.
    if (!document->isApplyingBatch()) {
        const bool batching = document->isBatching();
        newDocument();
        currentDocument()->setBatching(batching);
    }
    return true;
}

void KelvUI::loadPicture(QString fileName)
{
    if (!prepareToOpen())
        return;
    KelvPictureReader reader;
    KelvPictureHost *host = reader.ReadPictureToHost(fileName);
    m_canvas->makeCurrent();
    if (!host)
        return;
    installPicture(host, fileName, KelvRawType::isRaw(fileName));
}

void KelvUI::installPicture(KelvPictureHost *host, const QString &fileName, bool saveAble)
{
    const QString profile = KelvColorProfileConverter::extractCameraProfile(fileName);
    if (profile != QLatin1String("SRGB"))
        KelvColorProfileConverter::convertToSRGB(&host, profile);

    auto *layer = new KelvLayer(tr("layer") + QStringLiteral(" 0"));
    m_canvas->makeCurrent();
    m_canvas->setCursor(Qt::WaitCursor);

    KelvContext *old = currentDocument();
    auto *document = new KelvContext;
    makeCurrentDocument(document);
    KelvContextManager::getInstance()->removeContext(old);

    const int width = int(host->getWidth()), height = int(host->getHeight());
    document->setCanvas(m_canvas);
    m_canvas->reSizeCanvas(width, height, false);
    m_canvas->resetToActualPixels(false);
    m_canvas->moveToCenter(true);

    layer->setKelvPictureHost(host);
    layer->setAlpha(1);
    document->getLayerManager()->addLayer(layer, true);

    auto *selection = new KelvSelection(nullptr, width, height);
    m_canvas->setSelection(selection);
    document->setSelection(selection);

    m_canvas->startCanvasTimer(kCanvasTimerMs);
    m_canvas->Render(document);
    m_canvas->update();
    m_canvas->updateHistogram();
    delete old;
    connectHistogram();

    document->setFileName(fileName);
    document->setSaveAble(saveAble);

    m_lastOpenedPath = fileName;
    QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName())
        .setValue(QStringLiteral("open path"), fileName);

    KelvActionManager *actions = KelvActionManager::getInstance();
    for (int group : {KelvActionManager::DocumentOpen, KelvActionManager::ImageCommands,
                      KelvActionManager::SelectionTools})
        actions->setEnabled(group, true);
    for (int group : {KelvActionManager::UndoHistory, KelvActionManager::CopyContents,
                      KelvActionManager::SelectionCommands})
        actions->setEnabled(group, false);
    actions->setEnabled(QStringLiteral("New"), true);
    actions->setEnabled(QStringLiteral("Open"), true);
    KelvGlobalSettings::getInstance()->pushNewFileName(fileName);

    m_canvas->unsetCursor();
    m_canvas->repaint();
    emit fileOpened();
}
