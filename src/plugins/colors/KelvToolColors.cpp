// The colour plug-in's entry points: its translator and the 39 instance names of its
// tools, in the order the tool manager registers them.

#include "KelvToolABColor.h"
#include "KelvToolAutoContrast.h"
#include "KelvToolBW.h"
#include "KelvToolBrightnessContrast.h"
#include "KelvToolChannelMixer.h"
#include "KelvToolColorBalance.h"
#include "KelvToolCurves.h"
#include "KelvToolDarkCorner.h"
#include "KelvToolDefog.h"
#include "KelvToolDigitalColorFilter.h"
#include "KelvToolEnhanceColor.h"
#include "KelvToolExposure.h"
#include "KelvToolFillLight.h"
#include "KelvToolHDRBlow.h"
#include "KelvToolHDRHalo.h"
#include "KelvToolHighlightdark.h"
#include "KelvToolHslAdjust.h"
#include "KelvToolInvert.h"
#include "KelvToolLevels.h"
#include "KelvToolMonochrome.h"
#include "KelvToolNegative.h"
#include "KelvToolNewHighLight.h"
#include "KelvToolPlugin.h"
#include "KelvToolPosterize.h"
#include "KelvToolReversalFilm.h"
#include "KelvToolRuddySkin.h"
#include "KelvToolSelectiveColor.h"
#include "KelvToolShadowHighLight.h"
#include "KelvToolSlideToNegative.h"
#include "KelvToolSunsetGlow.h"
#include "KelvToolTemptint.h"
#include "KelvToolWhiteBalance.h"

#include <iterator>

namespace {

using Factory = IKelvTool *(*)(QObject *parent);

// Gives the constructors one common signature, so that each tool can stand in the table as a plain
// function pointer. Tool needs a constructor that takes just the parent. Every call creates a new
// instance, and nothing here keeps a reference to it.
template <class Tool>
IKelvTool *make(QObject *parent)
{
    return new Tool(parent);
}

// The digital colour filter with the preset of that index, -1 the plain one.
template <int Preset>
IKelvTool *makeColorFilter(QObject *parent)
{
    // Decided at compile time: for -1 the branch with the array is not instantiated, so
    // presets[-1] is never formed.
    if constexpr (Preset < 0) {
        return new KelvToolDigitalColorFilter(parent);
    } else {
        // Valid indices are 0 to 7. The order must agree with the makeColorFilter entries in
        // kEntries, since nothing but the number links them: index 3 is "Green strengthen", listed
        // as "Digital Color Filter:Green strengthen". A preset inserted in the middle shifts all
        // that follow.
        static const char *const presets[] = {"Simulated hackers", "Old photograph", "Old portrait",
                                              "Green strengthen",  "Buff filter",    "Salmon pink",
                                              "Yellow green",      "Blue outline"};
        return new KelvToolDigitalColorFilter(parent, QString::fromLatin1(presets[Preset]));
    }
}

// One tool as the outside sees it: the name is both what getInstanceNames() lists and the key
// getInstance() searches for, so the two functions cannot disagree.
struct Entry {
    const char *name;
    Factory factory;
};

// The order here is the order of the names handed out. Names must stay unique, because the search
// stops at the first match; the plain "Digital Color Filter" may follow its longer variants, as
// whole names are compared. A tool whose constructor needs more than the parent takes a lambda
// without captures, which converts to Factory, as "Auto White Balance" does.
const Entry kEntries[] = {
    {"HSL", make<KelvToolHslAdjust>},
    {"Channel Mixer", make<KelvToolChannelMixer>},
    {"Color Balance", make<KelvToolColorBalance>},
    {"Bright Contrast", make<KelvToolBrightnessContrast>},
    {"Exposure", make<KelvToolExposure>},
    {"Monochrome", make<KelvToolMonochrome>},
    {"Posterize", make<KelvToolPosterize>},
    {"ABColor", make<KelvToolABColor>},
    {"Invert", make<KelvToolInvert>},
    {"Sunset Glow", make<KelvToolSunsetGlow>},
    {"Curves", make<KelvToolCurves>},
    {"Cross Processing", make<KelvToolSlideToNegative>},
    {"Defog Filter", make<KelvToolDefog>},
    {"Reversal Film", make<KelvToolReversalFilm>},
    {"Negative", make<KelvToolNegative>},
    {"Black and White", make<KelvToolBW>},
    {"Digital Color Filter:Simulated hackers", makeColorFilter<0>},
    {"Digital Color Filter:Old photograph", makeColorFilter<1>},
    {"Digital Color Filter:Old portrait", makeColorFilter<2>},
    {"Digital Color Filter:Green strengthen", makeColorFilter<3>},
    {"Digital Color Filter:Buff filter", makeColorFilter<4>},
    {"Digital Color Filter:Salmon pink", makeColorFilter<5>},
    {"Digital Color Filter:Yellow green", makeColorFilter<6>},
    {"Digital Color Filter:Blue outline", makeColorFilter<7>},
    {"Digital Color Filter", makeColorFilter<-1>},
    {"Adobe RGB to standard RGB", make<KelvToolEnhanceColor>},
    {"Dark Corner", make<KelvToolDarkCorner>},
    {"Auto Contrast", make<KelvToolAutoContrast>},
    {"Levels", make<KelvToolLevels>},
    {"Highlight/Shadow", make<KelvToolHighlightdark>},
    {"Fill Color", make<KelvToolFillLight>},
    {"New Highlight/Shadow", make<KelvToolNewHighLight>},
    {"Selective Color", make<KelvToolSelectiveColor>},
    {"Ruddy Skin Effect", make<KelvToolRuddySkin>},
    {"White Balance", make<KelvToolTemptint>},
    {"Auto White Balance", [](QObject *parent) -> IKelvTool * { return new KelvToolWhiteBalance(parent, true); }},
    {"HDR/BLOW", make<KelvToolHDRBlow>},
    {"Shadow/Highlight", make<KelvToolShadowHighLight>},
    {"HDR/HALO", make<KelvToolHDRHalo>},
};

} // namespace

QTranslator *setInternational(QString language)
{
    return kelvInstallTranslator(QStringLiteral("KelvToolColors"), language);
}

// The list belongs to this function and the caller must not delete it. The pointer stays the same
// over calls, but each call refills the list and so discards changes a caller made to it.
QStringList *getInstanceNames()
{
    static QStringList names;
    // Without this a second call would append the 39 names again and return 78.
    names = QStringList();
    for (const Entry &entry : kEntries)
        names << QString::fromLatin1(entry.name);
    return &names;
}

// Walks the table for an exact, case-sensitive match: "Curves" creates a KelvToolCurves, while
// "curves" or an unknown name gives null.
IKelvTool *getInstance(QObject *parent, QString name)
{
    for (const Entry &entry : kEntries) {
        if (name == QLatin1String(entry.name))
            return entry.factory ? entry.factory(parent) : nullptr;
    }
    return nullptr;
}
