/*
 * Turns the pointer's points into evenly spaced dabs and hands each to the painter. In curve mode
 * addPoint() filters the points and marks an admitted one pending; paint() then lays the piece
 * between the third and second newest points, bent by the neighbours on both sides, and
 * paintToEnd() covers what this lag leaves over. Without curve mode paint() lays a straight row
 * between the last two points. m_lastPoint carries the end of the dabs from piece to piece, and
 * m_updateRect gathers the area a painting call covers.
 */
#include "KelvStrokeSegment.h"

#include "KelvBrush.h"
#include "KelvBrushPainter.h"

#include <QLoggingCategory>
#include <QVector2D>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

// Rejected points and idle paint calls; off unless switched on by a logging rule.
Q_LOGGING_CATEGORY(kelvStrokeLog, "kelv.paint.stroke", QtInfoMsg)

namespace {

constexpr qint64 kSlowAdmission = 100; // ms of slow movement before a short move counts
// At 1 % a round, 100 rounds take a step to between about 0.37 and 2.7 times its first length.
constexpr int kSearchRounds = 100;
constexpr double kMinCurveStep = 0.3;

// One clock shared by all segments; while it is empty, now() reads the steady clock.
KelvStrokeSegment::Clock &clockOverride()
{
    static KelvStrokeSegment::Clock clock;
    return clock;
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

QPointF swapped(QPointF p)
{
    return QPointF(p.y(), p.x());
}

QPointF truncated(QPointF p)
{
    return QPointF(std::trunc(p.x()), std::trunc(p.y()));
}

// Equal neighbours count as ordered, so a repeated first or last point does not fail the test.
bool monotone(double a, double b, double c, double d)
{
    return (a <= b && b <= c && c <= d) || (a >= b && b >= c && c >= d);
}

// A ratio within 1 ± band; not a number is never within.
bool within(double ratio, double band)
{
    return ratio <= 1 + band && ratio >= 1 - band;
}

bool samePoint(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) <= 1e-12 && std::abs(a.y() - b.y()) <= 1e-12;
}

// Keeps the divisions finite when two points share an x.
double nonZero(double value)
{
    return value == 0 ? 1e-6 : value;
}

// y over x from p1 to p2 as a 1-D cubic Bezier, its end slopes taken from the points
// before and after (a repeated end point gives a straighter end).
class PieceCurve
{
public:
    explicit PieceCurve(const QPointF (&p)[4])
        : m_x1(p[1].x())
        , m_y1(p[1].y())
        , m_y2(p[2].y())
        , m_h(nonZero(p[2].x() - p[1].x()))
    {
        // Each end slope is that of the line joining the points on either side. For (0,0), (10,0),
        // (20,10), (30,10) both are 10 / 20 = 0.5, which puts the inner control values at 1.67 and
        // 8.33 and the curve at y = 5 for x = 15.
        const double m1 = (p[2].y() - p[0].y()) / nonZero(p[2].x() - p[0].x());
        const double m2 = (p[3].y() - p[1].y()) / nonZero(p[3].x() - p[1].x());
        const double h = p[2].x() - p[1].x(), e = p[2].y() - p[1].y();
        const bool startRepeated = samePoint(p[0], p[1]), endRepeated = samePoint(p[2], p[3]);
        // With no neighbour on either side the control values lie on the straight line.
        if (startRepeated && endRepeated) {
            m_c1 = m_y1 + e / 3;
            m_c2 = m_y1 + 2 * e / 3;
        } else if (startRepeated) {
            // Only the far end has a usable slope; the near control value goes halfway between the
            // start and the far one, which flattens this end.
            m_c2 = m_y2 - m2 * h / 3;
            m_c1 = m_y1 + (m_c2 - m_y1) / 2;
        } else if (endRepeated) {
            m_c1 = m_y1 + m1 * h / 3;
            m_c2 = m_y2 + (m_c1 - m_y2) / 2;
        } else {
            m_c1 = m_y1 + m1 * h / 3;
            m_c2 = m_y2 - m2 * h / 3;
        }
    }

