// The sharpen plug-in's entry points: its translator and the fourteen instance names of
// its filters, in the order the tool manager registers them. Three instance names differ
// from the names their tools give themselves ("High pass" makes "High Pass", "Remove
// Purple Fringing" makes "RPF Sharpen", "Defog" makes "Advanced Defog"): only the
// instance names below are looked up here.
//
// The plug-in carries no blur program of its own: the pyramid levels of its blur-based
// tools come from the core library's.

#include "KelvPluginEntries.h"
#include "KelvToolBackgroundBlur.h"
#include "KelvToolBlur.h"
#include "KelvToolColorDenoise.h"
#include "KelvToolDefog.h"
#include "KelvToolGaussianBlur.h"
#include "KelvToolHighPass.h"
#include "KelvToolIsolatedNoiseReduction.h"
#include "KelvToolMovie.h"
#include "KelvToolPlugin.h"
#include "KelvToolRPF.h"
#include "KelvToolSharpen.h"
#include "KelvToolSoftFocus.h"
#include "KelvToolSoftenSkin.h"
#include "KelvToolTS.h"
#include "KelvToolUSM.h"

namespace {

KelvPluginEntries &entries()
{
    static KelvPluginEntries table{
        {"USM Sharpen", KelvPluginEntries::make<KelvToolUSM>},
        {"High pass", KelvPluginEntries::make<KelvToolHighPass>},
        {"Soft Focus", KelvPluginEntries::make<KelvToolSoftFocus>},
        {"Movie", KelvPluginEntries::make<KelvToolMovie>},
        {"TS lens", KelvPluginEntries::make<KelvToolTS>},
        {"Background Blur lens", KelvPluginEntries::make<KelvToolBackgroundBlur>},
        {"Blur", KelvPluginEntries::make<KelvToolBlur>},
        {"Gaussian Blur", KelvPluginEntries::make<KelvToolGaussianBlur>},
        {"Sharpen", KelvPluginEntries::make<KelvToolSharpen>},
        {"Soften Skin", KelvPluginEntries::make<KelvToolSoftenSkin>},
        {"Isolated Point Noise Reduction", KelvPluginEntries::make<KelvToolIsolatedNoiseReduction>},
        {"Remove Purple Fringing", KelvPluginEntries::make<KelvToolRPF>},
        {"Color Denoising", KelvPluginEntries::make<KelvToolColorDenoise>},
        {"Defog", KelvPluginEntries::make<KelvToolDefog>},
    };
    return table;
}

} // namespace

QTranslator *setInternational(QString language)
{
    return kelvInstallTranslator(QStringLiteral("KelvToolSharpens"), language);
}

QStringList *getInstanceNames()
{
    return entries().names();
}

IKelvTool *getInstance(QObject *parent, QString name)
{
    return entries().instance(parent, name);
}
