// Opening pictures and layered documents into the main window.
#include "KelvUI.h"

#include "KelvActionManager.h"
#include "KelvCanvas.h"
#include "KelvColorProfileConverter.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvFileFilter.h"
#include "KelvGlobalSettings.h"
#include "KelvGpuManager.h"
#include "KelvImageCommandSupport.h"
#include "KelvJpegCodec.h"
#include "KelvKvdFile.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLog.h"
#include "KelvMemory.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvPictureReader.h"
#include "KelvPictureWall.h"
#include "KelvRaw.h"
#include "KelvRawType.h"
#include "KelvSelection.h"
#include "KelvTemporaryLedger.h"
#include "KelvToolWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSettings>
#include <QTemporaryFile>

#include <cstring>
#include <memory>
#include <new>

namespace {

// Takes a file name from the open dialog, the picture wall or a reload to a document shown on the
// canvas. loadFile picks the way by suffix: pictures go through prepareToOpen, a decoder and
// installPicture, layered documents through loadDocument and installDocument. Outside an applied
// batch, an empty document replaces the current one before a picture is read, while a layered
// document is read in full first. Both installers then bring the canvas, its selection, the
// metadata views and the action groups into step with the new document.
constexpr int kOpenPreviewWidth = 90;
constexpr int kOpenPreviewHeight = 108;

} // namespace

void KelvUI::deactivateCurrentTool()
{
    KelvContext *document = currentDocument();
    if (document)
        document->dropCurrentTool();
}

// Judges by the name alone, without touching the disk. What counts is the part after the last
// slash, so "pics.v2/readme" has no suffix and gives NoFile. "a.KVD" gives DocumentFile, as case
// is dropped. A suffix not known here, even the empty one of "a.", gives PictureFile and is left
// for the reader to refuse.
KelvUI::FileKind KelvUI::fileKind(QString fileName)
{
    fileName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return NoFile;
    const QString suffix = name.mid(dot + 1).toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return JpegFile;
    return suffix == QLatin1String("kvd") ? DocumentFile : PictureFile;
}

void KelvUI::loadFile(QString fileName)
{
    fileName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    deactivateCurrentTool();
    switch (fileKind(fileName)) {
    case NoFile:
        break;
    case JpegFile:
        loadJPEG(fileName);
        break;
    case DocumentFile:
        loadDocument(fileName);
        break;
    case PictureFile:
        loadPicture(fileName);
        break;
    }
}

// Returns false without a document or when askToSaveChanges does, and the current document then
// stays. After true there is a current document, which readRawPicture relies on without a check of
// its own.
bool KelvUI::prepareToOpen()
{
    KelvContext *document = currentDocument();
    if (!document)
        return false;
    m_canvas->makeCurrent();
    deactivateCurrentTool();
    if (!askToSaveChanges(true))
        return false;
    // While a batch is applied the document stays until the next one is installed.
    if (!document->isApplyingBatch()) {
        // newDocument deletes the document that holds this flag, so it is read first and set on
        // the empty successor, from which installPicture passes it on. The local pointer dangles
        // after that call, hence the fresh currentDocument().
        const bool batching = document->isBatching();
        newDocument();
        currentDocument()->setBatching(batching);
    }
    return true;
}

void KelvUI::loadPicture(QString fileName)
{
    if (prepareToOpen())
        readAndInstallPicture(fileName);
}

void KelvUI::loadJPEG(QString fileName)
{
    if (!prepareToOpen())
        return;
    // Anything the codec does not give goes the toolkit's way, which also offers to
    // shrink a picture over the limits.
    bool damaged = false;
    if (KelvPictureHost *host = decodeJpeg(fileName, &damaged))
        installPicture(host, fileName, false, damaged);
    else
        readAndInstallPicture(fileName);
}

