#include "KelvActionManager.h"
#include "KelvMessageRecorder.h"
#include "KelvRadioToolBar.h"
#include "KelvTestDir.h"
#include "KelvToolBarBuilder.h"
#include "KelvToolBarButton.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

const char kActions[] = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<Actions>
  <Action name="Save" guid="G-SAVE"/>
  <Action name="Arrow" guid="G-ARROW"/>
  <Action name="Rectangle" guid="G-RECT"/>
  <Action name="Ellipse" guid="G-ELLIPSE"/>
  <Action name="Lasso" guid="G-LASSO"/>
  <Action name="Text" guid="G-TEXT"/>
  <Action name="Inverse" guid="G-INVERSE"/>
</Actions>
)xml";

// Save, Arrow, a three-tool group on "G" (one tool missing from the list), a one-child
// group, a missing action and a command marked checkable.
const char kBar[] = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<Actions name="Base toolbar">
  <Action name="Save" icon="save.png" guid="G-SAVE" checkable="false" shortcutkey="Ctrl+Shift+F5"/>
  <GroupLine/>
  <Action name="Arrow" icon="arrow.png" guid="G-ARROW" checkable="TRUE"/>
  <Group name="Selection" checkable="true" shortcutkey="G">
    <Action name="Rect" icon="rect.png" guid="G-RECT"/>
    <Action name="Gone" icon="gone.png" guid="G-GONE"/>
    <Action name="Ellipse" icon="ellipse.png" guid="G-ELLIPSE"/>
    <Action name="Lasso" icon="lasso.png" guid="G-LASSO"/>
  </Group>
  <Group name="Text" checkable="true" shortcutkey="NULL">
    <Action name="Text" icon="text.png" guid="G-TEXT" shortcutkey="T"/>
  </Group>
  <Action name="Missing" icon="x.png" guid="G-MISSING" checkable="true"/>
  <Action name="Inverse" icon="inverse.png" guid="G-INVERSE" checkable="true"/>
</Actions>
)xml";

QAction *shared(const char *guid)
{
    return KelvActionManager::getInstance()->getAction(QString::fromLatin1(guid));
}

// The fixture's tools; Save and Inverse are commands.
const char *const kTools[] = {"G-ARROW", "G-RECT", "G-ELLIPSE", "G-LASSO", "G-TEXT"};

} // namespace

