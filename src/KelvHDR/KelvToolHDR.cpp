/*
 * Collects exposures of one size, has a worker thread merge them, and installs the result as a new
 * document in place of the current one. active() settles unsaved changes, shows the form and adds
 * the pictures selected in the UI manager; the form then calls addFiles(), removeFile() and
 * finally apply(). m_pictures owns the images by path until apply() hands them to the thread, and
 * m_pictureSize holds the size they must share, with (-1, -1) meaning none yet. After each change
 * of the list the form is told to redraw it, except in clear(), whose caller does so itself.
 */
#include "KelvToolHDR.h"

#include "IKelvUIManager.h"
#include "KelvActionManager.h"
#include "KelvCanvas.h"
#include "KelvColorProfileConverter.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvFilterContainer.h"
#include "KelvGlobalSettings.h"
#include "KelvHDRThread.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLog.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvPictureReader.h"
#include "KelvProgressIndicator.h"
#include "KelvRaw.h"
#include "KelvRawType.h"
#include "KelvSelection.h"
#include "KelvToolHDRWidget.h"
#include "KelvToolPlugin.h"
#include "KelvUIController.h"

#include <QAction>
#include <QSettings>

namespace {

constexpr int kHdrCanvasTimerMs = 50;

// The messages of the command: a plain box titled "Alert".
void hdrAlert(const QString &text)
{
    KelvMessageSink::information(KelvToolHDR::tr("Alert"), text);
}

} // namespace

KelvToolHDR::KelvToolHDR(QObject *parent)
    : IKelvInsideTool(parent)
{
    // The form takes its texts when it is built: the translator comes first.
    const QSettings config(QStringLiteral("./settings/config.ini"), QSettings::IniFormat);
    kelvInstallTranslator(QStringLiteral("KelvHDR"), config.value(QStringLiteral("language")).toString());
    m_widget = std::make_unique<KelvToolHDRWidget>();
    m_GUID = QStringLiteral("773B3550-5841-4150-9986-60CA3C64F22F");
    m_name = QStringLiteral("HDR");
    m_toolType = QStringLiteral("inside");
    m_info = QStringLiteral("HDR");
    m_version = QStringLiteral("1.0");
    m_widget->setTool(this);
    m_container = new KelvFilterContainer(m_widget.get(), KelvTitleWidget::TitleButtonFlag(0), false, nullptr, true);
    m_container->hide();
}

// The form is refreshed here too, which works because members such as m_widget are destroyed only
// after this body ends.
KelvToolHDR::~KelvToolHDR()
{
    releasePictures();
}

// Cancel returns before the form is shown. After Discard a new document is requested first, and
// addFile() fetches the current context afresh, so pictures are not loaded through the context
// passed in here if that has been replaced.
void KelvToolHDR::active(KelvContext *context, IKelvUIManager *manager)
{
    m_context = context;
    m_uiManager = manager;
    if (context && context->isSaveAble()) {
        const int answer = settleChanges(context);
        if (answer == QMessageBox::Cancel)
            return;
        if (answer == QMessageBox::Discard && manager)
            manager->newDocument();
    }
    showForm();
    if (manager)
        addFiles(manager->getSelectedPictureNameList());
    m_widget->updateFileList();
}

void KelvToolHDR::showForm()
{
    m_widget->show();
    m_container->show(true);
}

// Returns Discard, Save or Cancel, and Save only when the document really ended up saved. Closing
// the question or a missing "Save" action counts as Cancel, so callers need to test for Cancel
// alone before going on.
int KelvToolHDR::settleChanges(KelvContext *context)
{
    const int answer = haveToSave(context);
    if (answer == QMessageBox::Discard)
        return answer;
    if (answer != QMessageBox::Save)
        return QMessageBox::Cancel;
    QAction *save = KelvActionManager::getInstance()->getActionByName(QStringLiteral("Save"));
    if (!save)
        return QMessageBox::Cancel;
    // Enabled first because a disabled action may ignore trigger().
    if (!save->isEnabled())
        save->setEnabled(true);
    save->trigger();
    // A cancelled chooser or JPEG options, a No to replacing a file or a failed write
    // leave the changes unsaved: they are not thrown away.
    KelvContext *after = KelvContextManager::getInstance()->getCurrentContext();
    // The context is fetched again after the save instead of trusting the pointer from before it.
    return after && !after->isSaveAble() ? int(QMessageBox::Save) : int(QMessageBox::Cancel);
}

int KelvToolHDR::haveToSave(KelvContext *)
{
    return KelvMessageSink::getInstance()->show(
        {KelvMessageSink::Question, tr("Alert"), tr("This document has been modified. Save it?"),
         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save, nullptr});
}

