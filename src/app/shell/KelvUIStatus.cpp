// The main window's status bar, picture-wall dock and how both follow the document.
#include "KelvUI.h"

#include "KelvActionManager.h"
#include "KelvCanvas.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvDockTitleBar.h"
#include "KelvDockWidget.h"
#include "KelvExivManager.h"
#include "KelvGpuManager.h"
#include "KelvLayerManager.h"
#include "KelvWebPage.h"
#include "KelvPictureWall.h"
#include "KelvStatusField.h"
#include "KelvToolWidget.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include <iterator>
#include <numeric>

namespace {

// Builds the status bar and the picture-wall dock and keeps them, the side bar and the metadata in
// step with the current document. onContextChanged is the hub: it connects the document's signals
// to the slots here and refreshes what depends on the document. Both init methods have to run
// before it sees a document, because it uses the status fields and the picture wall without
// testing them. The remaining slots each rewrite a field, an icon or the window title when the
// canvas, the dock or the document reports a change.
constexpr int kStatusStretch = 30;
constexpr int kKibPerMib = 1024;

QIcon dockIcon(const char *name)
{
    return QIcon(KelvConfig::getStyleImageName(QStringLiteral("./data/skin/kelvari_replace_style/icon/dock-icons/")
                                               + QLatin1String(name)));
}

} // namespace

void KelvUI::initStatusBar()
{
    // The widths of the fields, which grow to a longer text (a translation, a long zoom
    // figure) rather than cut it and, in a narrow window, give up what their texts do not
    // need; the tips line takes what is left.
    static const int widths[StatusFieldCount] = {220, 100, 110, 0, 300, 200};
    // The sum starts from kTipsWidth, as the entry of 0 adds nothing: 220 + 100 + 110 + 300 + 200
    // = 930 plus the tips width. Every field is given this same total.
    const int roomy = std::accumulate(std::begin(widths), std::end(widths), KelvStatusField::kTipsWidth);
    for (int field = 0; field < StatusFieldCount; ++field) {
        auto *label = new KelvStatusField(widths[field]);
        label->yieldWhenNarrow(statusBar(), roomy);
        // The status bar becomes the label's parent and deletes it; m_statusFields merely keeps
        // the pointer for later texts.
        statusBar()->addWidget(label, kStatusStretch);
        m_statusFields[field] = label;
    }
    // The forum tip carries a link; the desktop opens it.
    connect(m_statusFields[TipsLineField], &QLabel::linkActivated, this,
            [this](const QString &link) { KelvWebPage::open(QUrl(link), this); });
    statusBar()->setSizeGripEnabled(false);
}

void KelvUI::initPictureWallDock()
{
    m_pictureWallDock = new KelvDockWidget(tr("Picture Wall"), this);
    m_pictureWallDock->setAllowedAreas(Qt::BottomDockWidgetArea);
    addDockWidget(Qt::BottomDockWidgetArea, m_pictureWallDock);
    m_pictureWall = new KelvPictureWall;
    m_pictureWall->setObjectName(QStringLiteral("KelvPictureView"));
    m_pictureWallDock->setWidget(m_pictureWall);

    auto *titleBar = new KelvDockTitleBar(m_pictureWallDock);
    titleBar->setObjectName(QStringLiteral("PictureWallTitle"));
    titleBar->setWindowTitle(tr("Picture Wall"));
    QToolBar *buttons = titleBar->getToolBar();
    buttons->addSeparator();
    auto *browse = new QAction(dockIcon("open.png"), tr("Browse"), buttons);
    auto *refresh = new QAction(dockIcon("refresh.png"), tr("Refresh"), buttons);
    buttons->addAction(browse);
    buttons->addAction(refresh);
    buttons->setIconSize(QSize(12, 12));
    m_pictureWallDock->setTitleBarWidget(titleBar);

    // A file chosen on the wall takes the same way as one from the open dialog, including the
    // question about unsaved changes.
    connect(m_pictureWall, &KelvPictureWall::openFile, this, &KelvUI::loadFile);
    connect(browse, &QAction::triggered, m_pictureWall, &KelvPictureWall::openDirectory);
    connect(refresh, &QAction::triggered, m_pictureWall, &KelvPictureWall::refreshDirectory);
    connect(titleBar, &KelvDockTitleBar::closeDock, this, &KelvUI::pictureWallClosed);
    connect(m_pictureWallDock, &QDockWidget::visibilityChanged, this, &KelvUI::updatePreviewWallAction);
    m_wallShown = true;
}

void KelvUI::updateGpuInfo()
{
    const int available = KelvGpuManager::getInstance()->getAvailableMemory();
    if (available <= 0)
        return; // unknown: the field keeps its text
    // Whole division drops the remainder: 1,500,000 / 1024 is shown as 1464M.
    m_statusFields[GpuMemoryField]->setText(tr("Free GPU Mem:%1M").arg(available / kKibPerMib));
}

void KelvUI::showPreviewWall()
{
    if (isMouseButtonHeld())
        return;
    // Toggles from what is on screen rather than from m_wallShown. If the flag is true while the
    // dock is hidden, one call still shows the dock.
    m_wallShown = !m_pictureWallDock->isVisible();
    m_pictureWallDock->setVisible(m_wallShown);
}

void KelvUI::updatePreviewWallAction()
{
    // Runs on the dock's visibilityChanged, so the tick follows the dock whether the menu, the
    // title bar or other code showed or hid it. An empty icon removes the tick.
    if (QAction *action = KelvActionManager::getInstance()->getActionByName(QStringLiteral("Picture Wall")))
        action->setIcon(m_pictureWallDock->isVisible() ? m_tickIcon : QIcon());
}

void KelvUI::pictureWallClosed()
{
    m_wallShown = false;
}

