#ifndef KELVLAYERMASKCREATEORREMOVEMEMO_H
#define KELVLAYERMASKCREATEORREMOVEMEMO_H

#include "KelvHistoryMemo.h"

class KelvLayerMask;

// Recorded before a mask is created (holds nothing) or removed (holds the detached
// mask); undo attaches the held mask again or detaches the layer's mask and holds it.
// A held mask's bytes are booked with the memory budget.
class KELVCORE_EXPORT KelvLayerMaskCreateOrRemoveMemo : public KelvHistoryMemo
{
    Q_OBJECT

public:
    KelvLayerMaskCreateOrRemoveMemo(KelvContext *context, int layerIndex);
    ~KelvLayerMaskCreateOrRemoveMemo() override;

    int getLayerIndex() override { return m_layerIndex; }
    KelvHistoryMemo *undo() override;
    qint64 memoryTaken() override;
    KelvLayerMask *getHeldMask() const { return m_held; }

private:
    // Holds a mask (or none), moving the booking of the held bytes along.
    void hold(KelvLayerMask *mask);

    int m_layerIndex;
    KelvLayerMask *m_held = nullptr; // owned while held
};

#endif // KELVLAYERMASKCREATEORREMOVEMEMO_H
