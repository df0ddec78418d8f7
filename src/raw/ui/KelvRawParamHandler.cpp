/*
 * Streams, checks and copies the develop settings as one block of records in a fixed order, headed
 * by a version number. Writing goes from saveParams to serializeParams, reading from loadParams
 * through deserializeParams to readRecords. Reading works on a copy of the object, and copyRecords
 * takes the result over once the whole block has proved usable. Nothing in the stream names its
 * fields, so a change to the writing order needs the same change in the reading order.
 */
#include "KelvRawParamHandler.h"

#include "KelvMessageSink.h"
#include "KelvSafeStream.h"
#include "KelvWholeFile.h"

#include <QFile>

#include <cmath>

namespace {

// Two doubles a stored point.
constexpr qint64 kPointBytes = 16;

// A curve goes out as its point count followed by x, y pairs; the number of curves is not written,
// because kCurveCount fixes it at four for both sides.
void writeCurves(QDataStream &stream, const KelvRawCurvesParams &curves)
{
    stream << curves.enabled;
    for (const QList<QPointF> &curve : curves.curves) {
        stream << quint32(curve.size());
        for (const QPointF &point : curve)
            stream << point.x() << point.y();
    }
    stream << curves.channel;
}

bool readCurve(QDataStream &stream, QList<QPointF> &curve)
{
    quint32 count = 0;
    stream >> count;
    // The count comes from the file and decides how much reserve asks for, so it is held against
    // kPointBytes first: two points need 32 further bytes.
    if (stream.status() != QDataStream::Ok || !KelvSafeStream::countFits(stream, count, kPointBytes))
        return false;
    QList<QPointF> points;
    points.reserve(qsizetype(count));
    for (quint32 i = 0; i < count; ++i) {
        double x = 0;
        double y = 0;
        stream >> x >> y;
        points.append(QPointF(x, y));
    }
    curve = points;
    return stream.status() == QDataStream::Ok;
}

// At least two points, x rising strictly within 0 to 255, y a number.
bool isUsableCurve(const QList<QPointF> &curve)
{
    if (curve.size() < 2)
        return false;
    double previous = -1.0;
    for (const QPointF &point : curve) {
        // Written as a negation so that a NaN x, for which every comparison is false, is refused
        // as well. Points at x 0, 128 and 128 fail on the third, since equal neighbours do not
        // rise.
        if (!(point.x() > previous) || point.x() > 255.0 || !std::isfinite(point.y()))
            return false;
        previous = point.x();
    }
    return true;
}

// Stops at the first bad curve with the earlier ones already replaced, so it has to work on the
// copy that deserializeParams makes.
bool readCurves(QDataStream &stream, KelvRawCurvesParams &curves)
{
    stream >> curves.enabled;
    for (QList<QPointF> &curve : curves.curves) {
        if (!readCurve(stream, curve) || !isUsableCurve(curve))
            return false;
    }
    stream >> curves.channel;
    return stream.status() == QDataStream::Ok;
}

} // namespace

KelvRawCurvesParams::KelvRawCurvesParams()
{
    for (QList<QPointF> &curve : curves)
        curve = {QPointF(0, 0), QPointF(255, 255)};
}

KelvRawParamHandler::KelvRawParamHandler(QObject *parent)
    : QObject(parent)
{
}

KelvRawParamHandler::KelvRawParamHandler(const KelvRawParamHandler &other)
    : QObject(nullptr)
{
    copyRecords(other);
}

KelvRawParamHandler &KelvRawParamHandler::operator=(const KelvRawParamHandler &other)
{
    if (this != &other)
        copyRecords(other);
    return *this;
}

// Serves the copy constructor, the assignment and deserializeParams, so a new record has to be
// added here as well as to both stream methods, or copying loses it.
void KelvRawParamHandler::copyRecords(const KelvRawParamHandler &other)
{
    version = other.version;
    exposure = other.exposure;
    hsl = other.hsl;
    rgbCurves = other.rgbCurves;
    hslCurves = other.hslCurves;
    usm = other.usm;
    luminanceDenoise = other.luminanceDenoise;
    colorDenoise = other.colorDenoise;
    whiteBalance = other.whiteBalance;
}

bool KelvRawParamHandler::serializeParams(QDataStream &stream) const
{
    KelvSafeStream::prepare(stream);
    stream << version;
    stream << exposure.enabled << exposure.exposure << exposure.brightness << exposure.contrast << exposure.gamma;
    stream << hsl.enabled << hsl.hue << hsl.saturation << hsl.lightness;
    writeCurves(stream, rgbCurves);
    writeCurves(stream, hslCurves);
    stream << usm.enabled << usm.amount << usm.enabled << usm.radius;
    stream << luminanceDenoise.enabled << luminanceDenoise.radius << luminanceDenoise.edgeTolerance;
    stream << colorDenoise.enabled << colorDenoise.radius;
    stream << whiteBalance.enabled << whiteBalance.temperature << whiteBalance.tint;
    return true;
}

bool KelvRawParamHandler::readRecords(QDataStream &stream)
{
    stream >> exposure.enabled >> exposure.exposure >> exposure.brightness >> exposure.contrast >> exposure.gamma;
    stream >> hsl.enabled >> hsl.hue >> hsl.saturation >> hsl.lightness;
    if (!readCurves(stream, rgbCurves) || !readCurves(stream, hslCurves))
        return false;
    // The flag's second copy is read last and is the one that stays.
    stream >> usm.enabled >> usm.amount >> usm.enabled >> usm.radius;
    stream >> luminanceDenoise.enabled >> luminanceDenoise.radius >> luminanceDenoise.edgeTolerance;
    stream >> colorDenoise.enabled >> colorDenoise.radius;
    stream >> whiteBalance.enabled >> whiteBalance.temperature >> whiteBalance.tint;
    // A failed read marks the stream until it is reset, so this one test covers the reads above.
    return stream.status() == QDataStream::Ok;
}

bool KelvRawParamHandler::deserializeParams(QDataStream &stream)
{
    KelvSafeStream::prepare(stream);
    qint32 stored = 0;
    stream >> stored;
    if (stream.status() == QDataStream::Ok && stored != version) {
        KelvMessageSink::information(tr("Error"), tr("Version mismatched, current version is: %1, version of this krp "
                                                     "file is: %2")
                                                      .arg(version)
                                                      .arg(stored));
        return false;
    }
    // Read into a copy, so a damaged block changes nothing.
    KelvRawParamHandler read(*this);
    if (stream.status() != QDataStream::Ok || !read.readRecords(stream)) {
        KelvMessageSink::information(tr("Error"), tr("The develop settings are damaged and cannot be read."));
        return false;
    }
    // The copy began as this object, so the USM threshold, which the block does not hold, comes
    // back unchanged. changed() is not emitted here.
    copyRecords(read);
    return true;
}

bool KelvRawParamHandler::saveParams(const QString &path) const
{
    return KelvWholeFile::write(path, [this](QIODevice *file) {
        QDataStream stream(file);
        serializeParams(stream);
        // The stream's status decides, because serializeParams returns true even after a failed
        // write.
        return stream.status() == QDataStream::Ok;
    });
}

bool KelvRawParamHandler::loadParams(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        KelvMessageSink::information(tr("Error"), tr("Cannot read %1").arg(path));
        return false;
    }
    QDataStream stream(&file);
    return deserializeParams(stream);
}
