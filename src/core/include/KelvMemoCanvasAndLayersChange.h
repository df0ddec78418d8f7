#ifndef KELVMEMOCANVASANDLAYERSCHANGE_H
#define KELVMEMOCANVASANDLAYERSCHANGE_H

#include "KelvHistoryMemo.h"

#include <QByteArray>
#include <QSize>

// The document's size and every layer's picture, recorded before the canvas changes
// (image size, rotation, flips, crop, transforms) and exchanged with the current ones.
class KELVCORE_EXPORT KelvMemoCanvasAndLayersChange : public KelvHistoryMemo
{
    Q_OBJECT

public:
    explicit KelvMemoCanvasAndLayersChange(KelvContext *context);
    ~KelvMemoCanvasAndLayersChange() override;

    KelvHistoryMemo *undo() override;
    qint64 memoryTaken() override { return m_record.size(); }
    bool hasFullLayer(int) override { return true; }

    // Writes the document into a record and notes its active layer.
    void save(KelvContext *context, QByteArray *record);
    // Reads a record back into the document; false (and the document untouched) when
    // the record does not match the document's layers.
    bool load(KelvContext *context, QByteArray *record);

    // The document size the record carries when the canvas view does not say.
    static QSize documentSize(KelvContext *context);

private:
    void book(const QByteArray &record, bool take);

    QByteArray m_record;
    int m_activeIndex = -1;
};

#endif // KELVMEMOCANVASANDLAYERSCHANGE_H
