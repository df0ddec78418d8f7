/*
 * Turns the colours of the composited document into a selection mask, with a dialog that previews
 * the result. active() makes the dialog once, connects the view, renders the picture and its
 * thumbnail, and only then computes the preview from that thumbnail. A changed tolerance or
 * foreground colour leads to calcSelectionThumb(), which a busy flag and timer hold back; the
 * view's tick makes up for a request that was held back. apply() runs the same colorValue() over
 * the full-size picture, so preview and result follow one formula, and both OK and Cancel end in
 * disActive().
 */
#include "KelvToolSelectionColorRange.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvFilterContainer.h"
#include "KelvLayerManager.h"
#include "KelvMemory.h"
#include "KelvSelection.h"
#include "KelvToolSelectionColorRangeWidget.h"

#include <QMainWindow>

#include <cmath>

namespace {

// The preview's busy period.
constexpr int kBusyMs = 5;

// The colour picker panel's slots that hand it the view's clicks while the dialog is
// open, and give them back.
const char *const kPickStartedSlot = "onColorRangeToolPickStarted()";
const char *const kPickStoppedSlot = "onColorRangeToolPickStoped()";

// Asks the object at run time whether it has the slot, so the picker's class need not be known
// here. False for a null object.
bool hasSlot(QObject *object, const char *signature)
{
    return object && object->metaObject()->indexOfSlot(signature) >= 0;
}

} // namespace

KelvToolSelectionColorRange *KelvToolSelectionColorRange::getInstance(QObject *parent)
{
    static QPointer<KelvToolSelectionColorRange> instance; // lives as long as the program
    // The guarded pointer becomes null when the parent deletes the tool, and the next call then
    // makes a new one. While the tool lives, `parent` is ignored.
    if (!instance)
        instance = new KelvToolSelectionColorRange(parent);
    return instance;
}

KelvToolSelectionColorRange::KelvToolSelectionColorRange(QObject *parent)
    : IKelvTool(parent)
{
    m_name = QStringLiteral("Color Range");
    m_toolType = QStringLiteral("Selection");
    m_GUID = QStringLiteral("95EDCB73-6A06-4479-BC81-8933952705Q3");
    m_version = QStringLiteral("1.0");
    m_info = QStringLiteral("From color to selection");
    registerEvent(QStringLiteral("DOUBLE_CLICK"));
    connect(&m_busyTimer, &QTimer::timeout, this, &KelvToolSelectionColorRange::onBusyTimeout);
}

KelvToolSelectionColorRange::~KelvToolSelectionColorRange()
{
    if (m_container && !m_container->parent())
        delete m_container; // and the panel in it
}

void KelvToolSelectionColorRange::init()
{
}

void KelvToolSelectionColorRange::release()
{
}

KelvToolSelectionColorRangeWidget *KelvToolSelectionColorRange::getPanel() const
{
    return m_panel;
}

KelvFilterContainer *KelvToolSelectionColorRange::getContainer() const
{
    return m_container;
}

KelvCanvas *KelvToolSelectionColorRange::canvas() const
{
    return m_context ? m_context->getCanvas() : nullptr;
}

int KelvToolSelectionColorRange::colorValue(QRgb pixel, QColor foreground, int tolerance)
{
    // Must come first, since the tolerance is a divisor below.
    if (tolerance == 0)
        return 0;
    const int db = qBlue(pixel) - foreground.blue();
    const int dg = qGreen(pixel) - foreground.green();
    const int dr = qRed(pixel) - foreground.red();
    // The distance is the straight line between the two colours in RGB; alpha does not count. For
    // foreground (200, 100, 50) and pixel (200, 130, 90) the differences are 0, 30 and 40, so the
    // distance is 50. With tolerance 40 the value is 255 - 50 / 3 * 255 / 40 = 148.75, cut to 148;
    // from distance 120 on it is 0.
    const int squared = db * db + dg * dg + dr * dr;
    const double value = 255 - (std::sqrt(double(squared)) / 3) * 255 / tolerance;
    return value < 0 ? 0 : int(value);
}

// Lifecycle ---------------------------------------------------------------------------------

