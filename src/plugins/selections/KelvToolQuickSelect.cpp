/*
 * Runs a modal window for cutting out the foreground and applies its result to the document.
 * active() makes the window on first use, loads the document into it and opens it as a dialog;
 * apply() turns an alpha image into the selection's mask and triggers Delete on the inverse.
 * m_active marks a running session: active() does not start a second one, and disActive() does
 * nothing without one. apply() ends in disActive() on each of its paths, so the window closes on
 * failure too.
 */
#include "KelvToolQuickSelect.h"

#include "KelvActionManager.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvFilterContainer.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMemory.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "KelvToolQuickSelectWidget.h"

#include <QAction>

#include <cstring>

namespace {

// The position the container returns to when a session ends.
constexpr QPoint kContainerHome(64, 64);

// The weights add up to 32 and the shift divides by 32, so white stays 255, while pure green gives
// 4080 >> 5 = 127.
int grayOf(QRgb pixel)
{
    return (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) >> 5;
}

// Where canvas position i of `count` falls on an image side of `size` pixels: the lower
// pixel, the upper one and the weight of the upper one. A side of one pixel (either)
// maps everything to the first pixel.
struct Sample {
    int low;
    int high;
    double weight;
};

// Both ends of the canvas side meet the ends of the image side. For 3 positions on 4 pixels, i = 1
// falls on 1.5, which is pixels 1 and 2 with weight 0.5; i = 2 falls on 3, where the upper pixel
// is held at 3 too.
Sample sampleAt(int i, int count, int size)
{
    if (count <= 1 || size <= 1)
        return {0, 0, 0};
    const double position = i * (double(size - 1) / double(count - 1));
    const int low = qMax(0, int(position));
    return {qMin(low, size - 1), qMin(low + 1, size - 1), position - int(position)};
}

} // namespace

KelvToolQuickSelect::KelvToolQuickSelect(QObject *parent) : KelvToolSelectionBase(parent)
{
    m_name = QStringLiteral("Quick Select Tool");
    m_toolType = QString();
    m_GUID = QStringLiteral("C19B4288-9DD2-4308-9D38-1EE056F7D9C3");
    m_info = tr("This tool is to make quick selection");
    m_version = QStringLiteral("1.0");
}

KelvToolQuickSelect::~KelvToolQuickSelect()
{
    // Tested before the container is deleted, since a window that has a parent may go with it.
    // Both pointers are null if the tool was never activated, which delete accepts.
    if (m_window && !m_window->parent())
        delete m_window;
    delete m_container;
}

QWidget *KelvToolQuickSelect::getWidget()
{
    return m_window;
}

void KelvToolQuickSelect::makeWindow()
{
    m_window = new KelvToolQuickSelectWidget;
    m_window->setTool(this);
    const auto noButtons = KelvTitleWidget::TitleButtonFlag(0);
    m_container = new KelvFilterContainer(m_window, noButtons, false, nullptr, false);
    m_window->hide();
    m_container->hide();
}

void KelvToolQuickSelect::active(KelvContext *context)
{
    if (!hasLayers(context))
        return;
    if (!m_window)
        makeWindow();
    if (m_active)
        return;
    // apply() does no work while this is unset, so it is set before the dialog opens.
    m_active = true;
    m_context = context;
    context->getHistory()->pushPendingMemo();
    m_window->show();
    m_window->load(context);
    KelvMessageSink::getInstance()->execDialog(m_container);
}

void KelvToolQuickSelect::disActive()
{
    if (!m_active)
        return;
    m_container->move(kContainerHome);
    // Cleared early, so that a call coming back here through setCurrentTool() returns at once.
    m_active = false;
    m_window->stopWorker();
    m_window->hide();
    m_container->hide();
    m_window->clearData();
    if (m_context)
        m_context->setCurrentTool(nullptr);
}

