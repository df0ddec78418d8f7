/*
 * Builds the blur tools from the names in the tests' data tables, compares uniform values read
 * back as doubles, and waits for a probe's preview to finish. The tests fetch a tool's name from a
 * table, get a tool they own from the factory, and drive it through its base class.
 */
#ifndef KELVBLURTOOLS_H
#define KELVBLURTOOLS_H

#include "KelvDistortProbe.h"
#include "KelvToolAddNoise.h"
#include "KelvToolDiffuse.h"
#include "KelvToolEmboss.h"
#include "KelvToolKNN.h"
#include "KelvToolLuminanceDenoise.h"
#include "KelvToolMedian.h"
#include "KelvToolMosaic.h"
#include "KelvToolMotionBlur.h"
#include "KelvToolNLM.h"
#include "KelvToolPainting.h"
#include "KelvToolPictureFrame.h"
#include "KelvToolRadialBlur.h"
#include "KelvToolSobel.h"
#include "KelvToolStainedGlass.h"
#include "KelvToolSurfaceBlur.h"
#include "KelvToolTexturePictureFrame.h"

#include <QTest>

#include <cmath>
#include <memory>

// The blur plug-in's tools by name, as the tests make them.
inline std::unique_ptr<KelvToolBase> kelvMakeBlurTool(const QString &name)
{
    if (name == "MotionBlur")
        return std::make_unique<KelvToolMotionBlur>(nullptr);
    if (name == "Mosaic")
        return std::make_unique<KelvToolMosaic>(nullptr);
    if (name == "Emboss")
        return std::make_unique<KelvToolEmboss>(nullptr);
    if (name == "Diffuse")
        return std::make_unique<KelvToolDiffuse>(nullptr);
    if (name == "Stained Glass")
        return std::make_unique<KelvToolStainedGlass>(nullptr);
    if (name == "Add Noise")
        return std::make_unique<KelvToolAddNoise>(nullptr);
    if (name == "Median")
        return std::make_unique<KelvToolMedian>(nullptr);
    // The spelling has to be the one getName() returns, since bytesAndRoundTrips compares the two.
    if (name == "KNN Denoisng")
        return std::make_unique<KelvToolKNN>(nullptr);
    if (name == "Luminance Denoising")
        return std::make_unique<KelvToolLuminanceDenoise>(nullptr);
    if (name == "NLM Denoisng")
        return std::make_unique<KelvToolNLM>(nullptr);
    if (name == "Oil Painting")
        return std::make_unique<KelvToolPainting>(nullptr);
    if (name == "Classical Picture Frame")
        return std::make_unique<KelvToolPictureFrame>(nullptr);
    if (name == "RadialBlur")
        return std::make_unique<KelvToolRadialBlur>(nullptr);
    if (name == "SurfaceBlur")
        return std::make_unique<KelvToolSurfaceBlur>(nullptr);
    if (name == "Textured Picture Frame")
        return std::make_unique<KelvToolTexturePictureFrame>(nullptr);
    // Every name not matched above ends here: "Detect edge" has no branch, and a misspelt name
    // gives this tool too.
    return std::make_unique<KelvToolSobel>(nullptr);
}

// Whether uniform values are the expected ones, each within a millionth of it.
inline bool kelvNear(const QVector<double> &got, const QVector<double> &expected)
{
    // A length mismatch fails first, which also keeps expected[i] in range below.
    if (got.size() != expected.size())
        return false;
    for (int i = 0; i < got.size(); ++i) {
        // The fixed 1e-9 lets an expected 0 match a tiny residue; for 0.005 the whole allowance is
        // 6e-9, enough for a value that went through a float.
        if (std::abs(got[i] - expected[i]) > 1e-9 + 1e-6 * std::abs(expected[i]))
            return false;
    }
    return true;
}
// Variadic because the expected list holds commas. value() gives 0 past the end, so the message
// can be built from an empty list.
#define KELV_NEAR(got, ...)                                                                  \
    QVERIFY2(kelvNear((got), QVector<double>{__VA_ARGS__}),                                  \
             qPrintable(QString::number((got).value(0), 'g', 9) + " " + QString::number((got).value(1), 'g', 9)))

// What KELV_SETTLE does, for places that cannot return from the test on failure (a
// dialog handler): false when the preview did not settle.
template <class Tool>
bool kelvSettle(KelvDistortProbe<Tool> &probe)
{
    // The order matters: the render has to be over before onTimeout() is called by hand, and the
    // probe counts as settled once it is idle after that.
    if (!QTest::qWaitFor([&] { return !probe.busy(); }))
        return false;
    probe.onTimeout();
    return QTest::qWaitFor([&] { return probe.idle(); });
}

#endif // KELVBLURTOOLS_H
