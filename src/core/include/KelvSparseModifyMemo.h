#ifndef KELVSPARSEMODIFYMEMO_H
#define KELVSPARSEMODIFYMEMO_H

#include "KelvHistoryMemo.h"

class KelvSparsePicture;

// The pixels a stroke or a cut touched, exchanged with the layer (or, for channel
// values, with the edited selection channel or the layer's mask). The saved pixels are
// booked with the memory budget.
class KELVCORE_EXPORT KelvSparseModifyMemo : public KelvHistoryMemo
{
    Q_OBJECT

public:
    KelvSparseModifyMemo(KelvContext *context, KelvSparsePicture *picture, int layerIndex);
    ~KelvSparseModifyMemo() override;

    int getLayerIndex() override { return m_layerIndex; }
    KelvHistoryMemo *undo() override;
    qint64 memoryTaken() override;

private:
    std::unique_ptr<KelvSparsePicture> m_picture;
    int m_layerIndex;
    qint64 m_booked = 0; // what this memo booked itself
};

#endif // KELVSPARSEMODIFYMEMO_H
