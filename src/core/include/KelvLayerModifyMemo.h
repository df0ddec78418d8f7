#ifndef KELVLAYERMODIFYMEMO_H
#define KELVLAYERMODIFYMEMO_H

#include "KelvHistoryMemo.h"

#include <QPointF>
#include <QVector>

class KelvLayerBase;

// Layer properties (name, position, blend mode, visibility, opacity, text direction)
// of one or several layers, exchanged with their current values.
class KELVCORE_EXPORT KelvLayerModifyMemo : public KelvHistoryMemo
{
    Q_OBJECT

public:
    struct Record {
        int permanentIndex = -1;
        QString name;
        QPointF position;
        int blendMode = 0;
        bool visible = true;
        float opacity = 1;
        int direction = 0;
    };

    KelvLayerModifyMemo(KelvContext *context, int, KelvLayerBase *layer);
    KelvLayerModifyMemo(KelvContext *context, QVector<KelvLayerBase *> &layers);

    int getLayerIndex() override;
    KelvHistoryMemo *undo() override;

    const QVector<Record> &getRecords() const { return m_records; }
    // Lets a record hold values other than the layer's current ones (tests, imports).
    void setRecord(int i, const Record &record) { m_records[i] = record; }

private:
    static Record recordOf(KelvLayerBase *layer);

    QVector<Record> m_records;
};

#endif // KELVLAYERMODIFYMEMO_H
