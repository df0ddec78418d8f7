// The blur plug-in's entry points: its translator and the sixteen instance names of its
// filters, in the order the tool manager registers them. Three instance names
// differ from the names their tools give themselves ("KNN Denoising" makes "KNN
// Denoisng", "NLM Denoising" makes "NLM Denoisng", "Texture Picture Frame" makes
// "Textured Picture Frame"): only the instance names below are looked up here.

#include "KelvPluginEntries.h"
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
#include "KelvToolPlugin.h"
#include "KelvToolRadialBlur.h"
#include "KelvToolSobel.h"
#include "KelvToolStainedGlass.h"
#include "KelvToolSurfaceBlur.h"
#include "KelvToolTexturePictureFrame.h"

namespace {

KelvPluginEntries &entries()
{
    static KelvPluginEntries table{
        {"MotionBlur", KelvPluginEntries::make<KelvToolMotionBlur>},
        {"RadialBlur", KelvPluginEntries::make<KelvToolRadialBlur>},
        {"SurfaceBlur", KelvPluginEntries::make<KelvToolSurfaceBlur>},
        {"Emboss", KelvPluginEntries::make<KelvToolEmboss>},
        {"Detect edge", KelvPluginEntries::make<KelvToolSobel>},
        {"Diffuse", KelvPluginEntries::make<KelvToolDiffuse>},
        {"Mosaic", KelvPluginEntries::make<KelvToolMosaic>},
        {"KNN Denoising", KelvPluginEntries::make<KelvToolKNN>},
        {"NLM Denoising", KelvPluginEntries::make<KelvToolNLM>},
        {"Luminance Denoising", KelvPluginEntries::make<KelvToolLuminanceDenoise>},
        {"Add Noise", KelvPluginEntries::make<KelvToolAddNoise>},
        {"Median", KelvPluginEntries::make<KelvToolMedian>},
        {"Oil Painting", KelvPluginEntries::make<KelvToolPainting>},
        {"Classical Picture Frame", KelvPluginEntries::make<KelvToolPictureFrame>},
        {"Texture Picture Frame", KelvPluginEntries::make<KelvToolTexturePictureFrame>},
        {"Stained Glass", KelvPluginEntries::make<KelvToolStainedGlass>},
    };
    return table;
}

} // namespace

QTranslator *setInternational(QString language)
{
    return kelvInstallTranslator(QStringLiteral("KelvToolBlurs"), language);
}

QStringList *getInstanceNames()
{
    return entries().names();
}

IKelvTool *getInstance(QObject *parent, QString name)
{
    return entries().instance(parent, name);
}
