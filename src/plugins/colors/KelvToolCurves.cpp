#include "KelvToolCurves.h"

#include "KelvLog.h"

#include <QDataStream>

#include <algorithm>

namespace {

// Column c is curve c: the master, then red, green and blue.
constexpr KelvMappingTable::Components kCurvesComponents = {KelvMappingTable::Master, KelvMappingTable::Red,
                                                            KelvMappingTable::Green, KelvMappingTable::Blue};

bool isInside(const QPointF &point)
{
    // Written so that a coordinate that is not a number is outside.
    return point.x() > 0 && point.x() < KelvToolCurves::kMaxLevel && point.y() > 0 &&
           point.y() < KelvToolCurves::kMaxLevel;
}

} // namespace

KelvToolCurves::KelvToolCurves(QObject *parent)
    : KelvTableTool(parent, kCurvesComponents)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/curves.glsl_");
    for (int channel = 0; channel < kCurves; ++channel) {
        m_params.custom(
            "keyPoints", [this, channel](QDataStream &stream) { writeKeyPoints(stream, channel); },
            [this, channel](QDataStream &stream) { readKeyPoints(stream, channel); },
            [this, channel] { m_keyPoints[size_t(channel)] = identityCurve(); });
    }
    // Kept over activations: the editor's channel list keeps its entry.
    m_params.custom(
        "currentChannel", [this](QDataStream &stream) { stream << qint32(m_currentChannel); },
        [this](QDataStream &stream) {
            qint32 channel = 0;
            stream >> channel;
            if (stream.status() == QDataStream::Ok)
                m_currentChannel = channel;
        });
    // Declared last, so that its default is built from the identity curves.
    m_params.custom(
        "mappingTable", [this](QDataStream &stream) { m_table.writeRaw(stream); },
        [this](QDataStream &stream) { m_table.readRaw(stream); }, [this] { buildMappingTable(); });
    initKeyPoints(); // a tool replaying a step without its bytes changes nothing
}

void KelvToolCurves::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632010");
    m_name = QStringLiteral("Curves");
    m_info = tr("Curves adjustment");
    m_version = QStringLiteral("1.1");
}

void KelvToolCurves::initParamWidget()
{
    KelvTableTool::initParamWidget();
    panel()->setTool(this);
}

void KelvToolCurves::initParams()
{
    initKeyPoints();
}

QList<QPointF> KelvToolCurves::identityCurve()
{
    return {QPointF(0, 0), QPointF(kMaxLevel, kMaxLevel)};
}

void KelvToolCurves::initKeyPoints()
{
    m_params.reset(); // the curves, then the table built from them
}

QList<QPointF> *KelvToolCurves::getKeyPoints(int channel)
{
    return isCurve(channel) ? &m_keyPoints[size_t(channel)] : nullptr;
}

int KelvToolCurves::insertKeyPoint(QPointF point, int channel)
{
    if (!isCurve(channel) || !isInside(point))
        return -1;
    QList<QPointF> &points = m_keyPoints[size_t(channel)];
    int index = 0;
    for (; index < points.size() && points[index].x() <= point.x(); ++index) {
        if (points[index].x() == point.x())
            return -1;
    }
    points.insert(index, point);
    return index;
}

bool KelvToolCurves::deleteKeyPoint(int index, int channel)
{
    if (!isCurve(channel))
        return false;
    QList<QPointF> &points = m_keyPoints[size_t(channel)];
    if (index >= points.size() || index == 0 || index == points.size() - 1)
        return false; // the ends stay
    if (index > 0)
        points.removeAt(index);
    return true;
}

int KelvToolCurves::moveKeyPoint(int index, QPointF to, int channel)
{
    if (index < 0 || !deleteKeyPoint(index, channel))
        return -1;
    return insertKeyPoint(to, channel);
}