// A picture that fails to load does not stop the others. False means the list is full, which
// includes the call that has just added the last allowed picture; the remaining paths are then not
// tried.
bool KelvToolHDR::addFiles(const QList<QString> &paths)
{
    for (const QString &path : paths) {
        addFile(path);
        if (int(m_pictures.size()) >= kMaxPictures)
            return false;
    }
    return true;
}

// Both branches give an ARGB32 image converted to sRGB, or null on failure. m_context must be set,
// as the raw branch uses it unchecked; addFile() sees to that.
std::unique_ptr<QImage> KelvToolHDR::loadPicture(const QString &path, bool *damaged)
{
    *damaged = false;
    if (KelvRawType::isRaw(path)) {
        KelvCanvas *canvas = m_context->getCanvas();
        // The timer is stopped while the develop engine works, so that it does not drive the
        // canvas while another GL context is in use.
        if (canvas)
            canvas->stopCanvasTimer();
        KelvRaw *raw = KelvRaw::getInstance();
        std::unique_ptr<QImage> picture;
        if (raw->activate(path, m_widget.get(), false))
            picture = raw->grabConvertedPicture();
        // The develop engine used its own GL context; ours builds the textures.
        if (canvas) {
            canvas->makeCurrent();
            canvas->startCanvasTimer(0);
        }
        if (picture && picture->format() != QImage::Format_ARGB32)
            *picture = picture->convertToFormat(QImage::Format_ARGB32);
        if (picture)
            KelvColorProfileConverter::convertFileToSRGB(*picture, path);
        return picture;
    }
    QImage image = KelvPictureReader::loadImage(path, damaged);
    if (image.isNull()) {
        hdrAlert(tr("%1 is not a valid image!").arg(path));
        return nullptr;
    }
    image.convertTo(QImage::Format_ARGB32);
    KelvColorProfileConverter::convertFileToSRGB(image, path);
    return std::make_unique<QImage>(std::move(image));
}

// An empty path is skipped and counts as success. The limit is checked before the path is looked
// up, so a full list also refuses a path it already holds.
bool KelvToolHDR::addFile(const QString &path)
{
    m_context = KelvContextManager::getInstance()->getCurrentContext();
    if (!m_context)
        return false;
    if (int(m_pictures.size()) >= kMaxPictures) {
        hdrAlert(tr("You can only add up to 5 pictures."));
        return false;
    }
    if (path.isEmpty())
        return true;
    bool damaged = false;
    std::unique_ptr<QImage> picture = loadPicture(path, &damaged);
    if (!picture)
        return false;
    // The first picture fixes the size for the set: after one of 6000 x 4000, a 4000 x 6000 one is
    // refused, although it has as many pixels.
    if (m_pictureSize == QSize(-1, -1))
        m_pictureSize = picture->size();
    if (m_pictureSize != picture->size()) {
        hdrAlert(tr("Pictures shall be in same size."));
        return false;
    }
    // The path is the key, so adding the same file again replaces its image, and the list does not
    // grow.
    m_pictures[path] = std::move(picture);
    refreshForm();
    // Listed as it was read, and told as Open tells it.
    if (damaged)
        KelvPictureReader::tellDamaged(path);
    return true;
}

void KelvToolHDR::removeFile(const QString &path)
{
    m_pictures.erase(path);
    // With the last picture gone the size is forgotten, so the next set may have another one.
    if (m_pictures.empty())
        m_pictureSize = QSize(-1, -1);
    refreshForm();
}

// Gives the images up without deleting them, unlike releasePictures(). Take imageList() first, or
// nothing points to them any more.
void KelvToolHDR::clear()
{
    for (auto &entry : m_pictures)
        (void)entry.second.release(); // the caller's now
    m_pictures.clear();
    m_pictureSize = QSize(-1, -1);
}

void KelvToolHDR::releasePictures()
{
    m_pictures.clear();
    m_pictureSize = QSize(-1, -1);
    refreshForm();
}

QList<QString> KelvToolHDR::fileList() const
{
    QList<QString> paths;
    for (const auto &entry : m_pictures)
        paths << entry.first;
    return paths;
}

// Pointers are lent, not given. The order matches fileList(), since both walk the same unchanged
// container; updateFileList() pairs the two by index.
QList<QImage *> KelvToolHDR::imageList() const
{
    QList<QImage *> images;
    for (const auto &entry : m_pictures)
        images << entry.second.get();
    return images;
}

QString KelvToolHDR::getDir() const
{
    return m_uiManager ? m_uiManager->getPictureWallDir() : QString();
}

void KelvToolHDR::refreshForm()
{
    m_widget->updateFileList();
}

