/*
 * Translates an XML tool bar description into a bar of buttons wired to shared actions.
 * buildToolBar walks the root's children; addEntry makes a button for each one that is not a
 * separator and binds it either to one action or to a menu of local actions. A GUID lookup in the
 * action manager decides whether an entry is wired up, so the shared actions have to be there
 * before a bar is built. Menus belong to their buttons, while shortcuts belong to the window.
 */
#include "KelvToolBarBuilder.h"

#include "KelvActionManager.h"
#include "KelvConfig.h"
#include "KelvRadioToolBar.h"
#include "KelvToolBarButton.h"
#include "KelvXmlFileReader.h"

#include <QAction>
#include <QDomDocument>
#include <QIcon>
#include <QMenu>
#include <QShortcut>

#include <memory>

namespace {

const QString kNoKey = QStringLiteral("NULL");

QIcon styledIcon(const QString &path)
{
    return QIcon(KelvConfig::getStyleImageName(path));
}

// A button only triggers its shared action, so it is live exactly when the action is:
// the target takes the action's enabled state now and on every change.
template <typename Target, typename Owner>
void followEnabled(QAction *action, Target *target, void (Owner::*setEnabled)(bool))
{
    (target->*setEnabled)(action->isEnabled());
    // The target is the receiver, so the connection ends when it is destroyed.
    QObject::connect(action, &QAction::enabledChanged, target, setEnabled);
}

} // namespace

KelvToolBarBuilder::KelvToolBarBuilder(QWidget *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
}

KelvRadioToolBar *KelvToolBarBuilder::buildToolBar(const QString &path)
{
    QDomDocument document;
    if (!KelvXmlFileReader::read(path, document))
        return nullptr;
    auto bar = std::make_unique<KelvRadioToolBar>();
    const QDomElement root = document.documentElement();
    bar->setWindowTitle(root.attribute(QStringLiteral("name")));
    for (QDomElement element = root.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        if (element.tagName() == QLatin1String("GroupLine"))
            bar->addSeparator();
        else
            addEntry(bar.get(), element);
    }
    // From here on the caller owns the bar.
    return bar.release();
}

void KelvToolBarBuilder::addEntry(KelvRadioToolBar *bar, const QDomElement &element)
{
    auto *button = new KelvToolBarButton(bar);
    button->setAutoRaise(true);
    // A missing attribute compares unequal and leaves the button uncheckable; TRUE counts as true.
    button->setCheckable(element.attribute(QStringLiteral("checkable")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    bar->addButton(button);
    const QString key = element.attribute(QStringLiteral("shortcutkey"));

    if (element.tagName() != QLatin1String("Group")) {
        const QString guid = element.attribute(QStringLiteral("guid"));
        // bindButton stands first because it has to run with or without a key. Its success also
        // means that the GUID is known, so the lookup below is used without a null check.
        if (bindButton(button, guid, element.attribute(QStringLiteral("icon")), key) && !key.isEmpty() &&
            key != kNoKey && m_window) {
            auto *shortcut = new QShortcut(QKeySequence(key), m_window, nullptr, nullptr, Qt::ApplicationShortcut);
            QAction *action = KelvActionManager::getInstance()->getAction(guid);
            connect(shortcut, &QShortcut::activated, action, &QAction::trigger);
        }
        return;
    }
    const QDomNodeList children = element.childNodes();
    // Two or more child nodes make a menu button. A single one makes a plain button from the
    // child's own attributes, and the group's key is then not used; an empty group leaves the
    // button unbound.
    if (children.size() > 1) {
        auto *menu = new QMenu(button);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::DelayedPopup);
        if (key != kNoKey)
            addGroupKeys(bar, button, key);
        buildGroupMenu(button, menu, element);
    } else if (children.size() == 1) {
        const QDomElement child = element.firstChildElement();
        bindButton(button, child.attribute(QStringLiteral("guid")), child.attribute(QStringLiteral("icon")),
                   child.attribute(QStringLiteral("shortcutkey")));
    }
}

// A key B yields two shortcuts, B and Shift+B, connected to different slots of the bar. Every
// group uses the same two slots, so each shortcut is registered together with its button.
void KelvToolBarBuilder::addGroupKeys(KelvRadioToolBar *bar, QToolButton *button, const QString &key)
{
    if (!m_window)
        return;
    auto *current = new QShortcut(QKeySequence(key), m_window, nullptr, nullptr, Qt::WindowShortcut);
    connect(current, &QShortcut::activated, bar, &KelvRadioToolBar::subShortcutActived);
    bar->registerShortcut(current, button);
    auto *next = new QShortcut(QKeySequence(QStringLiteral("Shift+") + key), m_window, nullptr, nullptr,
                               Qt::WindowShortcut);
    connect(next, &QShortcut::activated, bar, &KelvRadioToolBar::subShortcutActivedNext);
    bar->registerShortcut(next, button);
}

bool KelvToolBarBuilder::bindButton(QToolButton *button, const QString &guid, const QString &icon, const QString &key)
{
    QAction *action = KelvActionManager::getInstance()->getAction(guid);
    // An unknown GUID is turned away before the button is touched, so no text, icon or connection
    // is set.
    if (!action)
        return false;
    button->setText(action->text());
    button->setIcon(styledIcon(icon));
    button->setToolTip(toolTipText(action->text(), key));
    connect(button, &QToolButton::clicked, action, &QAction::trigger);
    followEnabled(action, button, &QWidget::setEnabled);
    if (auto *bar = qobject_cast<KelvRadioToolBar *>(button->parentWidget()))
        bar->setButtonTool(button, guid);
    return true;
}

void KelvToolBarBuilder::buildGroupMenu(QToolButton *button, QMenu *menu, const QDomElement &group)
{
    auto *bar = qobject_cast<KelvRadioToolBar *>(button->parentWidget());
    bool first = true;
    for (QDomElement child = group.firstChildElement(QStringLiteral("Action")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("Action"))) {
        auto *local = new QAction(styledIcon(child.attribute(QStringLiteral("icon"))),
                                  child.attribute(QStringLiteral("name")), menu);
        local->setCheckable(true);
        QAction *shared = KelvActionManager::getInstance()->getAction(child.attribute(QStringLiteral("guid")));
        // A tool the manager does not know gets no menu entry and does not count as the first.
        if (!shared) {
            delete local;
            continue;
        }
        local->setText(shared->text());
        local->setToolTip(shared->text());
        // The tool's GUID, by which the bar finds the group of the current tool.
        local->setData(shared->data());
        // The group button takes its enabled state from its current tool.
        followEnabled(shared, local, &QAction::setEnabled);
        menu->addAction(local);
        // Slots run in the order of connection: the shared action is triggered before the bar
        // hears of the choice.
        connect(local, &QAction::triggered, shared, &QAction::trigger);
        if (bar)
            connect(local, &QAction::triggered, bar, &KelvRadioToolBar::subActionTrigger);
        // The first tool found becomes the one the button shows and triggers.
        if (first) {
            button->setDefaultAction(local);
            first = false;
        }
    }
}

// Brush with key B gives Brush, then (Hot Key: B) on the second line; an empty key or NULL gives
// Brush alone.
QString KelvToolBarBuilder::toolTipText(const QString &text, const QString &key)
{
    if (key.isEmpty() || key == kNoKey)
        return text;
    return text + QStringLiteral("\n(") + tr("Hot Key: ") + key + QStringLiteral(")");
}
