#ifndef KELVSTROKESEGMENT_H
#define KELVSTROKESEGMENT_H

#include <QElapsedTimer>
#include <QPointF>
#include <QRectF>
#include <QVector>

class KelvBrush;
class KelvBrushPainter;
class KelvPictureHost;
class KelvSparsePicture;
class KelvStrokeCoverageMap;

// One press-drag-release of a stroke: it admits the mouse positions handed to it and
// lays dabs along them through the tool's painter.
//
// Here every offered point is admitted and paint() lays one dab at the newest one; the
// spaced walk along a curve through the admitted points replaces that.
class KelvStrokeSegment
{
public:
    explicit KelvStrokeSegment(QPointF point);
    virtual ~KelvStrokeSegment();

    KelvStrokeSegment(const KelvStrokeSegment &) = delete;
    KelvStrokeSegment &operator=(const KelvStrokeSegment &) = delete;

    virtual void setBrush(KelvBrush *brush);
    virtual void setSpacing(float spacing) { m_spacing = spacing; }
    virtual void setOpacity(float opacity);
    virtual void setBlendMode(int mode);
    // The painter is not owned.
    virtual void setPainter(KelvBrushPainter *painter) { m_painter = painter; }
    virtual void addPoint(QPointF point);
    virtual void paint(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture);

    void setCurveMode(bool on) { m_curveMode = on; }
    bool isCurveMode() const { return m_curveMode; }
    float getSpacing() const { return m_spacing; }
    KelvBrushPainter *getPainter() const { return m_painter; }
    const QVector<QPointF> &getPoints() const { return m_points; }
    // What the last paint() touched, in layer coordinates.
    QRectF getUpdateRect() const { return m_updateRect; }

protected:
    // The area one dab at the centre may touch.
    QRectF dabRect(QPointF centre) const;

    KelvBrushPainter *m_painter = nullptr;
    float m_spacing = 0.25f;
    QPointF m_previousPoint;
    QPointF m_lastPoint;
    QPointF m_pointBeforePrevious;
    QRectF m_updateRect;
    QElapsedTimer m_clock;
    QVector<QPointF> m_points;
    bool m_pending = false;
    bool m_curveMode = true;
};

#endif // KELVSTROKESEGMENT_H
