#ifndef KELVRADIOTOOLBAR_H
#define KELVRADIOTOOLBAR_H

#include <QHash>
#include <QList>
#include <QPointer>
#include <QToolBar>

class QAction;
class QShortcut;
class QToolButton;

// The tool bar of commands and tools: of its tool buttons at most one is checked; group
// buttons hold several tools in a pop-up menu and switch between them on their key.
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

public slots:
    void setChecked();
    void subActionTrigger();
    void subShortcutActived();
    void subShortcutActivedNext();

private:
    void checkOnly(QToolButton *button);
    // Checks the group key's button and unchecks the other buttons that own a group key.
    QToolButton *activateGroup();

    QList<QPointer<QToolButton>> m_buttons;
    QHash<QObject *, QPointer<QToolButton>> m_groupKeys;
};

#endif // KELVRADIOTOOLBAR_H
