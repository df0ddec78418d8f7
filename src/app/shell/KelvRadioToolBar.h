#ifndef KELVRADIOTOOLBAR_H
#define KELVRADIOTOOLBAR_H

#include <QHash>
#include <QList>
#include <QPointer>
#include <QToolBar>

class QAction;
class QShortcut;
class QToolButton;

// The tool bar of commands and tools: of its tool buttons at most one is checked, the one
// of the current tool, whatever chose that tool; group buttons hold several tools in a
// pop-up menu and switch between them on their key. A click only triggers: the check moves
// when the main window reports the tool that became current.
class KelvRadioToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit KelvRadioToolBar(QWidget *parent = nullptr);

    // Appends the widget; a tool button joins the exclusive set.
    void addButton(QWidget *widget);
    // Binds a group key to its button; null arguments are ignored.
    void registerShortcut(QShortcut *shortcut, QToolButton *button);
    QToolButton *buttonForShortcut(QObject *shortcut) const;
    // The button of the set whose menu holds the action.
    QToolButton *buttonForAction(QAction *action) const;
    QList<QToolButton *> buttons() const;
    // The GUID of the tool a plain button starts; a group button's tool is that of its
    // default action (the GUID in the action's data).
    void setButtonTool(QToolButton *button, const QString &guid);
    QString toolOf(QToolButton *button) const;
    // Checks the button of the tool with this GUID and no other; a group holding the tool
    // shows it first. A tool without a button, or none (empty), leaves all unchecked.
    void showCurrentTool(const QString &guid);
    QString currentTool() const { return m_currentTool; }

public slots:
    void setChecked();
    void subActionTrigger();
    void subShortcutActived();
    void subShortcutActivedNext();

private:
    // Checks exactly the button that shows the current tool; undoes a click's own toggle.
    void checkCurrent();
    QToolButton *buttonForTool(const QString &guid, QAction **entry) const;

    QList<QPointer<QToolButton>> m_buttons;
    QHash<QObject *, QPointer<QToolButton>> m_groupKeys;
    QHash<QString, QPointer<QToolButton>> m_toolButtons; // plain buttons by tool GUID
    QString m_currentTool;
};

#endif // KELVRADIOTOOLBAR_H
