#include "KelvLayerSnapshot.h"

#include "KelvLayer.h"
#include "KelvPictureHost.h"

#include <cstring>

KelvLayerSnapshot::KelvLayerSnapshot() = default;

KelvLayerSnapshot::~KelvLayerSnapshot() = default;

bool KelvLayerSnapshot::take(KelvLayer *layer)
{
    drop();
    KelvPictureHost *host = layer ? layer->getPictureHost() : nullptr;
    if (!host)
        return false;
    auto copy = std::make_unique<KelvPictureHost>(host);
    if (!copy->isValid())
        return false;
    m_picture = std::move(copy);
    return true;
}

// The depth is compared as well as the size: a copy between pictures of different depth
// would run past the snapshot's buffer.
bool KelvLayerSnapshot::sync(KelvLayer *layer)
{
    if (m_valid)
        return true;
    const KelvPictureHost *host = layer ? layer->getPictureHost() : nullptr;
    if (!host || !m_picture || host->getWidth() != m_picture->getWidth()
        || host->getHeight() != m_picture->getHeight() || host->getPixelWidth() != m_picture->getPixelWidth())
        return false;
    std::memcpy(m_picture->getData(), host->getData(), size_t(host->byteSize()));
    m_valid = true;
    return true;
}

void KelvLayerSnapshot::drop()
{
    m_picture.reset();
    m_valid = false;
}
