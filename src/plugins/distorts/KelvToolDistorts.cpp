// The distortion plug-in's entry points: its translator and the fifteen instance names
// of its filters, in the order the tool manager registers them.

#include "KelvPluginEntries.h"
#include "KelvToolFlood.h"
#include "KelvToolGlass.h"
#include "KelvToolLens.h"
#include "KelvToolOffset.h"
#include "KelvToolPToR.h"
#include "KelvToolPerspective.h"
#include "KelvToolPinch.h"
#include "KelvToolPlugin.h"
#include "KelvToolRToP.h"
#include "KelvToolRaindrops.h"
#include "KelvToolRipple.h"
#include "KelvToolShear.h"
#include "KelvToolSpherize.h"
#include "KelvToolTwirl.h"
#include "KelvToolWatermarks.h"
#include "KelvToolWave.h"

namespace {

// The table is built on the first call and then shared by the name list and the creation of tools,
// so both work from the same rows.
KelvPluginEntries &entries()
{
    // Each row pairs a name with the function for its class, passed without being called, so
    // building the table constructs no tool. A new filter needs its header above and one row here.
    static KelvPluginEntries table{
        {"Spherize", KelvPluginEntries::make<KelvToolSpherize>},
        {"Offset", KelvPluginEntries::make<KelvToolOffset>},
        {"Twirl", KelvPluginEntries::make<KelvToolTwirl>},
        {"Pinch", KelvPluginEntries::make<KelvToolPinch>},
        {"PolarToRectangular", KelvPluginEntries::make<KelvToolPToR>},
        {"RectangularToPolar", KelvPluginEntries::make<KelvToolRToP>},
        {"Shear", KelvPluginEntries::make<KelvToolShear>},
        {"Lens", KelvPluginEntries::make<KelvToolLens>},
        {"Glass", KelvPluginEntries::make<KelvToolGlass>},
        {"Wave", KelvPluginEntries::make<KelvToolWave>},
        {"Ripple", KelvPluginEntries::make<KelvToolRipple>},
        {"Water Marks", KelvPluginEntries::make<KelvToolWatermarks>},
        {"Rain Drops", KelvPluginEntries::make<KelvToolRaindrops>},
        {"Perspective", KelvPluginEntries::make<KelvToolPerspective>},
        {"Flood", KelvPluginEntries::make<KelvToolFlood>},
    };
    return table;
}

} // namespace

QTranslator *setInternational(QString language)
{
    return kelvInstallTranslator(QStringLiteral("KelvToolDistorts"), language);
}

// Hands out the table's own result; names are not listed a second time here, so they cannot drift
// from the rows.
QStringList *getInstanceNames()
{
    return entries().names();
}

// The name selects the row, so callers pass the spelling used there, including the space in "Water
// Marks" and "Rain Drops".
IKelvTool *getInstance(QObject *parent, QString name)
{
    return entries().instance(parent, name);
}
