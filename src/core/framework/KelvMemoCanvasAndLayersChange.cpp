#include "KelvMemoCanvasAndLayersChange.h"

#include "KelvCanvas.h"
#include "KelvCanvasFacts.h"
#include "KelvContext.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLog.h"
#include "KelvMemoLoaderThread.h"
#include "KelvMemory.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "KelvTextLayer.h"
#include "KelvSwapFinisheEvent.h"

#include <QDataStream>
#include <QIODevice>
#include <QTemporaryFile>

#include <memory>
#include <vector>

namespace {

// One layer's part of a record, read completely before anything is applied.
// What a record holds of one layer besides its place: a raster picture, a text, or
// nothing (a layer of another kind).
enum class Body : qint32 { None = 0, Picture = 1, Text = 2 };

struct LayerState {
    int permanentIndex = -1;
    QPointF position;
    float opacity = 1;
    Body body = Body::None;
    std::unique_ptr<KelvPictureHost> picture;
    QString text;
    QFont font;
    qint32 direction = 0;
    bool vertical = false;
    QSizeF textScale;
};

Body bodyOf(KelvLayerBase *layer)
{
    if (auto *raster = qobject_cast<KelvLayer *>(layer))
        return raster->getPictureHost() ? Body::Picture : Body::None;
    return qobject_cast<KelvTextLayer *>(layer) ? Body::Text : Body::None;
}

int currentSelectionState(KelvContext *context)
{
    KelvSelection *selection = context ? context->getSelection() : nullptr;
    return selection ? selection->getCurrentCompressedSelection() : -1;
}

// Ends the editing of a text layer on the document's view, as leaving the text does: the
// step then records and restores the layer as it stands, not half edited, and typing
// after it goes nowhere until the user picks a text again.
void endTextEditing(KelvContext *context)
{
    KelvCanvas *canvas = context ? context->getCanvas() : nullptr;
    KelvTextLayer *editing = canvas ? canvas->getEditingTextLayer() : nullptr;
    if (!editing)
        return;
    canvas->setEditingTextLayer(nullptr);
    editing->renderText();
}

} // namespace

KelvMemoCanvasAndLayersChange::KelvMemoCanvasAndLayersChange(KelvContext *context)
    : KelvHistoryMemo(context, CanvasAndLayersChange, tr("Canvas Change"))
    , m_selectionState(currentSelectionState(context))
    , m_loader(std::make_unique<KelvMemoLoaderThread>(this))
{
    save(context, &m_record);
    m_recordSize = m_record.size();
    bookBytes(m_record.size(), true);
}

KelvMemoCanvasAndLayersChange::~KelvMemoCanvasAndLayersChange()
{
    onSwapFinished(); // a record read back is booked, so that it is returned below
    bookBytes(m_record.size(), false);
}

bool KelvMemoCanvasAndLayersChange::isBusy() const
{
    return m_loader->isBusy();
}

bool KelvMemoCanvasAndLayersChange::swapToDisk()
{
    // Never while this memo's own undo runs: it is using the record.
    const bool undoingThis = m_context && m_context->getCurrentMemo() == this;
    if (isBusy() || m_inDisk || undoingThis)
        return false;
    if (!m_tempFile && !(m_tempFile = KelvMemoLoaderThread::createSwapFile()))
        return false;
    m_loader->setByteArray(&m_record);
    m_loader->startSwap(m_tempFile->fileName(), false);
    // The shortage answer counts only memory that has really been freed: wait for the
    // verified file before going on.
    onSwapFinished();
    return m_inDisk;
}

bool KelvMemoCanvasAndLayersChange::swapFromDisk()
{
    if (isBusy() || !m_inDisk || !m_tempFile)
        return false;
    m_loader->setByteArray(&m_record);
    m_loader->startSwap(m_tempFile->fileName(), true);
    return true;
}

bool KelvMemoCanvasAndLayersChange::event(QEvent *event)
{
    if (event->type() != KelvSwapFinisheEvent::SwapFinished)
        return KelvHistoryMemo::event(event);
    onSwapFinished();
    return true;
}

void KelvMemoCanvasAndLayersChange::onSwapFinished()
{
    if (!m_loader->finish())
        return;
    KelvLog::Instance()->Log("Swap Finished;\n");
    const bool ok = m_loader->succeeded();
    if (m_inDisk) {
        // A record of another size is not this memo's: it stays on disk.
        if (ok && m_record.size() == m_recordSize) {
            m_record.squeeze();
            bookBytes(m_record.size(), true);
            m_inDisk = false;
        } else {
            m_record = QByteArray();
        }
    } else if (ok) {
        bookBytes(m_record.size(), false);
        m_record = QByteArray();
        m_inDisk = true;
    } else {
        m_tempFile.reset(); // the record stays; a later swap starts with a new file
    }
}