void KelvToolQuickSelect::alphaToMask(const QImage &alpha, int width, int height, int stride, unsigned char *mask)
{
    // The mask is left as it was; apply() has zeroed it, so a null image selects nothing.
    if (alpha.isNull() || width <= 0 || height <= 0)
        return;
    // The loops read the rows as QRgb, which needs 32-bit ARGB pixels.
    const QImage image = alpha.convertToFormat(QImage::Format_ARGB32);
    if (image.size() == QSize(width, height)) {
        for (int y = 0; y < height; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            // Rows lie `stride` bytes apart, and the bytes beyond `width` are not written.
            unsigned char *out = mask + qsizetype(y) * stride;
            for (int x = 0; x < width; ++x)
                out[x] = uchar(grayOf(row[x]));
        }
        return;
    }
    // The columns fall on the same pixels in each row, so they are worked out once and only read
    // by the loop over the rows.
    std::vector<Sample> columns(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        columns[size_t(x)] = sampleAt(x, width, image.width());
#pragma omp parallel for
    for (int y = 0; y < height; ++y) {
        // A pass writes its own mask row and otherwise only reads shared data, so the rows can run
        // in parallel in any order.
        const Sample row = sampleAt(y, height, image.height());
        const auto *top = reinterpret_cast<const QRgb *>(image.constScanLine(row.low));
        const auto *bottom = reinterpret_cast<const QRgb *>(image.constScanLine(row.high));
        unsigned char *out = mask + qsizetype(y) * stride;
        const double ty = row.weight;
        for (int x = 0; x < width; ++x) {
            const Sample &c = columns[size_t(x)];
            const double tx = c.weight;
            // The four weights add up to 1. With ty = 0 and tx = 0.5, grays of 100 and 200 give
            // 150.
            const double value = (1 - ty) * (1 - tx) * grayOf(top[c.low]) + ty * (1 - tx) * grayOf(bottom[c.low])
                + (1 - ty) * tx * grayOf(top[c.high]) + ty * tx * grayOf(bottom[c.high]);
            out[x] = uchar(qBound(0.0, value, 255.0));
        }
    }
}

void KelvToolQuickSelect::checkDeletable() const
{
    KelvLayerBase *active = m_context->getLayerManager()->getActiveLayer();
    auto *layer = qobject_cast<KelvLayer *>(active);
    KelvPictureHost *host = layer ? layer->getPictureHost() : nullptr;
    if (host && host->getPixelWidth() != 4)
        KelvMessageSink::information(m_window->getTitle(),
                                     tr("The background cannot be deleted from a layer of this pixel format; "
                                        "the layer was left unchanged."));
}

void KelvToolQuickSelect::apply(const QImage &alpha)
{
    KelvCanvas *view = canvas();
    KelvSelection *current = selection();
    if (!m_active || !view || !current) {
        disActive();
        return;
    }
    // The selection's rows can be wider than the canvas, so the buffer follows their padded width.
    const int stride = current->getPaddedWidth();
    const int width = view->getCanvasWidth();
    const int height = view->getCanvasHeight();
    const qint64 size = qint64(height) * stride;
    unsigned char *buffer = KelvMemory::getInstance()->alloc(size);
    // Without memory the tool ends before the selection has been touched.
    if (!buffer) {
        disActive();
        return;
    }
    std::memset(buffer, 0, size_t(size));
    view->makeCurrent();
    alphaToMask(alpha, width, height, stride, buffer);
    current->copyMask(buffer);
    // Delete works on what is selected, so the selection is turned to the background for it. The
    // second inverse() below turns it back and must run even when Delete is skipped.
    current->inverse();
    // With everything in the foreground there is no background to delete (and Delete
    // would complain that nothing is selected).
    QAction *action = KelvActionManager::getInstance(QString())->getActionByName(QStringLiteral("Delete"));
    if (action && m_context->hasSelection()) {
        action->trigger();
        checkDeletable();
    }
    current->inverse();
    KelvMemory::getInstance()->release(buffer);
    disActive();
}
