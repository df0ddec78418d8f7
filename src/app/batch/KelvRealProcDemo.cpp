#include "KelvRealProcDemo.h"

#include "KelvBatchActionRecord.h"
#include "KelvBatchControl.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvToolManager.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kDemoCaptureMs = 25;

// The host picture of the active raster layer when it can take a capture of that size.
KelvPictureHost *demoCaptureHost(KelvLayerBase *active, QSize size)
{
    if (!active || active->getType() != KelvLayerBase::RasterLayer)
        return nullptr;
    KelvPictureHost *host = active->getPictureHost();
    if (!host || host->getWidth() != size.width() || host->getHeight() != size.height() || host->getPixelWidth() != 4)
        return nullptr;
    return host;
}

// The captured host picture into the layer's textures: written over the existing ones
// each tick, built only when the layer has none yet.
void uploadCapture(KelvLayer *layer)
{
    if (layer->getEntireTexture()) {
        layer->hostToEntireTexture();
        layer->updateMipmaps();
    } else {
        layer->refresh();
    }
    layer->setLatestPlace(2); // the textures now hold the host picture
}

// The grab in logical pixels: on a screen with a device-pixel ratio above 1 the grab holds
// that many device pixels per logical one, and the demo works on the logical rectangle.
QImage demoLogicalPixels(const QPixmap &grab)
{
    QImage image = grab.toImage();
    const qreal ratio = grab.devicePixelRatio();
    if (ratio == 1.0 || image.isNull())
        return image;
    const QSize logical = (QSizeF(image.size()) / ratio).toSize();
    image = image.scaled(logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

KelvRealProcDemo::KelvRealProcDemo(QObject *parent)
    : QObject(parent)
    , m_actions(new KelvBatchActionRecord(this))
    , m_control(new KelvBatchControl(this))
{
    m_control->setToolManager(KelvToolManager::getInstance());
    connect(&m_captureTimer, &QTimer::timeout, this, &KelvRealProcDemo::captureAndRender);
    loadDemoActions(QStringLiteral(":/KelvUI/Resources/demoAction.kba"));
}

void KelvRealProcDemo::setRect(int left, int top, int right, int bottom)
{
    m_rect = QRect(QPoint(left, top), QPoint(right, bottom));
}

void KelvRealProcDemo::start()
{
    // An inverted or zero-wide rectangle would give a layer without pixels.
    if (m_rect.isEmpty())
        return;
    if (!m_document) {
        KelvContext *current = KelvContextManager::getInstance()->getCurrentContext();
        const KelvLayerManager *layers = current ? current->getLayerManager() : nullptr;
        if (layers && layers->getLayerCount() == 0)
            m_document = current;
    }
    m_captureTimer.start(kDemoCaptureMs);
}

void KelvRealProcDemo::stop()
{
    m_captureTimer.stop();
}

KelvContext *KelvRealProcDemo::document() const
{
    return m_document;
}

bool KelvRealProcDemo::loadDemoActions(const QString &path)
{
    if (!m_actions->load(path)) {
        delete m_actions;
        m_actions = nullptr;
        KelvMessageSink::warning(tr("Error"), tr("Failed to load demo actions!"));
        return false;
    }
    if (m_actions->getActionList()->isEmpty())
        KelvMessageSink::warning(tr("Error"), tr("No actions!"));
    return true;
}

void KelvRealProcDemo::captureAndRender()
{
    // Only the demo's own document takes captures: another picture opened meanwhile is
    // left alone until the demo's document is current again.
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    if (!m_document || document != m_document)
        return;
    KelvCanvas *canvas = document->getCanvas();
    KelvLayerManager *layers = document->getLayerManager();
    if (!canvas || !layers || m_rect.isEmpty())
        return;
    canvas->makeCurrent(); // another view may have drawn since the last tick
    if (layers->getLayerCount() == 0) {
        auto *layer = new KelvLayer(QStringLiteral("Capture Layer"));
        layer->setKelvPictureHost(new KelvPictureHost(unsigned(m_rect.width()), unsigned(m_rect.height()), 4));
        layers->addLayer(layer, true);
        canvas->reSizeCanvas(m_rect.width(), m_rect.height(), true);
        canvas->moveToCenter(true);
    }
    KelvLayerBase *active = layers->getActiveLayer();
    KelvPictureHost *host = demoCaptureHost(active, m_rect.size());
    if (!host || !host->getData())
        return;
    captureDesktopRect(m_rect, host->getData(), nullptr);
    uploadCapture(static_cast<KelvLayer *>(active));
    if (m_actions) {
        for (KelvBatchAction *step : std::as_const(*m_actions->getActionList()))
            m_control->applyAction(step, true);
    }
    canvas->Render(document);
    canvas->updateHistogram();
}

bool captureDesktopRect(const QRect &rect, unsigned char *dest, int *byteCount)
{
    const int width = std::max(0, rect.width()), height = std::max(0, rect.height());
    if (byteCount)
        *byteCount = width * height * 4;
    if (width == 0 || height == 0)
        return true;
    QScreen *screen = QGuiApplication::screenAt(rect.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QImage grabbed;
    if (screen) {
        const QPoint at = rect.topLeft() - screen->geometry().topLeft();
        // RGB32 keeps every alpha at 255, in the host pictures' byte order.
        grabbed = demoLogicalPixels(screen->grabWindow(0, at.x(), at.y(), width, height))
                      .convertToFormat(QImage::Format_RGB32);
    }
    const int rows = std::min(height, grabbed.height()), columns = std::min(width, grabbed.width());
    const qint64 stride = qint64(width) * 4;
#pragma omp parallel for schedule(static)
    for (int y = 0; y < height; ++y) {
        unsigned char *line = dest + y * stride;
        const int copied = y < rows ? columns : 0;
        if (copied > 0)
            std::memcpy(line, grabbed.constScanLine(y), size_t(copied) * 4);
        // Outside the screen: opaque black.
        for (int x = copied; x < width; ++x) {
            std::memset(line + x * 4, 0, 3);
            line[x * 4 + 3] = 255;
        }
    }
    return screen != nullptr;
}