class TestKelvToolBar : public QObject
{
    Q_OBJECT

private:
    QToolButton *button(int index) const { return m_bar->buttons().at(index); }
    QShortcut *shortcut(const QString &key) const
    {
        for (QShortcut *s : m_window->findChildren<QShortcut *>()) {
            if (s->key() == QKeySequence(key))
                return s;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        m_dir = std::make_unique<KelvTestDir>();
        QVERIFY(m_dir->write(QStringLiteral("actions.xml"), kActions));
        QVERIFY(m_dir->write(QStringLiteral("bar.xml"), kBar));
        KelvActionManager::getInstance(m_dir->filePath(QStringLiteral("actions.xml")));
        // The list starts the document commands disabled; here every action may fire.
        for (const char *guid : {"G-SAVE", "G-ARROW", "G-RECT", "G-ELLIPSE", "G-LASSO", "G-TEXT", "G-INVERSE"})
            shared(guid)->setEnabled(true);
        m_window = std::make_unique<QMainWindow>();
        KelvToolBarBuilder builder(m_window.get());
        m_bar = builder.buildToolBar(m_dir->filePath(QStringLiteral("bar.xml")));
        QVERIFY(m_bar);
        QVERIFY(!m_bar->parent());
        // As the main window's dispatch: a tool's action makes it current unless the tool
        // refuses; a command's leaves the current tool alone.
        for (const char *guid : kTools) {
            const QString tool = QString::fromLatin1(guid);
            connect(shared(guid), &QAction::triggered, m_bar, [this, tool] {
                if (!m_refused.contains(tool))
                    m_bar->showCurrentTool(tool);
            });
        }
        m_window->addToolBar(m_bar);
        m_window->resize(500, 120);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    // One button per entry, in order, each showing its action's text with the key on a
    // second line of the tool tip; the missing action leaves an empty button.
    void buildsTheButtons()
    {
        QCOMPARE(m_bar->windowTitle(), QStringLiteral("Base toolbar"));
        QCOMPARE(m_bar->buttons().size(), 6);
        QVERIFY(qobject_cast<KelvToolBarButton *>(button(0)));
        QCOMPARE(button(0)->text(), QStringLiteral("Save"));
        QCOMPARE(button(0)->toolTip(), QStringLiteral("Save\n(Hot Key: Ctrl+Shift+F5)"));
        QVERIFY(!button(0)->isCheckable());
        QVERIFY(button(1)->isCheckable());
        QCOMPARE(button(1)->toolTip(), QStringLiteral("Arrow"));
        QCOMPARE(texts(button(2)->menu()), QStringList({"Rectangle", "Ellipse", "Lasso"}));
        QCOMPARE(button(2)->defaultAction()->text(), QStringLiteral("Rectangle"));
        QVERIFY(!button(3)->menu());
        QCOMPARE(button(3)->toolTip(), QStringLiteral("Text\n(Hot Key: T)"));
        QVERIFY(button(4)->text().isEmpty());
        QCOMPARE(KelvToolBarBuilder::toolTipText(QStringLiteral("A"), QStringLiteral("NULL")), QStringLiteral("A"));
        // The command's own key is application-wide; the group's two keys window-wide.
        QCOMPARE(shortcut(QStringLiteral("Ctrl+Shift+F5"))->context(), Qt::ApplicationShortcut);
        QCOMPARE(shortcut(QStringLiteral("G"))->context(), Qt::WindowShortcut);
        QVERIFY(shortcut(QStringLiteral("Shift+G")));
        QVERIFY(!shortcut(QStringLiteral("T")));
    }

    // A click triggers the shared action; a tool's button becomes the only checked one, a
    // command's leaves the check on the current tool.
    void clicksAreExclusive()
    {
        QSignalSpy saved(shared("G-SAVE"), &QAction::triggered);
        QSignalSpy arrow(shared("G-ARROW"), &QAction::triggered);
        button(1)->click();
        QCOMPARE(arrow.size(), 1);
        QVERIFY(button(1)->isChecked());
        button(0)->click();
        QCOMPARE(saved.size(), 1);
        QVERIFY(button(1)->isChecked());
        QSignalSpy text(shared("G-TEXT"), &QAction::triggered);
        button(3)->click();
        QCOMPARE(text.size(), 1);
    }

    // Whatever chose the current tool (a menu, a key, the side bar), its button is the only
    // checked one; a group turns to the tool first. A tool without a button, or none,
    // leaves every button flat, the button without an action too.
    void checkShowsTheCurrentTool_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("checked");
        QTest::addColumn<QString>("groupShows");
        QTest::newRow("plain tool") << "G-ARROW" << 1 << "Rectangle";
        QTest::newRow("group's other tool") << "G-LASSO" << 2 << "Lasso";
        QTest::newRow("one-child group") << "G-TEXT" << 3 << "Rectangle";
        QTest::newRow("tool without a button") << "G-BRUSH" << -1 << "Rectangle";
        QTest::newRow("no tool") << "" << -1 << "Rectangle";
    }
    void checkShowsTheCurrentTool()
    {
        QFETCH(QString, tool);
        QFETCH(int, checked);
        QFETCH(QString, groupShows);
        m_bar->showCurrentTool(QStringLiteral("G-RECT"));
        QVERIFY(button(2)->isChecked());
        m_bar->showCurrentTool(tool);
        QCOMPARE(m_bar->currentTool(), tool);
        for (int i = 0; i < m_bar->buttons().size(); ++i)
            QVERIFY2(button(i)->isChecked() == (i == checked), qPrintable(QString::number(i)));
        QCOMPARE(button(2)->defaultAction()->text(), groupShows);
        QCOMPARE(button(2)->toolTip(), groupShows);
    }

    // A click only triggers: a command marked checkable (Inverse) is never drawn checked,
    // a click on the checked tool leaves it checked, and a tool that refuses to start
    // leaves the check where it was.
    void clicksLeaveTheCheckToTheCurrentTool()
    {
        m_bar->showCurrentTool(QStringLiteral("G-ARROW"));
        QSignalSpy inverse(shared("G-INVERSE"), &QAction::triggered);
        QTest::mouseClick(button(5), Qt::LeftButton);
        QCOMPARE(inverse.size(), 1);
        QVERIFY(!button(5)->isChecked());
        QVERIFY(button(1)->isChecked());

        QSignalSpy arrow(shared("G-ARROW"), &QAction::triggered);
        QTest::mouseClick(button(1), Qt::LeftButton);
        QCOMPARE(arrow.size(), 1);
        QVERIFY(button(1)->isChecked());

        m_refused << QStringLiteral("G-TEXT") << QStringLiteral("G-ELLIPSE");
        QSignalSpy text(shared("G-TEXT"), &QAction::triggered);
        QTest::mouseClick(button(3), Qt::LeftButton);
        QCOMPARE(text.size(), 1);
        QVERIFY(!button(3)->isChecked());
        QVERIFY(button(1)->isChecked());
        // Nor does a refusing tool chosen from a group's menu or by the group's key take it.
        button(2)->menu()->actions().at(1)->trigger();
        QTest::keyClick(m_window.get(), Qt::Key_G);
        QVERIFY(!button(2)->isChecked());
        QVERIFY(button(1)->isChecked());
        m_refused.clear();
        QTest::mouseClick(button(4), Qt::LeftButton);
        QVERIFY(!button(4)->isChecked());
        QVERIFY(button(1)->isChecked());
    }

    // Choosing a tool from the group's menu makes it the button's tool and the only
    // checked button; a later click starts that tool again.
    void groupMenuChoosesTheTool()
    {
        button(1)->click();
        QSignalSpy ellipse(shared("G-ELLIPSE"), &QAction::triggered);
        QAction *local = button(2)->menu()->actions().at(1);
        local->trigger();
        QCOMPARE(ellipse.size(), 1);
        QCOMPARE(button(2)->defaultAction(), local);
        QCOMPARE(button(2)->toolTip(), QStringLiteral("Ellipse"));
        QVERIFY(button(2)->isChecked());
        QVERIFY(!button(1)->isChecked());
        button(1)->click();
        button(2)->click();
        QCOMPARE(ellipse.size(), 2);
        QVERIFY(button(2)->isChecked());
        QVERIFY(!button(1)->isChecked());
    }

    // G starts the group's tool; Shift+G moves to the next, wrapping after the last.
    void groupKeysCycle()
    {
        QSignalSpy rect(shared("G-RECT"), &QAction::triggered);
        QSignalSpy ellipse(shared("G-ELLIPSE"), &QAction::triggered);
        QSignalSpy lasso(shared("G-LASSO"), &QAction::triggered);
        const QList<QAction *> tools = button(2)->menu()->actions();
        button(2)->setDefaultAction(tools.at(0));
        QTest::keyClick(m_window.get(), Qt::Key_G);
        QCOMPARE(rect.size(), 1);
        QVERIFY(button(2)->isChecked());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(m_window.get(), Qt::Key_G, Qt::ShiftModifier);
        QCOMPARE(ellipse.size(), 1);
        QCOMPARE(lasso.size(), 1);
        QCOMPARE(rect.size(), 2);
        QCOMPARE(button(2)->defaultAction(), tools.at(0));
    }

    // A right press opens the group's menu at once.
    void rightPressOpensTheMenu()
    {
        QMenu *menu = button(2)->menu();
        QTimer::singleShot(0, menu, [menu] { menu->close(); });
        QSignalSpy shown(menu, &QMenu::aboutToShow);
        QTest::mousePress(button(2), Qt::RightButton);
        QCOMPARE(shown.size(), 1);
        QTest::mouseRelease(button(2), Qt::RightButton);
    }

    // Every button takes its action's enabled state and follows it, a group button that of
    // its current tool; a disabled button does nothing when clicked, and a change of its
    // state leaves the bar's checked button as it is.
    void buttonsFollowTheirActions()
    {
        QToolButton *group = button(2);
        group->setDefaultAction(group->menu()->actions().at(0)); // Rectangle
        group->click();
        QVERIFY(group->isChecked());
        const QList<std::pair<QToolButton *, const char *>> cases{
            {button(0), "G-SAVE"}, {button(1), "G-ARROW"}, {group, "G-RECT"}, {button(3), "G-TEXT"}};
        for (const auto &[target, guid] : cases) {
            QSignalSpy triggered(shared(guid), &QAction::triggered);
            shared(guid)->setEnabled(false);
            QVERIFY2(!target->isEnabled(), guid);
            QTest::mouseClick(target, Qt::LeftButton);
            QCOMPARE(triggered.size(), 0);
            shared(guid)->setEnabled(true);
            QVERIFY2(target->isEnabled(), guid);
            QTest::mouseClick(target, Qt::LeftButton);
            QCOMPARE(triggered.size(), 1);
            group->click();
        }
        shared("G-RECT")->setEnabled(false);
        QVERIFY(group->isChecked());
        shared("G-RECT")->setEnabled(true);
        QVERIFY(group->isChecked());
        // Another tool of the group: the button now follows that tool's action.
        shared("G-LASSO")->setEnabled(false);
        group->setDefaultAction(group->menu()->actions().at(2));
        QVERIFY(!group->isEnabled());
        shared("G-LASSO")->setEnabled(true);
        QVERIFY(group->isEnabled());
        QVERIFY(button(4)->isEnabled()); // no action to follow
    }

    // A bar built while its actions are disabled starts with those buttons disabled.
    void buttonsStartAsTheirActions()
    {
        shared("G-SAVE")->setEnabled(false);
        shared("G-ELLIPSE")->setEnabled(false);
        KelvToolBarBuilder builder(nullptr);
        std::unique_ptr<KelvRadioToolBar> bar(builder.buildToolBar(m_dir->filePath(QStringLiteral("bar.xml"))));
        QVERIFY(bar);
        QVERIFY(!bar->buttons().at(0)->isEnabled());
        QVERIFY(bar->buttons().at(1)->isEnabled());
        QVERIFY(!bar->buttons().at(2)->menu()->actions().at(1)->isEnabled());
        shared("G-SAVE")->setEnabled(true);
        shared("G-ELLIPSE")->setEnabled(true);
        QVERIFY(bar->buttons().at(0)->isEnabled());
        QVERIFY(bar->buttons().at(2)->menu()->actions().at(1)->isEnabled());
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("Cannot open file %1");
        QTest::newRow("malformed") << QByteArray("<Actions><Action") << QStringLiteral("Parsing error for file %1");
    }
    void failures()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        const QString path = m_dir->filePath(QStringLiteral("broken.xml"));
        QFile::remove(path);
        if (!contents.isNull())
            QVERIFY(m_dir->write(QStringLiteral("broken.xml"), contents));
        KelvMessageRecorder recorder;
        KelvToolBarBuilder builder(nullptr);
        QVERIFY(!builder.buildToolBar(path));
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages[0].text, message.arg(path));
    }

    void cleanupTestCase() { m_window.reset(); }

private:
    static QStringList texts(QMenu *menu)
    {
        QStringList list;
        for (QAction *action : menu->actions())
            list << action->text();
        return list;
    }

    std::unique_ptr<KelvTestDir> m_dir;
    std::unique_ptr<QMainWindow> m_window;
    KelvRadioToolBar *m_bar = nullptr;
    QStringList m_refused; // tools that stay inactive when their action fires
};

QTEST_MAIN(TestKelvToolBar)
#include "tst_kelvtoolbar.moc"
