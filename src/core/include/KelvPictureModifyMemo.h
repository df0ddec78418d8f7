#ifndef KELVPICTUREMODIFYMEMO_H
#define KELVPICTUREMODIFYMEMO_H

#include "KelvHistoryMemo.h"

class KelvMemoLoaderThread;
class KelvPictureHost;

// A whole layer picture; undo gives the layer a copy of it (it restores, it does not
// exchange). Filters record one before they change a layer. Under a memory shortage
// the picture can move to a swap file; undo brings it back first.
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
    // Writes the picture to the swap file and frees it once the file is verified;
    // true when the picture is on disk now (a failed write keeps it in memory).
    bool swapToDisk() override;
    // Starts reading the picture back; the memo is busy until the swap finishes.
    bool swapFromDisk() override;
    bool hasFullLayer(int layerIndex) override { return layerIndex == m_layerIndex; }
    bool event(QEvent *event) override;

    KelvPictureHost *getPicture() const { return m_picture.get(); }
    bool isBusy() const;

public slots:
    // Finishes a running swap on the GUI thread; does nothing when none is running.
    void onSwapFinished();

private:
    // Waits for a running swap, then reads the picture back when it is on disk.
    bool bringBack();

    std::unique_ptr<KelvPictureHost> m_picture; // null while swapped out
    KelvPictureHost *m_swapSlot = nullptr;      // what the loader writes out or reads in
    int m_layerIndex;
    int m_width = 0;
    int m_height = 0;
    int m_bytesPerPixel = 4;
    std::unique_ptr<KelvMemoLoaderThread> m_loader; // last: it stops before the picture goes
};

#endif // KELVPICTUREMODIFYMEMO_H
