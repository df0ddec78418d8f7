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

void KelvRadioToolBar::checkOnly(QToolButton *checked)
{
    for (QToolButton *button : buttons())
        button->setChecked(button == checked);
}

void KelvRadioToolBar::setChecked()
{
    checkOnly(qobject_cast<QToolButton *>(sender()));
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
    checkOnly(button);
}

QToolButton *KelvRadioToolBar::activateGroup()
{
    QToolButton *button = buttonForShortcut(sender());
    if (!button)
        return nullptr;
    for (const QPointer<QToolButton> &other : std::as_const(m_groupKeys)) {
        if (other && other != button)
            other->setChecked(false);
    }
    button->setChecked(true);
    return button;
}

void KelvRadioToolBar::subShortcutActived()
{
    if (QToolButton *button = activateGroup()) {
        if (QAction *current = button->defaultAction())
            current->trigger();
    }
}

void KelvRadioToolBar::subShortcutActivedNext()
{
    QToolButton *button = activateGroup();
    if (!button || !button->defaultAction() || !button->menu())
        return;
    const QList<QAction *> actions = button->menu()->actions();
    if (actions.isEmpty())
        return;
    const int next = (actions.indexOf(button->defaultAction()) + 1) % actions.size();
    button->setDefaultAction(actions[next]);
    actions[next]->trigger();
}