void KelvToolHDR::apply()
{
    // Changes made while the form was open are asked about before the merge replaces the
    // document; Cancel brings the form back with its pictures.
    KelvContext *current = KelvContextManager::getInstance()->getCurrentContext();
    // Discard goes on without asking for a new document, because installMerged() replaces the
    // current one anyway.
    if (current && current->isSaveAble() && settleChanges(current) == QMessageBox::Cancel) {
        showForm();
        return;
    }
    KelvProgressIndicator indicator(QSize(60, 60));
    indicator.startAnimation();
    KelvHDRThread thread;
    const QList<QImage *> images = imageList();
    // Compared before the thread takes the pictures over, and used only to choose the failure
    // message. An empty list leaves it true without reaching first().
    bool sameSize = true;
    for (const QImage *image : images)
        sameSize = sameSize && image->size() == images.first()->size();
    thread.setParameters(images, nullptr, &indicator, m_cuda, m_alignment);
    clear(); // the thread owns the pictures from here on
    // The thread's results are read right below, so this call has to return only once the merge
    // has ended.
    indicator.runWorker(&thread);
    refreshForm();

    if (thread.isFailed()) {
        hdrAlert(sameSize ? tr("HDR merge failed! The merge could not run.")
                          : tr("HDR merge failed! Pictures shall be in same size."));
        return;
    }
    // Titled as the window the merge was started from.
    KelvMessageSink::information(m_widget->windowTitle(), tr("used: %1 ms").arg(thread.getElapsedTime()));
    // The result is owned here and deleted when this function ends, so installMerged() must not
    // keep a reference to it.
    std::unique_ptr<QImage> merged(thread.getResult());
    if (!merged || !installMerged(*merged))
        hdrAlert(tr("The merged picture could not be opened. The current document is kept."));
}

// Returns false only before the first change, so a failure leaves the current document in place.
// After that the order is: new context in, old one out, layer and canvas set up, old context
// deleted.
bool KelvToolHDR::installMerged(QImage &merged)
{
    KelvContext *old = KelvContextManager::getInstance()->getCurrentContext();
    // The canvas is reused, not created: it comes from the old document, or from the UI manager
    // when there is none.
    KelvCanvas *canvas = old ? old->getCanvas() : nullptr;
    if (!canvas && m_uiManager)
        canvas = m_uiManager->getCanvas();
    if (!canvas)
        return false;
    canvas->makeCurrent();
    // Nothing changes before the picture is safely in host memory: the reader may offer
    // to scale an over-size picture, and the user may decline.
    KelvPictureHost *host = KelvPictureReader().ReadImageToHost(merged);
    if (!host)
        return false;

    KelvLog::Instance()->Log("HDR \n");
    if (old)
        old->dropCurrentTool();
    auto *document = new KelvContext;
    KelvContextManager *contexts = KelvContextManager::getInstance();
    contexts->addCurrentContext(document);
    if (old)
        contexts->removeContext(old);
    KelvLog::Instance()->Log("removeContext tool \n");

    // Read from the host and not from `merged`, because the reader may have scaled the picture
    // down.
    const int width = int(host->getWidth()), height = int(host->getHeight());
    auto *layer = new KelvLayer(tr("layer") + QStringLiteral(" 0"));
    layer->setKelvPictureHost(host);
    layer->setAlpha(1.0f);
    document->getLayerManager()->addLayer(layer, true);

    canvas->reSizeCanvas(width, height, true);
    document->setCanvas(canvas);
    auto *selection = new KelvSelection(nullptr, width, height);
    // Canvas and document share this one selection object, sized to the whole picture.
    canvas->setSelection(selection);
    document->setSelection(selection);
    KelvUIController::getInstance()->notifyUI(QStringLiteral("initHistogramWidget"), {});
    canvas->moveToCenter(true);
    canvas->Render(document);
    canvas->startCanvasTimer(kHdrCanvasTimerMs);
    canvas->update();
    // Deleted only after the canvas has been given the new document and selection, and then not
    // before control is back in the event loop.
    if (old)
        old->deleteLater();
    if (KelvGlobalSettings::getInstance()->isHistogramVisible())
        canvas->updateHistogram();
    if (m_uiManager)
        m_uiManager->connectHistogram();
    // Without this the tool would keep pointing to the old context, which is about to be deleted.
    m_context = document;

    KelvActionManager *actions = KelvActionManager::getInstance();
    for (int group : {KelvActionManager::DocumentOpen, KelvActionManager::SelectionTools,
                      KelvActionManager::ImageCommands})
        actions->setEnabled(group, true);
    // A new document's own name, the core's in the user's language, told again now that the
    // document is current so the window title shows it.
    document->setFileName(document->getFileName());
    // The merge exists only in memory, so it is marked as unsaved; active() and apply() will then
    // ask before it is replaced.
    document->setSaveAble(true);
    return true;
}
