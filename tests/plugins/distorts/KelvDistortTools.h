/*
 * Makes distortion filter tools by name and the stored bytes of a shear curve, as input for the
 * tests. kelvMakeDistort looks the name up in a table of makers and hands the new tool over to the
 * caller, while kelvShearBytes sets up a temporary shear tool and returns the bytes it writes.
 */
#ifndef KELVDISTORTTOOLS_H
#define KELVDISTORTTOOLS_H

#include "KelvDistortProbe.h"
#include "KelvToolFlood.h"
#include "KelvToolGlass.h"
#include "KelvToolLens.h"
#include "KelvToolOffset.h"
#include "KelvToolPToR.h"
#include "KelvToolPerspective.h"
#include "KelvToolPinch.h"
#include "KelvToolRToP.h"
#include "KelvToolRaindrops.h"
#include "KelvToolRipple.h"
#include "KelvToolShear.h"
#include "KelvToolSpherize.h"
#include "KelvToolTwirl.h"
#include "KelvToolWatermarks.h"
#include "KelvToolWave.h"

#include <QMap>

#include <functional>
#include <memory>

// A new distortion tool of this name (its instance name), null for an unknown one.
inline std::unique_ptr<KelvToolBase> kelvMakeDistort(const QString &name)
{
    // Filled once, at the first call; a lookup then runs the lambda, so two calls with one name
    // give two tools. A key has to equal getName() of the tool it makes, which bytesAndRoundTrips
    // compares.
    static const QMap<QString, std::function<KelvToolBase *()>> makers{
        {"Flood", [] { return new KelvToolFlood(nullptr); }},
        {"Glass", [] { return new KelvToolGlass(nullptr); }},
        {"Lens", [] { return new KelvToolLens(nullptr); }},
        {"Offset", [] { return new KelvToolOffset(nullptr); }},
        {"Perspective", [] { return new KelvToolPerspective(nullptr); }},
        {"Pinch", [] { return new KelvToolPinch(nullptr); }},
        {"PolarToRectangular", [] { return new KelvToolPToR(nullptr); }},
        {"RectangularToPolar", [] { return new KelvToolRToP(nullptr); }},
        {"Rain Drops", [] { return new KelvToolRaindrops(nullptr); }},
        {"Ripple", [] { return new KelvToolRipple(nullptr); }},
        {"Shear", [] { return new KelvToolShear(nullptr); }},
        {"Spherize", [] { return new KelvToolSpherize(nullptr); }},
        {"Twirl", [] { return new KelvToolTwirl(nullptr); }},
        {"Water Marks", [] { return new KelvToolWatermarks(nullptr); }},
        {"Wave", [] { return new KelvToolWave(nullptr); }},
    };
    const auto maker = makers.find(name);
    return std::unique_ptr<KelvToolBase>(maker == makers.end() ? nullptr : maker.value()());
}

// The shear's parameter bytes for a curve through these key points (its table built
// from them) and a type.
inline QByteArray kelvShearBytes(const QList<QPointF> &points, int type)
{
    KelvToolShear shear(nullptr);
    *shear.getKeyPoints() = points;
    // The points were written straight into the tool's list, past insertKeyPoint and its checks.
    // Without this call the bytes would pair the new points with the table of another curve.
    shear.buildMappingTable();
    shear.setShearType(type);
    return shear.paramBytes();
}

#endif // KELVDISTORTTOOLS_H
