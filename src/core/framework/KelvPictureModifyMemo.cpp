#include "KelvPictureModifyMemo.h"

#include "KelvLayer.h"
#include "KelvPictureHost.h"

KelvPictureModifyMemo::KelvPictureModifyMemo(KelvContext *context, KelvPictureHost *host, int layerIndex, bool take)
    : KelvHistoryMemo(context, PictureModify, QString())
    , m_picture(take ? host : (host ? new KelvPictureHost(host) : nullptr))
    , m_layerIndex(layerIndex)
{
    if (m_picture) {
        m_width = m_picture->getWidth();
        m_height = m_picture->getHeight();
        m_bytesPerPixel = m_picture->getPixelWidth();
    }
}

KelvPictureModifyMemo::~KelvPictureModifyMemo() = default;

qint64 KelvPictureModifyMemo::memoryTaken()
{
    return qint64(m_width) * m_height * m_bytesPerPixel;
}

KelvHistoryMemo *KelvPictureModifyMemo::undo()
{
    UndoScope scope(this);
    if (!scope.ok())
        return nullptr;
    KelvLayer *layer = rasterLayer(m_layerIndex, true);
    if (!layer || !m_picture)
        return nullptr;
    KelvPictureHost *previous = layer->getPictureHost();
    layer->setKelvPictureHost(new KelvPictureHost(m_picture.get()));
    layer->refresh();
    delete previous;
    return nullptr;
}
