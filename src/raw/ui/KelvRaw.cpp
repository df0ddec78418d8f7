/*
 * Carries a raw file from its path to a developed pixel buffer. The path overload of activate
 * copies and decodes the file, then hands the data to the other overload, which installs a develop
 * context and runs the dialog or the direct open. The result comes back through the
 * rawImageConverted signal into m_pixels and m_size, where a grab picks it up. Whoever takes the
 * buffer sets m_pixels to null, so that cleanUp releases only what is still held here.
 */
#include "KelvRaw.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGlobalSettings.h"
#include "KelvMemory.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvProgressIndicator.h"
#include "KelvRawCanvas.h"
#include "KelvRawContext.h"
#include "KelvRawData.h"
#include "KelvRawHistory.h"
#include "KelvRawHistoryWidget.h"
#include "KelvRawLoaderThread.h"
#include "KelvRawPresetsWidget.h"
#include "KelvRawToneCurves.h"
#include "KelvRawUI.h"
#include "KelvTemporaryLedger.h"
#include "KelvThumbnailCache.h"
#include "KelvToolPlugin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTimer>

#include <utility>

namespace {

constexpr int kRawIndicatorSide = 60;
constexpr qint64 kRawCopyChunk = qint64(1) << 20;
constexpr int kRawCanvasTimerMs = 50; // the canvas view's usual tick

// Has the signature QImage expects of a clean-up function; grabConvertedPicture passes the buffer
// itself as its argument.
void releaseRawBuffer(void *buffer)
{
    KelvMemory::getInstance()->release(static_cast<unsigned char *>(buffer));
}

bool copyFileInto(const QString &path, QFile &target)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // A source of 2.5 MiB goes over in three chunks: 1, 1 and 0.5 MiB. An empty chunk before the
    // end counts as a read failure and a short write as a full disk or the like; an empty source
    // passes with an empty copy.
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kRawCopyChunk);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size())
            return false;
    }
    // The loader gets the copy by name, not through this QFile, so bytes still in the write buffer
    // would be missing for it.
    return source.error() == QFileDevice::NoError && target.flush();
}

} // namespace

KelvRaw *KelvRaw::getInstance()
{
    static KelvRaw *instance = new KelvRaw; // lives until the process ends
    return instance;
}

KelvRaw::KelvRaw()
{
    installTranslator();
    KelvRawToneCurves::init();
}

void KelvRaw::installTranslator()
{
    kelvInstallTranslatorOnce(QStringLiteral("KelvRawLib"));
}

KelvRaw::~KelvRaw()
{
    cleanUp();
}

std::unique_ptr<QTemporaryFile> KelvRaw::copyToTemporary(const QString &path)
{
    // Listed while it exists, so that a start after a run killed during the develop
    // removes it.
    auto copy = KelvTemporaryLedger::getInstance()->createFile(
        QDir::temp().filePath(QStringLiteral("kelvari_temp_XXXXXX.tmp")));
    if (copy && copyFileInto(path, *copy))
        return copy;
    KelvMessageSink::information(tr("Alert"), path + tr(" cannot be copied to the temporary folder."));
    return nullptr; // the partial copy goes with it
}

bool KelvRaw::activate(const QString &path, QWidget *parent, bool showDialog)
{
    // The original path, not the copy's: sendThumbnail reports the thumbnail under it.
    m_filePath = path;
    const std::unique_ptr<QTemporaryFile> copy = copyToTemporary(path);
    if (!copy)
        return false;
    // Kept in a variable because the loader is given a bare pointer into it; it has to outlive
    // runWorker, as does the copy.
    const QByteArray localPath = QFile::encodeName(copy->fileName());
    KelvProgressIndicator indicator(QSize(kRawIndicatorSide, kRawIndicatorSide), nullptr);
    KelvRawLoaderThread loader;
    loader.setParams(localPath.constData(), &indicator, QStringLiteral("hphd"), QStringLiteral("(embedded)"));
    indicator.runWorker(&loader);

    if (loader.isFailed()) {
        KelvMessageSink::information(tr("Alert"), path + tr(" cannot be recognized as a supported RAW format."));
        return false;
    }
    KelvRawData *data = loader.takeRawData();
    if (!data) {
        KelvMessageSink::information(tr("Unsupported RAW file"),
                                     tr("The RAW file is not supported, please check its format."));
        return false;
    }
    // Set before the call below, which takes the text out again; data activated directly finds it
    // empty and tells nothing.
    m_cutText = cutText(path, *data);
    activate(data, parent, showDialog);
    return true; // the copy is removed as it goes
}

QString KelvRaw::cutText(const QString &path, const KelvRawData &data)
{
    // A batch goes on unattended: the cut is in the log (the source wrote it).
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    if (!data.isCut() || (document && document->isApplyingBatch()))
        return QString();
    const QSize full = data.getFullSize();
    return tr("%1 is %2 x %3 pixels, more than the image size limit allows: only its top-left %4 x %5 pixels are "
              "opened.")
        .arg(QDir::toNativeSeparators(path))
        .arg(full.width())
        .arg(full.height())
        .arg(data.getWidth())
        .arg(data.getHeight());
}

