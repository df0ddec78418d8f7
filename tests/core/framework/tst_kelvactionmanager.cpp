/*
 * Loads action lists from resource XML files into a KelvActionManager and checks its lookups,
 * enabled flags, group tables and error messages. Most tests build their own FixtureActionManager,
 * whose constructor loads the list, and then query it by name, GUID or group number. A
 * KelvMessageRecorder made before each test collects what the manager reports while loading. The
 * process-wide instance is used in singletonLoadsOnce() alone, because the first list given to it
 * stays loaded for the rest of the run.
 */
#include "KelvActionManager.h"
#include "KelvMessageRecorder.h"

#include <QAction>
#include <QTest>

#include <memory>

namespace {

const QString kList = QStringLiteral(":/fixtures/action_list.xml");
// Six actions with a shared GUID, a shared name and missing attributes; the tests on duplicates
// and empty keys depend on exactly these entries.
const QString kOddList = QStringLiteral(":/fixtures/odd_action_list.xml");
const QString kMalformedList = QStringLiteral(":/fixtures/malformed_action_list.xml");

// A manager of its own per fixture; the process-wide one is loaded only once.
class FixtureActionManager : public KelvActionManager
{
public:
    // Loading happens during construction, so messages about a bad list arrive before a test's
    // first check. The recorder must therefore exist already, which init() ensures.
    explicit FixtureActionManager(const QString &path) { loadContext(path); }
};

} // namespace

class TestKelvActionManager : public QObject
{
    Q_OBJECT

private slots:
    // A fresh recorder per test keeps message counts exact: missingListReportsAndStaysEmpty()
    // expects two messages and would fail if an earlier test's reports were still there.
    void init() { m_recorder = std::make_unique<KelvMessageRecorder>(); }
    void cleanup() { m_recorder.reset(); }

