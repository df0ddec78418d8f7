#ifndef KELVLAYERMASKFULLMEMO_H
#define KELVLAYERMASKFULLMEMO_H

#include "KelvHistoryMemo.h"

#include <QByteArray>

// A whole mask's bytes, exchanged with the mask and booked with the memory budget.
class KELVCORE_EXPORT KelvLayerMaskFullMemo : public KelvHistoryMemo
{
    Q_OBJECT

public:
    KelvLayerMaskFullMemo(KelvContext *context, int layerIndex);
    ~KelvLayerMaskFullMemo() override;

    int getLayerIndex() override { return m_layerIndex; }
    KelvHistoryMemo *undo() override;
    qint64 memoryTaken() override { return m_saved.size(); }

private:
    QByteArray m_saved; // null when the layer had no mask
    int m_layerIndex;
};

#endif // KELVLAYERMASKFULLMEMO_H
