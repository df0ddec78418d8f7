#include "KelvPictureModifyMemo.h"

#include "KelvContext.h"
#include "KelvLayer.h"
#include "KelvLog.h"
#include "KelvMemoLoaderThread.h"
#include "KelvPictureHost.h"
#include "KelvSwapFinisheEvent.h"

#include <QTemporaryFile>

#include <memory>

KelvPictureModifyMemo::KelvPictureModifyMemo(KelvContext *context, KelvPictureHost *host, int layerIndex, bool take)
    : KelvHistoryMemo(context, PictureModify, QString())
    , m_picture(take ? host : (host ? new KelvPictureHost(host) : nullptr))
    , m_layerIndex(layerIndex)
    , m_loader(std::make_unique<KelvMemoLoaderThread>(this))
{
    // A copy whose buffer could not be had (the allocator has said so) holds nothing.
    if (m_picture && !m_picture->isValid())
        m_picture.reset();
    if (m_picture) {
        m_width = m_picture->getWidth();
        m_height = m_picture->getHeight();
        m_bytesPerPixel = m_picture->getPixelWidth();
    }
}

KelvPictureModifyMemo::~KelvPictureModifyMemo()
{
    onSwapFinished(); // a picture read back but not yet taken over is freed with the memo
}

qint64 KelvPictureModifyMemo::memoryTaken()
{
    return qint64(m_width) * m_height * m_bytesPerPixel;
}

bool KelvPictureModifyMemo::isBusy() const
{
    return m_loader->isBusy();
}

bool KelvPictureModifyMemo::swapToDisk()
{
    // Never while this memo's own undo runs: it is using the picture.
    const bool undoingThis = m_context && m_context->getCurrentMemo() == this;
    if (isBusy() || m_inDisk || !m_picture || undoingThis)
        return false;
    if (!m_tempFile && !(m_tempFile = KelvMemoLoaderThread::createSwapFile()))
        return false;
    m_swapSlot = m_picture.get();
    m_loader->setPicture(&m_swapSlot);
    m_loader->startSwap(m_tempFile->fileName(), false);
    // The shortage answer counts only memory that has really been freed: wait for the
    // verified file before going on.
    onSwapFinished();
    return m_inDisk;
}

bool KelvPictureModifyMemo::swapFromDisk()
{
    if (isBusy() || !m_inDisk || !m_tempFile)
        return false;
    m_swapSlot = nullptr;
    m_loader->setPicture(&m_swapSlot);
    m_loader->startSwap(m_tempFile->fileName(), true);
    return true;
}

bool KelvPictureModifyMemo::event(QEvent *event)
{
    if (event->type() != KelvSwapFinisheEvent::SwapFinished)
        return KelvHistoryMemo::event(event);
    onSwapFinished();
    return true;
}

void KelvPictureModifyMemo::onSwapFinished()
{
    if (!m_loader->finish())
        return;
    KelvLog::Instance()->Log("Swap Finished;\n");
    const bool ok = m_loader->succeeded();
    if (m_inDisk) {
        std::unique_ptr<KelvPictureHost> read(m_swapSlot);
        // A file of another size is not this memo's picture: it stays on disk.
        if (ok && read->getWidth() == m_width && read->getHeight() == m_height
            && read->getPixelWidth() == m_bytesPerPixel) {
            m_picture = std::move(read);
            m_inDisk = false;
        }
    } else if (ok) {
        m_picture.reset();
        m_inDisk = true;
    } else {
        m_tempFile.reset(); // the picture stays; a later swap starts with a new file
    }
    m_swapSlot = nullptr;
}

bool KelvPictureModifyMemo::bringBack()
{
    onSwapFinished();
    if (m_inDisk && swapFromDisk())
        onSwapFinished();
    return !m_inDisk;
}

KelvHistoryMemo *KelvPictureModifyMemo::undo()
{
    m_undoFailed = false;
    UndoScope scope(this);
    if (!scope.ok())
        return nullptr;
    if (!rasterLayer(m_layerIndex, false))
        return nullptr;
    // A refused step leaves everything as it was, the active layer too.
    m_undoFailed = !bringBack();
    if (m_undoFailed) {
        KelvMemoLoaderThread::reportUnreadable();
        return nullptr;
    }
    KelvLayer *layer = rasterLayer(m_layerIndex, true);
    if (!m_picture)
        return nullptr;
    // Without memory for the copy the allocator has told the user; the layer keeps its
    // picture and the step stays where it is.
    auto copy = std::make_unique<KelvPictureHost>(m_picture.get());
    if (!copy->isValid()) {
        m_undoFailed = true;
        return nullptr;
    }
    KelvPictureHost *previous = layer->getPictureHost();
    layer->setKelvPictureHost(copy.release());
    layer->refresh();
    delete previous;
    return nullptr;
}
