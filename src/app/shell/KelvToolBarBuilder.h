#ifndef KELVTOOLBARBUILDER_H
#define KELVTOOLBARBUILDER_H

#include <QObject>
#include <QPointer>

class KelvRadioToolBar;
class QDomElement;
class QMenu;
class QToolButton;
class QWidget;

// Builds the radio tool bar from a tool bar file. Every button triggers a shared action
// of the action list by GUID and is enabled exactly while that action is; the shortcuts
// it makes belong to the window it serves.
class KelvToolBarBuilder : public QObject
{
    Q_OBJECT

public:
    explicit KelvToolBarBuilder(QWidget *window, QObject *parent = nullptr);

    // A new bar without parent, or null (after the critical box) when the file cannot be
    // opened or parsed.
    KelvRadioToolBar *buildToolBar(const QString &path);
    // Fills a group button's menu with local checkable copies of the group's tools.
    void buildGroupMenu(QToolButton *button, QMenu *menu, const QDomElement &group);
    // The text, and on a second line the key when there is one.
    static QString toolTipText(const QString &text, const QString &key);

private:
    void addEntry(KelvRadioToolBar *bar, const QDomElement &element);
    void addGroupKeys(KelvRadioToolBar *bar, QToolButton *button, const QString &key);
    // Gives the button the shared action's text, the icon and the tool tip, and makes a
    // click trigger the action; false when the list lacks the GUID.
    bool bindButton(QToolButton *button, const QString &guid, const QString &icon, const QString &key);

    QPointer<QWidget> m_window;
};

#endif // KELVTOOLBARBUILDER_H
