#ifndef KELVLIQUIFYSTROKESEGMENT_H
#define KELVLIQUIFYSTROKESEGMENT_H

#include "KelvStrokeSegment.h"

// The segment of a liquify stroke: a stroke segment of its own kind that behaves as any
// other (the liquify tool switches its curve mode off).
class KelvLiquifyStrokeSegment : public KelvStrokeSegment
{
public:
    explicit KelvLiquifyStrokeSegment(QPointF point);
    ~KelvLiquifyStrokeSegment() override;
};

#endif // KELVLIQUIFYSTROKESEGMENT_H
