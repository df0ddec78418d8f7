#include "KelvToolSnapshotPaintBase.h"

#include "KelvContext.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"

KelvToolSnapshotPaintBase::KelvToolSnapshotPaintBase(QObject *parent, bool resyncAfterStroke)
    : KelvToolPaintBase(parent)
    , m_resyncAfterStroke(resyncAfterStroke)
{
}

void KelvToolSnapshotPaintBase::active(KelvContext *context)
{
    if (m_active)
        return;
    KelvToolPaintBase::active(context);
    if (m_active)
        takeSnapshot();
}

// Text layers were refused by the base: there is a snapshot only of an image layer.
void KelvToolSnapshotPaintBase::takeSnapshot()
{
    if (!m_context || !m_layer)
        return;
    KelvLayerBase *active = m_context->getLayerManager()->getActiveLayer();
    if (active != m_layer || active->getType() != 0)
        return;
    if (!m_snapshot.take(m_layer))
        return;
    setSourcePicture(m_snapshot.getPicture());
    syncSourcePicture();
}

void KelvToolSnapshotPaintBase::syncSourcePicture()
{
    if (!m_snapshot.getPicture() || m_snapshot.isValid())
        return;
    if (!m_snapshot.sync(m_layer))
        disActive();
}

// The base may still end an open stroke, which reads the snapshot: it goes afterwards.
void KelvToolSnapshotPaintBase::disActive()
{
    KelvToolPaintBase::disActive();
    setSourcePicture(nullptr);
    m_snapshot.drop();
}

void KelvToolSnapshotPaintBase::end()
{
    KelvToolPaintBase::end();
    if (!m_resyncAfterStroke)
        return;
    m_snapshot.markStale();
    syncSourcePicture();
}

void KelvToolSnapshotPaintBase::afterUndo()
{
    m_snapshot.markStale();
    syncSourcePicture();
}
