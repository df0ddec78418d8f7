// The entry points of the selection tools plug-in.
#include "KelvToolEllipseSelect.h"
#include "KelvToolLasso.h"
#include "KelvToolLassoPolygon.h"
#include "KelvToolMagicSelection.h"
#include "KelvToolPlugin.h"
#include "KelvToolRectangularMarquee.h"
#include "KelvToolSelectionMove.h"

#include <QTranslator>

namespace {

using Factory = IKelvTool *(*)(QObject *parent);

template <class Tool>
IKelvTool *create(QObject *parent)
{
    return new Tool(parent);
}

struct Entry {
    const char *name;
    Factory factory; // null while the tool is not part of the plug-in yet
    bool shared;     // one instance answers every request
};

// In the order getInstanceNames lists them.
const Entry kTools[] = {
    {"Rectangular Marquee Tool", &create<KelvToolRectangularMarquee>, false},
    {"Polygonal Lasso Tool", &create<KelvToolLassoPolygon>, false},
    {"Lasso Tool", &create<KelvToolLasso>, false},
    {"Move Selection", &create<KelvToolSelectionMove>, false},
    {"Color Range", nullptr, true},
    {"Magic Select Tool", &create<KelvToolMagicSelection>, false},
    {"Ellipse Select Tool", &create<KelvToolEllipseSelect>, false},
    {"Quick Select Tool", nullptr, false},
};

IKelvTool *sharedInstance(const Entry &entry, QObject *parent)
{
    static IKelvTool *colorRange = nullptr; // the one shared tool, kept for the process
    if (!colorRange)
        colorRange = entry.factory(parent);
    return colorRange;
}

} // namespace

QTranslator *setInternational(QString language)
{
    return kelvInstallTranslator(QStringLiteral("KelvToolSelections"), language);
}

QStringList *getInstanceNames()
{
    static QStringList names;
    names.clear();
    for (const Entry &entry : kTools)
        names << QString::fromLatin1(entry.name);
    return &names;
}

IKelvTool *getInstance(QObject *parent, QString name)
{
    for (const Entry &entry : kTools) {
        if (name != QLatin1String(entry.name))
            continue;
        if (!entry.factory)
            return nullptr;
        return entry.shared ? sharedInstance(entry, parent) : entry.factory(parent);
    }
    return nullptr;
}
