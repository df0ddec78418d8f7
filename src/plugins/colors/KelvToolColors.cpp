// The colour plug-in's entry points: its translator and the 39 instance names of its
// tools, in the order the tool manager registers them. A name whose tool class is not
// part of the plug-in yet is listed all the same and gives no tool.

#include "KelvToolABColor.h"
#include "KelvToolAutoContrast.h"
#include "KelvToolBW.h"
#include "KelvToolBrightnessContrast.h"
#include "KelvToolChannelMixer.h"
#include "KelvToolColorBalance.h"
#include "KelvToolCurves.h"
#include "KelvToolDarkCorner.h"
#include "KelvToolDefog.h"
#include "KelvToolEnhanceColor.h"
#include "KelvToolExposure.h"
#include "KelvToolHslAdjust.h"
#include "KelvToolInvert.h"
#include "KelvToolLevels.h"
#include "KelvToolMonochrome.h"
#include "KelvToolPlugin.h"
#include "KelvToolRuddySkin.h"
#include "KelvToolSelectiveColor.h"

#include <iterator>

namespace {

using Factory = IKelvTool *(*)(QObject *parent);

template <class Tool>
IKelvTool *make(QObject *parent)
{
    return new Tool(parent);
}

struct Entry {
    const char *name;
    Factory factory;
};

const Entry kEntries[] = {
    {"HSL", make<KelvToolHslAdjust>},
    {"Channel Mixer", make<KelvToolChannelMixer>},
    {"Color Balance", make<KelvToolColorBalance>},
    {"Bright Contrast", make<KelvToolBrightnessContrast>},
    {"Exposure", make<KelvToolExposure>},
    {"Monochrome", make<KelvToolMonochrome>},
    {"Posterize", nullptr},
    {"ABColor", make<KelvToolABColor>},
    {"Invert", make<KelvToolInvert>},
    {"Sunset Glow", nullptr},
    {"Curves", make<KelvToolCurves>},
    {"Cross Processing", nullptr},
    {"Defog Filter", make<KelvToolDefog>},
    {"Reversal Film", nullptr},
    {"Negative", nullptr},
    {"Black and White", make<KelvToolBW>},
    {"Digital Color Filter:Simulated hackers", nullptr},
    {"Digital Color Filter:Old photograph", nullptr},
    {"Digital Color Filter:Old portrait", nullptr},
    {"Digital Color Filter:Green strengthen", nullptr},
    {"Digital Color Filter:Buff filter", nullptr},
    {"Digital Color Filter:Salmon pink", nullptr},
    {"Digital Color Filter:Yellow green", nullptr},
    {"Digital Color Filter:Blue outline", nullptr},
    {"Digital Color Filter", nullptr},
    {"Adobe RGB to standard RGB", make<KelvToolEnhanceColor>},
    {"Dark Corner", make<KelvToolDarkCorner>},
    {"Auto Contrast", make<KelvToolAutoContrast>},
    {"Levels", make<KelvToolLevels>},
    {"Highlight/Shadow", nullptr},
    {"Fill Color", nullptr},
    {"New Highlight/Shadow", nullptr},
    {"Selective Color", make<KelvToolSelectiveColor>},
    {"Ruddy Skin Effect", make<KelvToolRuddySkin>},
    {"White Balance", nullptr},
    {"Auto White Balance", nullptr},
    {"HDR/BLOW", nullptr},
    {"Shadow/Highlight", nullptr},
    {"HDR/HALO", nullptr},
};

} // namespace

QTranslator *setInternational(QString language)
{
    return kelvInstallTranslator(QStringLiteral("KelvToolColors"), language);
}

QStringList *getInstanceNames()
{
    static QStringList names;
    names = QStringList();
    for (const Entry &entry : kEntries)
        names << QString::fromLatin1(entry.name);
    return &names;
}

IKelvTool *getInstance(QObject *parent, QString name)
{
    for (const Entry &entry : kEntries) {
        if (name == QLatin1String(entry.name))
            return entry.factory ? entry.factory(parent) : nullptr;
    }
    return nullptr;
}