bool KelvMemoCanvasAndLayersChange::bringBack()
{
    onSwapFinished();
    if (m_inDisk && swapFromDisk())
        onSwapFinished();
    return !m_inDisk;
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
    m_activeIndex = manager->getActivePermanentIndex();
    record->clear();
    QDataStream out(record, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_7);
    const QSize size = documentSize(context);
    // The count and the permanent indices let undo refuse a record of other layers.
    out << qint32(size.width()) << qint32(size.height()) << qint32(manager->getLayerCount());
    for (KelvLayerBase *layer : manager->getLayers()) {
        out << qint32(layer->getPermanentIndex()) << layer->getPosition() << layer->getAlpha();
        const Body body = bodyOf(layer);
        out << qint32(body);
        if (body == Body::Text) {
            auto *text = qobject_cast<KelvTextLayer *>(layer);
            out << text->getText() << text->getFont() << qint32(text->getDirection()) << text->isVertical()
                << text->getTextScale();
            continue;
        }
        if (body != Body::Picture)
            continue;
        auto *raster = qobject_cast<KelvLayer *>(layer);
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
        qint32 permanentIndex = -1, body = 0;
        in >> permanentIndex >> state.position >> state.opacity >> body;
        state.permanentIndex = permanentIndex;
        state.body = Body(body);
        if (state.body == Body::Picture) {
            KelvPictureHost *picture = nullptr;
            in >> &picture;
            state.picture.reset(picture);
        } else if (state.body == Body::Text) {
            in >> state.text >> state.font >> state.direction >> state.vertical >> state.textScale;
        }
        KelvLayerBase *layer = manager->getLayer(i);
        if (in.status() != QDataStream::Ok || permanentIndex != layer->getPermanentIndex()
            || state.body != bodyOf(layer) || (state.body == Body::Picture && !state.picture)) {
            KelvLog::Instance()->Log("Canvas change record does not match the document's layers.\n");
            return false;
        }
    }
    KelvCanvas *canvas = context->getCanvas();
    if (canvas && (width != canvas->getCanvasWidth() || height != canvas->getCanvasHeight()))
        canvas->reSizeCanvas(width, height, true);
    for (int i = 0; i < count; ++i) {
        KelvLayerBase *layer = manager->getLayer(i);
        LayerState &state = states[size_t(i)];
        layer->setPosition(state.position);
        layer->setAlpha(state.opacity);
        if (state.body == Body::Text) {
            auto *text = qobject_cast<KelvTextLayer *>(layer);
            text->setTextScale(state.textScale);
            text->setDirection(state.direction);
            text->setVertical(state.vertical);
            text->setFont(state.font);
            text->setText(state.text);
            text->renderText();
            continue;
        }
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
    m_undoFailed = false;
    UndoScope scope(this);
    if (!scope.ok() || !layers())
        return nullptr;
    m_undoFailed = !bringBack();
    if (m_undoFailed) {
        KelvMemoLoaderThread::reportUnreadable();
        return nullptr;
    }
    endTextEditing(m_context);
    const int storedActive = m_activeIndex;
    const int selectionState = currentSelectionState(m_context);
    QByteArray current;
    save(m_context, &current);
    const int currentActive = m_activeIndex;
    if (!load(m_context, &m_record)) {
        m_activeIndex = storedActive;
        return nullptr;
    }
    if (storedActive >= 0)
        layers()->activeLayerByPermanentIndex(unsigned(storedActive));
    endTextEditing(m_context); // making a text layer active again takes up its editing

    // A new canvas size starts the selection afresh: the selection of this side comes back.
    if (KelvSelection *selection = m_context->getSelection())
        selection->decompress(m_selectionState);
    m_selectionState = selectionState;
    if (KelvCanvas *canvas = m_context->getCanvas()) {
        canvas->Render(m_context);
        canvas->moveToCenter(true);
        canvas->setScale(canvas->getScale(), true);
    }
    bookBytes(m_record.size(), false);
    bookBytes(current.size(), true);
    m_record = current;
    m_recordSize = m_record.size();
    m_activeIndex = currentActive;
    layers()->unselectDisactiveLayers();
    return nullptr;
}