void KelvToolSelectionColorRange::makeDialog()
{
    m_panel = new KelvToolSelectionColorRangeWidget;
    QWidget *mainWindow = KelvDialog::getKelvUI();
    const auto noButtons = KelvTitleWidget::TitleButtonFlag(0);
    m_container = new KelvFilterContainer(m_panel.data(), noButtons, false, mainWindow, false);
    // The panel needs its tool before refreshPreview(), which does nothing without one.
    m_panel->setTool(this);
    m_panel->refreshPreview();
}

void KelvToolSelectionColorRange::active(KelvContext *context)
{
    if (!context || context->getLayerManager()->getLayerCount() == 0)
        return;
    // The dialog outlives disActive(), which only hides it, so a later activation finds it with
    // its settings and skips this.
    if (!m_container)
        makeDialog();
    if (m_active)
        return;
    m_active = true;
    m_context = context;
    if (KelvCanvas *view = canvas())
        connectCanvas(view);
    // The order matters: calcSelectionThumb() works on the thumbnail that initImageThumb() makes.
    initImageThumb();
    calcSelectionThumb();
    m_panel->show();
    m_container->show(true);
    // Comes after connectCanvas(), which ties this signal to the colour picker; emitted earlier,
    // it would not reach the picker.
    emit pickStart();
}

void KelvToolSelectionColorRange::disActive()
{
    if (!m_active)
        return;
    m_active = false;
    // Emitted while the picker is still connected. After disconnectCanvas() the picker would not
    // hear of it and would stay in its picking state.
    emit pickStop();
    if (KelvCanvas *view = canvas())
        disconnectCanvas(view);
    if (m_panel)
        m_panel->hide();
    if (m_container)
        m_container->hide();
    // Frees the full-size picture, which the next activation renders anew. Clearing the busy flag
    // lets that activation compute its preview at once.
    m_picture.reset();
    m_busy = false;
    m_upToDate = true;
    if (m_context)
        m_context->setCurrentTool(nullptr);
}

void KelvToolSelectionColorRange::connectCanvas(KelvCanvas *view)
{
    // Without a colour picker panel (tests, batch work) the foreground colour is used as
    // it is.
    m_picker = view->getColorPickerWidget();
    // Both slots are required, so a picker that could be told to start but not to stop is never
    // connected. The connections are made by name because the picker is known here only as a
    // QObject.
    if (hasSlot(m_picker, kPickStartedSlot) && hasSlot(m_picker, kPickStoppedSlot)) {
        connect(this, SIGNAL(pickStart()), m_picker, SLOT(onColorRangeToolPickStarted()));
        connect(this, SIGNAL(pickStop()), m_picker, SLOT(onColorRangeToolPickStoped()));
    }
    connect(view, &KelvCanvas::FgColorChange, this, &KelvToolSelectionColorRange::onFgColorChanged,
            Qt::UniqueConnection);
    connect(view, &KelvCanvas::timeOut, this, &KelvToolSelectionColorRange::onCanvasTimeout, Qt::UniqueConnection);
}

void KelvToolSelectionColorRange::disconnectCanvas(KelvCanvas *view)
{
    if (m_picker) {
        // The null slot removes whatever this signal is connected to in the picker, which suits
        // connections made by name.
        disconnect(this, &KelvToolSelectionColorRange::pickStart, m_picker, nullptr);
        disconnect(this, &KelvToolSelectionColorRange::pickStop, m_picker, nullptr);
    }
    m_picker = nullptr;
    disconnect(view, &KelvCanvas::FgColorChange, this, &KelvToolSelectionColorRange::onFgColorChanged);
    disconnect(view, &KelvCanvas::timeOut, this, &KelvToolSelectionColorRange::onCanvasTimeout);
}

// Preview -----------------------------------------------------------------------------------

void KelvToolSelectionColorRange::initImageThumb()
{
    KelvCanvas *view = canvas();
    if (!view || m_context->getLayerManager()->getLayerCount() == 0) {
        m_active = false;
        return;
    }
    m_picture.reset(view->renderToImage(m_context));
    if (!m_picture || m_picture->isNull()) {
        m_imageThumb = QImage();
        return;
    }
    // Both formats store a pixel as one 32-bit QRgb, which the casts of the scan lines in apply()
    // rely on.
    if (m_picture->format() != QImage::Format_ARGB32 && m_picture->format() != QImage::Format_RGB32)
        *m_picture = m_picture->convertToFormat(QImage::Format_ARGB32);
    // The bounds never exceed the picture, so a small one is not enlarged: 1200 x 600 becomes 300
    // x 150, while 200 x 100 stays as it is. The fast transformation takes over existing pixels
    // without blending, so the preview judges colours that occur in the picture.
    m_imageThumb = m_picture->scaled(qMin(kThumbWidth, m_picture->width()), qMin(kThumbHeight, m_picture->height()),
                                     Qt::KeepAspectRatio, Qt::FastTransformation);
}

