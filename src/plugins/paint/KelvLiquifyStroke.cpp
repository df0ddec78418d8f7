/*
 * Runs a liquify drag on the layer's pixels: begin() puts a new liquify segment in place at the
 * press point, and addPoint() and paint() do nothing while there is none.
 */
#include "KelvLiquifyStroke.h"

#include "KelvLayer.h"
#include "KelvLiquifyStrokeSegment.h"
#include "KelvStrokeCoverageMap.h"

KelvLiquifyStroke::KelvLiquifyStroke(KelvLayer *layer)
    : KelvStroke(layer, LayerPixels)
{
}

void KelvLiquifyStroke::begin(QPointF point)
{
    m_segment = std::make_unique<KelvLiquifyStrokeSegment>(point);
}

void KelvLiquifyStroke::addPoint(QPointF point)
{
    if (m_segment)
        m_segment->addPoint(point);
}

void KelvLiquifyStroke::paint()
{
    if (m_segment && m_layer)
        m_segment->paint(m_map.get(), m_layer->getPictureHost(), m_picture);
}
