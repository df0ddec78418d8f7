#ifndef KELVRAWPARAMHANDLER_H
#define KELVRAWPARAMHANDLER_H

#include "KelvRawGlobal.h"
#include "KelvRawProfileParams.h"

#include <QDataStream>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

// The records of the develop tools, one per tool; every record starts with its on switch.
struct KelvRawExposureParams
{
    bool enabled = false;
    double exposure = 0.0;
    double brightness = 50.0;
    double contrast = 25.0;
    double gamma = 1.0;
};

struct KelvRawHslParams
{
    bool enabled = false;
    qint32 hue = 0;
    qint32 saturation = 0;
    qint32 lightness = 0;
};

// Four curves of control points (0 to 255 on both axes) and the one shown.
struct KelvRawCurvesParams
{
    static constexpr int kCurveCount = 4;

    KelvRawCurvesParams();

    bool enabled = false;
    QList<QPointF> curves[kCurveCount];
    qint32 channel = 0;
};

struct KelvRawUsmParams
{
    bool enabled = true;
    double radius = 0.8;
    qint32 amount = 150;
    // Never streamed: a read block keeps the threshold it had.
    qint32 threshold = 0;
};

struct KelvRawLuminanceDenoiseParams
{
    bool enabled = false;
    double radius = 2.5;
    double edgeTolerance = 2.5;
};

struct KelvRawColorDenoiseParams
{
    bool enabled = false;
    double radius = 4.5;
};

struct KelvRawWhiteBalanceParams
{
    bool enabled = false;
    double temperature = 6500.0;
    double tint = 1.0;
};

// Every develop setting of one opened raw picture, with the versioned stream that history
// memos and preset files carry. The stream writes the USM flag twice and never the USM
// threshold; the profile record takes part neither in the stream nor in copies. GUI
// thread only.
class KELVRAW_EXPORT KelvRawParamHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr qint32 kVersion = 20101111;

    explicit KelvRawParamHandler(QObject *parent = nullptr);
    // Copies every record, the USM threshold included; the copy has no parent and an
    // empty profile.
    KelvRawParamHandler(const KelvRawParamHandler &other);
    KelvRawParamHandler &operator=(const KelvRawParamHandler &other);

    // Writes the block; always true.
    bool serializeParams(QDataStream &stream) const;
    // Reads a whole block. False, with a message and the block unchanged, when the
    // version differs, the block ends early or a curve is unusable (fewer than 2 points,
    // x not rising strictly within 0 to 255).
    bool deserializeParams(QDataStream &stream);
    // The block as the file's whole content; false when it cannot be written.
    bool saveParams(const QString &path) const;
    // False, with a message, when the file cannot be read or holds no usable block.
    bool loadParams(const QString &path);

    qint32 version = kVersion;
    KelvRawExposureParams exposure;
    KelvRawHslParams hsl;
    KelvRawCurvesParams rgbCurves;
    KelvRawCurvesParams hslCurves;
    KelvRawUsmParams usm;
    KelvRawLuminanceDenoiseParams luminanceDenoise;
    KelvRawColorDenoiseParams colorDenoise;
    KelvRawWhiteBalanceParams whiteBalance;
    KelvRawProfileParams profile;

signals:
    void changed();

private:
    void copyRecords(const KelvRawParamHandler &other);
    bool readRecords(QDataStream &stream);
};

#endif // KELVRAWPARAMHANDLER_H
