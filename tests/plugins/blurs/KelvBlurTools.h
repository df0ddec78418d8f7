#ifndef KELVBLURTOOLS_H
#define KELVBLURTOOLS_H

#include "KelvDistortProbe.h"
#include "KelvToolDiffuse.h"
#include "KelvToolEmboss.h"
#include "KelvToolMosaic.h"
#include "KelvToolMotionBlur.h"
#include "KelvToolSobel.h"
#include "KelvToolStainedGlass.h"

#include <QTest>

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
    return std::make_unique<KelvToolSobel>(nullptr);
}

// What KELV_SETTLE does, for places that cannot return from the test on failure (a
// dialog handler): false when the preview did not settle.
template <class Tool>
bool kelvSettle(KelvDistortProbe<Tool> &probe)
{
    if (!QTest::qWaitFor([&] { return !probe.busy(); }))
        return false;
    probe.onTimeout();
    return QTest::qWaitFor([&] { return probe.idle(); });
}

#endif // KELVBLURTOOLS_H
