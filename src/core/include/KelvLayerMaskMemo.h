/*
 * Undo step for part of one layer's mask, owning a sparse channel and keeping the index of the
 * layer it belongs to.
 */
#ifndef KELVLAYERMASKMEMO_H
#define KELVLAYERMASKMEMO_H

#include "KelvHistoryMemo.h"

class KelvBlockedSparseChannel;

// A rectangle of a layer's mask, exchanged with the mask.
class KELVCORE_EXPORT KelvLayerMaskMemo : public KelvHistoryMemo
{
    Q_OBJECT

public:
    KelvLayerMaskMemo(KelvContext *context, KelvBlockedSparseChannel *channel, int layerIndex);
    // Must be defined where KelvBlockedSparseChannel is complete, because unique_ptr cannot delete
    // a type that is only forward-declared.
    ~KelvLayerMaskMemo() override;

    int getLayerIndex() override { return m_layerIndex; }
    KelvHistoryMemo *undo() override;
    qint64 memoryTaken() override;

private:
    std::unique_ptr<KelvBlockedSparseChannel> m_channel;
    int m_layerIndex;
};

#endif // KELVLAYERMASKMEMO_H
