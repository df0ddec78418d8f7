/*
 * Fills the area grown from a clicked pixel with the foreground colour, within the selection.
 * onMouseReleased() checks the layer, turns the click into a seed pixel and locks the view while
 * fill() runs. fill() has a byte map grown from the seed, saves the undo rectangle and lets
 * fillRows() composite the colour where the map is set. Clicks and the selection are in canvas
 * coordinates, pixels in the layer's own, and the layer's position links the two. m_fillBusy and
 * m_fillTimer together drop releases that follow a fill too closely.
 */
#include "KelvToolBucket.h"

#include "KelvAlgorithmGrow.h"
#include "KelvCanvas.h"
#include "KelvCompositeOver.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "KelvToolBucketWidget.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kFillPeriod = 20;

} // namespace

KelvToolBucket::KelvToolBucket(QObject *parent)
    : KelvToolPaintBase(parent)
{
    setToolInfo();
    m_cursor = KelvConfig::getInstance()->loadCursor(QStringLiteral("tool-bucket-fill.png"));
    initParamWidget();
    m_painter = nullptr;
    m_fillTimer.setInterval(kFillPeriod);
    connect(&m_fillTimer, &QTimer::timeout, this, &KelvToolBucket::onTimeout);
    m_fillTimer.start();
}

KelvToolBucket::~KelvToolBucket()
{
    delete m_bar;
}

void KelvToolBucket::setToolInfo()
{
    m_name = QStringLiteral("Bucket Tool");
    m_toolType = QStringLiteral("Tools");
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4630131");
    m_info = tr("Set the threshold in the sidebar");
    m_version = QStringLiteral("1.0");
}

QWidget *KelvToolBucket::getWidget()
{
    return m_bar;
}

KelvToolBucketWidget *KelvToolBucket::getOptionBar() const
{
    return m_bar;
}

void KelvToolBucket::initParamWidget()
{
    if (!m_bar) {
        m_bar = new KelvToolBucketWidget;
        m_bar->bindTool(this);
    }
    m_bar->hide();
}

void KelvToolBucket::showWidget()
{
    if (m_bar)
        m_bar->show();
    canvas()->setCursor(m_cursor);
}

void KelvToolBucket::hideWidget()
{
    if (m_bar)
        m_bar->hide();
    canvas()->unsetCursor();
}

// Press, move and wheel have empty overrides, so the base class's handling of them does not run:
// this tool has no painter and acts on release.
void KelvToolBucket::onMousePressed(int, int)
{
}

void KelvToolBucket::onMouseMoved(int, int)
{
}

void KelvToolBucket::onDrawFeedback()
{
}

void KelvToolBucket::onMouseWheeled(int)
{
}

void KelvToolBucket::onMouseEntered()
{
    canvas()->setCursor(m_cursor);
}

void KelvToolBucket::onTimeout()
{
    // Cleared here and not at the end of the fill, so that releases queued up during a fill are
    // dropped instead of starting another one.
    m_fillBusy = false;
}

// Fill ----------------------------------------------------------------------------------------

void KelvToolBucket::onMouseReleased(int x, int y)
{
    if (m_fillBusy || !m_context || isColorPickerMode())
        return;
    auto *layer = qobject_cast<KelvLayer *>(m_context->getLayerManager()->getActiveLayer());
    if (!layer || layer->getType() != 0 || !layer->getPictureHost())
        return;
    // fill() works on the host picture's memory, so newer pixels held in the layer's texture are
    // brought there first; otherwise it would paint on an outdated picture.
    if (layer->getLatestPlace() == 1) {
        layer->fboTextureToHost(true);
        layer->setLatestPlace(2);
    }
    KelvCanvas *view = canvas();
    const QPointF point = view->uiToCanvasCoord(x, y, false);
    if (point.x() < 0 || point.y() < 0 || point.x() >= view->getCanvasWidth() || point.y() >= view->getCanvasHeight())
        return;

    m_fillTimer.stop();
    m_fillBusy = true;
    const QCursor previous = view->cursor();
    view->setCursor(Qt::BusyCursor);
    view->setEnabled(false);
    view->setEmitMouseEvent(false);

    const KelvPictureHost *host = layer->getPictureHost();
    const QPointF local = point - layer->getPosition();
    // A click on the canvas beside the layer starts from the nearest edge pixel: with the layer at
    // (100, 50), a click at (30, 60) is locally (-70, 10) and gives the seed (0, 10) in a layer
    // taller than 10.
    const QPoint seed(int(std::clamp(local.x(), 0.0, double(host->getWidth() - 1))),
                      int(std::clamp(local.y(), 0.0, double(host->getHeight() - 1))));
    const bool filled = fill(layer, seed);

    view->setEnabled(true);
    view->setEmitMouseEvent(true);
    if (filled) {
        view->Render(m_context);
        view->update();
    }
    view->setCursor(previous);
    m_fillTimer.start();
}

