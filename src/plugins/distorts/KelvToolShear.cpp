/*
 * Shears a layer through a table sampled from a key-point curve and sent to the shader as a
 * texture. Editing a point leaves the table alone until buildMappingTable() runs; the preApply
 * hooks then smooth the table and upload it for the render. active() creates the texture and
 * disActive() drops it, while points and table outlive it. Loading fills points, type and table,
 * after which storedFault() decides whether deserializeParams() keeps them or puts the previous
 * ones back.
 */
#include "KelvToolShear.h"

#include "KelvKeyPointCurve.h"
#include "KelvMessageSink.h"

#include <QDataStream>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// Four bytes for each float: 256 * 4 = 1024.
constexpr int kTableBytes = KelvShearTable::kEntries * 4;

bool isLevel(double value)
{
    return value >= 0 && value <= KelvKeyPointCurve::kMaxLevel; // false for not-a-number
}

// The key-point rules: 2 to 256 points, x strictly increasing from 0 to 255, every value
// a level; the points between the ends strictly inside the square.
bool isValidCurve(const QList<QPointF> &points)
{
    const int n = int(points.size());
    // The count is tested first, because first() and last() need a list that is not empty.
    if (n < 2 || n > KelvToolShear::kMaxKeyPoints || points.first().x() != 0
        || points.last().x() != KelvKeyPointCurve::kMaxLevel)
        return false;
    for (int i = 0; i < n; ++i) {
        const QPointF &p = points[i];
        // Written as !(a > b) so that a not-a-number x is refused too; a <= b would let it
        // through.
        if (!isLevel(p.y()) || (i > 0 && !(p.x() > points[i - 1].x())))
            return false;
        // The ends may lie on the border, inner points may not: (0, 0) passes as the first point,
        // (100, 0) between the ends does not.
        if (i > 0 && i < n - 1 && (p.y() <= 0 || p.y() >= KelvKeyPointCurve::kMaxLevel))
            return false;
    }
    return true;
}

} // namespace

KelvToolShear::KelvToolShear(QObject *parent)
    : KelvFilterTool(parent)
    , m_texels(std::make_unique<KelvShearTable::Texels>())
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/shear.glsl_");
    // The curve and its table are written by hand; the type goes to the program as "wrap".
    m_params.custom(
        "keyPoints", [this](QDataStream &stream) { writeKeyPoints(stream); },
        [this](QDataStream &stream) { readKeyPoints(stream); },
        [this] { m_keyPoints = {QPointF(0, 128), QPointF(KelvKeyPointCurve::kMaxLevel, 128)}; });
    m_params.add("type", &m_shearType, 0).uniform("wrap");
    // The reset samples the key points, so theirs has to come first; keep this declaration after
    // "keyPoints".
    m_params.custom(
        "table", [this](QDataStream &stream) { writeTable(stream); },
        [this](QDataStream &stream) { readTable(stream); }, [this] { buildMappingTable(); });
    initKeyPoints();
    m_texels->fill(32768);
}

void KelvToolShear::setToolInfo()
{
    m_GUID = QStringLiteral("F52FE9B7-E323-42FC-B508-67C3708A5F85");
    m_name = QStringLiteral("Shear");
    m_info = tr("Shear distortion");
    m_version = QStringLiteral("1.0");
}

void KelvToolShear::active(KelvContext *context)
{
    initMappingTableTexture();
    KelvFilterTool::active(context);
}

void KelvToolShear::disActive()
{
    m_texture.drop();
    KelvFilterTool::disActive();
}

void KelvToolShear::initParamWidget()
{
    KelvFilterTool::initParamWidget();
    // The panel is used unchecked, so the base call before this has to have made it.
    panel()->setTool(this);
}

void KelvToolShear::initKeyPoints()
{
    m_keyPoints = {QPointF(0, 128), QPointF(KelvKeyPointCurve::kMaxLevel, 128)};
    buildMappingTable();
}

// Changes the points only, as deleteKeyPoint() and moveKeyPoint() do; the caller rebuilds the
// table.
int KelvToolShear::insertKeyPoint(QPointF point)
{
    return KelvKeyPointCurve::insertKeyPoint(m_keyPoints, point);
}

bool KelvToolShear::deleteKeyPoint(int index)
{
    // The ends stay: a curve without them has no table.
    return KelvKeyPointCurve::deleteKeyPoint(m_keyPoints, index) && index >= 0;
}

int KelvToolShear::moveKeyPoint(int index, QPointF point)
{
    if (index < 0 || index >= m_keyPoints.size())
        return -1;
    // The ends keep their x so that the curve spans the whole table: moving the first point to
    // (40, 90) leaves it at (0, 90).
    if (index == 0 || index == m_keyPoints.size() - 1) {
        m_keyPoints[index].setY(point.y());
        return index;
    }
    // The index can change when the point passes a neighbour, so a drag has to go on with the
    // returned one.
    return KelvKeyPointCurve::moveKeyPoint(m_keyPoints, index, point);
}