// Returns a host with four bytes a pixel, which the caller takes over. Null means an unreadable
// header, a channel count other than 1 or 3, a size over the limits, too little memory or a failed
// decode; loadJPEG then falls back on the general reader.
KelvPictureHost *KelvUI::decodeJpeg(const QString &fileName, bool *damaged)
{
    KelvJpegCodec::Params params;
    if (!KelvJpegCodec::readParams(fileName, &params))
        return nullptr;
    if ((params.channels != 1 && params.channels != 3)
        || KelvImageCommandSupport::isOverImageLimits(QSize(params.width, params.height)))
        return nullptr;
    const int width = params.width, height = params.height;
    const qint64 stride = KelvJpegCodec::rowBytes(width);
    std::unique_ptr<unsigned char[]> rows(new (std::nothrow) unsigned char[size_t(stride * height)]);
    // Widened before multiplying: 30000 x 20000 pixels at 4 bytes make 2,400,000,000, more than a
    // 32-bit int holds.
    unsigned char *data = KelvMemory::getInstance()->alloc(qint64(width) * height * 4);
    if (!rows || !data || !KelvJpegCodec::readWhole(fileName, rows.get(), width, height, damaged)) {
        // The rows free themselves, but this buffer comes from KelvMemory and must be given back
        // by hand as long as no host has taken it.
        KelvMemory::getInstance()->release(data);
        return nullptr;
    }
#pragma omp parallel for schedule(static)
    for (int y = 0; y < height; ++y) {
        // Each pass touches only row y of both buffers, so the threads need no lock. Source rows
        // lie stride bytes apart, target rows width * 4 without padding. Three bytes a pixel are
        // read for one-channel files too.
        const unsigned char *from = rows.get() + stride * y;
        unsigned char *to = data + qint64(width) * 4 * y;
        for (int x = 0; x < width; ++x, from += 3, to += 4) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = 255;
        }
    }
    return new KelvPictureHost(unsigned(width), unsigned(height), data, 4);
}

void KelvUI::readAndInstallPicture(const QString &fileName)
{
    const bool raw = KelvRawType::isRaw(fileName);
    KelvPictureHost *host = nullptr;
    // The raw develop module tells of its own failures; its cancelled dialog is none.
    bool told = false;
    bool damaged = false;
    if (raw) {
        host = readRawPicture(fileName, &told);
    } else {
        KelvPictureReader reader;
        host = reader.ReadPictureToHost(fileName, &damaged);
    }
    m_canvas->makeCurrent();
    if (!host) {
        // A picture over the limits was refused by the user: nothing to report.
        const QSize size = QImageReader(fileName).size();
        // A raw file that failed before the develop module was called, for instance because its
        // private copy could not be written, is reported whatever its size. Another file is
        // reported if its header gives no size or one within the limits.
        if (!told && (raw || !size.isValid() || !KelvImageCommandSupport::isOverImageLimits(size)))
            reportUnreadable(fileName);
        return;
    }
    installPicture(host, fileName, raw, damaged);
}

// With an Intel GPU the general reader decodes a private copy; otherwise the raw develop module
// does the work. The told flag is set only on the second way, so failures of the first are left to
// the caller to report.
KelvPictureHost *KelvUI::readRawPicture(const QString &fileName, bool *told)
{
    KelvContext *document = currentDocument();
    if (KelvGpuManager::getInstance()->getVendor().toUpper().contains(QLatin1String("INTEL"))) {
        // Read from a private copy, which goes once it has been read.
        QFile source(fileName);
        const std::unique_ptr<QTemporaryFile> copy = KelvTemporaryLedger::getInstance()->createFile(
            QDir(QDir::tempPath()).filePath(QStringLiteral("kelvari_temp_XXXXXX.") + QFileInfo(fileName).suffix()));
        // The order keeps the write from running without an open source and a copy. A short write,
        // as on a full disk, counts as a failure. The flush is needed because the reader is given
        // the copy's name and would miss bytes still buffered here.
        if (!source.open(QIODevice::ReadOnly) || !copy || copy->write(source.readAll()) != source.size()
            || !copy->flush())
            return nullptr;
        KelvPictureReader reader;
        return reader.ReadPictureToHost(copy->fileName());
    }
    // A dialog for each picture would hold up a batch, so any sign of one suppresses it.
    const bool showDialog = !document->isBatching() && !document->isApplyingBatch() && m_batchDock->isHidden();
    KelvRaw *rawModule = KelvRaw::getInstance();
    *told = true;
    if (!rawModule->activate(fileName, this, showDialog))
        return nullptr;
    KelvPictureHost *host = rawModule->grabConvertedHost().release(); // the caller's
    if (!host)
        return nullptr;
    m_canvas->makeCurrent();
    m_canvas->startCanvasTimer(0);
    return host;
}

