#ifndef KELVACTIONMANAGER_H
#define KELVACTIONMANAGER_H

#include "KelvCoreGlobal.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;

// The registry of the application's actions, built once from the XML action list.
// Each action's text is its name and its data the GUID of the tool or command it
// starts; GUIDs are compared as plain text. Actions are switched on and off one by
// one or in state groups that follow the application's state.
class KELVCORE_EXPORT KelvActionManager : public QObject
{
    Q_OBJECT

public:
    // State groups of setEnabled(int, bool) and getActionNames.
    enum State {
        DocumentOpen = 0,
        UndoHistory = 1,
        CopyContents = 2,
        ImageCommands = 3,
        SelectionTools = 4,
        SelectionCommands = 5,
        NoState = 6,
        PaintingTools = 7,
        TextTool = 8
    };

    // The first call creates the manager and loads the list at path; later calls
    // return it and ignore the path.
    static KelvActionManager *getInstance(const QString &path = QString());
    ~KelvActionManager() override;

    QAction *getActionByName(QString name) const;
    QAction *getAction(QString guid) const;
    // Empty when the name (or GUID) is unknown or its action is no longer registered
    // under any GUID (or name).
    QString getGuidByName(QString name) const;
    QString getNameByGuid(QString guid) const;

    // False when there is no action of that name.
    bool setEnabled(QString name, bool enabled);
    // Applies to every action of the group that exists; always true.
    bool setEnabled(int state, bool enabled);
    static QStringList getActionNames(int state);
    // Disables the groups DocumentOpen to SelectionCommands.
    void initActionStatus();

protected:
    KelvActionManager();
    // Adds the actions of the list at path; a later action of the same name or GUID
    // takes that key. A list that cannot be opened or parsed is reported and adds nothing.
    void loadContext(const QString &path);

private:
    static KelvActionManager *s_instance;

    QHash<QString, QAction *> m_actionsByGuid;
    QHash<QString, QAction *> m_actionsByName;
};

#endif // KELVACTIONMANAGER_H