    double at(double x) const
    {
        // The control values belong to even thirds of the x range, so x is linear in t and one
        // division finds t without solving a cubic.
        const double t = (x - m_x1) / m_h, s = 1 - t;
        const double y = m_y1 * s * s * s + 3 * m_c1 * s * s * t + 3 * m_c2 * s * t * t + m_y2 * t * t * t;
        if (std::isnan(y))
            qCDebug(kelvStrokeLog) << "NaN";
        return y;
    }

private:
    double m_x1, m_y1, m_y2, m_h;
    double m_c1 = 0, m_c2 = 0;
};

} // namespace

void KelvStrokeSegment::setClock(Clock clock)
{
    clockOverride() = std::move(clock);
}

qint64 KelvStrokeSegment::now()
{
    if (clockOverride())
        return clockOverride()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

KelvStrokeSegment::KelvStrokeSegment(QPointF point)
    : m_previousPoint(point)
    , m_lastPoint(point)
    , m_pointBeforePrevious(point)
    , m_admittedAt(now())
{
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

float KelvStrokeSegment::tipRadius() const
{
    const KelvBrush *brush = m_painter ? m_painter->getBrush() : nullptr;
    return brush ? brush->getDiameter() * 0.5f : 0.0f;
}

// The floor keeps the step above zero, without which paintLine() would not end and walkCurve()
// would divide by zero. A tip of diameter 4 at spacing 0.1 gives 0.2, raised to 0.3.
double KelvStrokeSegment::curveStep() const
{
    return std::max(kMinCurveStep, double(m_spacing * tipRadius()));
}

// Curve mode admits a point a spacing away from the last dab; a shorter move only after
// 100 ms, so a slow drag still advances while a resting cursor adds nothing.
void KelvStrokeSegment::addPoint(QPointF point)
{
    // In this mode m_lastPoint is the newest point; in curve mode it is the last dab, and adding a
    // point leaves it alone.
    if (!m_curveMode) {
        m_pointBeforePrevious = m_previousPoint;
        m_previousPoint = m_lastPoint;
        m_lastPoint = point;
        m_points.append(point);
        return;
    }
    const float d = QVector2D(point - m_lastPoint).length();
    // A tip of diameter 40 at spacing 0.25 gives 20 * 0.25 = 5, so a move of 5 pixels counts at
    // once and one of 2 pixels only after the wait.
    const float threshold = m_spacing * tipRadius();
    const int admitted = m_points.size();
    // The press point is at distance 0 from m_lastPoint, which the constructor set to it, so it
    // needs a case of its own.
    const bool far = (d == 0 && admitted < 2) || d >= threshold;
    const bool slow = now() - m_admittedAt >= kSlowAdmission && admitted > 1 && d > 0 && d < threshold;
    if (far || slow) {
        m_points.append(point);
        m_pending = true;
        m_admittedAt = now();
        return;
    }
    m_pending = false;
    qCDebug(kelvStrokeLog) << QStringLiteral("end (%1, %2)").arg(m_lastPoint.x(), 0, 'g').arg(m_lastPoint.y(), 0, 'g');
}

void KelvStrokeSegment::paint(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture)
{
    if (!m_curveMode) {
        paintStraight(map, host, picture);
        return;
    }
    // Returns before m_updateRect is cleared, so the area of the last painting call stays
    // readable.
    if (!m_pending) {
        static int idleCalls = 0;
        qCDebug(kelvStrokeLog) << QStringLiteral("needn't paint %1").arg(idleCalls++);
        return;
    }
    m_updateRect = QRectF();
    paintPending({map, host, picture});
}

// One dab for the first point; from the third point on the piece between the two points
// before the newest, which then starts where its dabs stopped.
void KelvStrokeSegment::paintPending(const Target &target)
{
    m_pending = false;
    const int n = m_points.size();
    if (n == 1) {
        dab(target, m_points[0]);
        m_lastPoint = m_points[0];
        return;
    }
    if (n < 3)
        return;
    // The third point has no fourth before it, so the first stands in twice and the curve starts
    // with a repeated end.
    const QPointF p0 = m_points[n == 3 ? 0 : n - 4];
    paintPiece(p0, m_points[n - 3], m_points[n - 2], m_points[n - 1], target);
    // The next call uses this entry as its p1. If the piece was too short for a dab, m_lastPoint
    // has not moved, and the next piece starts from the older dab, so the distance is not lost.
    m_points[n - 2] = m_lastPoint;
}

void KelvStrokeSegment::paintToEnd(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                                   QPointF point)
{
    if (!m_curveMode || m_points.isEmpty())
        return;
    const Target target{map, host, picture};
    m_updateRect = QRectF();
    // The pending piece must come first, as it moves the entry from which the final piece starts.
    if (m_pending)
        paintPending(target);
    const int n = m_points.size();
    if (n >= 2) {
        const QPointF last = m_points[n - 1];
        // No point follows the newest one, so it is given twice as a repeated end; with two points
        // the start is repeated as well and the piece is straight.
        paintPiece(m_points[n >= 3 ? n - 3 : n - 2], m_points[n - 2], last, last, target);
    }
    // What remains up to the release point is covered in a straight line from the last dab.
    const double length = distance(point, m_lastPoint);
    if (length > 0) {
        const QPointF from = m_lastPoint;
        const int dabsBefore = m_dabCount;
        paintLine(from, (point - from) / length, length, curveStep(), target);
        if (m_dabCount != dabsBefore)
            m_lastPoint = m_lastDab;
    }
}

void KelvStrokeSegment::paintPiece(QPointF p0, QPointF p1, QPointF p2, QPointF p3, const Target &target)
{
    // Without a painter, or on a piece shorter than a step, no dab is laid; the count shows this,
    // and m_lastPoint then keeps its place.
    const int dabsBefore = m_dabCount;
    layPiece(p0, p1, p2, p3, target);
    if (m_dabCount != dabsBefore)
        m_lastPoint = m_lastDab;
}

void KelvStrokeSegment::layPiece(QPointF p0, QPointF p1, QPointF p2, QPointF p3, const Target &target)
{
    const double length = distance(p2, p1);
    const double q = curveStep();
    const QPointF u = length > 0 ? (p2 - p1) / length : QPointF();

    bool alongX = monotone(p0.x(), p1.x(), p2.x(), p3.x());
    bool alongY = monotone(p0.y(), p1.y(), p2.y(), p3.y());
    // A curve of y over x needs points that do not turn back in x, and likewise for y. When the
    // four points turn back in both, the one before the piece is dropped, which may leave three
    // ordered ones.
    if (!alongX && !alongY) {
        p0 = p1;
        alongX = monotone(p0.x(), p1.x(), p2.x(), p3.x());
        alongY = monotone(p0.y(), p1.y(), p2.y(), p3.y());
    }
    // A steep piece is walked along y if it can be, where a step along the axis changes the
    // position less abruptly: from (0,0) to (2,10) y is taken as the axis.
    const bool steep = alongY && std::abs(u.y()) > std::abs(u.x());
    if (alongX && u.x() != 0 && !steep) {
        const QPointF curve[4] = {p0, p1, p2, p3};
        walkCurve(curve, p1, p2, u, false, target);
    } else if (alongY && u.y() != 0) {
        // x over y, built from whole pixels; the walk keeps the exact positions.
        const QPointF curve[4] = {swapped(truncated(p0)), swapped(truncated(p1)), swapped(truncated(p2)),
                                  swapped(truncated(p3))};
        walkCurve(curve, swapped(p1), swapped(p2), swapped(u), true, target);
    } else {
        // Neither axis fits, so the piece is straight. For two equal points the length is 0 and no
        // dab is laid.
        paintLine(p1, u, length, q, target);
    }
}

// Each dab a step q further along the curve: the step along the axis is tuned by 1 %
// at a time until the dab lies 0.97 to 1.03 steps from the one before. When that fails
// the nearest try within 5 % is taken, or else a straight step towards the piece's end.
void KelvStrokeSegment::walkCurve(const QPointF (&curve)[4], QPointF p1, QPointF p2, QPointF u, bool swap,
                                  const Target &target)
{
    const PieceCurve c(curve);
    const double q = curveStep();
    const auto onCurve = [&c](double x) { return QPointF(x, c.at(x)); };
    const auto error = [q](double l) { return std::isnan(l) ? std::numeric_limits<double>::infinity() : std::abs(l - q); };
    QPointF o = p1;
    // Stops once less than a step remains, which the next piece picks up, or once a step has gone
    // past the piece's end along the axis.
    while (distance(p2, o) > q && (o.x() - p2.x()) * (o.x() - p1.x()) <= 0) {
        // The share of a straight step that falls on the axis; where the curve is steeper than the
        // chord the dab lands too far off, and the search shortens it.
        double dx = u.x() * q;
        QPointF next = onCurve(o.x() + dx);
        double l = distance(next, o);
        double bestX = next.x(), bestError = error(l);
        for (int round = 0; !within(l / q, 0.03) && round < kSearchRounds; ++round) {
            // Tries both directions and keeps the one whose distance is nearer q. A distance that
            // is not a number counts as infinitely wrong, so it cannot become the best try.
            const double shorter = distance(onCurve(o.x() + dx * 0.99), o);
            const double longer = distance(onCurve(o.x() + dx * 1.01), o);
            dx *= error(shorter) <= error(longer) ? 0.99 : 1.01;
            next = onCurve(o.x() + dx);
            l = distance(next, o);
            if (error(l) < bestError) {
                bestError = error(l);
                bestX = next.x();
            }
        }
        if (!within(l / q, 0.03))
            next = within(l / q, 0.05) ? onCurve(bestX) : o + (p2 - o) / distance(p2, o) * q;
        dab(target, swap ? swapped(next) : next);
        // Kept in the curve's own axes; only the dab's centre is swapped back.
        o = next;
    }
}

void KelvStrokeSegment::paintLine(QPointF from, QPointF direction, double length, double step, const Target &target)
{
    // Starts at 1 because a dab already lies at the start. For length 10 and step 3 the dabs fall
    // at 3, 6 and 9.
    for (int k = 1; k * step <= length; ++k)
        dab(target, from + direction * (k * step));
}

// Without curve mode: dabs from the previous point, the first on it, to the last point.
void KelvStrokeSegment::paintStraight(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture)
{
    const Target target{map, host, picture};
    m_updateRect = QRectF();
    const QPointF d = m_lastPoint - m_previousPoint;
    const float length = QVector2D(d).length();
    const float step = m_spacing * tipRadius();
    const QPointF u = length > 0 ? d / double(length) : QPointF();
    // Without a brush or spacing the step is 0 and the loop below would never end, so a single dab
    // is laid. The negated test also catches a step that is not a number.
    if (!(step > 0)) {
        dab(target, m_previousPoint);
        return;
    }
    // For step 5 and length 12 the dabs fall at 0, 5 and 10.
    for (int k = 0; float(k) * step <= length; ++k)
        dab(target, m_previousPoint + u * double(float(k) * step));
}

void KelvStrokeSegment::dab(const Target &target, QPointF centre)
{
    if (!m_painter)
        return;
    m_painter->paintDab(target.map, target.host, target.picture, centre);
    m_updateRect = m_updateRect.isNull() ? dabRect(centre) : m_updateRect.united(dabRect(centre));
    // Both are set only after a dab was handed to the painter; the callers compare the count to
    // learn whether m_lastDab is new.
    m_lastDab = centre;
    ++m_dabCount;
}

QRectF KelvStrokeSegment::dabRect(QPointF centre) const
{
    const KelvBrush *brush = m_painter ? m_painter->getBrush() : nullptr;
    const double r = brush ? brush->getDiameter() / 2.0 : 0.0;
    // The tip's square with 5 pixels to spare on each side: diameter 20 at (50, 50) gives a square
    // of 30 from (35, 35).
    return QRectF(centre.x() - r - 5, centre.y() - r - 5, 2 * r + 10, 2 * r + 10);
}