    // Every GUID in these rows needs an upper-case letter. The test looks up guid.toLower() and
    // expects nothing, which would fail if lowering left the string unchanged.
    void findsActionsByNameAndGuid_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("guid");
        QTest::newRow("inside command") << "Save" << "{3F2A61C0-7B1D-4E8A-9C55-0D4B7E21A9F3}";
        QTest::newRow("letters past F") << "Gaussian Blur" << "{G4U55-1AN8-LURX-Y0Z1-SHARPEN}";
        QTest::newRow("plug-in tool") << "Brush Tool" << "{KELV-BRUSH-0001-PAINT-TOOLS}";
        QTest::newRow("percent in name") << "Zoom 100%" << "{A5B6C7D8-E9F0-4A1B-8C2D-3E4F5A6B7C8D}";
    }
    void findsActionsByNameAndGuid()
    {
        QFETCH(QString, name);
        QFETCH(QString, guid);
        FixtureActionManager manager(kList);
        QAction *action = manager.getActionByName(name);
        QVERIFY(action);
        QCOMPARE(manager.getAction(guid), action);
        QCOMPARE(action->text(), name);
        QCOMPARE(action->data().toString(), guid);
        // The manager is the parent, so it deletes its actions; a pointer taken from it must not
        // outlive it.
        QCOMPARE(action->parent(), &manager);
        QCOMPARE(manager.getGuidByName(name), guid);
        QCOMPARE(manager.getNameByGuid(guid), name);
        // Plain text: a GUID in another case or without braces is another GUID.
        QCOMPARE(manager.getAction(guid.toLower()), nullptr);
        // mid(1, size - 2) drops the first and last characters, here the braces.
        QCOMPARE(manager.getAction(guid.mid(1, guid.size() - 2)), nullptr);
        QVERIFY(m_recorder->messages.isEmpty());
    }

    void unknownNamesAndGuids()
    {
        // A miss is quiet: null for actions, an empty string for names and GUIDs, and false from
        // setEnabled().
        FixtureActionManager manager(kList);
        QCOMPARE(manager.getActionByName("Nope"), nullptr);
        QCOMPARE(manager.getAction("{NOPE}"), nullptr);
        QCOMPARE(manager.getGuidByName("Nope"), QString());
        QCOMPARE(manager.getNameByGuid("{NOPE}"), QString());
        QCOMPARE(manager.setEnabled(QString("Nope"), true), false);
    }

    void onlyDirectActionChildrenRegister()
    {
        FixtureActionManager manager(kList);
        // The size counts QAction children at any depth below the manager, so an element
        // registered by mistake raises it above 14 even if its name is not among those checked
        // below.
        QCOMPARE(manager.findChildren<QAction *>().size(), 14);
        QCOMPARE(manager.getActionByName("Not an action"), nullptr);
        QCOMPARE(manager.getActionByName("Nested Action"), nullptr);
        QCOMPARE(manager.getAction("{00000000-0000-0000-0000-000000000002}"), nullptr);
    }

    void loadingDisablesGroupsZeroToFive()
    {
        // Loading leaves an action disabled exactly when one of the groups 0 to 5 contains its
        // name. "Undo" is in group 1 and starts disabled; "Text Tool" is in group 8 and starts
        // enabled.
        FixtureActionManager manager(kList);
        const QList<QAction *> actions = manager.findChildren<QAction *>();
        for (QAction *action : actions) {
            bool inGroup = false;
            for (int state = 0; state <= 5; ++state)
                inGroup = inGroup || KelvActionManager::getActionNames(state).contains(action->text());
            // Both sides are bools, so != demands opposites: enabled outside the groups, disabled
            // inside them. The message names the action that breaks this.
            QVERIFY2(action->isEnabled() != inGroup, qPrintable(action->text()));
        }
        QVERIFY(!manager.getActionByName("Undo")->isEnabled());
        QVERIFY(manager.getActionByName("Brush Tool")->isEnabled());
        QVERIFY(manager.getActionByName("Text Tool")->isEnabled());
    }

    void enablingByName()
    {
        FixtureActionManager manager(kList);
        QVERIFY(manager.setEnabled(QString("Save"), true));
        QVERIFY(manager.getActionByName("Save")->isEnabled());
        QVERIFY(manager.setEnabled(QString("Save"), false));
        QVERIFY(!manager.getActionByName("Save")->isEnabled());
    }

    void enablingByGroup()
    {
        // The actions of group 2 start disabled, so finding them enabled shows that the group call
        // reached them. "Save" starts disabled too and has to stay so, since it is outside that
        // group.
        FixtureActionManager manager(kList);
        // The list declares no "Copy to file": skipped, still true.
        QVERIFY(manager.setEnabled(KelvActionManager::CopyContents, true));
        for (const char *name : {"Copy", "Cut", "Delete"})
            QVERIFY2(manager.getActionByName(name)->isEnabled(), name);
        QVERIFY(!manager.getActionByName("Save")->isEnabled());

        // The tools start enabled, so this direction is tested by disabling. "Text Tool" must keep
        // its state although it is a tool as well.
        QVERIFY(manager.setEnabled(KelvActionManager::PaintingTools, false));
        QVERIFY(!manager.getActionByName("Brush Tool")->isEnabled());
        QVERIFY(manager.getActionByName("Text Tool")->isEnabled());

        // Group 6 and unknown groups are empty.
        const QList<QAction *> actions = manager.findChildren<QAction *>();
        // The calls above left some actions enabled and others disabled. Recording each flag first
        // shows that an empty group changes neither sort, while setEnabled() still returns true.
        QList<bool> before;
        for (QAction *action : actions)
            before << action->isEnabled();
        QVERIFY(manager.setEnabled(KelvActionManager::NoState, true));
        QVERIFY(manager.setEnabled(42, true));
        for (int i = 0; i < actions.size(); ++i)
            QCOMPARE(actions[i]->isEnabled(), before[i]);
    }

    void groupNames()
    {
        // The tables are static and need no loaded list. They may name actions that a list lacks,
        // such as "Copy to file".
        QCOMPARE(KelvActionManager::getActionNames(1), QStringList({"Undo", "Redo"}));
        QCOMPARE(KelvActionManager::getActionNames(2),
                 QStringList({"Copy", "Cut", "Delete", "Copy to file"}));
        QCOMPARE(KelvActionManager::getActionNames(8), QStringList({"Text Tool"}));
        QCOMPARE(KelvActionManager::getActionNames(0).size(), 8);
        QCOMPARE(KelvActionManager::getActionNames(3).size(), 9);
        QCOMPARE(KelvActionManager::getActionNames(4).size(), 8);
        QCOMPARE(KelvActionManager::getActionNames(5).size(), 4);
        QCOMPARE(KelvActionManager::getActionNames(7).size(), 12);
        // Group 6 exists but is empty; 9 and -1 lie just outside the known range and give an empty
        // list as well.
        QVERIFY(KelvActionManager::getActionNames(6).isEmpty());
        QVERIFY(KelvActionManager::getActionNames(9).isEmpty());
        QVERIFY(KelvActionManager::getActionNames(-1).isEmpty());
    }

    void laterDuplicatesWinTheirKey()
    {
        // "First" and "Second" share one GUID, and the later one takes that key. "First" is still
        // found by name and keeps the GUID in its data, but getGuidByName() no longer reports it.
        FixtureActionManager manager(kOddList);
        QAction *first = manager.getActionByName("First");
        QAction *second = manager.getActionByName("Second");
        QVERIFY(first && second && first != second);
        QCOMPARE(manager.getAction("{SAME-GUID}"), second);
        QCOMPARE(manager.getGuidByName("First"), QString());
        QCOMPARE(manager.getGuidByName("Second"), QString("{SAME-GUID}"));
        QCOMPARE(first->data().toString(), QString("{SAME-GUID}"));

        // Here the name is shared and the GUIDs differ. The name leads to the later action, and
        // the earlier GUID no longer yields a name.
        QCOMPARE(manager.getActionByName("Twin")->data().toString(), QString("{TWIN-B}"));
        QCOMPARE(manager.getNameByGuid("{TWIN-A}"), QString());
        QCOMPARE(manager.getNameByGuid("{TWIN-B}"), QString("Twin"));
        // Losers stay alive as children.
        QCOMPARE(manager.findChildren<QAction *>().size(), 6);
    }

    void missingAttributesGiveEmptyKeys()
    {
        // An action without a GUID or name is still registered, under the empty string. For
        // getGuidByName() and getNameByGuid() its result then equals that of a miss.
        FixtureActionManager manager(kOddList);
        QCOMPARE(manager.getAction(QString()), manager.getActionByName("No Guid"));
        QCOMPARE(manager.getGuidByName("No Guid"), QString());
        QCOMPARE(manager.getActionByName(QString()), manager.getAction("{NO-NAME}"));
        QCOMPARE(manager.getNameByGuid("{NO-NAME}"), QString());
        // The comparison by empty name would also hold if both lookups gave null; this check rules
        // that out.
        QVERIFY(manager.getAction("{NO-NAME}"));
    }

    void missingListReportsAndStaysEmpty()
    {
        const QString path = QStringLiteral(":/fixtures/no_such_list.xml");
        FixtureActionManager manager(path);
        // Failure to open does not end the load: parsing is still tried and reports a second
        // message, in this order.
        QCOMPARE(m_recorder->messages.size(), 2);
        QCOMPARE(m_recorder->messages[0].kind, KelvMessageSink::Critical);
        QCOMPARE(m_recorder->messages[0].title, QString("Critical Error"));
        QCOMPARE(m_recorder->messages[0].text, "Cannot open file " + path);
        QCOMPARE(m_recorder->messages[1].title, QString("Critical Error"));
        QCOMPARE(m_recorder->messages[1].text, "Parsing error for file " + path);
        QVERIFY(manager.findChildren<QAction *>().isEmpty());
        QCOMPARE(manager.setEnabled(QString("Save"), true), false);
    }

    void malformedListReportsAndStaysEmpty()
    {
        FixtureActionManager manager(kMalformedList);
        // The file opens, so the parsing error is the sole message. No action read before the
        // error may remain.
        QCOMPARE(m_recorder->messages.size(), 1);
        QCOMPARE(m_recorder->messages[0].kind, KelvMessageSink::Critical);
        QCOMPARE(m_recorder->messages[0].text, "Parsing error for file " + kMalformedList);
        QVERIFY(manager.findChildren<QAction *>().isEmpty());
        QCOMPARE(manager.getAction("{3F2A61C0-7B1D-4E8A-9C55-0D4B7E21A9F3}"), nullptr);
    }

    void singletonLoadsOnce()
    {
        // This has to be the first getInstance() call of the process, since the path counts only
        // then. The other tests avoid it by using FixtureActionManager.
        KelvActionManager *manager = KelvActionManager::getInstance(kList);
        QVERIFY(manager);
        QCOMPARE(manager->parent(), nullptr);
        QVERIFY(manager->getActionByName("Save"));
        QCOMPARE(KelvActionManager::getInstance(kOddList), manager);
        QCOMPARE(KelvActionManager::getInstance(), manager);
        // "First" is in the odd list, so its absence shows that the second path was ignored and
        // not merged in.
        QCOMPARE(manager->getActionByName("First"), nullptr);
        QVERIFY(m_recorder->messages.isEmpty());
    }

private:
    std::unique_ptr<KelvMessageRecorder> m_recorder;
};

QTEST_MAIN(TestKelvActionManager)
#include "tst_kelvactionmanager.moc"
