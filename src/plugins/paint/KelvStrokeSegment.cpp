#include "KelvStrokeSegment.h"

#include "KelvBrush.h"
#include "KelvBrushPainter.h"

KelvStrokeSegment::KelvStrokeSegment(QPointF point)
    : m_previousPoint(point)
    , m_lastPoint(point)
    , m_pointBeforePrevious(point)
{
    m_clock.start();
}

KelvStrokeSegment::~KelvStrokeSegment() = default;

void KelvStrokeSegment::setBrush(KelvBrush *brush)
{
    if (m_painter)
        m_painter->setBrush(brush);
}

void KelvStrokeSegment::setOpacity(float opacity)
{
    if (m_painter)
        m_painter->setOpacity(opacity);
}

void KelvStrokeSegment::setBlendMode(int mode)
{
    if (m_painter)
        m_painter->setBlendMode(mode);
}

void KelvStrokeSegment::addPoint(QPointF point)
{
    m_pointBeforePrevious = m_previousPoint;
    m_previousPoint = m_lastPoint;
    m_lastPoint = point;
    m_points.append(point);
    m_pending = true;
    m_clock.restart();
}

void KelvStrokeSegment::paint(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture)
{
    if (!m_pending || !m_painter || m_points.isEmpty())
        return;
    m_pending = false;
    const QPointF centre = m_points.last();
    m_painter->paintDab(map, host, picture, centre);
    m_updateRect = dabRect(centre);
}

QRectF KelvStrokeSegment::dabRect(QPointF centre) const
{
    const KelvBrush *brush = m_painter ? m_painter->getBrush() : nullptr;
    const double r = brush ? brush->getDiameter() / 2.0 : 0.0;
    return QRectF(centre.x() - r - 5, centre.y() - r - 5, 2 * r + 10, 2 * r + 10);
}
