#ifndef KELVPLUGINENTRYPOINTS_H
#define KELVPLUGINENTRYPOINTS_H

#include "KelvToolBase.h"
#include "KelvToolPlugin.h"

#include <QLibrary>

// A tool plug-in loaded as the tool manager loads it, with its three entry points.
struct KelvPluginEntryPoints {
    explicit KelvPluginEntryPoints(const QString &path)
        : library(path)
    {
    }

    // Loads the library and resolves the three; false when it does not load or lacks one.
    bool load()
    {
        if (!library.load())
            return false;
        setInternational = reinterpret_cast<KelvSetInternationalFunction>(library.resolve("setInternational"));
        names = reinterpret_cast<KelvGetInstanceNamesFunction>(library.resolve("getInstanceNames"));
        instance = reinterpret_cast<KelvGetInstanceFunction>(library.resolve("getInstance"));
        return setInternational && names && instance;
    }

    QLibrary library;
    KelvSetInternationalFunction setInternational = nullptr;
    KelvGetInstanceNamesFunction names = nullptr;
    KelvGetInstanceFunction instance = nullptr;
};

// What does not hold of a filter tool a plug-in made for `parent` (empty when all does):
// its class, name, GUID, info, version "1.0", tool type "Filter", wheel support, and no
// panel before the first activation.
inline QString kelvFilterIdentityFault(IKelvTool *tool, QObject *parent, const QString &className,
                                       const QString &name, const QString &guid, const QString &info,
                                       bool supportsWheel)
{
    auto *filter = qobject_cast<KelvToolBase *>(tool);
    if (!filter || tool->parent() != parent)
        return QStringLiteral("not a filter of that parent");
    const QStringList got{QString::fromLatin1(filter->metaObject()->className()), filter->getName(),
                          filter->getGUID(), filter->getInfo(), filter->getVersion(), filter->getToolType()};
    const QStringList expected{className, name, guid, info, QStringLiteral("1.0"), QStringLiteral("Filter")};
    if (got != expected)
        return got.join(QStringLiteral(" | "));
    if (filter->isSupportWheel() != supportsWheel)
        return QStringLiteral("wheel support");
    return filter->getWidget() ? QStringLiteral("a panel before the first activation") : QString();
}

#endif // KELVPLUGINENTRYPOINTS_H
