#ifndef KELVTESTACTIONS_H
#define KELVTESTACTIONS_H

#include "KelvActionManager.h"

#include <QFile>
#include <QTemporaryDir>

// Loads a small action list with the actions the core library enables and disables
// ("Save", "Undo", "Redo"), so that documents and their histories find them instead of
// reporting a missing list. Call once, before anything asks the action manager.
inline bool kelvLoadTestActions()
{
    static QTemporaryDir folder;
    const QString path = folder.filePath("actions.xml");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Actions>\n"
               "  <Action name=\"Save\" guid=\"{SAVE}\" type=\"inside\"/>\n"
               "  <Action name=\"Undo\" guid=\"{UNDO}\" type=\"inside\"/>\n"
               "  <Action name=\"Redo\" guid=\"{REDO}\" type=\"inside\"/>\n"
               "</Actions>\n");
    file.close();
    return KelvActionManager::getInstance(path)->getActionByName(QStringLiteral("Undo")) != nullptr;
}

#endif // KELVTESTACTIONS_H
