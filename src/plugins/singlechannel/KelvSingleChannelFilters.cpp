// The mask filter plug-in's entry points: its translator and the three mask tools.

#include "KelvChannelCurves.h"
#include "KelvChannelInvert.h"
#include "KelvChannelLevels.h"
#include "KelvPluginEntries.h"
#include "KelvToolPlugin.h"

namespace {

KelvPluginEntries &entries()
{
    // Built at the first call and kept from then on, so the functions below share one table. Each
    // key equals the name set in that tool's setToolInfo. A new mask tool needs a line here to be
    // listed and created.
    static KelvPluginEntries table{
        {"Invert Mask", KelvPluginEntries::make<KelvChannelInvert>},
        {"Mask Curves", KelvPluginEntries::make<KelvChannelCurves>},
        {"Mask Levels", KelvPluginEntries::make<KelvChannelLevels>},
    };
    return table;
}

} // namespace

QTranslator *setInternational(QString language)
{
    return kelvInstallTranslator(QStringLiteral("KelvSingleChannelFilters"), language);
}

QStringList *getInstanceNames()
{
    return entries().names();
}

IKelvTool *getInstance(QObject *parent, QString name)
{
    return entries().instance(parent, name);
}
