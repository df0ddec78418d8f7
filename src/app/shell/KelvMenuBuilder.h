#ifndef KELVMENUBUILDER_H
#define KELVMENUBUILDER_H

#include <QObject>

class KelvMenuBar;
class QDomElement;
class QMenu;

// Builds the menu bar from a menu file: it places the shared actions of the action list
// by GUID, gives each its text and key, and adds the recent-files submenu where asked.
class KelvMenuBuilder : public QObject
{
    Q_OBJECT

public:
    explicit KelvMenuBuilder(QObject *parent = nullptr);

    // A new menu bar without parent, or null (after the critical box) when the file
    // cannot be opened or parsed.
    KelvMenuBar *buildMenuBar(const QString &path);
    // Fills the menu from the element's children; submenus recursively.
    void buildMenu(QMenu *menu, const QDomElement &element);
    // "Open Recent Files", oldest file at the top; its actions open through the bar.
    void addRecentFiles(QMenu *menu);

private:
    void placeItem(QMenu *menu, const QDomElement &item);

    KelvMenuBar *m_menuBar = nullptr;
};

#endif // KELVMENUBUILDER_H