float KelvToolShear::interpolate(float x) const
{
    return KelvKeyPointCurve::interpolate(m_keyPoints, x);
}

float KelvToolShear::plotCurves(float x, int a, int b, int c, int d) const
{
    return KelvKeyPointCurve::plotCurves(m_keyPoints, x, a, b, c, d);
}

void KelvToolShear::buildMappingTable()
{
    // Each entry comes from the key points alone, so the direction of the loop makes no
    // difference.
    for (int k = KelvShearTable::kEntries - 1; k >= 0; --k)
        m_table[size_t(k)] = interpolate(float(k));
}

void KelvToolShear::initMappingTableTexture()
{
    m_texture.create();
}

void KelvToolShear::updateMappingTableTexture()
{
    m_upsampler.build(m_table, *m_texels);
    m_texture.upload(*m_texels);
}

void KelvToolShear::passTextures()
{
    m_texture.bind();
}

void KelvToolShear::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    // A sampler uniform takes the number of the texture unit, not the texture's GL name.
    m_program->setUniformValue("table", KelvShearTexture::kUnit);
}

void KelvToolShear::preApply()
{
    KelvFilterTool::preApply();
    updateMappingTableTexture();
}

// Uploads just as preApply() does, so both kinds of render read the current table.
void KelvToolShear::preApplyEntire()
{
    KelvFilterTool::preApplyEntire();
    updateMappingTableTexture();
}

void KelvToolShear::writeKeyPoints(QDataStream &stream) const
{
    // The cast fixes the count at four bytes, whatever the width of the list's size type.
    stream << quint32(m_keyPoints.size());
    for (const QPointF &point : m_keyPoints)
        stream << point.x() << point.y();
}

void KelvToolShear::readKeyPoints(QDataStream &stream)
{
    m_keyPoints.clear();
    // The count is kept as found for storedFault(). A count of 1000 reads at most 257 points and
    // fails as a mismatch; a count of 257 can match its points, but isValidCurve() refuses more
    // than 256.
    stream >> m_storedCount;
    // Never more than a curve may hold: a larger count is refused after the read.
    for (quint32 i = 0; i < m_storedCount && i <= quint32(kMaxKeyPoints) && stream.status() == QDataStream::Ok;
         ++i) {
        double x = 0, y = 0;
        stream >> x >> y;
        // Tested after both reads, so a pair cut in half is not appended.
        if (stream.status() == QDataStream::Ok)
            m_keyPoints.append(QPointF(x, y));
    }
}

void KelvToolShear::writeTable(QDataStream &stream) const
{
    char bytes[kTableBytes];
    // Converted by hand and written raw, so the stream's byte order and float precision settings
    // do not affect the table.
    for (int k = 0; k < KelvShearTable::kEntries; ++k)
        qToLittleEndian(m_table[size_t(k)], bytes + 4 * k);
    stream.writeRawData(bytes, kTableBytes);
}

void KelvToolShear::readTable(QDataStream &stream)
{
    char bytes[kTableBytes];
    // A failed read returns -1, which also differs from 1024; either way m_table is left
    // untouched.
    m_tableShort = stream.readRawData(bytes, kTableBytes) != kTableBytes;
    if (m_tableShort)
        return;
    for (int k = 0; k < KelvShearTable::kEntries; ++k)
        m_table[size_t(k)] = qFromLittleEndian<float>(bytes + 4 * k);
}

QString KelvToolShear::storedFault(QDataStream::Status status) const
{
    // Tested first, because a stream that ends early also leaves fewer points than the count and
    // would be reported as a bad curve.
    if (status != QDataStream::Ok || m_tableShort)
        return tr("the stored shear curve is cut short");
    if (m_storedCount != quint32(m_keyPoints.size()) || !isValidCurve(m_keyPoints))
        return tr("the stored shear curve has %1 key points out of order or out of range").arg(m_storedCount);
    for (float value : m_table) {
        if (!isLevel(double(value)))
            return tr("the stored shear table holds a value out of range");
    }
    return QString();
}

void KelvToolShear::deserializeParams(QDataStream &stream)
{
    // Stored bytes are not trusted: a damaged step keeps the parameters there were.
    const QList<QPointF> points = m_keyPoints;
    // The read writes into the members themselves, so these copies have to be taken before it.
    const KelvShearTable::Table table = m_table;
    const int type = m_shearType;
    // Cleared so that storedFault() does not judge this load by what the previous one left.
    m_tableShort = false;
    m_storedCount = 0;
    KelvFilterTool::deserializeParams(stream);
    const QString fault = storedFault(stream.status());
    if (!fault.isEmpty()) {
        // All three go back together, so the old points keep the table that went with them.
        m_keyPoints = points;
        m_table = table;
        m_shearType = type;
        KelvMessageSink::warning(tr("Shear"), tr("The shear step was not used: %1.").arg(fault));
        return;
    }
    // The stored table is used as it is, even where it disagrees with the points, until
    // the curve is next edited; the texture is filled before the next render.
}
