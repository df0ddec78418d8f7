#ifndef KELVPLUGINENTRYPOINTS_H
#define KELVPLUGINENTRYPOINTS_H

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

#endif // KELVPLUGINENTRYPOINTS_H
