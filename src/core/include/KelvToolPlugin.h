#ifndef KELVTOOLPLUGIN_H
#define KELVTOOLPLUGIN_H

// The tool plug-in protocol. A tool plug-in is a shared library named "*.kt" in a
// subfolder of ./plugin; KelvToolManager::loadTools loads it and resolves these three
// functions by their plain names. A plug-in includes this header and defines them.

#include "KelvCoreGlobal.h"

#include <QString>
#include <QStringList>

class IKelvTool;
class QObject;
class QTranslator;

extern "C" {
// Optional. Installs the plug-in's translator for the language (possibly empty) and
// returns it, or null; kelvInstallTranslator does the usual look-up.
Q_DECL_EXPORT QTranslator *setInternational(QString language);
// Required. Refills one list the plug-in keeps with the names of its tools and
// returns its address; never null.
Q_DECL_EXPORT QStringList *getInstanceNames();
// Required. A new tool for one of those names, or null for a name it does not know.
Q_DECL_EXPORT IKelvTool *getInstance(QObject *parent, QString name);
}

using KelvSetInternationalFunction = QTranslator *(*)(QString);
using KelvGetInstanceNamesFunction = QStringList *(*)();
using KelvGetInstanceFunction = IKelvTool *(*)(QObject *, QString);

// Loads ":/Resources/<deliverable>_<language>.qm", else ":/<deliverable>_<language>.qm"
// (deliverable in lower case), installs it in the application and returns it; null when
// neither loads. The translator belongs to the application object.
KELVCORE_EXPORT QTranslator *kelvInstallTranslator(const QString &deliverable, const QString &language);

// For a library that shows texts outside any plug-in: installs its translator for the
// application's language (the default locale since start-up) the first time it is asked,
// once an application object exists; later calls do nothing.
KELVCORE_EXPORT void kelvInstallTranslatorOnce(const QString &deliverable);

#endif // KELVTOOLPLUGIN_H