void KelvRaw::tellCut(const QString &text) const
{
    if (text.isEmpty())
        return;
    // Over the develop dialog while it is up, else over the main window; the sink
    // centres a box whose window is not shown (at start-up) on the screen.
    QWidget *over = KelvGlobalSettings::getInstance()->getUI();
    if (m_ui && m_ui->isVisible())
        over = m_ui;
    KelvMessageSink::warning(tr("Picture Too Large"), text, over);
}

void KelvRaw::activate(KelvRawData *data, QWidget *parent, bool showDialog)
{
    // An untaken picture goes first, so that after a cancelled dialog m_pixels is null instead of
    // holding the previous file's result.
    cleanUp();
    // m_ui is a QPointer and turns null when a parent deletes the dialog; a new one is then made
    // and connected. Connecting only here keeps a reused dialog from delivering its picture twice.
    if (!m_ui) {
        m_ui = new KelvRawUI(parent); // also its parent's, when it has one
        connect(m_ui, &KelvRawUI::rawImageConverted, this, &KelvRaw::onRawImageConverted);
    }
    KelvRawCanvas *canvas = m_ui->getCanvas();
    // Textures need the GL context current, and the canvas's render and updatePrePass return early
    // while the data has none, so this comes before the context is installed.
    if (canvas && canvas->makeCurrent() && data->createTexture())
        data->updateBlurTextures();
    auto *context = new KelvRawContext(data, this);
    m_ui->installContext(context);
    m_ui->getHistoryWidget()->bindHistory();
    m_ui->getPresetsWidget()->refreshTable();
    context->getHistory()->addMemo(tr("Photo Loaded"), context);

    // Emptied as it is read, so that the next activation cannot repeat this picture's warning.
    const QString cut = std::exchange(m_cutText, QString());
    if (showDialog && !KelvGlobalSettings::getInstance()->isRawDirectOpen()) {
        m_ui->prepareToShow();
        if (canvas) {
            canvas->resetToActualPixels();
            canvas->fitToWindow();
        }
        // Told once the dialog is up, over the picture it concerns.
        if (!cut.isEmpty())
            QTimer::singleShot(0, m_ui, [this, cut] { tellCut(cut); });
        KelvMessageSink::getInstance()->execDialog(m_ui);
    } else {
        // No dialog will come up, so the warning is given first and the develop follows through
        // the same slot as the dialog's button.
        tellCut(cut);
        m_ui->onOpenBtnClicked();
    }
}

KelvRawUI *KelvRaw::getUi() const
{
    return m_ui;
}

std::unique_ptr<QImage> KelvRaw::grabConvertedPicture()
{
    if (!m_pixels)
        return nullptr;
    // The row length is left to QImage: at 4 bytes a pixel each row is already 32-bit aligned.
    auto image = std::make_unique<QImage>(m_pixels, m_size.width(), m_size.height(), QImage::Format_ARGB32,
                                          releaseRawBuffer, m_pixels);
    // The image owns the buffer now; a pointer kept here would have cleanUp release it a second
    // time.
    m_pixels = nullptr;
    return image;
}

std::unique_ptr<KelvPictureHost> KelvRaw::developForCanvas(const QString &path, KelvCanvas *canvas, bool *told)
{
    if (canvas)
        canvas->stopCanvasTimer();
    std::unique_ptr<KelvPictureHost> host;
    *told = !activate(path, nullptr, true);
    // A cancelled dialog also gets here, with no pixels waiting: the host is then null while told
    // stays false.
    if (!*told) {
        host = grabConvertedHost();
        if (canvas)
            canvas->makeCurrent();
    }
    // Reached on failure and cancellation too, else the canvas would stay without its tick.
    if (canvas)
        canvas->startCanvasTimer(kRawCanvasTimerMs);
    return host;
}

std::unique_ptr<KelvPictureHost> KelvRaw::grabConvertedHost()
{
    if (!m_pixels)
        return nullptr;
    auto host = std::make_unique<KelvPictureHost>(unsigned(m_size.width()), unsigned(m_size.height()), m_pixels, 4u);
    m_pixels = nullptr;
    return host;
}

void KelvRaw::cleanUp()
{
    if (m_pixels)
        KelvMemory::getInstance()->release(m_pixels);
    m_pixels = nullptr;
}

void KelvRaw::onRawImageConverted(QImage *image)
{
    // Comes before the null test, so a null image also drops the picture that was waiting.
    cleanUp();
    if (!image)
        return;
    const std::unique_ptr<QImage> wrapper(image); // wraps the buffer without owning it
    // constBits never detaches, so this is the dialog's own buffer; a detached copy would be freed
    // together with the wrapper.
    m_pixels = const_cast<unsigned char *>(wrapper->constBits());
    m_size = wrapper->size();
    sendThumbnail();
}

void KelvRaw::sendThumbnail()
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    if (!document || !m_pixels)
        return;
    const QImage view(m_pixels, m_size.width(), m_size.height(), QImage::Format_ARGB32);
    // A small picture goes as it is; a larger one within 160 x 120.
    const bool fits = m_size.width() <= KelvThumbnailCache::kWidth && m_size.height() <= KelvThumbnailCache::kHeight;
    // view only borrows m_pixels, so the deep copy keeps the thumbnail valid after the buffer is
    // released. A picture of 200 x 100 is fitted although its height is within the limit, as both
    // sides must fit.
    const QImage thumbnail = fits ? view.copy() : KelvThumbnailCache::fit(view);
    document->emitFileSaved(m_filePath, thumbnail);
}
