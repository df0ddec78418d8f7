/*
 * Hands the starting point to the base segment and adds nothing.
 */
#include "KelvLiquifyStrokeSegment.h"

KelvLiquifyStrokeSegment::KelvLiquifyStrokeSegment(QPointF point)
    : KelvStrokeSegment(point)
{
}

KelvLiquifyStrokeSegment::~KelvLiquifyStrokeSegment() = default;