void KelvToolSelectionColorRange::calcSelectionThumb()
{
    // Only notes that the preview is out of date. onCanvasTimeout() sees the flag and calls again,
    // so a burst of changes costs one computation with the latest values.
    if (m_busy) {
        m_upToDate = false;
        return;
    }
    m_busyTimer.stop();
    m_busy = true;
    m_selectionThumb = m_imageThumb.convertToFormat(QImage::Format_ARGB32);
    const QColor foreground = canvas() ? canvas()->getFgColor() : QColor(Qt::black);
    for (int y = 0; y < m_selectionThumb.height(); ++y) {
        // The copy above may still share its pixels with m_imageThumb; the non-const scanLine()
        // separates them first, so the image thumbnail keeps its colours.
        auto *row = reinterpret_cast<QRgb *>(m_selectionThumb.scanLine(y));
        for (int x = 0; x < m_selectionThumb.width(); ++x) {
            const int v = colorValue(row[x], foreground, m_tolerance);
            // An opaque grey: white is fully selected, black not at all.
            row[x] = qRgba(v, v, v, 255);
        }
    }
    if (m_panel) {
        m_panel->update();
        m_panel->refreshPreview();
    }
    m_upToDate = true;
    m_busyTimer.start(kBusyMs);
}

void KelvToolSelectionColorRange::onBusyTimeout()
{
    m_busy = false;
}

void KelvToolSelectionColorRange::onCanvasTimeout()
{
    if (!m_upToDate)
        calcSelectionThumb();
}

void KelvToolSelectionColorRange::setTolerance(int tolerance)
{
    if (tolerance == m_tolerance)
        return;
    // Stored before the call, so that even a preview held back by the busy period uses the new
    // value.
    m_tolerance = tolerance;
    calcSelectionThumb();
}

void KelvToolSelectionColorRange::onFgColorChanged()
{
    calcSelectionThumb();
    if (m_panel)
        m_panel->refreshPreview();
}

// Apply -------------------------------------------------------------------------------------

void KelvToolSelectionColorRange::apply()
{
    KelvSelection *selection = m_context ? m_context->getSelection() : nullptr;
    // Without a rendered picture the selection stays as it is, and the tool still closes below.
    if (m_picture && selection && canvas()) {
        const int stride = selection->getPaddedWidth();
        // Only the area common to picture and mask is filled, so neither buffer is read or written
        // past its end if their sizes differ.
        const int rows = qMin(m_picture->height(), selection->getHeight());
        const int columns = qMin(m_picture->width(), selection->getWidth());
        // When the memory cannot be had the allocator has told the user; the selection
        // stays as it was.
        unsigned char *mask = KelvMemory::getInstance()->alloc(selection->byteSize());
        if (!mask) {
            disActive();
            return;
        }
        // Zeroed, so that the padding of each row and anything beyond the picture is 0.
        KelvMemory::kelvMemset(mask, 0, size_t(selection->byteSize()));
        const QColor foreground = canvas()->getFgColor();
        const int tolerance = m_tolerance;
        // The threads share the picture through a const reference and constScanLine(), which never
        // detaches the image. Each row writes only its own stretch of the mask, so no locking is
        // needed.
        const QImage &picture = *m_picture;
#pragma omp parallel for schedule(static)
        for (int y = 0; y < rows; ++y) {
            const auto *source = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            unsigned char *target = mask + qint64(y) * stride;
            for (int x = 0; x < columns; ++x)
                target[x] = static_cast<unsigned char>(colorValue(source[x], foreground, tolerance));
        }
        selection->copyMask(mask);
        // The buffer stays this method's own and goes back to the allocator it came from.
        KelvMemory::getInstance()->release(mask);
    }
    // Last, because it frees the picture the loop reads.
    disActive();
}