void KelvUI::reportUnreadable(const QString &fileName)
{
    KelvContext *document = currentDocument();
    const QString text = tr("Failed to load %1").arg(fileName);
    if (document && document->isApplyingBatch()) {
        // The text is an argument, not the format, so a percent sign in a file name is printed as
        // it is.
        KelvLog::Instance()->Log("%s\n", text.toLocal8Bit().constData());
        return;
    }
    hideSplash();
    KelvMessageSink::critical(tr("Error"), text);
}

// Takes the batch state as an argument because installPicture calls this after deleting the
// document that held it.
void KelvUI::reportDamaged(const QString &fileName, bool applyingBatch)
{
    if (applyingBatch) {
        KelvLog::Instance()->Log("%s\n", KelvPictureReader::damagedText(fileName).toLocal8Bit().constData());
        return;
    }
    hideSplash();
    KelvPictureReader::tellDamaged(fileName);
}

void KelvUI::installPicture(KelvPictureHost *host, const QString &fileName, bool saveAble, bool damaged)
{
    // The converter gets the address of the pointer and so can put another host in its place. The
    // size and the layer must therefore be taken from the host after this call.
    KelvColorProfileConverter::convertFileToSRGB(&host, fileName);

    auto *layer = new KelvLayer(tr("layer") + QStringLiteral(" 0"));
    m_canvas->makeCurrent();
    m_canvas->setCursor(Qt::WaitCursor);

    KelvContext *old = currentDocument();
    const bool applyingBatch = old && old->isApplyingBatch();
    auto *document = new KelvContext;
    // The batching flag that the preamble kept goes on to the installed document.
    document->setBatching(old && old->isBatching());
    // The new document becomes current while the old one still exists. The old one leaves the
    // manager here but is deleted only after the canvas has the new selection and has rendered the
    // new document.
    makeCurrentDocument(document);
    KelvContextManager::getInstance()->removeContext(old);

    const int width = host->getWidth(), height = host->getHeight();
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
    if (damaged)
        document->setDamagedOriginal(fileName);
    // Must follow setFileName, as it finds the metadata's source through the document's name.
    followSourceFile();
    m_pictureWall->setPath(QFileInfo(fileName).absolutePath());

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

    updateColorEffectsPreview(*host);
    m_canvas->unsetCursor();
    m_canvas->repaint();
    // Told last, when the cursor is back and the picture painted, so that a message comes up over
    // a finished window.
    if (damaged)
        reportDamaged(fileName, applyingBatch);
    emit fileOpened();
}

void KelvUI::loadDocument(const QString &fileName)
{
    if (!askToSaveChanges(false))
        return;
    std::unique_ptr<KelvContext> document;
    QSize canvasSize;
    // Until this read succeeds nothing on the canvas has changed, so a failure leaves the current
    // document in place.
    const KelvKvdFile::ReadResult result = KelvKvdFile::read(fileName, &document, &canvasSize);
    if (result != KelvKvdFile::Read) {
        QString message;
        if (result == KelvKvdFile::NotADocument)
            message = tr(" is not a Kelvari document.");
        else if (result == KelvKvdFile::NewerVersion)
            message = tr(" is saved by higher version of Kelvari, please update your Kelvari to open this document.");
        else
            message = tr(" is not a  valid kvd file.");
        hideSplash();
        KelvMessageSink::information(tr("Error"), fileName + message);
        return;
    }
    installDocument(document.release(), canvasSize, fileName);
}

void KelvUI::installDocument(KelvContext *document, QSize canvasSize, const QString &fileName)
{
    m_canvas->makeCurrent();
    m_canvas->reSizeCanvas(canvasSize.width(), canvasSize.height(), false);
    document->setCanvas(m_canvas);
    delete currentDocument();
    makeCurrentDocument(document);

    if (document->hasSelection()) {
        m_canvas->setSelection(document->getSelection());
    } else {
        // The document owns its selection; the empty one read goes with its replacement.
        KelvSelection *unused = document->getSelection();
        auto *selection = new KelvSelection(nullptr, canvasSize.width(), canvasSize.height());
        document->setSelection(selection);
        m_canvas->setSelection(selection);
        // Deleted last, when both the document and the canvas have been given the replacement.
        delete unused;
    }
    for (KelvLayerBase *base : document->getLayerManager()->getLayers()) {
        if (auto *layer = qobject_cast<KelvLayer *>(base)) {
            layer->setLatestPlace(0);
            layer->refresh();
        }
    }

    m_sideBar->refreshLayers();
    m_canvas->resetToActualPixels(false);
    m_canvas->moveToCenter(true);
    m_canvas->startCanvasTimer(kCanvasTimerMs);
    m_canvas->Render(document);
    m_canvas->repaint();
    m_canvas->updateHistogram();
    connectHistogram();

    document->setFileName(fileName);
    document->setSaveAble(false);
    followSourceFile();

    KelvActionManager *actions = KelvActionManager::getInstance();
    for (int group : {KelvActionManager::DocumentOpen, KelvActionManager::ImageCommands,
                      KelvActionManager::SelectionTools, KelvActionManager::SelectionCommands})
        actions->setEnabled(group, true);
    actions->setEnabled(KelvActionManager::CopyContents, document->hasSelection());
    actions->setEnabled(KelvActionManager::UndoHistory, false);
    actions->setEnabled(QStringLiteral("New"), true);
    actions->setEnabled(QStringLiteral("Open"), true);
    KelvGlobalSettings::getInstance()->pushNewFileName(fileName);
}

