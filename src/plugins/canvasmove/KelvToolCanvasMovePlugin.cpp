// The hand tool plug-in's entry points: its translator and the one instance "Move".

#include "KelvPluginEntries.h"
#include "KelvToolCanvasMove.h"
#include "KelvToolPlugin.h"

namespace {

KelvPluginEntries &entries()
{
    static KelvPluginEntries table{{"Move", KelvPluginEntries::make<KelvToolCanvasMove>}};
    return table;
}

} // namespace

QTranslator *setInternational(QString language)
{
    return kelvInstallTranslator(QStringLiteral("KelvToolCanvasMove"), language);
}

QStringList *getInstanceNames()
{
    return entries().names();
}

IKelvTool *getInstance(QObject *parent, QString name)
{
    return entries().instance(parent, name);
}
