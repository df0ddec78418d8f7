#ifndef KELVPICTUREMODIFYMEMO_H
#define KELVPICTUREMODIFYMEMO_H

#include "KelvHistoryMemo.h"

class KelvPictureHost;

// A whole layer picture; undo gives the layer a copy of it (it restores, it does not
// exchange). Filters record one before they change a layer.
class KELVCORE_EXPORT KelvPictureModifyMemo : public KelvHistoryMemo
{
    Q_OBJECT

public:
    // With take the memo owns host itself; otherwise it keeps a copy.
    KelvPictureModifyMemo(KelvContext *context, KelvPictureHost *host, int layerIndex, bool take);
    ~KelvPictureModifyMemo() override;

    int getLayerIndex() override { return m_layerIndex; }
    KelvHistoryMemo *undo() override;
    qint64 memoryTaken() override;
    bool hasFullLayer(int layerIndex) override { return layerIndex == m_layerIndex; }

    KelvPictureHost *getPicture() const { return m_picture.get(); }

private:
    std::unique_ptr<KelvPictureHost> m_picture; // null while swapped out
    int m_layerIndex;
    int m_width = 0;
    int m_height = 0;
    int m_bytesPerPixel = 4;
};

#endif // KELVPICTUREMODIFYMEMO_H
