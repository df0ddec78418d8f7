#ifndef KELVMEMOCANVASANDLAYERSCHANGE_H
#define KELVMEMOCANVASANDLAYERSCHANGE_H

#include "KelvHistoryMemo.h"

#include <QByteArray>
#include <QSize>

class KelvMemoLoaderThread;

// The document's size and every layer's picture, recorded before the canvas changes
// (image size, rotation, flips, crop, transforms) and exchanged with the current ones,
// together with the selection state of that side.
// Under a memory shortage the record can move to a swap file; undo brings it back first.
class KELVCORE_EXPORT KelvMemoCanvasAndLayersChange : public KelvHistoryMemo
{
    Q_OBJECT

public:
    explicit KelvMemoCanvasAndLayersChange(KelvContext *context);
    ~KelvMemoCanvasAndLayersChange() override;

    KelvHistoryMemo *undo() override;
    // The record's size, also while it is on disk.
    qint64 memoryTaken() override { return m_recordSize; }
    // Writes the record to the swap file and frees it once the file is verified;
    // true when the record is on disk now (a failed write keeps it in memory).
    bool swapToDisk() override;
    // Starts reading the record back; the memo is busy until the swap finishes.
    bool swapFromDisk() override;
    bool hasFullLayer(int) override { return true; }
    bool event(QEvent *event) override;
    bool isBusy() const;

    // Writes the document into a record and notes its active layer.
    void save(KelvContext *context, QByteArray *record);
    // Reads a record back into the document; false (and the document untouched) when
    // the record does not match the document's layers.
    bool load(KelvContext *context, QByteArray *record);

    // The selection state that undo brings back (an index of the selection's states).
    int getSelectionState() const { return m_selectionState; }

    // The document size the record carries when the canvas view does not say.
    static QSize documentSize(KelvContext *context);

public slots:
    // Finishes a running swap on the GUI thread; does nothing when none is running.
    void onSwapFinished();

private:
    // Waits for a running swap, then reads the record back when it is on disk.
    bool bringBack();

    QByteArray m_record; // empty while swapped out
    qint64 m_recordSize = 0;
    int m_activeIndex = -1;
    int m_selectionState = -1;
    std::unique_ptr<KelvMemoLoaderThread> m_loader; // last: it stops before the record goes
};

#endif // KELVMEMOCANVASANDLAYERSCHANGE_H
