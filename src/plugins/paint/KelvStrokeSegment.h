#ifndef KELVSTROKESEGMENT_H
#define KELVSTROKESEGMENT_H

#include <QPointF>
#include <QRectF>
#include <QVector>

#include <functional>

class KelvBrush;
class KelvBrushPainter;
class KelvPictureHost;
class KelvSparsePicture;
class KelvStrokeCoverageMap;

// One press-drag-release of a stroke: it admits the mouse positions handed to it and
// lays evenly spaced dabs along them through the tool's painter.
//
// In curve mode a point is admitted once it lies a spacing away from the last dab, or
// after 100 ms of slow movement; the dabs follow a cubic through the admitted points,
// one piece behind the newest point (the piece needs the point after it for its
// slope), and paintToEnd() finishes the stroke where the button was let go. Without
// curve mode (the liquify stroke) every point is admitted and each paint() lays dabs on
// the straight line from the previous point to the last one.
class KelvStrokeSegment
{
public:
    // Milliseconds of a monotonic clock, for the 100 ms admission rule.
    using Clock = std::function<qint64()>;
    // Replaces the clock of every segment; an empty clock restores the steady clock.
    static void setClock(Clock clock);
    static qint64 now();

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
    virtual void paintStraight(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture);
    // The stroke ends at the point (layer coordinates): in curve mode the piece still
    // pending behind the last admitted point is painted, then a straight run from the
    // last dab towards the point. Without curve mode nothing is pending.
    virtual void paintToEnd(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                            QPointF point);

    void setCurveMode(bool on) { m_curveMode = on; }
    bool isCurveMode() const { return m_curveMode; }
    float getSpacing() const { return m_spacing; }
    KelvBrushPainter *getPainter() const { return m_painter; }
    const QVector<QPointF> &getPoints() const { return m_points; }
    // In curve mode the position of the last dab.
    QPointF getLastPoint() const { return m_lastPoint; }
    bool isPending() const { return m_pending; }
    // What the last paint() touched, in layer coordinates.
    QRectF getUpdateRect() const { return m_updateRect; }

protected:
    // Where one paint call's dabs go.
    struct Target {
        KelvStrokeCoverageMap *map;
        KelvPictureHost *host;
        KelvSparsePicture *picture;
    };

    float tipRadius() const;
    // The distance between dabs along a curve piece.
    double curveStep() const;
    // The area one dab at the centre may touch.
    QRectF dabRect(QPointF centre) const;
    // Paints a dab and adds its area to the update rectangle.
    void dab(const Target &target, QPointF centre);
    // The curve work of paint(), without resetting the update rectangle.
    void paintPending(const Target &target);
    // Lays the dabs from p[1] to p[2] of the piece p[0] .. p[3]; the last dab becomes the
    // last point.
    void paintPiece(QPointF p0, QPointF p1, QPointF p2, QPointF p3, const Target &target);
    void layPiece(QPointF p0, QPointF p1, QPointF p2, QPointF p3, const Target &target);
    // Dabs every `step` from `from` while within `length` along the direction.
    void paintLine(QPointF from, QPointF direction, double length, double step, const Target &target);
    // The walk along the primary axis of the piece, for pieces given with x as that axis.
    void walkCurve(const QPointF (&curve)[4], QPointF p1, QPointF p2, QPointF u, bool swapped,
                   const Target &target);

    KelvBrushPainter *m_painter = nullptr;
    float m_spacing = 0.25f;
    QPointF m_previousPoint;
    QPointF m_lastPoint;
    QPointF m_pointBeforePrevious;
    QRectF m_updateRect;
    qint64 m_admittedAt = 0; // clock time of the last admission
    QVector<QPointF> m_points;
    bool m_pending = false;
    bool m_curveMode = true;
    QPointF m_lastDab;
    int m_dabCount = 0; // dabs painted so far
};

#endif // KELVSTROKESEGMENT_H
