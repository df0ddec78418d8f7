// Opening pictures into the main window.
#include "KelvUI.h"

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

#include <QCoreApplication>
#include <QSettings>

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
    KelvColorProfileConverter::convertFileToSRGB(&host, fileName);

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
