#ifndef KELVTOOLSNAPSHOTPAINTBASE_H
#define KELVTOOLSNAPSHOTPAINTBASE_H

#include "KelvLayerSnapshot.h"
#include "KelvToolPaintBase.h"

class KelvPictureHost;

// A painting tool whose strokes read a snapshot of the active layer rather than the live
// pixels. The snapshot is taken on activation (on an image layer), dropped on
// deactivation and brought up to date after each undo step and, where the tool asks for
// it, after each stroke. A layer whose size changed under the snapshot stops the tool.
class KelvToolSnapshotPaintBase : public KelvToolPaintBase
{
    Q_OBJECT

public:
    // With resyncAfterStroke off, every stroke of an activation reads the layer as it was
    // at activation or after the last undo step.
    KelvToolSnapshotPaintBase(QObject *parent, bool resyncAfterStroke);

    void active(KelvContext *context) override;
    void disActive() override;
    void afterUndo() override;
    void end() override;

    const KelvLayerSnapshot &getSnapshot() const { return m_snapshot; }

protected:
    // Hands the snapshot (null when dropped) to the tool's painter.
    virtual void setSourcePicture(KelvPictureHost *snapshot) = 0;

private:
    void takeSnapshot();
    void syncSourcePicture();

    KelvLayerSnapshot m_snapshot;
    bool m_resyncAfterStroke;
};

#endif // KELVTOOLSNAPSHOTPAINTBASE_H
