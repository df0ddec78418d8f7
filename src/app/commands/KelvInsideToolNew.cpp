/*
 * Starts a new document from the size, background and name given in a form. Activation remembers
 * the current document and UI, settles unsaved changes, and shows the form only if that succeeds.
 * createDocument then registers a new context in place of the old one, gives it one filled layer
 * and a selection of the same size, and hands the existing canvas over to it. The interface and
 * listeners are told last, when the document is complete.
 */
#include "KelvInsideToolNew.h"

#include "KelvActionManager.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "IKelvUIManager.h"
#include "KelvDialog.h"
#include "KelvInsideToolNewWidget.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLog.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "KelvUIController.h"

#include <QAction>
#include <QCoreApplication>

#include <cstring>

namespace {

constexpr int kNewCanvasTimerMs = 50;

} // namespace

KelvInsideToolNew::KelvInsideToolNew(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("39709A72-FCA3-4fd3-A800-162DE03F5835"), QStringLiteral("New"),
                                  QStringLiteral("Create new project")})
    , m_form(std::make_unique<KelvInsideToolNewWidget>())
{
    m_form->setTool(this);
    m_dialog = std::make_unique<KelvDialog>(m_form.get(), KelvTitleWidget::TitleButtonFlag(4), true);
    m_dialog->hide();
}

KelvInsideToolNew::~KelvInsideToolNew()
{
    // The form goes first, then the dialog that framed it.
    m_form.reset();
}

void KelvInsideToolNew::active(KelvContext *document, IKelvUIManager *ui)
{
    m_document = document;
    m_ui = ui;
    if (document && document->isSaveAble() && !settleChanges(document))
        return;
    m_form->refresh();
    m_form->show();
    m_dialog->show(true);
}

// Returns true only if the old document may be replaced: on Discard, or when saving has cleared
// its changed flag. A save that leaves the flag set counts as a refusal, as does a missing Save
// action, and the form is then not shown.
bool KelvInsideToolNew::settleChanges(KelvContext *document)
{
    const QMessageBox::StandardButton answer = askSaveChanges(document);
    if (answer == QMessageBox::Discard)
        return true;
    if (answer != QMessageBox::Save)
        return false;
    QAction *save = KelvActionManager::getInstance()->getActionByName(QStringLiteral("Save"));
    if (!save)
        return false;
    // A disabled action ignores trigger, so it is enabled first.
    save->setEnabled(true);
    save->trigger();
    return !document->isSaveAble();
}

QMessageBox::StandardButton KelvInsideToolNew::askSaveChanges(KelvContext *)
{
    return KelvMessageSink::getInstance()->show(
        {KelvMessageSink::Question, tr("Alert"), tr("This document has been modified. Save it?"),
         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save, nullptr});
}

void KelvInsideToolNew::createDocument()
{
    KelvLog::Instance()->Log("New \n");
    KelvContext *old = m_document;
    if (old)
        old->dropCurrentTool();

    auto *document = new KelvContext;
    KelvContextManager *contexts = KelvContextManager::getInstance();
    // The new context goes in before the old one comes out, so the manager holds a document
    // throughout.
    contexts->addCurrentContext(document);
    if (old)
        contexts->removeContext(old);
    KelvLog::Instance()->Log("removeContext tool \n");

    // The canvas is reused across documents; the UI's canvas serves when there was no old document
    // or it had none.
    KelvCanvas *canvas = old ? old->getCanvas() : nullptr;
    if (!canvas && m_ui)
        canvas = m_ui->getCanvas();
    if (canvas)
        canvas->makeCurrent();

    const int width = m_form->getWidth(), height = m_form->getHeight();
    auto *host = new KelvPictureHost(unsigned(width), unsigned(height), 4);
    const bool transparent = m_form->getBackground().alpha() == 0;
    // With four bytes per pixel, all 255 is opaque white and all 0 fully transparent. Widening to
    // size_t comes before the product, since 30000 x 30000 x 4 is 3.6 billion, beyond a 32-bit
    // int.
    std::memset(host->getData(), transparent ? 0 : 255, size_t(width) * size_t(height) * 4);

    auto *layer = new KelvLayer(tr("layer") + QStringLiteral(" 0"));
    layer->setKelvPictureHost(host);
    layer->setAlpha(1);
    document->getLayerManager()->addLayer(layer, true);

    if (canvas) {
        canvas->reSizeCanvas(width, height, true);
        document->setCanvas(canvas);
    }
    auto *selection = new KelvSelection(nullptr, width, height);
    if (canvas)
        canvas->setSelection(selection);
    document->setSelection(selection);
    if (canvas) {
        canvas->moveToCenter(true);
        canvas->Render(document);
        canvas->startCanvasTimer(kNewCanvasTimerMs);
        canvas->update();
    }
    // Deletion is left to the event loop, so the old context outlives the rest of this method.
    if (old)
        old->deleteLater();
    m_document = document;

    KelvActionManager *actions = KelvActionManager::getInstance();
    for (int group : {KelvActionManager::DocumentOpen, KelvActionManager::SelectionTools,
                      KelvActionManager::ImageCommands})
        actions->setEnabled(group, true);

    const QString name = m_form->getName();
    // Without a name from the form the document keeps its own, the core's in the user's
    // language; either is told again now that the document is current, for the window title.
    document->setFileName(name.isEmpty() ? document->getFileName() : name);
    // The document counts as changed from the start, so the next New asks before replacing it
    // unless it has been saved.
    document->setSaveAble(true);

    KelvUIController::getInstance()->notifyUI(QStringLiteral("initHistogramWidget"), {});
    KelvUIController::getInstance()->UICleanExif();
    emit newImage();
}
