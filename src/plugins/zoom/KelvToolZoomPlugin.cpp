// The zoom plug-in's entry points: its translator and the tools "Zoom In" and "Zoom Out".

#include "KelvPluginEntries.h"
#include "KelvToolPlugin.h"
#include "KelvToolZoom.h"

namespace {

IKelvTool *makeZoomIn(QObject *parent)
{
    return new KelvToolZoom(parent, true);
}

IKelvTool *makeZoomOut(QObject *parent)
{
    return new KelvToolZoom(parent, false);
}

KelvPluginEntries &entries()
{
    static KelvPluginEntries table{{"Zoom In", makeZoomIn}, {"Zoom Out", makeZoomOut}};
    return table;
}

} // namespace

QTranslator *setInternational(QString language)
{
    return kelvInstallTranslator(QStringLiteral("KelvToolZoom"), language);
}

QStringList *getInstanceNames()
{
    return entries().names();
}

IKelvTool *getInstance(QObject *parent, QString name)
{
    return entries().instance(parent, name);
}
