/*
 * Keeps the points of an outline and draws it either as a plain line or, once sampled, as a strip
 * of black and white vertices whose pattern moves with time. Sampling spaces vertices along the
 * edges and then builds the matching colour list, which depends on the vertex count. Later changes
 * to the points do not reach the samples, so doPathSampling has to run again before they show.
 */
#include "KelvSelectionPath.h"

#include <QtGui/qopengl.h>

#include <cmath>
#include <vector>

namespace {

// Keeps the phase at 8 or below, well within the spare colour entries.
constexpr int kMaxColorPeriod = 9;
// Spare colour entries, so the pattern can be read from any phase below the period.
constexpr int kSpareColors = 20;
constexpr qint64 kPhaseMs = 100;

float squaredDistance(const QPointF &a, const QPointF &b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    return float(dx * dx + dy * dy);
}

} // namespace

KelvSelectionPath::KelvSelectionPath(QObject *)
{
    m_phaseTimer.start();
}

// Copies the points alone; the new path starts without the other's closed flag or samples.
KelvSelectionPath::KelvSelectionPath(KelvSelectionPath *other, QObject *parent)
    : KelvSelectionPath(parent)
{
    if (other)
        m_points = other->m_points;
}

KelvSelectionPath::~KelvSelectionPath() = default;

// An index out of range gives (0, 0), which looks the same as a real point at the origin.
QPointF KelvSelectionPath::getPoint(int index) const
{
    return index >= 0 && index < m_points.size() ? m_points[index] : QPointF(0, 0);
}

void KelvSelectionPath::setPoint(int index, QPointF point)
{
    if (index >= 0 && index < m_points.size())
        m_points[index] = point;
}

// Takes the point off the end of the list, not its start.
void KelvSelectionPath::deleteFront()
{
    if (!m_points.isEmpty())
        m_points.removeLast();
}

// With fewer than three points the path stays open whatever is asked.
void KelvSelectionPath::setClosed(bool closed)
{
    m_closed = m_points.size() > 2 && closed;
}

void KelvSelectionPath::doPathSampling(float step)
{
    const int count = int(m_points.size());
    if (count < 2)
        return;
    // A step of zero would never bring the loop below any closer to the next point.
    if (double(step) <= 0.1)
        step = 0.1f;
    const double limit = double(step) * double(step);

    std::vector<QPointF> sampled;
    for (int i = 0; i < count; ++i) {
        // The last point leads back to the first, so the sampled strip is closed whatever m_closed
        // says.
        const QPointF next = m_points[(i + 1) % count];
        QPointF current = m_points[i];
        sampled.push_back(current);
        float d2 = squaredDistance(current, next);
        // An edge of length 10 with step 3 gets vertices at 0, 3, 6 and 9; the remaining 1 is
        // within the step, and the next corner follows.
        while (double(d2) > limit) {
            const float d = float(std::sqrt(double(d2)));
            current += (next - current) / double(d) * double(step);
            sampled.push_back(current);
            d2 = squaredDistance(current, next);
        }
    }
    sampled.push_back(m_points[0]);

    m_sampledCount = int(sampled.size());
    m_sampledVertices = std::make_unique<float[]>(size_t(m_sampledCount) * 2);
    for (int i = 0; i < m_sampledCount; ++i) {
        m_sampledVertices[size_t(i) * 2] = float(sampled[size_t(i)].x());
        m_sampledVertices[size_t(i) * 2 + 1] = float(sampled[size_t(i)].y());
    }
    initColorList(3);
}

void KelvSelectionPath::initColorList(int period)
{
    m_colorPeriod = qBound(1, period, kMaxColorPeriod);
    const int entries = m_sampledCount + kSpareColors;
    m_colorList = std::make_unique<float[]>(size_t(entries) * 4);
    for (int k = 0; k < entries; ++k) {
        // With period 3, entries 0, 3 and 6 are white and those between are black.
        const float shade = k % m_colorPeriod == 0 ? 1.0f : 0.0f;
        float *color = m_colorList.get() + size_t(k) * 4;
        color[0] = color[1] = color[2] = shade;
        color[3] = 1.0f;
    }
}

void KelvSelectionPath::drawSampledPath()
{
    if (!isSampled())
        return;
    if (m_phaseTimer.elapsed() > kPhaseMs) {
        m_colorPhase = (m_colorPhase + 1) % m_colorPeriod;
        m_phaseTimer.restart();
    }
    // Drawing with a colour array leaves the current colour undefined, so it is saved and put
    // back.
    GLfloat saved[4];
    glGetFloatv(GL_CURRENT_COLOR, saved);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, m_sampledVertices.get());
    // Starting at entry 1 puts white on vertices 2, 5 and 8 instead of 0, 3 and 6, which makes the
    // pattern crawl.
    glColorPointer(4, GL_FLOAT, 0, m_colorList.get() + size_t(m_colorPhase) * 4);
    glDrawArrays(GL_LINE_STRIP, 0, m_sampledCount);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glColor4fv(saved);
}

void KelvSelectionPath::draw(bool markPoints)
{
    // A sampled path ignores markPoints.
    if (isSampled()) {
        drawSampledPath();
        return;
    }
    glBegin(GL_LINE_STRIP);
    for (const QPointF &p : qAsConst(m_points))
        glVertex2f(float(p.x()), float(p.y()));
    // A line strip does not close itself, so the first point is repeated.
    if (m_closed && !m_points.isEmpty())
        glVertex2f(float(m_points[0].x()), float(m_points[0].y()));
    glEnd();
    if (!markPoints)
        return;
    glPointSize(5);
    glBegin(GL_POINTS);
    for (const QPointF &p : qAsConst(m_points))
        glVertex2f(float(p.x()), float(p.y()));
    glEnd();
    glPointSize(1);
}
