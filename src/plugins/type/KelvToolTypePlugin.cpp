// The text plug-in's entry points: its translator and the one instance "Text Tool".

#include "KelvPluginEntries.h"
#include "KelvToolPlugin.h"
#include "KelvToolType.h"

namespace {

KelvPluginEntries &entries()
{
    static KelvPluginEntries table{{"Text Tool", KelvPluginEntries::make<KelvToolType>}};
    return table;
}

} // namespace

QTranslator *setInternational(QString language)
{
    return kelvInstallTranslator(QStringLiteral("KelvToolType"), language);
}

QStringList *getInstanceNames()
{
    return entries().names();
}

IKelvTool *getInstance(QObject *parent, QString name)
{
    return entries().instance(parent, name);
}