float KelvToolCurves::interpolate(float x, int channel) const
{
    if (!isCurve(channel))
        return x;
    const QList<QPointF> &p = m_keyPoints[size_t(channel)];
    const int n = int(p.size());
    if (n < 2)
        return x;
    if (n == 2) {
        const double x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), y1 = p[1].y();
        return float(((x - x1) * y0 - (x - x0) * y1) / (x0 - x1));
    }
    int k = n - 1;
    for (int i = 0; i < n; ++i) {
        if (p[i].x() > x) {
            k = i;
            break;
        }
    }
    k = std::max(k, 1); // a level left of the first point takes the first segment
    const auto index = [n](int i) { return std::clamp(i, 0, n - 1); };
    return plotCurves(x, index(k - 2), index(k - 1), index(k), index(k + 1), channel);
}

float KelvToolCurves::plotCurves(float x, int i0, int i1, int i2, int i3, int channel) const
{
    const QList<QPointF> &p = m_keyPoints[size_t(channel)];
    const double x0 = p[i0].x(), y0 = p[i0].y(), x1 = p[i1].x(), y1 = p[i1].y();
    const double x2 = p[i2].x(), y2 = p[i2].y(), x3 = p[i3].x(), y3 = p[i3].y();
    const double dx = x2 - x1, dy = y2 - y1;
    const bool first = i0 == i1, last = i2 == i3;
    // Each inner end's tangent is the slope between its two neighbours; an outer end
    // takes its control value half-way to the other one.
    double c1 = 0, c2 = 0;
    if (first && last) {
        c1 = y1 + dy / 3;
        c2 = y1 + 2 * dy / 3;
    } else if (first) {
        c2 = y2 - (y3 - y1) / (x3 - x1) * dx / 3;
        c1 = y1 + (c2 - y1) / 2;
    } else if (last) {
        c1 = y1 + (y2 - y0) / (x2 - x0) * dx / 3;
        c2 = y2 + (c1 - y2) / 2;
    } else {
        c1 = y1 + (y2 - y0) / (x2 - x0) * dx / 3;
        c2 = y2 - (y3 - y1) / (x3 - x1) * dx / 3;
    }
    const double t = (double(x) - x1) / dx, u = 1 - t;
    const double value = y1 * u * u * u + 3 * c1 * u * u * t + 3 * c2 * u * t * t + y2 * t * t * t;
    return float(std::clamp(value, 0.0, double(kMaxLevel)));
}

void KelvToolCurves::buildMappingTable()
{
    for (int channel = 0; channel < kCurves; ++channel) {
        for (int level = 0; level < KelvMappingTable::kLevels; ++level)
            m_table.at(level, channel) = interpolate(float(level), channel);
    }
}

bool KelvToolCurves::isValidCurve(const QList<QPointF> &points)
{
    if (points.size() < 2 || points.first() != QPointF(0, 0) || points.last() != QPointF(kMaxLevel, kMaxLevel))
        return false;
    for (int i = 1; i < points.size() - 1; ++i) {
        if (!isInside(points[i]) || !(points[i].x() > points[i - 1].x()))
            return false;
    }
    return true; // the last inner point lies left of 255
}

void KelvToolCurves::writeKeyPoints(QDataStream &stream, int channel) const
{
    const QList<QPointF> &points = m_keyPoints[size_t(channel)];
    stream << quint32(points.size());
    for (const QPointF &point : points)
        stream << point.x() << point.y();
}

void KelvToolCurves::readKeyPoints(QDataStream &stream, int channel)
{
    QList<QPointF> &points = m_keyPoints[size_t(channel)];
    points.clear();
    quint32 count = 0;
    stream >> count;
    // The count is not trusted for memory: the points come as long as the stream has them.
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        double x = 0, y = 0;
        stream >> x >> y;
        if (stream.status() == QDataStream::Ok)
            points.append(QPointF(x, y));
    }
    if (isValidCurve(points))
        return;
    KelvLog::Instance()->Log("Curves: stored curve %d with %u points breaks the key-point rules, read as the identity\n",
                             channel, count);
    points = identityCurve();
}
