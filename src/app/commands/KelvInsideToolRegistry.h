#ifndef KELVINSIDETOOLREGISTRY_H
#define KELVINSIDETOOLREGISTRY_H

#include <QString>
#include <QStringList>

class IKelvTool;
class QObject;

// The factory names of the 28 built-in commands, in the order the main window
// registers them.
const QStringList &insideToolNames();

// A new command for one of those factory names (compared exactly, letter case
// included) with the parent; null for any other name. The caller owns it.
IKelvTool *createInsideTool(QObject *parent, const QString &name);

#endif // KELVINSIDETOOLREGISTRY_H
