/*
 * Restores plain properties of one or more layers, such as position, name and opacity, without
 * touching their pixels. The constructors take a Record of each layer, and undo() finds the layer
 * again by its permanent index rather than by a kept pointer. Each record applied is replaced by
 * the state it overwrote, so the next undo() redoes the change.
 */
#include "KelvLayerModifyMemo.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvLayerBase.h"
#include "KelvLayerManager.h"
#include "KelvTextLayer.h"

KelvLayerModifyMemo::KelvLayerModifyMemo(KelvContext *context, int, KelvLayerBase *layer)
    : KelvHistoryMemo(context, LayerModify, tr("Layer Change"))
{
    // A null layer leaves the memo without records; the index passed in is ignored in favour of
    // the layer's own permanent index.
    if (layer)
        m_records.append(recordOf(layer));
}

KelvLayerModifyMemo::KelvLayerModifyMemo(KelvContext *context, QVector<KelvLayerBase *> &layers)
    : KelvHistoryMemo(context, LayerModify, tr("Layer Change"))
{
    for (KelvLayerBase *layer : layers)
        m_records.append(recordOf(layer));
}

KelvLayerModifyMemo::Record KelvLayerModifyMemo::recordOf(KelvLayerBase *layer)
{
    Record record;
    record.permanentIndex = layer->getPermanentIndex();
    record.name = layer->getLayerName();
    record.position = layer->getPosition();
    record.blendMode = layer->getBlendMode();
    record.visible = layer->isVisible();
    record.opacity = layer->getAlpha();
    if (auto *text = qobject_cast<KelvTextLayer *>(layer))
        record.direction = text->getDirection();
    return record;
}

int KelvLayerModifyMemo::getLayerIndex()
{
    // One record with permanent index 7 gives 7; none or several give -1, as no single layer then
    // stands for the step.
    return m_records.size() == 1 ? m_records.first().permanentIndex : -1;
}

KelvHistoryMemo *KelvLayerModifyMemo::undo()
{
    UndoScope scope(this);
    KelvLayerManager *manager = layers();
    if (!scope.ok() || !manager)
        return nullptr;
    for (Record &record : m_records) {
        KelvLayerBase *layer = manager->getLayerByPermanentIndex(record.permanentIndex);
        if (!layer)
            break;
        // Read before the setters run, because this becomes the record that the next undo() puts
        // back.
        Record current = recordOf(layer);
        layer->setPosition(record.position);
        layer->setAlpha(record.opacity);
        layer->setLayerName(record.name);
        layer->setVisible(record.visible);
        layer->setBlendMode(record.blendMode);
        if (auto *text = qobject_cast<KelvTextLayer *>(layer)) {
            text->setDirection(record.direction);
            text->renderText();
        }
        record = current;
    }
    if (KelvCanvas *canvas = m_context->getCanvas()) {
        canvas->Render(m_context);
        canvas->update();
    }
    return nullptr;
}
