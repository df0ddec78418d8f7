#ifndef KELVLAYERMASKINVERTMEMO_H
#define KELVLAYERMASKINVERTMEMO_H

#include "KelvHistoryMemo.h"

// An inversion of a mask (or of the selection edited as a channel): inverting again
// restores, so nothing is held.
class KELVCORE_EXPORT KelvLayerMaskInvertMemo : public KelvHistoryMemo
{
    Q_OBJECT

public:
    KelvLayerMaskInvertMemo(KelvContext *context, int layerIndex);

    int getLayerIndex() override { return m_layerIndex; }
    KelvHistoryMemo *undo() override;

private:
    int m_layerIndex;
};

#endif // KELVLAYERMASKINVERTMEMO_H