QImage KelvUI::colorEffectsPreview(const KelvPictureHost &picture)
{
    const int w = picture.getWidth(), h = picture.getHeight();
    QImage preview(kOpenPreviewWidth, kOpenPreviewHeight, QImage::Format_ARGB32);
    if (w <= 0 || h <= 0 || picture.getPixelWidth() != 4 || !picture.getData()) {
        preview.fill(Qt::black);
        return preview;
    }
    // The smaller ratio fills the preview and crops the other direction evenly about the centre.
    // For 1000 x 800 the ratios are 799 / 107 = 7.47 and 999 / 89 = 11.22, so 7.47 is taken: rows
    // run from 0 to 795, columns from 163 to 828.
    const double scale = std::min(double(h - 1) / (kOpenPreviewHeight - 1), double(w - 1) / (kOpenPreviewWidth - 1));
    const unsigned char *data = picture.getData();
    for (int i = 0; i < kOpenPreviewHeight; ++i) {
        QRgb *line = reinterpret_cast<QRgb *>(preview.scanLine(i));
        // In that example the first row comes to -54 * 7.47 + 400 = -3.2, which qBound lifts to 0;
        // unbounded, such a row would lie outside the picture.
        const int y = int(qBound(0.0, (i - kOpenPreviewHeight / 2) * scale + h / 2, double(h - 1)));
        for (int j = -kOpenPreviewWidth / 2; j < kOpenPreviewWidth - kOpenPreviewWidth / 2; ++j) {
            const int x = int(qBound(0.0, j * scale + w / 2, double(w - 1)));
            const unsigned char *pixel = data + (qint64(y) * w + x) * 4;
            // The picture's bytes are stored blue first, so red comes from index 2. The fixed
            // alpha makes the preview opaque even where the picture is transparent.
            line[j + kOpenPreviewWidth / 2] = qRgba(pixel[2], pixel[1], pixel[0], 255);
        }
    }
    return preview;
}

void KelvUI::updateColorEffectsPreview(const KelvPictureHost &picture)
{
    m_sideBar->setPreviewImage(colorEffectsPreview(picture), tr("Color Effects"));
}

void KelvUI::open()
{
    if (isMouseButtonHeld())
        return;
    const QString start = QFileInfo(m_lastOpenedPath).absolutePath();
    const QString name = KelvMessageSink::getOpenFileName(nullptr, tr("Open an image, or a .kvd document"), start,
                                                          openFileDialogFilter());
    KelvContext *document = currentDocument();
    // A cancelled dialog gives an empty name. The file already open is not loaded again; that is
    // what reload() does.
    if (!name.isEmpty() && (!document || name != document->getFileName()))
        loadFile(name);
}

void KelvUI::reload()
{
    if (isMouseButtonHeld())
        return;
    KelvContext *document = currentDocument();
    if (!document || document->getFileName().isEmpty() || !QFile::exists(document->getFileName())
        || !document->isSaveAble())
        return;
    // A copy of the name, since loading deletes the document that holds it.
    const QString fileName = document->getFileName();
    const QMessageBox::StandardButton answer = KelvMessageSink::getInstance()->show(
        {KelvMessageSink::Question, tr("Alert"), tr("Reload this file? \n") + fileName,
         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, nullptr});
    if (answer != QMessageBox::Ok)
        return;
    // The user has just agreed to the reload, so the mark is cleared before loadFile gets to
    // askToSaveChanges.
    document->setSaveAble(false);
    loadFile(fileName);
}
