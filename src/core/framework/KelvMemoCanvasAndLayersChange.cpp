#include "KelvMemoCanvasAndLayersChange.h"

#include "KelvCanvasFacts.h"
#include "KelvContext.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLog.h"
#include "KelvMemory.h"
#include "KelvPictureHost.h"

#include <QDataStream>
#include <QIODevice>

#include <memory>
#include <vector>

namespace {

// One layer's part of a record, read completely before anything is applied.
struct LayerState {
    int permanentIndex = -1;
    QPointF position;
    float opacity = 1;
    std::unique_ptr<KelvPictureHost> picture;
};

int activePermanentIndex(KelvLayerManager *manager)
{
    KelvLayerBase *active = manager->getActiveLayer();
    return active ? active->getPermanentIndex() : -1;
}

} // namespace

KelvMemoCanvasAndLayersChange::KelvMemoCanvasAndLayersChange(KelvContext *context)
    : KelvHistoryMemo(context, CanvasAndLayersChange, tr("Canvas Change"))
{
    save(context, &m_record);
    book(m_record, true);
}

KelvMemoCanvasAndLayersChange::~KelvMemoCanvasAndLayersChange()
{
    book(m_record, false);
}

void KelvMemoCanvasAndLayersChange::book(const QByteArray &record, bool take)
{
    if (take)
        KelvMemory::getInstance()->takeAway(record.size());
    else
        KelvMemory::getInstance()->returnBack(record.size());
}

QSize KelvMemoCanvasAndLayersChange::documentSize(KelvContext *context)
{
    if (KelvCanvasFacts::valid(context))
        return KelvCanvasFacts::canvasSize(context);
    // Without a view, the document is as large as its bottom layer.
    KelvLayerManager *manager = context->getLayerManager();
    if (manager->getLayerCount() == 0)
        return {};
    return QSize(manager->getLayer(0)->getWidth(), manager->getLayer(0)->getHeight());
}

void KelvMemoCanvasAndLayersChange::save(KelvContext *context, QByteArray *record)
{
    KelvLayerManager *manager = context->getLayerManager();
    m_activeIndex = activePermanentIndex(manager);
    record->clear();
    QDataStream out(record, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_7);
    const QSize size = documentSize(context);
    // The count and the permanent indices let undo refuse a record of other layers.
    out << qint32(size.width()) << qint32(size.height()) << qint32(manager->getLayerCount());
    for (KelvLayerBase *layer : manager->getLayers()) {
        out << qint32(layer->getPermanentIndex()) << layer->getPosition() << layer->getAlpha();
        auto *raster = qobject_cast<KelvLayer *>(layer);
        const bool hasPicture = raster && raster->getPictureHost();
        out << hasPicture;
        if (!hasPicture)
            continue;
        if (raster->getLatestPlace() == 1) {
            raster->fboTextureToHost(true);
            raster->setLatestPlace(2);
        }
        out << raster->getPictureHost();
    }
    record->squeeze();
}

bool KelvMemoCanvasAndLayersChange::load(KelvContext *context, QByteArray *record)
{
    KelvLayerManager *manager = context->getLayerManager();
    QDataStream in(record, QIODevice::ReadOnly);
    in.setVersion(QDataStream::Qt_4_7);
    qint32 width = 0, height = 0, count = 0;
    in >> width >> height >> count;
    if (in.status() != QDataStream::Ok || count != manager->getLayerCount()) {
        KelvLog::Instance()->Log("Canvas change record does not match the document's layers.\n");
        return false;
    }
    std::vector<LayerState> states(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        LayerState &state = states[size_t(i)];
        qint32 permanentIndex = -1;
        bool hasPicture = false;
        in >> permanentIndex >> state.position >> state.opacity >> hasPicture;
        state.permanentIndex = permanentIndex;
        if (hasPicture) {
            KelvPictureHost *picture = nullptr;
            in >> &picture;
            state.picture.reset(picture);
        }
        if (in.status() != QDataStream::Ok || permanentIndex != manager->getLayer(i)->getPermanentIndex()
            || hasPicture != bool(state.picture)) {
            KelvLog::Instance()->Log("Canvas change record does not match the document's layers.\n");
            return false;
        }
    }
    // The canvas view takes the recorded size here once it shows the document.
    for (int i = 0; i < count; ++i) {
        KelvLayerBase *layer = manager->getLayer(i);
        LayerState &state = states[size_t(i)];
        layer->setPosition(state.position);
        layer->setAlpha(state.opacity);
        auto *raster = qobject_cast<KelvLayer *>(layer);
        if (!raster || !state.picture)
            continue;
        KelvPictureHost *previous = raster->getPictureHost();
        raster->deleteTextures();
        raster->setKelvPictureHost(state.picture.release());
        raster->setLatestPlace(0);
        raster->refresh();
        delete previous;
    }
    return true;
}

KelvHistoryMemo *KelvMemoCanvasAndLayersChange::undo()
{
    UndoScope scope(this);
    if (!scope.ok() || !layers())
        return nullptr;
    const int storedActive = m_activeIndex;
    QByteArray current;
    save(m_context, &current);
    const int currentActive = m_activeIndex;
    if (!load(m_context, &m_record)) {
        m_activeIndex = storedActive;
        return nullptr;
    }
    if (storedActive >= 0)
        layers()->activeLayerByPermanentIndex(unsigned(storedActive));
    book(m_record, false);
    book(current, true);
    m_record = current;
    m_activeIndex = currentActive;
    layers()->unselectDisactiveLayers();
    return nullptr;
}
