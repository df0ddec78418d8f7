#ifndef KELVMEMOLAYERLISTCHANGE_H
#define KELVMEMOLAYERLISTCHANGE_H

#include "KelvHistoryMemo.h"

#include <QVector>

class KelvLayerBase;

// The layer list as it was before a change, with its active layer; exchanged with the
// current list. The layers stay owned by the layer manager.
class KELVCORE_EXPORT KelvMemoLayerListChange : public KelvHistoryMemo
{
    Q_OBJECT

public:
    KelvMemoLayerListChange(KelvContext *context, KelvLayerManager *manager);

    KelvHistoryMemo *undo() override;
    // Leaves a layer out of the kept list, for a layer that is removed for good without
    // an undo step of its own, so that no later step brings it back.
    void forgetLayer(KelvLayerBase *layer) { m_layers.removeAll(layer); }

private:
    QVector<KelvLayerBase *> m_layers;
    int m_activeIndex = -1;
};

#endif // KELVMEMOLAYERLISTCHANGE_H