// Following the current document --------------------------------------------------------

void KelvUI::resetStatusTexts()
{
    m_statusFields[CanvasInfoField]->setText(tr("Canvas Information"));
    m_statusFields[MousePositionField]->setText(tr("Mouse Position"));
}

QString KelvUI::canvasInformation() const
{
    // The empty document of a start or a close has no canvas to describe, whatever the
    // view's size and scale. A document being installed has no layers yet either, but
    // its size is already the canvas's.
    const KelvContext *document = currentDocument();
    // All three conditions count: once the empty document gets a layer, its size and scale are
    // shown like those of any other.
    if (document && document == m_emptyDocument && document->getLayerManager()->getLayerCount() == 0)
        return tr("Canvas Information");
    // Six significant digits without trailing zeros: 33.333333 gives "33.3333%" and 100 gives
    // "100%".
    return tr("Canvas: ") + QString::number(m_canvas->getCanvasWidth()) + QStringLiteral(" x ")
           + QString::number(m_canvas->getCanvasHeight()) + tr(", Scale: ")
           + QString::number(m_canvas->getCanvasScaleText(), 'g', 6) + QLatin1Char('%');
}

// Runs again for the same document on each canvasChange, which is connected to this very slot.
// Qt::UniqueConnection keeps the repeated connects from piling up; without it, one connection
// would become two after the first signal, then four, each running the whole method.
void KelvUI::onContextChanged()
{
    KelvContext *document = currentDocument();
    updatePaste();
    if (!document)
        return;
    connect(document->getLayerManager(), &KelvLayerManager::layerListChanged, this, &KelvUI::updatePaste,
            Qt::UniqueConnection);
    connect(document, &KelvContext::canvasChange, this, &KelvUI::onContextChanged, Qt::UniqueConnection);
    connect(document, &KelvContext::toolTimeInfoChange, this, &KelvUI::onToolTimeInfoChanged, Qt::UniqueConnection);
    connect(document, &KelvContext::filterAppliedEntire, this, &KelvUI::onFilterAppliedEntire, Qt::UniqueConnection);
    connect(document, &KelvContext::fileNameChange, this, &KelvUI::onFileNameChanged, Qt::UniqueConnection);
    connect(document, &KelvContext::fileSaved, m_pictureWall, &KelvPictureWall::updateThumbnail, Qt::UniqueConnection);
    connect(document, &KelvContext::currentToolChange, this, &KelvUI::onCurrentToolChanged, Qt::UniqueConnection);
    onCurrentToolChanged();
    m_sideBar->refreshLayers();
    // A mere canvas change of the same document does not load the metadata again. The installers
    // call followSourceFile themselves, since they name the document only after making it current.
    if (document != m_metadataDocument)
        followSourceFile();

    if (document->getLayerManager()->getLayerCount() == 0) {
        resetStatusTexts();
        statusBar()->repaint();
        m_sideBar->clearHistogram();
    }
    if (KelvCanvas *canvas = document->getCanvas()) {
        const QString mosaicName = QStringLiteral("Show Mosaic When Enlarged");
        if (QAction *mosaic = KelvActionManager::getInstance()->getActionByName(mosaicName))
            mosaic->setIcon(canvas->isMosaicEnabled() ? m_tickIcon : QIcon());
        // This also replaces the text that resetStatusTexts has just set. For the empty document
        // canvasInformation returns the same words, while a document still being installed gets
        // its size.
        m_statusFields[CanvasInfoField]->setText(canvasInformation());
        m_sideBar->updateChannels();
    }
}

void KelvUI::followSourceFile()
{
    KelvContext *document = currentDocument();
    // While a batch is applied its step loads each picture's own.
    if (!document || document->isApplyingBatch())
        return;
    // Noted only past the check above, so a document skipped during a batch is not taken for one
    // whose metadata has been loaded.
    m_metadataDocument = document;
    // New, pasted and merged documents carry a title, not a file; a layered document
    // holds no picture metadata.
    QString source = document->getFileName();
    if (!QFileInfo(source).isFile() || fileKind(source) == DocumentFile)
        source.clear();
    m_sideBar->loadExif(source);
    KelvExivManager *exif = KelvExivManager::getInstance();
    if (source.isEmpty())
        exif->clear();
    else
        exif->load(source);
}

void KelvUI::onCanvasScaleChanged(float)
{
    // canvasInformation uses m_canvas without a test, so the check belongs here. The signal's own
    // value is ignored and the scale read from the canvas.
    if (!m_canvas)
        return;
    m_statusFields[CanvasInfoField]->setText(canvasInformation());
    statusBar()->repaint();
}

void KelvUI::onMousePosChanged(QPointF pos)
{
    KelvContext *document = currentDocument();
    KelvCanvas *canvas = document ? document->getCanvas() : nullptr;
    if (!canvas)
        return;
    // The conversion cuts towards zero: 12.9 is shown as 12, and -0.5 as 0.
    m_statusFields[MousePositionField]->setText(QStringLiteral("x: %1, y: %2").arg(int(pos.x())).arg(int(pos.y())));
    const QColor colour = canvas->readMousePosPixel();
    m_statusFields[MouseColorField]->setText(
        QStringLiteral("RGB(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
    statusBar()->repaint();
}

void KelvUI::onToolTimeInfoChanged(QString text)
{
    m_statusFields[ToolTimingField]->setText(text);
    m_statusFields[ToolTimingField]->show();
}

// Connected to the document in onContextChanged, so a name given earlier does not reach the title.
// That is why newDocument sets the document's own name once more.
void KelvUI::onFileNameChanged(QString name)
{
    setWindowTitle(tr("Kelvari") + QStringLiteral(" - ") + name);
}