bool KelvToolBucket::fill(KelvLayer *layer, QPoint seed)
{
    KelvPictureHost *host = layer->getPictureHost();
    KelvSelection *selection = m_context->getSelection();
    if (!selection)
        return false;
    const int width = host->getWidth(), height = host->getHeight();
    std::vector<unsigned char> region;
    try {
        // One byte for each host pixel, starting at 0 for not reached. A failed allocation returns
        // before undo or pixels are touched.
        region.assign(size_t(width) * size_t(height), 0);
    } catch (const std::bad_alloc &) {
        return false;
    }
    const QPoint origin(int(layer->getPosition().x()), int(layer->getPosition().y()));
    KelvAlgorithmGrow::grow(host, region.data(), m_threshold, seed.x(), seed.y(), selection->getMask(),
                            selection->getWidth(), selection->getHeight(), origin.x(), origin.y());

    // The selection's box is moved into the layer's coordinates and cut to the picture. A box
    // starting at 120 and 50 wide, on a layer placed at 100 and 60 wide, covers columns 20 to 69
    // and is cut to 20 to 59.
    const QRectF box = *selection->getBoundBox();
    const QRect rect = QRect(int(box.left() - origin.x()), int(box.top() - origin.y()), int(box.width()),
                             int(box.height()))
                       & QRect(0, 0, width, height);
    // Has to come before the first pixel is written; fillRows() stays inside the same rectangle,
    // so undo covers what it changes.
    saveRectForUndo(layer, rect);

    // The mask follows the pixel's order blue, green, red: channels 5 (4 + 1) opens blue and red
    // and leaves green closed.
    const int channels = m_context->getCurrentChannel();
    m_writeMask[0] = channels & 4;
    m_writeMask[1] = channels & 2;
    m_writeMask[2] = channels & 1;
    const QColor paint = canvas()->getFgColor();
    if (host->getPixelWidth() == 4) {
        const unsigned char colour[4] = {uchar(paint.blue()), uchar(paint.green()), uchar(paint.red()), 255};
        fillRows(host, region.data(), rect, origin, colour, 255);
    } else {
        // Times 257 stretches 0..255 over the full 16 bits: 255 becomes 65535 and 128 becomes
        // 32896.
        const quint16 colour[4] = {quint16(paint.blue() * 257), quint16(paint.green() * 257),
                                   quint16(paint.red() * 257), 65535};
        fillRows(host, region.data(), rect, origin, colour, 65535);
    }
    layer->setLatestPlace(0);
    layer->refresh();
    return true;
}

// The colour with alpha c (the opacity times the selection) over the pixel with alpha g,
// for unpremultiplied colour; pixels already of the colour and opaque are left alone.
template <class T>
void KelvToolBucket::fillRows(KelvPictureHost *host, const unsigned char *region, QRect rect, QPoint origin,
                              const T colour[4], int full)
{
    KelvSelection *selection = m_context->getSelection();
    const unsigned char *selected = selection->getMask();
    // Rows of the mask lie the padded width apart, while the bounds check below uses the
    // selection's own width.
    const int stride = selection->getPaddedWidth();
    const int canvasWidth = selection->getWidth(), canvasHeight = selection->getHeight();
    const int width = host->getWidth();
    T *pixels = reinterpret_cast<T *>(host->getData());
    const float opacity = m_opacity;
    const float top = float(full);
#pragma omp parallel for schedule(static)
    for (int py = rect.top(); py <= rect.bottom(); ++py) {
        for (int px = rect.left(); px <= rect.right(); ++px) {
            // A row is handled by one thread and touches just its own pixels, so no locking is
            // needed.
            const qint64 index = qint64(py) * width + px;
            if (!region[index])
                continue;
            T *pixel = pixels + index * 4;
            if (pixel[0] == colour[0] && pixel[1] == colour[1] && pixel[2] == colour[2] && pixel[3] == colour[3])
                continue;
            const int sx = origin.x() + px, sy = origin.y() + py;
            if (sx < 0 || sy < 0 || sx >= canvasWidth || sy >= canvasHeight)
                continue;
            // A partly selected pixel takes less colour: mask 128 at opacity 0.5 gives 0.5 * 128 /
            // 255, about 0.25.
            const float s = selected[qint64(sy) * stride + sx] / 255.0f;
            kelvCompositeOver(pixel, colour, opacity * s, top, m_writeMask);
        }
    }
}
