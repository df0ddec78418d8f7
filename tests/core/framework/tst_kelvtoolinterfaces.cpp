/*
 * Exercises the tool and command base classes directly, with no plug-in loaded. KelvTestTool
 * serves as the concrete tool for the defaults, event names, event delivery and casts, and a
 * KelvContext shows how a document announces and forgets its current tool. RecordingCommand
 * objects write to a shared log from which the order of a macro's commands is read.
 */
#include "IKelvInsideTool.h"
#include "IKelvTool2.h"
#include "KelvCommandMarco.h"
#include "KelvContext.h"
#include "KelvTestTool.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

class Sender : public QObject
{
    Q_OBJECT

signals:
    void fire();
};

// Appends its name to a log held by reference, with "@doc" added when a context was passed, so one
// list shows both the order and the argument of each run. The log must outlive the command. Given
// a macro, the command also adds itself to it on each run, which grows the macro's list while it
// is being executed.
class RecordingCommand : public IKelvCommand
{
    Q_OBJECT

public:
    RecordingCommand(QStringList &log, const QString &name, KelvCommandMarco *addOnRun = nullptr)
        : m_log(log)
        , m_addOnRun(addOnRun)
    {
        // The name belongs to a base class, so it cannot stand in the initializer list.
        m_name = name;
    }
    void execute(KelvContext *context) override
    {
        m_log << m_name + (context ? QStringLiteral("@doc") : QString());
        if (m_addOnRun)
            m_addOnRun->addCommand(this);
    }

private:
    QStringList &m_log;
    KelvCommandMarco *m_addOnRun;
};

} // namespace

class TestKelvToolInterfaces : public QObject
{
    Q_OBJECT

private slots:
    void freshToolReportsItsDefaults()
    {
        KelvTestTool tool;
        QCOMPARE(tool.getToolType(), QString("Undefined"));
        QVERIFY(tool.getName().isEmpty());
        QVERIFY(tool.getGUID().isEmpty());
        QVERIFY(tool.getVersion().isEmpty());
        QVERIFY(tool.getPath().isEmpty());
        QVERIFY(!tool.isActive());
        QVERIFY(!tool.getWidget());
    }

    void registeredEventsIgnoreLetterCase_data()
    {
        QTest::addColumn<QStringList>("registered");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("expected");
        QTest::newRow("lower to mixed") << QStringList{"esc"} << "Esc" << true;
        QTest::newRow("lower to upper") << QStringList{"esc"} << "ESC" << true;
        QTest::newRow("upper to lower") << QStringList{"DOUBLE_CLICK"} << "double_click" << true;
        // Guards against prefix matching: "ARROW" is contained in "ARROWS" but was not registered.
        QTest::newRow("whole names only") << QStringList{"ARROWS"} << "ARROW" << false;
        QTest::newRow("nothing registered") << QStringList{} << "DELETE" << false;
        QTest::newRow("one of several") << QStringList{"esc", "delete"} << "Delete" << true;
    }
    void registeredEventsIgnoreLetterCase()
    {
        QFETCH(QStringList, registered);
        QFETCH(QString, asked);
        QFETCH(bool, expected);
        KelvTestTool tool;
        for (const QString &name : registered)
            tool.registerEvent(name);
        QCOMPARE(tool.eventRegistered(asked), expected);
    }

    // Queued calls and deferred deletion are events: a tool must not swallow them.
    void queuedSignalsAndDeferredDeletionReachATool()
    {
        // QPointer turns null when the object is destroyed, which makes the deferred deletion
        // below observable.
        QPointer<KelvTestTool> tool = new KelvTestTool;
        Sender sender;
        connect(&sender, &Sender::fire, tool.data(), &KelvTestTool::ping, Qt::QueuedConnection);
        emit sender.fire();
        // A queued call is only posted by the emit, so the count is still 0; QTRY_COMPARE then
        // runs the event loop until the call arrives.
        QCOMPARE(tool->pings, 0);
        QTRY_COMPARE(tool->pings, 1);

        tool->deleteLater();
        QTRY_VERIFY(tool.isNull());
    }

    void kindsOfToolAreToldApartByMetaObject()
    {
        KelvTestTool plain;
        IKelvTool *asTool = &plain;
        QVERIFY(!qobject_cast<IKelvInsideTool *>(asTool));
        QVERIFY(!qobject_cast<IKelvTool2 *>(asTool));
        QVERIFY(qobject_cast<IKelvTool *>(static_cast<QObject *>(asTool)));
        // Without its own Q_OBJECT a class would inherit its parent's staticMetaObject, and
        // superClass() would then name the grandparent.
        QCOMPARE(IKelvInsideTool::staticMetaObject.superClass(), &IKelvTool::staticMetaObject);
        QCOMPARE(IKelvTool2::staticMetaObject.superClass(), &IKelvTool::staticMetaObject);
        QCOMPARE(KelvCommandMarco::staticMetaObject.superClass(), &IKelvCommand::staticMetaObject);
    }

    void documentAnnouncesItsCurrentTool()
    {
        KelvContext context;
        KelvTestTool tool("Tools", "{t}", "Lasso");
        QSignalSpy tips(&context, &KelvContext::toolTipInfoChange);
        context.setCurrentTool(&tool);
        QCOMPARE(context.getCurrentTool(), &tool);
        context.setCurrentTool(nullptr);
        QVERIFY(!context.getCurrentTool());
        // Setting and clearing each announce once; clearing sends an empty text.
        QCOMPARE(tips.size(), 2);
        QCOMPARE(tips[0][0].toString(), QString("Lasso info"));
        QCOMPARE(tips[1][0].toString(), QString());
    }

    // A tool deleted while current (plug-ins unloading at exit) is not reached again.
    void documentForgetsADeletedTool()
    {
        KelvContext context;
        auto tool = std::make_unique<KelvTestTool>("Tools", "{t}", "Lasso");
        context.setCurrentTool(tool.get());
        tool.reset();
        QVERIFY(!context.getCurrentTool());
    }

    void macroRunsItsCommandsInOrder()
    {
        QStringList log;
        KelvCommandMarco macro;
        macro.execute(nullptr);
        QVERIFY(log.isEmpty());

        KelvContext context;
        RecordingCommand a(log, "a");
        RecordingCommand b(log, "b", &macro);
        macro.addCommand(&a);
        macro.addCommand(&b);
        // Null is ignored, while a command added twice runs twice.
        macro.addCommand(nullptr);
        macro.addCommand(&a);
        // b adds itself while the macro runs: only the next run sees it.
        macro.execute(&context);
        QCOMPARE(log, QStringList({"a@doc", "b@doc", "a@doc"}));
        log.clear();
        macro.execute(nullptr);
        // The list is now a, b, a, b. Both b entries append another b during this run, yet the log
        // stops at four.
        QCOMPARE(log, QStringList({"a", "b", "a", "b"}));
    }
};

QTEST_MAIN(TestKelvToolInterfaces)
#include "tst_kelvtoolinterfaces.moc"
