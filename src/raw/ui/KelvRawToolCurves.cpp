/*
 * Turns lists of control points into table mappings, for RGB or, with m_hsl set, for HSL. The
 * points live in the current parameter block; evaluate reads one curve at one x, evaluateAll
 * samples all the curves at 256 positions, and curveMapping stretches such samples over the
 * table's full range. updateWidget refreshes the stored samples for the editor, while applyToTable
 * makes its own from the current points. A curve with no more than two points is left out of the
 * mapping.
 */
#include "KelvRawToolCurves.h"

#include "KelvRawColorTable.h"
#include "KelvRawParamHandler.h"
#include "KelvRawToolCurvesWidget.h"
#include "KelvRawToolManager.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <vector>

namespace {

// dy / dx, or a flat slope where two points share an x.
double curveSlope(double dy, double dx)
{
    return dx != 0.0 ? dy / dx : 0.0;
}

// The cubic segment between A and B with the neighbours P and Q (the clamped indices may
// repeat A and B at the ends).
double curveSegmentValue(const QList<QPointF> &points, int i, double x)
{
    const int last = int(points.size()) - 1;
    // The segment runs from point i - 1 to point i. Clamping repeats an end point where a
    // neighbour does not exist, which is how the first and last segments are recognised below.
    const QPointF &a = points.at(qBound(0, i - 1, last));
    const QPointF &b = points.at(qBound(0, i, last));
    const QPointF &p = points.at(qBound(0, i - 2, last));
    const QPointF &q = points.at(qBound(0, i + 1, last));
    const bool first = qBound(0, i - 2, last) == qBound(0, i - 1, last);
    const bool lastSegment = qBound(0, i + 1, last) == qBound(0, i, last);
    const double delta = b.x() - a.x();
    // Covers x before the first point, where i is 0 and both ends are the same point: the curve
    // stays flat at that point's y. Points sharing an x end here too, before the division by
    // delta.
    if (delta <= 0.0)
        return b.y();
    // The inner control heights lie a third of the way in, following the slope between the points
    // on either side of each end.
    double ha = a.y() + curveSlope(b.y() - p.y(), b.x() - p.x()) * delta / 3.0;
    double hb = b.y() - curveSlope(q.y() - a.y(), q.x() - a.x()) * delta / 3.0;
    if (first && lastSegment) {
        ha = a.y() + (b.y() - a.y()) / 3.0;
        hb = a.y() + 2.0 * (b.y() - a.y()) / 3.0;
    } else if (first) {
        // An end segment has no outer neighbour to give a slope, so its control goes halfway to
        // the other one. For (0,0), (128,150), (255,255) at x = 64, hb is 107.33 and ha 53.67,
        // which gives about 79.1.
        ha = a.y() + (hb - a.y()) / 2.0;
    } else if (lastSegment) {
        hb = b.y() + (ha - b.y()) / 2.0;
    }
    const double t = (x - a.x()) / delta;
    const double u = 1.0 - t;
    return u * u * u * a.y() + 3.0 * u * u * t * ha + 3.0 * u * t * t * hb + t * t * t * b.y();
}

} // namespace

// The name is passed on untranslated and translated when shown; the channel names are translated
// once, here.
KelvRawToolCurves::KelvRawToolCurves(QObject *parent)
    : KelvRawToolCurves(QString::fromLatin1(QT_TRANSLATE_NOOP("KelvRawToolCurves", "RGB Curves")), "20X3", false,
                        {QCoreApplication::translate("KelvRawToolCurves", "RGB"),
                         QCoreApplication::translate("KelvRawToolCurves", "Red"),
                         QCoreApplication::translate("KelvRawToolCurves", "Green"),
                         QCoreApplication::translate("KelvRawToolCurves", "Blue")},
                        parent)
{
}

KelvRawToolCurves::KelvRawToolCurves(const QString &name, const char *guidSuffix, bool hsl,
                                     const QStringList &channels, QObject *parent)
    : KelvRawColorMappingFilter(name, KelvRawToolManager::guidFor(guidSuffix), parent)
    , m_hsl(hsl)
    , m_channels(channels)
    , m_panel(new KelvRawToolCurvesWidget) // the tool's until a category page takes it
{
    setPanel(m_panel);
    m_panel->setTool(this);
    // Inside the constructor this runs the class's own version, even when a derived tool is being
    // built.
    updateWidget();
}

QWidget *KelvRawToolCurves::getWidget()
{
    return m_panel;
}

QString KelvRawToolCurves::getToolName() const
{
    // The name stays English; the panel and the history show it translated.
    return QCoreApplication::translate("KelvRawToolCurves", getName().toUtf8().constData());
}

QStringList KelvRawToolCurves::getChannelNames() const
{
    return m_channels;
}

