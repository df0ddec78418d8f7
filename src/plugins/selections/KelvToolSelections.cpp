// The entry points of the selection tools plug-in.
#include "KelvToolEllipseSelect.h"
#include "KelvToolLasso.h"
#include "KelvToolLassoPolygon.h"
#include "KelvToolMagicSelection.h"
#include "KelvToolQuickSelect.h"
#include "KelvToolPlugin.h"
#include "KelvToolRectangularMarquee.h"
#include "KelvToolSelectionColorRange.h"
#include "KelvToolSelectionMove.h"

#include <QTranslator>

namespace {

using Factory = IKelvTool *(*)(QObject *parent);

// Gives each tool class a plain function that fits Factory, so the table can hold its address.
// Every call makes a new tool, unlike colorRange().
template <class Tool>
IKelvTool *create(QObject *parent)
{
    return new Tool(parent);
}

IKelvTool *colorRange(QObject *parent)
{
    return KelvToolSelectionColorRange::getInstance(parent);
}

// The name is both what getInstanceNames() lists and the key getInstance() looks up, so changing
// it changes what callers have to ask for.
struct Entry {
    const char *name;
    Factory factory; // null while the tool is not part of the plug-in yet
};

// In the order getInstanceNames lists them.
const Entry kTools[] = {
    {"Rectangular Marquee Tool", &create<KelvToolRectangularMarquee>},
    {"Polygonal Lasso Tool", &create<KelvToolLassoPolygon>},
    {"Lasso Tool", &create<KelvToolLasso>},
    {"Move Selection", &create<KelvToolSelectionMove>},
    {"Color Range", &colorRange}, // the one shared instance
    {"Magic Select Tool", &create<KelvToolMagicSelection>},
    {"Ellipse Select Tool", &create<KelvToolEllipseSelect>},
    {"Quick Select Tool", &create<KelvToolQuickSelect>},
};

} // namespace

QTranslator *setInternational(QString language)
{
    return kelvInstallTranslator(QStringLiteral("KelvToolSelections"), language);
}

// Returns the address of a static list: callers must not delete it, and each call rewrites the
// list that earlier callers still point to. Clearing it first keeps repeated calls from doubling
// the names.
QStringList *getInstanceNames()
{
    static QStringList names;
    names.clear();
    for (const Entry &entry : kTools)
        names << QString::fromLatin1(entry.name);
    return &names;
}

// The comparison is exact and case-sensitive. "Lasso Tool" passes over the first two entries and
// creates a KelvToolLasso, while "lasso tool" matches nothing and gives null.
IKelvTool *getInstance(QObject *parent, QString name)
{
    for (const Entry &entry : kTools) {
        if (name != QLatin1String(entry.name))
            continue;
        return entry.factory ? entry.factory(parent) : nullptr;
    }
    return nullptr;
}
