#include "KelvToolCurves.h"

#include "KelvKeyPointCurve.h"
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
    return isCurve(channel) ? KelvKeyPointCurve::insertKeyPoint(m_keyPoints[size_t(channel)], point) : -1;
}

bool KelvToolCurves::deleteKeyPoint(int index, int channel)
{
    return isCurve(channel) && KelvKeyPointCurve::deleteKeyPoint(m_keyPoints[size_t(channel)], index);
}

int KelvToolCurves::moveKeyPoint(int index, QPointF to, int channel)
{
    // Only a held point moves here: without one nothing is inserted either.
    if (index < 0 || !isCurve(channel))
        return -1;
    return KelvKeyPointCurve::moveKeyPoint(m_keyPoints[size_t(channel)], index, to);
}

float KelvToolCurves::interpolate(float x, int channel) const
{
    return isCurve(channel) ? KelvKeyPointCurve::interpolate(m_keyPoints[size_t(channel)], x) : x;
}

float KelvToolCurves::plotCurves(float x, int i0, int i1, int i2, int i3, int channel) const
{
    return KelvKeyPointCurve::plotCurves(m_keyPoints[size_t(channel)], x, i0, i1, i2, i3);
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
