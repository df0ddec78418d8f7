/*
 * Supplies the ellipse's outline and live preview for the box drag inherited from the base class.
 * makePath hands over the two raw corners with the type Ellipse, while onDrawFeedback turns the
 * same corners into a centre and radii and draws with immediate-mode OpenGL, so it needs a current
 * context.
 */
#include "KelvToolEllipseSelect.h"

#include "KelvCanvas.h"
#include "KelvSelectionPath.h"

#include <QtGui/qopengl.h>

#include <algorithm>
#include <cmath>

namespace {

// Radii below this draw nothing.
constexpr float kSmallestRadius = 0.01f;

} // namespace

KelvToolEllipseSelect::KelvToolEllipseSelect(QObject *parent)
    : KelvToolBoxSelectionBase(parent)
{
    m_name = QStringLiteral("Ellipse Select Tool");
    m_GUID = QStringLiteral("95EDCB73-6A06-4479-BC81-893395270535");
}

void KelvToolEllipseSelect::active(KelvContext *context)
{
    m_context = context;
    // Tested before the base call, so corners are reset on a fresh activation and kept when the
    // tool is already active.
    if (!m_active && hasLayers(context))
        resetCorners();
    KelvToolBoxSelectionBase::active(context);
}

std::unique_ptr<KelvSelectionPath> KelvToolEllipseSelect::makePath() const
{
    auto path = std::make_unique<KelvSelectionPath>();
    path->addPoint(QPointF(m_x1, m_y1));
    path->addPoint(QPointF(m_x2, m_y2));
    path->setType(KelvSelectionPath::Ellipse);
    return path;
}

void KelvToolEllipseSelect::onMouseEntered()
{
    if (KelvCanvas *view = canvas())
        view->setCursor(QCursor(Qt::CrossCursor));
}

void KelvToolEllipseSelect::onDrawFeedback()
{
    if (!m_drawing || !m_moved)
        return;
    const float rx = float(std::fabs(m_x1 - m_x2)) / 2;
    const float ry = float(std::fabs(m_y1 - m_y2)) / 2;
    if (rx < kSmallestRadius || ry < kSmallestRadius)
        return;
    glColor4f(1, 1, 1, 1);
    drawEllipse(float(m_x1 + m_x2) / 2, float(m_y1 + m_y2) / 2, rx, ry);
}

// The upper half runs left to right and the lower half back, forming one strip. rx must not be 0,
// as it divides; onDrawFeedback filters out such radii.
void KelvToolEllipseSelect::drawEllipse(float cx, float cy, float rx, float ry)
{
    const float step = std::max(rx / 100, kSmallestRadius);
    // The max keeps rounding near the ends from giving sqrt a negative argument.
    auto height = [rx, ry](float t) { return ry * std::sqrt(std::max(0.0f, 1 - t * t / (rx * rx))); };
    glBegin(GL_LINE_STRIP);
    for (float t = -rx; t <= rx; t += step)
        glVertex2f(cx + t, cy + height(t));
    for (float t = rx; t >= -rx; t -= step)
        glVertex2f(cx + t, cy - height(t));
    glEnd();
}
