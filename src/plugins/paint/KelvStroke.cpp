/*
 * Carries a drag from press to release. begin() creates the segment, the setters and addPoint()
 * pass their values on to it, and paint() gives it the coverage map, the target's pixels and the
 * undo picture. Without a segment these calls do nothing and their values are lost, so the setters
 * must follow begin() on each press. finish() or finishInRect() clears the map and drops the
 * segment.
 */
#include "KelvStroke.h"

#include "KelvChannel.h"
#include "KelvLayer.h"
#include "KelvLayerMask.h"
#include "KelvPictureHost.h"
#include "KelvSparsePicture.h"
#include "KelvStrokeCoverageMap.h"
#include "KelvStrokeSegment.h"

KelvStroke::KelvStroke(KelvLayer *layer, int target)
    : m_target(target)
    , m_layer(layer)
{
    if (target == LayerMask && layer->hasLayerMask())
        m_channel = layer->getLayerMask();
    const KelvPictureHost *host = layer->getPictureHost();
    m_map = std::make_unique<KelvStrokeCoverageMap>(host ? host->getWidth() : 0, host ? host->getHeight() : 0);
    m_picture = newPicture();
}

KelvStroke::KelvStroke(KelvChannel *channel, int target)
    : m_target(target)
    , m_channel(channel)
{
    m_map = std::make_unique<KelvStrokeCoverageMap>(channel->getWidth(), channel->getHeight());
    m_picture = newPicture();
}

// Defined here because the unique_ptr members need the complete segment and map types to delete
// them.
KelvStroke::~KelvStroke()
{
    delete m_picture;
}

KelvSparsePicture *KelvStroke::newPicture() const
{
    // The pixel width chosen here also decides which of the picture's lists resetPixels() goes
    // through at the end of the stroke.
    if (m_channel)
        return new KelvSparsePicture(m_channel->getWidth(), m_channel->getHeight(), 1);
    const KelvPictureHost *host = m_layer->getPictureHost();
    if (!host)
        return new KelvSparsePicture(0, 0, 4);
    return new KelvSparsePicture(host->getWidth(), host->getHeight(), host->getPixelWidth());
}

void KelvStroke::begin(QPointF point)
{
    m_segment = std::make_unique<KelvStrokeSegment>(point);
}

void KelvStroke::addPoint(QPointF point)
{
    if (m_segment)
        m_segment->addPoint(point);
}

void KelvStroke::setBrush(KelvBrush *brush)
{
    if (m_segment)
        m_segment->setBrush(brush);
}

void KelvStroke::setSpacing(float spacing)
{
    if (m_segment)
        m_segment->setSpacing(spacing);
}

void KelvStroke::setOpacity(float opacity)
{
    if (m_segment)
        m_segment->setOpacity(opacity);
}

void KelvStroke::setBlendMode(int mode)
{
    if (m_segment)
        m_segment->setBlendMode(mode);
}

void KelvStroke::finish()
{
    // Reads the entries of the stroke's own picture, so it must run before endSegment() replaces
    // that picture, which must still be alive here.
    m_map->resetPixels(m_picture);
    endSegment();
}

void KelvStroke::finishInRect(QRect rect)
{
    m_map->resetRect(rect);
    endSegment();
}

void KelvStroke::endSegment()
{
    // Overwrites the pointer without deleting, since the old picture belongs to the undo step by
    // now.
    m_picture = newPicture();
    m_segment.reset();
}

KelvPictureHost *KelvStroke::paintedHost() const
{
    return m_target == LayerPixels && m_layer ? m_layer->getPictureHost() : nullptr;
}

void KelvStroke::paint()
{
    if (m_segment)
        m_segment->paint(m_map.get(), paintedHost(), m_picture);
}

void KelvStroke::paintToEnd(QPointF point)
{
    if (m_segment)
        m_segment->paintToEnd(m_map.get(), paintedHost(), m_picture, point);
}

QRectF KelvStroke::getUpdateRect() const
{
    return m_segment ? m_segment->getUpdateRect() : QRectF();
}

bool KelvStroke::isCurveMode() const
{
    return m_segment && m_segment->isCurveMode();
}

void KelvStroke::setCurveMode(bool on)
{
    if (m_segment)
        m_segment->setCurveMode(on);
}
