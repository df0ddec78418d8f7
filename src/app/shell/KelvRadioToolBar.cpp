/*
 * Derives each button's check from m_currentTool, which showCurrentTool alone changes. The slots
 * for clicks, menu entries and group keys end in checkCurrent once they have found their button,
 * so a button's own toggle does not last. A button with a menu stands for its default action's
 * tool, any other for its GUID in m_toolButtons. The menu and key slots find their button through
 * sender(), so they must be reached by a signal, not called directly.
 */
#include "KelvRadioToolBar.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QToolButton>

KelvRadioToolBar::KelvRadioToolBar(QWidget *parent)
    : QToolBar(parent)
{
}

void KelvRadioToolBar::addButton(QWidget *widget)
{
    // Other widgets are placed in the bar but never take part in the checking.
    if (auto *button = qobject_cast<QToolButton *>(widget)) {
        connect(button, &QToolButton::clicked, this, &KelvRadioToolBar::setChecked);
        m_buttons.append(button);
    }
    addWidget(widget);
}

void KelvRadioToolBar::registerShortcut(QShortcut *shortcut, QToolButton *button)
{
    if (shortcut && button)
        m_groupKeys.insert(shortcut, button);
}

QToolButton *KelvRadioToolBar::buttonForShortcut(QObject *shortcut) const
{
    return m_groupKeys.value(shortcut);
}

QToolButton *KelvRadioToolBar::buttonForAction(QAction *action) const
{
    for (const QPointer<QToolButton> &button : m_buttons) {
        // The QPointer reads as null once its button is destroyed, so such entries are passed
        // over.
        if (button && button->menu() && button->menu()->actions().contains(action))
            return button;
    }
    return nullptr;
}

QList<QToolButton *> KelvRadioToolBar::buttons() const
{
    QList<QToolButton *> list;
    for (const QPointer<QToolButton> &button : m_buttons) {
        if (button)
            list.append(button);
    }
    return list;
}

void KelvRadioToolBar::setButtonTool(QToolButton *button, const QString &guid)
{
    if (button && !guid.isEmpty())
        m_toolButtons.insert(guid, button);
}

QString KelvRadioToolBar::toolOf(QToolButton *button) const
{
    if (button->menu() && button->defaultAction())
        return button->defaultAction()->data().toString();
    // A reverse lookup: a button without a registered GUID, such as a command, gives an empty
    // string.
    return m_toolButtons.key(button);
}

QToolButton *KelvRadioToolBar::buttonForTool(const QString &guid, QAction **entry) const
{
    *entry = nullptr;
    if (guid.isEmpty())
        return nullptr;
    if (QToolButton *button = m_toolButtons.value(guid))
        return button;
    for (QToolButton *button : buttons()) {
        if (!button->menu())
            continue;
        for (QAction *action : button->menu()->actions()) {
            if (action->data().toString() == guid) {
                *entry = action;
                return button;
            }
        }
    }
    return nullptr;
}

void KelvRadioToolBar::showCurrentTool(const QString &guid)
{
    m_currentTool = guid;
    QAction *entry = nullptr;
    QToolButton *button = buttonForTool(guid, &entry);
    // A button takes its checked state from a new default action, so checkCurrent has to come
    // after this.
    if (button && entry && button->defaultAction() != entry)
        button->setDefaultAction(entry);
    checkCurrent();
}

void KelvRadioToolBar::checkCurrent()
{
    // Without the empty test, buttons that have no tool would match an empty current tool and be
    // checked.
    for (QToolButton *button : buttons())
        button->setChecked(!m_currentTool.isEmpty() && toolOf(button) == m_currentTool);
}

void KelvRadioToolBar::setChecked()
{
    // A click toggled the button itself; the check belongs to the current tool, and moves
    // only when the triggered action makes another tool current. A command never takes it.
    checkCurrent();
}

void KelvRadioToolBar::subActionTrigger()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    if (auto *menu = qobject_cast<QMenu *>(action->parent())) {
        for (QAction *entry : menu->actions())
            entry->setChecked(false);
    }
    QToolButton *button = buttonForAction(action);
    if (!button)
        return;
    button->setDefaultAction(action);
    checkCurrent();
}

void KelvRadioToolBar::subShortcutActived()
{
    QToolButton *button = buttonForShortcut(sender());
    if (!button)
        return;
    // Triggers the entry already shown; the group does not advance here.
    if (QAction *current = button->defaultAction())
        current->trigger();
    checkCurrent();
}

void KelvRadioToolBar::subShortcutActivedNext()
{
    QToolButton *button = buttonForShortcut(sender());
    if (!button || !button->defaultAction() || !button->menu())
        return;
    const QList<QAction *> actions = button->menu()->actions();
    if (actions.isEmpty())
        return;
    // Wraps around: with three entries, index 2 gives (2 + 1) % 3 = 0. A default action outside
    // the menu has index -1 and so leads to the first entry.
    const int next = (actions.indexOf(button->defaultAction()) + 1) % actions.size();
    button->setDefaultAction(actions[next]);
    actions[next]->trigger();
    checkCurrent();
}
