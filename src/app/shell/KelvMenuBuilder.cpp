/*
 * Parses a menu file into a DOM and turns its elements into menus, recursing for nested ones.
 * Items are not created here but fetched from the action manager by GUID, so one shared action can
 * be placed more than once and shows the text of its last placement. Recent-file entries are new
 * actions, which reach the bar's slot through m_menuBar, set only while buildMenuBar runs.
 */
#include "KelvMenuBuilder.h"

#include "KelvActionManager.h"
#include "KelvGlobalSettings.h"
#include "KelvMenuBar.h"
#include "KelvXmlFileReader.h"

#include <QAction>
#include <QDomDocument>
#include <QIcon>
#include <QMenu>

#include <memory>

KelvMenuBuilder::KelvMenuBuilder(QObject *parent)
    : QObject(parent)
{
}

KelvMenuBar *KelvMenuBuilder::buildMenuBar(const QString &path)
{
    QDomDocument document;
    if (!KelvXmlFileReader::read(path, document))
        return nullptr;
    auto menuBar = std::make_unique<KelvMenuBar>();
    m_menuBar = menuBar.get();
    const QDomElement root = document.documentElement();
    // Only Menu children of the root become top-level menus; other elements at this level are
    // skipped.
    for (QDomElement element = root.firstChildElement(QStringLiteral("Menu")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("Menu"))) {
        QMenu *menu = menuBar->addMenu(element.attribute(QStringLiteral("name")));
        if (element.hasChildNodes())
            buildMenu(menu, element);
        menuBar->addSeparator();
    }
    // The pointer must not outlive the build, because the caller owns the bar from here on.
    m_menuBar = nullptr;
    return menuBar.release();
}

void KelvMenuBuilder::buildMenu(QMenu *menu, const QDomElement &element)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("Menu")) {
            QMenu *submenu = menu->addMenu(child.attribute(QStringLiteral("name")));
            submenu->setIcon(QIcon(child.attribute(QStringLiteral("icon"))));
            buildMenu(submenu, child);
        } else if (tag == QLatin1String("Item")) {
            placeItem(menu, child);
        } else if (tag == QLatin1String("Separator")) {
            menu->addSeparator();
        } else if (tag == QLatin1String("RecentFiles")) {
            addRecentFiles(menu);
        }
    }
}

void KelvMenuBuilder::placeItem(QMenu *menu, const QDomElement &item)
{
    // An item whose GUID yields no action is left out, and the rest of the menu is still built.
    QAction *action = KelvActionManager::getInstance()->getAction(item.attribute(QStringLiteral("guid")));
    if (!action)
        return;
    action->setText(item.attribute(QStringLiteral("name")));
    // "NULL" keeps the key an earlier placement (or the action list) gave; empty clears it.
    const QString key = item.attribute(QStringLiteral("shortcutkey"));
    // A missing attribute reads as an empty string, so it clears the key too.
    if (key != QLatin1String("NULL")) {
        action->setShortcut(QKeySequence(key));
        // Shown in the menu, yet the key is left to the hot keys.
        if (item.attribute(QStringLiteral("ignoreHotkey")) == QLatin1String("true"))
            action->setShortcutContext(Qt::WidgetShortcut);
    }
    menu->addAction(action);
}

void KelvMenuBuilder::addRecentFiles(QMenu *menu)
{
    QMenu *recent = menu->addMenu(tr("Open Recent Files"));
    const QStringList files = KelvGlobalSettings::getInstance()->getRecentFiles();
    // Walks the list backwards: for a, b, c the submenu shows c, b, a.
    for (auto it = files.crbegin(); it != files.crend(); ++it) {
        auto *action = new QAction(*it, recent);
        recent->addAction(action);
        // The slot reads the path from the action's text, so no argument is passed.
        if (m_menuBar)
            connect(action, &QAction::triggered, m_menuBar, &KelvMenuBar::onRecentFileOpen);
    }
}
