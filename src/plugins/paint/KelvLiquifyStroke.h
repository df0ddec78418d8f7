#ifndef KELVLIQUIFYSTROKE_H
#define KELVLIQUIFYSTROKE_H

#include "KelvStroke.h"

// The stroke of the liquify brush: always on the layer's own pixels, also while a layer
// mask or the selection is edited; its segments are liquify segments.
class KelvLiquifyStroke : public KelvStroke
{
public:
    explicit KelvLiquifyStroke(KelvLayer *layer);

    void begin(QPointF point) override;
    void addPoint(QPointF point) override;
    void paint() override;
};

#endif // KELVLIQUIFYSTROKE_H
