/*
 * Saves the current document under its own name or under one the user chooses. The active method
 * settles the name, renders a composite, separates it from the layers' pixels and hands it to
 * saveToFile, which asks for format options, flattens the composite where the format calls for it
 * and writes through a worker thread or directly. Only after a successful write does the document
 * take the new name and lose its modified mark. Both commands are the same class with a different
 * flag, and they share the file name that the save dialog starts from.
 */
#include "KelvInsideToolSave.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvExivManager.h"
#include "KelvFileDialog.h"
#include "KelvGlobalSettings.h"
#include "KelvImageOptionJPEG.h"
#include "KelvKvdFile.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvProgressIndicator.h"
#include "KelvSaveThread.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

#include <algorithm>

namespace {

// One name shared by both commands: the document's name at the last activation, where
// the save dialog starts.
QString g_fileName;

// A free function, because the base class needs the identity before m_saveAs has been initialised.
KelvInsideToolBase::Identity saveIdentity(bool saveAs)
{
    if (!saveAs)
        return {QStringLiteral("3D4282B6-32E0-425a-A358-56653768C1C2"), QStringLiteral("Save"),
                QStringLiteral("Save the document")};
    return {QStringLiteral("CD556497-37E3-4ba5-A468-D5CF05BF857A"), QStringLiteral("Save As"),
            QStringLiteral("Save the document")};
}

// Suffixes that let Save write without asking.
bool isKnownSuffix(const QString &suffix)
{
    // Expects lower case, as suffixOf returns it. The list is narrower than what can be written: a
    // document named photo.jpeg still brings up the dialog on Save.
    static const QStringList known = {QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("bmp"),
                                      QStringLiteral("tif"), QStringLiteral("kvd")};
    return known.contains(suffix);
}

bool isTiffName(const QString &suffix)
{
    return suffix == QLatin1String("tif") || suffix == QLatin1String("tiff");
}

// The composite never shares its pixels with a layer: it is flattened in place.
void detachFromLayers(KelvContext *document, QImage *composite)
{
    KelvLayerManager *layers = document->getLayerManager();
    for (int i = 0; i < layers->getLayerCount(); ++i) {
        auto *layer = qobject_cast<KelvLayer *>(layers->getLayer(i));
        KelvPictureHost *host = layer ? layer->getPictureHost() : nullptr;
        // Equal addresses mean that the composite and the layer use the same memory, and
        // flattening would then paint the background into the layer itself. The deep copy shares
        // with no layer, so the search can stop there.
        if (host && host->getData() && host->getData() == composite->constBits()) {
            *composite = composite->copy();
            return;
        }
    }
}

// Image layers whose newest pixels are on the GPU bring them back to host memory, where
// the document writer reads them.
void readBackLayers(KelvContext *document)
{
    KelvLayerManager *layers = document->getLayerManager();
    for (int i = 0; i < layers->getLayerCount(); ++i) {
        auto *layer = qobject_cast<KelvLayer *>(layers->getLayer(i));
        if (layer && layer->getPictureHost() && layer->getLatestPlace() == 1)
            layer->readBackIfNewer();
    }
}

// Both name an existing file, the same one.
bool isSameFile(const QString &name, const QString &other)
{
    // The canonical path resolves links and relative parts, so two spellings of one file compare
    // equal. It is empty for a file that does not exist, and without the check two missing files
    // would count as the same.
    const QString canonical = QFileInfo(name).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(other).canonicalFilePath();
}

} // namespace

KelvInsideToolSave::KelvInsideToolSave(QObject *parent, bool saveAs)
    : KelvInsideToolBase(parent, saveIdentity(saveAs))
    , m_saveAs(saveAs)
    , m_jpegOptions(std::make_unique<KelvImageOptionJPEG>())
{
    // The name is shared, so creating or destroying either command clears it for both. The active
    // method sets it again before chooseFileName reads it.
    g_fileName.clear();
}

KelvInsideToolSave::~KelvInsideToolSave()
{
    g_fileName.clear();
}

QStringList KelvInsideToolSave::dialogFilters()
{
    return {QStringLiteral("JPEG (*.jpg)"), QStringLiteral("Portable Network Graphics (*.png)"),
            QStringLiteral("Windows Bitmap (*.bmp)"), QStringLiteral("Tagged Image File Format (*.tif)"),
            tr("Kelvari Document") + QStringLiteral("(*.kvd)"), QStringLiteral("Windows Icon (*.ico)"),
            QStringLiteral("X Pixel Map (*.xpm)")};
}

