// The transform plug-in's entry points: its translator, the free transform and Rotate.

#include "KelvPluginEntries.h"
#include "KelvToolPlugin.h"
#include "KelvToolRotate.h"
#include "KelvToolTransform.h"

namespace {

// Built on the first call and kept for the life of the plug-in. The name list and the instance
// lookup share this one table, so a tool added here is both listed and creatable.
KelvPluginEntries &entries()
{
    static KelvPluginEntries table{{"Free Transform Tool", KelvPluginEntries::make<KelvToolTransform>},
                                   {"Rotate", KelvPluginEntries::make<KelvToolRotate>}};
    return table;
}

} // namespace

QTranslator *setInternational(QString language)
{
    return kelvInstallTranslator(QStringLiteral("KelvToolTransform"), language);
}

QStringList *getInstanceNames()
{
    return entries().names();
}

IKelvTool *getInstance(QObject *parent, QString name)
{
    return entries().instance(parent, name);
}
