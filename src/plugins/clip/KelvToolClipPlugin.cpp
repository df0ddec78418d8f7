// The crop plug-in's entry points: its translator and the one instance "Clip".

#include "KelvPluginEntries.h"
#include "KelvToolClip.h"
#include "KelvToolPlugin.h"

namespace {

KelvPluginEntries &entries()
{
    static KelvPluginEntries table{{"Clip", KelvPluginEntries::make<KelvToolClip>}};
    return table;
}

} // namespace

QTranslator *setInternational(QString language)
{
    return kelvInstallTranslator(QStringLiteral("KelvToolClip"), language);
}

QStringList *getInstanceNames()
{
    return entries().names();
}

IKelvTool *getInstance(QObject *parent, QString name)
{
    return entries().instance(parent, name);
}