KelvRawCurvesParams *KelvRawToolCurves::currentCurves() const
{
    KelvRawParamHandler *params = currentParams();
    if (!params)
        return nullptr;
    // The pointer leads into the context's block and must not be kept across a context switch.
    return m_hsl ? &params->hslCurves : &params->rgbCurves;
}

bool KelvRawToolCurves::isEnabled()
{
    const KelvRawCurvesParams *curves = currentCurves();
    if (!curves)
        return false;
    // The HSL group uses three curves, so points in the fourth do not enable the tool.
    const int used = m_hsl ? 3 : KelvRawCurvesParams::kCurveCount;
    for (int c = 0; c < used; ++c) {
        if (curves->curves[c].size() > 2)
            return true;
    }
    return false;
}

double KelvRawToolCurves::evaluate(const QList<QPointF> &points, double x)
{
    const int n = int(points.size());
    if (n < 2)
        return x;
    if (n == 2) {
        const QPointF &p0 = points.at(0);
        const QPointF &p1 = points.at(1);
        if (p0.x() == p1.x())
            return p1.y();
        // The straight line through both points, which also continues beyond them: (0,0) and
        // (255,255) at 100 give -25500 / -255 = 100.
        return ((x - p1.x()) * p0.y() - (x - p0.x()) * p1.y()) / (p0.x() - p1.x());
    }
    // Finds the first point to the right of x. Past the last point the final segment is extended,
    // and the clamp below bounds the result.
    int i = n - 1;
    for (int k = 0; k < n; ++k) {
        if (x < points.at(k).x()) {
            i = k;
            break;
        }
    }
    return qBound(0.0, curveSegmentValue(points, i, x), 255.0);
}

void KelvRawToolCurves::evaluateAll(const KelvRawCurvesParams *curves, Samples &samples)
{
    for (int c = 0; c < KelvRawCurvesParams::kCurveCount; ++c) {
        for (int x = 0; x < kSampleCount; ++x)
            samples[size_t(4 * x + c)] = curves ? evaluate(curves->curves[c], x) : x;
    }
}

void KelvRawToolCurves::evaluateSamples()
{
    evaluateAll(currentCurves(), m_samples);
}

void KelvRawToolCurves::updateWidget()
{
    // Done before the panel check, so getSamples is current even without a panel.
    evaluateSamples();
    if (!m_panel)
        return;
    const KelvRawCurvesParams *curves = currentCurves();
    m_panel->setLiveChanges(false);
    if (curves)
        m_panel->showChannel(curves->channel);
    m_panel->setLiveChanges(true);
    m_panel->update();
}

std::vector<quint16> KelvRawToolCurves::curveMapping(int entries, const Samples &samples, int c)
{
    const double top = entries - 1;
    const double scale = top / 255.0;
    std::vector<quint16> mapping(size_t(entries), 0);
#pragma omp parallel for
    // Each pass writes only its own entry and reads shared samples, so the loop needs no locking.
    for (int v = 0; v < entries; ++v) {
        // With 65536 entries the scale is 65535 / 255 = 257, so entry 1000 falls at x = 3.89,
        // between samples 3 and 4.
        const double x = v / scale;
        const int f = int(x);
        const double r = x - f;
        // The top entry lands on sample 255, which has no successor to blend with.
        const double curve = f < 255 ? (1.0 - r) * samples[size_t(4 * f + c)] + r * samples[size_t(4 * (f + 1) + c)]
                                     : samples[size_t(4 * 255 + c)];
        mapping[size_t(v)] = quint16(qBound(0.0, scale * curve, top));
    }
    return mapping;
}

void KelvRawToolCurves::applyToTable(KelvRawColorTable *table)
{
    const KelvRawCurvesParams *curves = currentCurves();
    if (!table || !curves)
        return;
    // A local copy leaves the editor's samples alone and does not depend on their being up to
    // date.
    Samples samples{};
    evaluateAll(curves, samples);
    if (m_hsl) {
        for (int c = 0; c < 3; ++c) {
            if (curves->curves[c].size() > 2)
                table->mapChannel(1, c, curveMapping(table->getDimension(), samples, c));
        }
        // The flag is set even if no channel was mapped.
        table->setChanged(1, true);
        return;
    }
    // Curve 0 is the master, so colour curves 1 to 3 go to channels 0 to 2.
    for (int c = 1; c <= 3; ++c) {
        if (curves->curves[c].size() > 2)
            table->mapChannel(0, c - 1, curveMapping(table->getDimension(), samples, c));
    }
    // The master comes after the channels' own curves; swapping the two steps would change the
    // result, as curves do not commute in general.
    if (curves->curves[0].size() > 2) {
        const std::vector<quint16> master = curveMapping(table->getDimension(), samples, 0);
        for (int channel = 0; channel < 3; ++channel)
            table->mapChannel(0, channel, master);
    }
    table->setChanged(0, true);
}