QStringList KelvInsideToolSave::dialogSuffixes()
{
    // Paired by index with dialogFilters: chooseFileName finds a suffix here and takes the filter
    // at the same position, and the reverse. Add, remove or move entries in both lists together.
    return {QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("tif"),
            QStringLiteral("kvd"), QStringLiteral("ico"), QStringLiteral("xpm")};
}

QString KelvInsideToolSave::suffixOf(const QString &fileName)
{
    // A dot in a folder's name is no suffix of the file.
    const QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    // The name "/my.pics/photo" gives an empty suffix, and "scan.old.PNG" gives "png".
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

int KelvInsideToolSave::filterIndex(const QString &reported)
{
    // The chooser shows the filters' names alone and may report the name alone.
    const QString wanted = reported.simplified();
    if (wanted.isEmpty())
        return -1;
    const QStringList filters = dialogFilters();
    for (int i = 0; i < filters.size(); ++i) {
        const QString filter = filters.at(i).simplified();
        // Both "JPEG (*.jpg)" and "JPEG" give 0. Simplifying the cut text removes the space left
        // before the bracket.
        if (wanted == filter || wanted == filter.left(filter.lastIndexOf(QLatin1Char('('))).simplified())
            return i;
    }
    return -1;
}

void KelvInsideToolSave::active(KelvContext *document, IKelvUIManager *)
{
    if (!document || !document->getLayerManager() || document->getLayerManager()->getLayerCount() == 0)
        return;
    g_fileName = document->getFileName();
    QString name = g_fileName;
    // A name that is all suffix, such as ".jpg", has none.
    const QString suffix = name.lastIndexOf(QLatin1Char('.')) > 0 ? suffixOf(name) : QString();
    // Save goes on without a dialog only when the document has a real name with a known suffix;
    // Save As asks every time.
    if (m_saveAs || name.isEmpty() || name == tr("Untitled Document") || !isKnownSuffix(suffix)) {
        bool cancelled = false;
        name = chooseFileName(cancelled);
        if (cancelled)
            return;
    }
    KelvCanvas *canvas = document->getCanvas();
    // The question about a damaged original comes before rendering, so a refusal leaves the file
    // and the document untouched.
    if (name.isEmpty() || !canvas || !mayReplaceDamagedOriginal(document, name))
        return;

    std::unique_ptr<QImage> composite(canvas->renderToImage(document));
    if (!composite) {
        reportFailure(name);
        return;
    }
    // Has to come before saveToFile, which may flatten the composite in place.
    detachFromLayers(document, composite.get());
    // On failure or cancellation the name, the modified mark and the damaged original stay as they
    // are. The preview is taken from the composite as saved, so it shows the background that a
    // JPEG, BMP or TIFF was blended with.
    if (saveToFile(document, composite.get(), name)) {
        document->emitFileSaved(name, KelvKvdFile::preview(*composite));
        // The file now holds this document: it is no longer the damaged original.
        if (isSameFile(name, document->getDamagedOriginal()))
            document->setDamagedOriginal(QString());
        document->setFileName(name);
        document->setSaveAble(false);
    }
    composite.reset();
    canvas->update();
}

QString KelvInsideToolSave::chooseFileName(bool &cancelled)
{
    cancelled = false;
    // The last dot of the file's name, not of a folder's.
    const int dot = std::max(g_fileName.lastIndexOf(QLatin1Char('.')), g_fileName.lastIndexOf(QLatin1Char('/')));
    // Whichever of dot and slash comes last decides. For "/pics/photo.png" the dialog starts at
    // "/pics/photo" with the PNG filter preselected; for "/my.pics/photo" the slash is last and
    // the name is kept whole.
    const bool hasDot = dot >= 0 && g_fileName.at(dot) == QLatin1Char('.');
    const QString start = hasDot ? g_fileName.left(dot) : g_fileName;
    const QString suffix = hasDot ? suffixOf(g_fileName) : g_fileName.toLower();
    const QStringList filters = dialogFilters(), suffixes = dialogSuffixes();
    const int preselected = suffix.isEmpty() ? -1 : int(suffixes.indexOf(suffix));
    QString selectedFilter = preselected < 0 ? QString() : filters.at(preselected);

    const QString title = tr("Save image");
    // Handed to the chooser to finish the name. An empty result rejects a folder.
    const auto complete = [&suffixes](const QString &chosen, const QString &filter) {
        if (QFileInfo(chosen).isDir())
            return QString();
        const int index = filterIndex(filter);
        // A suffix from the list wins over the filter: "photo.png" stays as it is under the JPEG
        // filter, while "photo.v2" becomes "photo.v2.jpg". When no filter is recognised the name
        // is left alone, and saveToFile reports it if its type cannot be written.
        if (suffixes.contains(suffixOf(chosen)) || index < 0)
            return chosen;
        return chosen + QLatin1Char('.') + suffixes.at(index);
    };
    const QString name = KelvFileDialog::chooseSaveName(nullptr, title, start, filters.join(QStringLiteral(";; ")),
                                                        complete, &selectedFilter);
    cancelled = name.isEmpty();
    return name;
}

bool KelvInsideToolSave::saveToFile(KelvContext *document, QImage *composite, QString fileName)
{
    if (!composite || fileName.isEmpty())
        return false;
    const QString suffix = suffixOf(fileName);
    if (!isWritableSuffix(suffix)) {
        reportUnwritableType(fileName, suffix);
        return false;
    }
    // Only the two JPEG suffixes replace this quality, and only TIFF changes the compression.
    int quality = -1;
    int compression = 0;
    if (suffix == QLatin1String("kvd"))
        readBackLayers(document);
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
        // Cancelling the options returns false without a message, unlike the failures below. On
        // acceptance the composite has already been flattened on the chosen colour.
        if (!askJpegOptions(composite, &quality))
            return false;
        if (KelvCanvas *canvas = document->getCanvas())
            canvas->repaint();
    }
    // These formats ask for no background, so white is used. PNG and the other types keep the
    // composite as rendered.
    if (isTiffName(suffix) || suffix == QLatin1String("bmp"))
        flattenOnBackground(composite, QColor(QStringLiteral("#ffffff")));
    if (isTiffName(suffix)) {
        const QMessageBox::StandardButton answer = KelvMessageSink::question(
            tr("Compression Option"), tr("Compress this tiff image using LZW (lossless compression method) ? "),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        compression = answer == QMessageBox::Yes ? 1 : 0;
    }
    // Here "jpeg" and "jpg" part: "jpeg" is encoded on this thread without Exif data, "jpg" goes
    // to the worker with it.
    if (suffix == QLatin1String("jpeg")) {
        if (writeJpegDirect(composite, quality, fileName))
            return true;
        reportFailure(fileName);
        return false;
    }
    if (!writeOnWorker(document, composite, fileName, suffix, quality, compression)) {
        reportFailure(fileName);
        return false;
    }
    return true;
}

bool KelvInsideToolSave::askJpegOptions(QImage *composite, int *quality)
{
    // The flag outlives a save, so a cancel from the previous one must be cleared before the
    // dialog opens.
    m_jpegCanceled = false;
    m_jpegOptions->setImage(composite);
    const QMetaObject::Connection canceled =
        connect(m_jpegOptions.get(), &KelvImageOptionJPEG::onCanceled, this, &KelvInsideToolSave::onJpegSaveCanceled);
    m_jpegOptions->execDialog();
    // The options object is reused for each save; connections left in place would add up.
    disconnect(canceled);
    // The estimate must be done with the composite before it is flattened or released.
    m_jpegOptions->finishEstimate();
    if (m_jpegCanceled || !m_jpegOptions->isAccepted())
        return false;
    *quality = m_jpegOptions->getQuality();
    // Reached only on acceptance, so a cancelled dialog leaves the composite unflattened.
    flattenOnBackground(composite, m_jpegOptions->getBackgroundColor());
    return true;
}

bool KelvInsideToolSave::writeOnWorker(KelvContext *document, QImage *composite, const QString &fileName,
                                       const QString &suffix, int quality, int compression)
{
    // Declared before the worker, which keeps a pointer to it: locals are destroyed in reverse
    // order, so the worker goes first.
    KelvProgressIndicator indicator;
    KelvSaveThread worker;
    worker.setParams(composite, quality, fileName, suffix, document, &indicator,
                     KelvGlobalSettings::getInstance()->getKvdVersion());
    worker.setCompression(compression);
    // The Exif data goes into the file's bytes before they replace the old file.
    if (suffix == QLatin1String("jpg"))
        worker.setExif(KelvExivManager::getInstance()->held(), KelvKvdFile::preview(*composite));
    // The result is read right after this call and the worker is a local, so the thread must have
    // finished by the time it returns.
    indicator.runWorker(&worker);
    return worker.isSaved();
}

bool KelvInsideToolSave::mayReplaceDamagedOriginal(KelvContext *document, const QString &fileName)
{
    // Any other target, a new file included, passes without a question.
    if (!isSameFile(fileName, document->getDamagedOriginal()))
        return true;
    const QString text = tr("%1 was damaged and incomplete when it was opened: this document holds only the part "
                            "that could be read. Replace the file with it?")
                             .arg(QDir::toNativeSeparators(fileName));
    return KelvMessageSink::question(tr("Damaged Picture"), text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No)
           == QMessageBox::Yes;
}

// The comparison is by exact text, so the suffix must already be in lower case.
bool KelvInsideToolSave::isWritableSuffix(const QString &suffix)
{
    if (suffix.isEmpty())
        return false;
    // Documents and JPEG files have writers of their own; the rest are the toolkit's,
    // whose image format plug-ins may be missing.
    return suffix == QLatin1String("kvd") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")
           || QImageWriter::supportedImageFormats().contains(suffix.toLatin1());
}

void KelvInsideToolSave::reportUnwritableType(const QString &fileName, const QString &suffix)
{
    const QString name = QDir::toNativeSeparators(fileName);
    // Name and suffix go in through a single arg call, so a "%2" inside a file name is not taken
    // for a placeholder.
    const QString text =
        suffix.isEmpty()
            ? tr("%1 was not saved: the name has no file type. Please end it with a type such as .jpg or .kvd, "
                 "or choose a type in the save dialog.")
                  .arg(name)
            : tr("%1 was not saved: Kelvari cannot write files of the type \"%2\". Please choose a type in the "
                 "save dialog.")
                  .arg(name, suffix);
    KelvMessageSink::showAsText(KelvMessageSink::Critical, tr("Error"), text);
}

void KelvInsideToolSave::reportFailure(const QString &fileName)
{
    KelvMessageSink::critical(tr("Error"), tr("Failed to save %1, please check the folder and the free disk space.")
                                               .arg(QDir::toNativeSeparators(fileName)));
}

void KelvInsideToolSave::flattenOnBackground(QImage *picture, QColor background)
{
    if (!picture || picture->isNull())
        return;
    // The blend needs colours that are not premultiplied, or alpha would be applied twice, and the
    // loop steps through four bytes per pixel.
    if (picture->format() != QImage::Format_ARGB32)
        *picture = picture->convertToFormat(QImage::Format_ARGB32);
    // Blue, green, red, in the same order as the pixel's colours below.
    const double k[3] = {double(background.blue()), double(background.green()), double(background.red())};
    const int width = picture->width(), height = picture->height();
    // Taken once before the parallel loop, because bits() may detach and reallocate shared pixels.
    // Each row is then changed by one thread only.
    uchar *bits = picture->bits();
    const qsizetype stride = picture->bytesPerLine();
#pragma omp parallel for
    for (int y = 0; y < height; ++y) {
        uchar *pixel = bits + stride * y;
        for (int x = 0; x < width; ++x, pixel += 4) {
            const QRgb word = reinterpret_cast<const QRgb *>(pixel)[0];
            const int alpha = qAlpha(word);
            if (alpha == 255)
                continue;
            // With alpha 51, a is 0.2, so a red of 100 over white becomes 100 * 0.2 + 255 * 0.8 =
            // 224. Alpha 0 gives the plain background colour.
            const double a = alpha / 255.0;
            const int colour[3] = {qBlue(word), qGreen(word), qRed(word)};
            int blended[3];
            for (int c = 0; c < 3; ++c)
                blended[c] = int(qMin(255.0, colour[c] * a + k[c] * (1 - a)));
            // Since alpha is kept, a second call would blend the same pixels again; saveToFile
            // flattens at most once per save.
            reinterpret_cast<QRgb *>(pixel)[0] = qRgba(blended[2], blended[1], blended[0], alpha);
        }
    }
}

bool KelvInsideToolSave::writeJpegDirect(QImage *picture, int quality, QString fileName)
{
    if (!picture || picture->isNull())
        return false;
    QByteArray bytes;
    // Encoding in memory comes first, so an encoder failure has not touched the file and the
    // toolkit can still try. A failed write of finished bytes is returned as it is, without that
    // second attempt.
    if (KelvSaveThread::encodeToMemory(*picture, quality, KelvJpegCodec::Sampling420, &bytes))
        return KelvSaveThread::writeBytes(fileName, bytes);
    return KelvSaveThread::writeWithToolkit(*picture, fileName, "jpg", quality, -1);
}

void KelvInsideToolSave::onJpegSaveCanceled()
{
    // Only recorded here; askJpegOptions reads it once the dialog has closed.
    m_jpegCanceled = true;
}
