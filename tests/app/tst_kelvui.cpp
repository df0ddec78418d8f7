#include "IKelvInsideTool.h"
#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvCanvas.h"
#include "KelvBatchDialog.h"
#include "KelvBatchDock.h"
#include "KelvBatchInputWidget.h"
#include "KelvBenchmarkLite.h"
#include "KelvBenchmarkResultInfo.h"
#include "KelvChannel.h"
#include "KelvChannelsWidget.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvDockTitleBar.h"
#include "KelvDockWidget.h"
#include "KelvFilterContainer.h"
#include "KelvGLTestContext.h"
#include "KelvGpuManager.h"
#include "KelvInsideToolRegistry.h"
#include "KelvColorPicker.h"
#include "KelvLastFilterCaller.h"
#include "KelvMenuBar.h"
#include "KelvRadioToolBar.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLayerMask.h"
#include "KelvSelection.h"
#include "KelvSelectionEditHistory.h"
#include "KelvLayersWidget.h"
#include "KelvMainWindowFrame.h"
#include "KelvMessageSink.h"
#include "KelvPictureWall.h"
#include "KelvProgressIndicator.h"
#include "KelvRealProcDemo.h"
#include "KelvScreenCutterUser.h"
#include "KelvTestDir.h"
#include "KelvTestLayers.h"
#include "KelvTipsWidget.h"
#include "KelvTitleWidget.h"
#include "KelvToolBase.h"
#include "KelvToolCategoryListWidget.h"
#include "KelvToolManager.h"
#include "KelvToolTreeWidget.h"
#include "KelvToolWidget.h"
#include "KelvStatusField.h"
#include "KelvUI.h"
#include "KelvUIController.h"
#include "KelvTestSigning.h"
#include "KelvUpdateChecker.h"
#include "KelvWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QToolTip>
#include <QTextDocumentFragment>
#include <QHelpEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString kFilterA = QStringLiteral("{SHELL-FILTER-A}");
const QString kFilterB = QStringLiteral("{SHELL-FILTER-B}");
const QString kBrush = QStringLiteral("{SHELL-BRUSH}");
const QString kRefusing = QStringLiteral("{SHELL-REFUSING}");
const QString kAbout = QStringLiteral("6D0CF246-9686-4d15-9918-59DDD994A401");
const QString kRotateCw = QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE70031");
const QString kSave = QStringLiteral("3D4282B6-32E0-425a-A358-56653768C1C2");
const QString kHelp = QStringLiteral("C362A911-76BF-44c6-9D2B-1350EDCE19D8");

// The action list of the tests: the test plug-in's tools, a few commands and the actions
// the window itself looks up by name.
const char kActions[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Actions>
  <Action name="Filter A" guid="{SHELL-FILTER-A}"/>
  <Action name="Filter B" guid="{SHELL-FILTER-B}"/>
  <Action name="Brush" guid="{SHELL-BRUSH}"/>
  <Action name="Refusing" guid="{SHELL-REFUSING}"/>
  <Action name="About" guid="6D0CF246-9686-4d15-9918-59DDD994A401"/>
  <Action name="Rotate 90 Degrees CW" guid="DA6C755A-D795-4c41-A7AB-35EB1FE70031"/>
  <Action name="Save" guid="3D4282B6-32E0-425a-A358-56653768C1C2"/>
  <Action name="Undo" guid="04B3C1FD-4688-46a1-98D2-16506D887B55"/>
  <Action name="Redo" guid="0FF5F210-8068-468a-819B-DEBD576EB1B8"/>
  <Action name="Paste" guid="AEF8BDE8-BB8C-49ED-97D8-9F881EAE1988"/>
  <Action name="Picture Wall" guid="3A1AC53B-679F-4cdd-9A76-D94AAE3619BD"/>
  <Action name="Show Mosaic When Enlarged" guid="3A1AC53B-679F-4cdd-9A76-D94AAE3619X0"/>
  <Action name="Call Last Filter" guid="7D3CF246-9686-4d15-9918-DKAIEJF89AD3"/>
  <Action name="New" guid="39709A72-FCA3-4fd3-A800-162DE03F5835"/>
  <Action name="Open" guid="AEF8BDE8-BB8C-49ed-97D8-9F881EAE77EF"/>
  <Action name="Clip" guid="D2F51350-F3D7-4421-9797-FCDA373C7432"/>
  <Action name="Help" guid="C362A911-76BF-44c6-9D2B-1350EDCE19D8"/>
  <Action name="Update" guid="CCA830B4-B10D-41d3-AD85-C05B7A57F5B8"/>
  <Action name="Community" guid="E12DB610-B0C0-48e2-BC2B-1F63D4B9490B"/>
  <Action name="Tool Undo" guid="4X0CF246-9686-4d15-9918-59DDD9943501"/>
  <Action name="Show Menu" guid="F2E8B044-0994-4d70-9EC7-5967FC397508"/>
  <Action name="Tips" guid="5A1A887C-063C-4F74-B184-D39540D56290"/>
  <Action name="Full Screen" guid="{TEST-FULL-SCREEN}"/>
  <Action name="Delete" guid="{TEST-DELETE}"/>
  <Action name="Invert" guid="{TEST-INVERT}"/>
  <Action name="Invert Mask" guid="{TEST-INVERT-MASK}"/>
  <Action name="Edit Selection as Mask" guid="SEL755A-D795-4c41-A7AB-35EB1FE7Q5BQ"/>
</Actions>
)";

QStringList calls(IKelvTool *tool)
{
    return tool->property("calls").toStringList();
}

// A tool of the given type that takes the events it is given and records what reaches it.
class RecordingTool : public IKelvTool
{
public:
    RecordingTool(const QString &type, const QStringList &events)
        : IKelvTool(nullptr)
        , m_events(events)
    {
        m_GUID = QStringLiteral("{TEST-RECORDING-TOOL}");
        m_name = QStringLiteral("Recording tool");
        m_toolType = type;
    }
    void active(KelvContext *) override {}
    void disActive() override {}
    void init() override {}
    void release() override {}
    bool eventRegistered(QString name) override { return m_events.contains(name); }
    void processEvent(QString name) override { received << name; }
    void afterUndo() override { received << QStringLiteral("afterUndo"); }
    void toolRedo() override { received << QStringLiteral("toolRedo"); }

    QStringList received;

private:
    QStringList m_events;
};

// A command that records how it was started.
class RecordingCommand : public IKelvInsideTool
{
public:
    explicit RecordingCommand(const QString &guid)
        : IKelvInsideTool(nullptr)
    {
        m_GUID = guid;
        m_name = QStringLiteral("Recording");
        m_toolType = QStringLiteral("inside");
    }
    void active(KelvContext *context, IKelvUIManager *ui) override
    {
        contexts << context;
        managers << ui;
    }
    void disActive() override {}
    void init() override {}
    void release() override {}

    QList<KelvContext *> contexts;
    QList<IKelvUIManager *> managers;
};

} // namespace

// The main window, built once in a folder of its own with the test tool plug-in in
// ./plugin and a fixture action list, inside the outer frame.
class TestKelvUI : public QObject
{
    Q_OBJECT

private:
    KelvUI *window() const { return KelvUI::getInstance(); }
    KelvToolManager *tools() const { return KelvToolManager::getInstance(); }
    static KelvContext *document() { return KelvContextManager::getInstance()->getCurrentContext(); }
    static QAction *action(const QString &guid) { return KelvActionManager::getInstance()->getAction(guid); }
    QString text(KelvUI::StatusField field) const { return window()->statusField(field)->text(); }
    void activateFrame()
    {
        m_outer->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_outer));
    }

    // Leaves no tool current and forgets what the test tools were told.
    void resetTools()
    {
        if (IKelvTool *current = document()->getCurrentTool())
            current->disActive();
        document()->setCurrentTool(nullptr);
        for (const QString &guid : {kFilterA, kFilterB, kBrush, kRefusing})
            tools()->getTool(guid)->setProperty("calls", QStringList());
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_dir = std::make_unique<KelvTestDir>();
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\nStyle=Metro\n"));
        QImage tick(16, 16, QImage::Format_ARGB32);
        tick.fill(Qt::green);
        QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("data/skin/Metro_Image/icon/common"))));
        QVERIFY(tick.save(m_dir->filePath(QStringLiteral("data/skin/Metro_Image/icon/common/tick.png"))));
        QVERIFY(kelvInstallPlugin(*m_dir, QStringLiteral("shell"), QStringLiteral(KELV_TEST_SHELL_PLUGIN)));
        QVERIFY(m_dir->write(QStringLiteral("actions.xml"), kActions));
        // Loaded first, the fixture list is the one the window binds.
        KelvActionManager::getInstance(m_dir->filePath(QStringLiteral("actions.xml")));

        m_outer = kelvShowMainWindowFrame();
        QVERIFY(QTest::qWaitForWindowExposed(m_outer));
    }

    void cleanupTestCase()
    {
        KelvMessageSink::getInstance()->setQueryHandler({});
    }

    // Canvas in the middle, the two tool bars on top, the side bar right, the picture
    // wall at the bottom, a hidden batch dock left and six status fields.
    void buildsTheWindow()
    {
        KelvUI *ui = window();
        QCOMPARE(ui->centralWidget(), static_cast<QWidget *>(ui->getCanvas()));
        QCOMPARE(ui->optionToolBar()->objectName(), QStringLiteral("m_toolBar"));
        QCOMPARE(ui->optionToolBar()->windowTitle(), QStringLiteral("ToolBar"));
        QCOMPARE(ui->radioToolBar()->objectName(), QStringLiteral("m_radioToolBar"));
        for (QToolBar *bar : {ui->radioToolBar(), ui->optionToolBar()}) {
            QCOMPARE(ui->toolBarArea(bar), Qt::TopToolBarArea);
            QCOMPARE(bar->height(), 34);
            QVERIFY(!bar->isMovable());
        }
        QCOMPARE(ui->dockWidgetArea(ui->sideBar()), Qt::RightDockWidgetArea);
        QCOMPARE(ui->dockWidgetArea(ui->pictureWallDock()), Qt::BottomDockWidgetArea);
        QVERIFY(ui->pictureWallDock()->isVisible());
        QVERIFY(ui->isPictureWallShown());
        QCOMPARE(ui->pictureWall()->objectName(), QStringLiteral("KelvPictureView"));
        QCOMPARE(ui->pictureWallDock()->titleBarWidget()->objectName(), QStringLiteral("PictureWallTitle"));
        QCOMPARE(ui->dockWidgetArea(ui->batchDock()), Qt::LeftDockWidgetArea);
        QCOMPARE(ui->batchDock()->objectName(), QStringLiteral("BatchDock"));
        QVERIFY(ui->batchDock()->isHidden());
        QCOMPARE(ui->batchDock()->features(), QDockWidget::NoDockWidgetFeatures);

        const QList<int> widths{220, 100, 110, -1, 300, 200};
        for (int field = 0; field < KelvUI::StatusFieldCount; ++field) {
            QLabel *label = ui->statusField(KelvUI::StatusField(field));
            QCOMPARE(label->parentWidget(), static_cast<QWidget *>(ui->statusBar()));
            if (widths[field] > 0)
                QCOMPARE(label->width(), widths[field]);
        }
        QVERIFY(!ui->statusBar()->isSizeGripEnabled());
        // The empty document has no canvas to describe, however the view was laid out.
        QCOMPARE(text(KelvUI::CanvasInfoField), QStringLiteral("Canvas Information"));
        QCOMPARE(text(KelvUI::MousePositionField), QStringLiteral("Mouse Position"));
        // Clip waits for a picture.
        QVERIFY(!KelvActionManager::getInstance()->getActionByName(QStringLiteral("Clip"))->isEnabled());

        saveShot(m_outer->grab().toImage(), QStringLiteral("kelvui-window.png"));
    }

    // Every command, the HDR command and the sharing tools are registered under their GUIDs;
    // the brush's option widget sits in the option bar without margins.
    void registersToolsAndCommands()
    {
        for (const QString &name : insideToolNames()) {
            std::unique_ptr<IKelvTool> made(createInsideTool(nullptr, name));
            IKelvTool *registered = tools()->getTool(made->getGUID());
            QVERIFY2(registered, qPrintable(name));
            QCOMPARE(registered->getToolType(), QStringLiteral("inside"));
            QCOMPARE(registered->parent(), static_cast<QObject *>(window()));
        }
        for (const char *guid : {"773B3550-5841-4150-9986-60CA3C64F22F", "773BA550-5811-4150-9386-60CA3C94F26P",
                                 "773BA550-5811-4150-9386-61XA3C94F26Q"})
            QVERIFY(qobject_cast<IKelvInsideTool *>(tools()->getTool(QString::fromLatin1(guid))));

        QWidget *options = tools()->getTool(kBrush)->getWidget();
        QVERIFY(window()->optionToolBar()->isAncestorOf(options));
        QCOMPARE(options->layout()->contentsMargins(), QMargins());
    }

    // The same filter twice: cancelled, then activated afresh, never deactivated apart.
    // Another filter cancels the first; the tool becomes current only when active.
    void dispatchesPluginTools()
    {
        resetTools();
        IKelvTool *a = tools()->getTool(kFilterA);
        IKelvTool *b = tools()->getTool(kFilterB);
        action(kFilterA)->trigger();
        QCOMPARE(document()->getCurrentTool(), a);
        action(kFilterA)->trigger();
        QCOMPARE(calls(a), QStringList({"active", "cancel", "disActive(cancel)", "active"}));
        QCOMPARE(document()->getCurrentTool(), a);

        action(kFilterB)->trigger();
        QCOMPARE(calls(a), QStringList({"active", "cancel", "disActive(cancel)", "active", "cancel",
                                        "disActive(cancel)"}));
        QCOMPARE(calls(b), QStringList({"active"}));
        QCOMPARE(document()->getCurrentTool(), b);

        // A refusing tool: the previous one was deactivated all the same.
        resetTools();
        IKelvTool *brush = tools()->getTool(kBrush);
        action(kBrush)->trigger();
        QCOMPARE(document()->getCurrentTool(), brush);
        action(kRefusing)->trigger();
        QCOMPARE(calls(brush), QStringList({"active", "disActive"}));
        QCOMPARE(calls(tools()->getTool(kRefusing)), QStringList({"active"}));
        QVERIFY(document()->getCurrentTool() != tools()->getTool(kRefusing));

        // A click in a tool tree triggers only an enabled action.
        resetTools();
        emit window()->sideBar()->toolClicked(kBrush);
        QCOMPARE(document()->getCurrentTool(), brush);
        action(kFilterA)->setEnabled(false);
        emit window()->sideBar()->toolClicked(kFilterA);
        action(kFilterA)->setEnabled(true);
        QVERIFY(calls(a).isEmpty());
        emit window()->sideBar()->toolClicked(QStringLiteral("{NO-SUCH-TOOL}"));
        QCOMPARE(document()->getCurrentTool(), brush);
    }

    // A side-bar page listing the test filters: a click on an enabled one activates it
    // through its action, a click on a disabled one does nothing.
    void toolTreeClickActivatesFilter()
    {
        resetTools();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tree.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<Tools><Group name='Test' viewmode='List'><Tool guid='" + kFilterA.toUtf8()
                   + "'/><Tool guid='" + kFilterB.toUtf8() + "'/></Group></Tools>");
        file.close();
        auto *tree = new KelvToolTreeWidget;
        tree->loadXml(path);
        window()->sideBar()->addSidebarItem(QString(), QString(), QString(), QStringLiteral("Test"),
                                            QStringLiteral("Test"), tree);
        KelvToolCategoryListWidget *list = tree->lists().value(0);
        QVERIFY(list);
        QCOMPARE(list->model()->rowCount(), 2);
        QCOMPARE(list->model()->data(list->model()->index(0, 0), Qt::ToolTipRole).toString(), action(kFilterA)->text());
        action(kFilterB)->setEnabled(false);
        list->OnClicked(list->model()->index(1, 0));
        action(kFilterB)->setEnabled(true);
        QVERIFY(calls(tools()->getTool(kFilterB)).isEmpty());
        list->OnClicked(list->model()->index(0, 0));
        QCOMPARE(calls(tools()->getTool(kFilterA)), QStringList({"active"}));
        QCOMPARE(document()->getCurrentTool(), tools()->getTool(kFilterA));
        resetTools();
    }

    // A command runs with the document and the window's services, leaving the current
    // tool alone; Save starts without the document's tag.
    void dispatchesCommands()
    {
        resetTools();
        IKelvTool *brush = tools()->getTool(kBrush);
        action(kBrush)->trigger();
        // The document commands' actions are off until a picture is open.
        action(kRotateCw)->setEnabled(true);
        action(kSave)->setEnabled(true);
        action(kRotateCw)->trigger();
        QCOMPARE(document()->getCurrentTool(), brush);
        QCOMPARE(calls(brush), QStringList({"active"}));

        RecordingCommand recorder(kAbout);
        tools()->regist(&recorder); // takes the About command's place under its GUID
        action(kAbout)->trigger();
        tools()->regist(createInsideTool(window(), QStringLiteral("About")));
        QCOMPARE(recorder.contexts, QList<KelvContext *>({document()}));
        QCOMPARE(recorder.managers, QList<IKelvUIManager *>({window()}));
        QCOMPARE(document()->getCurrentTool(), brush);

        int tag = 0;
        document()->setTag(&tag);
        action(kSave)->trigger();
        QCOMPARE(document()->getTag(), nullptr);
    }

    // Nothing starts while a mouse button is held.
    void waitsForTheMouse()
    {
        resetTools();
        QWindow *frame = m_outer->windowHandle();
        QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(600, 300));
        QCOMPARE(QGuiApplication::mouseButtons(), Qt::LeftButton);
        action(kBrush)->trigger();
        const bool wallVisible = window()->pictureWallDock()->isVisible();
        window()->showPreviewWall();
        QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, QPoint(600, 300));
        QVERIFY(calls(tools()->getTool(kBrush)).isEmpty());
        QCOMPARE(window()->pictureWallDock()->isVisible(), wallVisible);
    }

    void locksAndUnlocks_data()
    {
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QStringList>("locked");
        const QStringList panels{"layers", "channels"};
        // The swatches show, so the side bar keeps them usable and locks its other parts.
        const QStringList picker{"menu", "radio", "options", "wall", "side pages", "title"};
        QTest::newRow("filter") << QStringList{"Filter"} << panels;
        QTest::newRow("transform") << QStringList{"Transform"} << panels;
        QTest::newRow("colour picker") << QStringList{"Color Picker"} << picker;
        QTest::newRow("other") << QStringList{"Brush"} << QStringList();
        QTest::newRow("nested") << QStringList{"Filter", "Color Picker"} << panels + picker;
    }

    // What each lock disables; one unlock enables everything again.
    void locksAndUnlocks()
    {
        QFETCH(QStringList, kinds);
        QFETCH(QStringList, locked);
        KelvUI *ui = window();
        const QMap<QString, QWidget *> parts{{"layers", ui->sideBar()->layersWidget()},
                                             {"channels", ui->sideBar()->channelsWidget()},
                                             {"menu", ui->mainMenuBar()},
                                             {"radio", ui->radioToolBar()},
                                             {"options", ui->optionToolBar()},
                                             {"wall", ui->pictureWallDock()},
                                             {"side", ui->sideBar()},
                                             {"side pages", static_cast<QWidget *>(ui->sideBar()->sidebarStack())},
                                             {"title", m_outer->getTitleWidget()}};
        // Whether the part itself was switched off, whatever its parent is.
        auto disabled = [](QWidget *part) { return !part->isEnabledTo(part->parentWidget()); };
        for (const QString &kind : kinds)
            KelvUIController::getInstance()->lockUI(kind, QString());
        QStringList off;
        for (auto part = parts.begin(); part != parts.end(); ++part) {
            if (disabled(part.value()))
                off << part.key();
        }
        KelvUIController::getInstance()->unlockUI();
        QCOMPARE(off, [&] { QStringList sorted = locked; sorted.sort(); return sorted; }());
        for (auto part = parts.begin(); part != parts.end(); ++part)
            QVERIFY2(!disabled(part.value()), qPrintable(part.key()));
        QVERIFY(!ui->sideBar()->isLocked());
    }

    // A tool's tips rotate, empty parts dropped; a tool without tips gets the general ones.
    void tipsFollowTheTool()
    {
        // Read from the shipped tips file at start.
        QCOMPARE(window()->tipsMap().value(QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4630131")),
                 QStringLiteral("Change color and tolerance in the toolbar"));
        resetTools();
        KelvUI *ui = window();
        ui->tipsMap().insert(kBrush, QStringLiteral("first;;second;"));
        QSignalSpy shown(ui, &KelvUI::toolTipInfoChanged);
        action(kBrush)->trigger();
        QCOMPARE(text(KelvUI::TipsLineField), QStringLiteral("Tips: first"));
        ui->onTipTimeout();
        QCOMPARE(text(KelvUI::TipsLineField), QStringLiteral("Tips: second"));
        ui->onTipTimeout();
        QCOMPARE(text(KelvUI::TipsLineField), QStringLiteral("Tips: first"));
        QCOMPARE(ui->tipsWidget()->tip(), QStringLiteral("Tips: first"));

        action(kRefusing)->trigger();
        QCOMPARE(text(KelvUI::TipsLineField), QStringLiteral("Tips: ") + KelvUI::generalTips("en").first());
        ui->tipsMap().clear();
    }

    void generalTips_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::newRow("simplified chinese") << "zh_CN" << 7;
        QTest::newRow("any letter case") << "ZH_cn" << 7;
        QTest::newRow("traditional chinese") << "zh_TW" << 6;
        QTest::newRow("german") << "de_DE" << 6;
        QTest::newRow("none") << "" << 6;
    }

    void generalTips()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        const QStringList tips = KelvUI::generalTips(language);
        QCOMPARE(tips.size(), count);
        if (count == 7)
            QCOMPARE(tips.first(), QStringLiteral("Welcome to join in QQ Group: qq-group.kelvari.invalid"));
        QCOMPARE(tips.at(count - 6),
                 QStringLiteral("Kelvari Forum: <a href=\"https://forum.kelvari.invalid\">"
                                "<font color=#ff6600>https://forum.kelvari.invalid</font></a>"));
        QCOMPARE(tips.last(), QStringLiteral("Drag the image from <font color=#ff6600>picture wall</font> to open it."));
    }

    // The forum link of the tips line opens through the desktop, with the configured address.
    void forumLinkOpensTheConfiguredAddress()
    {
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"),
                             "language=en\nStyle=Metro\n[Server]\nForum_Address=http://127.0.0.1:9/forum\n"));
        const QString tip = KelvUI::generalTips("en").first();
        QVERIFY(tip.contains(QStringLiteral("href=\"http://127.0.0.1:9/forum\"")));
        QList<QUrl> opened;
        KelvMessageSink::getInstance()->setQueryHandler([&](const KelvMessageSink::Query &query) {
            opened << query.url;
            KelvMessageSink::Answer answer;
            answer.accepted = true;
            return answer;
        });
        emit window()->statusField(KelvUI::TipsLineField)->linkActivated(QStringLiteral("http://127.0.0.1:9/forum"));
        KelvMessageSink::getInstance()->setQueryHandler({});
        QCOMPARE(opened, QList<QUrl>({QUrl(QStringLiteral("http://127.0.0.1:9/forum"))}));
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\nStyle=Metro\n"));
    }

    void resourcePathByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("path");
        const QString root = QStringLiteral(":/KelvUI/Resources/");
        QTest::newRow("own copy") << "de_DE" << root + "de_DE/fixture_design.xml";
        QTest::newRow("no copy") << "fr_FR" << root + "fixture_design.xml";
        QTest::newRow("english") << "en" << root + "fixture_design.xml";
        QTest::newRow("none") << "" << root + "fixture_design.xml";
    }

    // The fixture resources hold a German copy beside the default file.
    void resourcePathByLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, path);
        QCOMPARE(KelvUI::resourcePath(QStringLiteral("fixture_design.xml"), language), path);
        QVERIFY(QFile::exists(path));
        QCOMPARE(window()->resourcePath(QStringLiteral("fixture_design.xml")),
                 QStringLiteral(":/KelvUI/Resources/fixture_design.xml"));
    }

    // Twice in a row: one untitled document, a 1 x 1 canvas, the title in the frame, and
    // the tool current on the deleted document deactivated.
    void newDocumentLeavesOneUntitled()
    {
        resetTools();
        action(kFilterA)->trigger();
        QPointer<KelvContext> first = document();
        window()->newDocument();
        QPointer<KelvContext> second = document();
        window()->newDocument();
        QVERIFY(first.isNull() && second.isNull());
        // The only document left is first in the manager's list.
        QCOMPARE(KelvContextManager::getInstance()->indexOfContext(document()), 0);
        QCOMPARE(document()->getFileName(), QStringLiteral("Untitled Document"));
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 0);
        QCOMPARE(window()->getCanvas()->getCanvasWidth(), 1);
        QCOMPARE(window()->getCanvas()->getCanvasHeight(), 1);
        QCOMPARE(m_outer->windowTitle(), QStringLiteral("Kelvari - Untitled Document"));
        QCOMPARE(calls(tools()->getTool(kFilterA)), QStringList({"active", "disActive"}));
        QCOMPARE(text(KelvUI::CanvasInfoField), QStringLiteral("Canvas Information"));
        QCOMPARE(text(KelvUI::MousePositionField), QStringLiteral("Mouse Position"));

        // The new document's tools start on it.
        action(kFilterA)->trigger();
        QCOMPARE(document()->getCurrentTool(), tools()->getTool(kFilterA));
    }

    // However often the histogram is bound, each count repaints the panel once.
    void histogramBindsOnce()
    {
        KelvUI *ui = window();
        QSignalSpy repaints(ui->sideBar(), &KelvToolWidget::updateHistogram);
        QVERIFY(ui->connectHistogram());
        ui->newDocument();
        QVERIFY(ui->connectHistogram());
        KelvUIController::getInstance()->notifyUI(QStringLiteral("initHistogramWidget"), {});
        QCOMPARE(ui->sideBar()->histogram(), ui->getCanvas()->getHistogram());
        emit ui->getCanvas()->histogramUpdated();
        QCOMPARE(repaints.size(), 1);
    }

    // A filter applied to the whole layer is remembered with its parameters.
    void appliedFilterIsRecorded()
    {
        resetTools();
        action(kFilterA)->trigger();
        document()->emitFilterAppliedEntire();
        auto *filter = qobject_cast<KelvToolBase *>(tools()->getTool(kFilterA));
        QCOMPARE(window()->lastFilterCaller()->recordedTool(), filter);
        QCOMPARE(window()->lastFilterCaller()->recordedParams(), filter->paramBytes());
    }

    // The menu bar comes from the shipped menu file, the radio tool bar from the shipped
    // tool bar file with the colour picker last; both place the shared actions.
    void menusAndToolBar()
    {
        KelvUI *ui = window();
        // The outer frame shows the window's menu bar in its title bar.
        auto *bar = m_outer->findChild<KelvMenuBar *>();
        QVERIFY(bar);
        QStringList titles;
        for (QAction *menu : bar->actions()) {
            if (menu->menu())
                titles << menu->text();
        }
        QCOMPARE(titles.size(), 10);
        QCOMPARE(titles.first(), QStringLiteral("&File"));
        auto *radio = qobject_cast<KelvRadioToolBar *>(ui->radioToolBar());
        QVERIFY(radio);
        QCOMPARE(radio->windowTitle(), QStringLiteral("Base toolbar"));
        QCOMPARE(radio->widgetForAction(radio->actions().last()), static_cast<QWidget *>(KelvColorPicker::getInstance()));
        QCOMPARE(radio->buttons().at(1)->text(), QStringLiteral("Save"));
        QVERIFY(ui->hotkeyManager());
        saveShot(m_outer->grab().toImage(), QStringLiteral("kelvui-menus-toolbar.png"));
    }

    // Repeat last filter: nothing before the first application; afterwards the recorded
    // values, not later panel edits, are applied once per call with the current tool,
    // a filter too, deactivated first; nothing while a batch is applied.
    void repeatLastFilter()
    {
        QAction *repeat = action(QStringLiteral("7D3CF246-9686-4d15-9918-DKAIEJF89AD3"));
        QVERIFY(repeat);
        auto *filterA = tools()->getTool(kFilterA);
        auto *filterB = tools()->getTool(kFilterB);

        // A fresh caller has nothing to replay.
        KelvLastFilterCaller empty(nullptr);
        QVERIFY(!empty.replay());

        resetTools();
        action(kFilterA)->trigger();
        QVERIFY(QMetaObject::invokeMethod(filterA, "setParam", Q_ARG(qint32, 7)));
        document()->emitFilterAppliedEntire();
        // The panel changes afterwards without being applied.
        QVERIFY(QMetaObject::invokeMethod(filterA, "setParam", Q_ARG(qint32, 99)));
        resetTools();
        action(kFilterB)->trigger();

        repeat->trigger();
        QCOMPARE(calls(filterB), QStringList({"active", "disActive"}));
        QCOMPARE(calls(filterA), QStringList({"read(7)", "applyEntire(0, 7)"}));
        QVERIFY(!document()->getCurrentTool());
        repeat->trigger();
        QCOMPARE(calls(filterA), QStringList({"read(7)", "applyEntire(0, 7)", "read(7)", "applyEntire(0, 7)"}));

        resetTools();
        document()->setApplyingBatch(true);
        repeat->trigger();
        document()->setApplyingBatch(false);
        QVERIFY(calls(filterA).isEmpty());
        QVERIFY(QMetaObject::invokeMethod(filterA, "setParam", Q_ARG(qint32, 42)));
    }

    void statusTexts()
    {
        KelvUI *ui = window();
        const QString picture = m_dir->filePath(QStringLiteral("four.jpg"));
        QVERIFY(writeQuadrantJpeg(picture));
        ui->loadFile(picture);
        KelvCanvas *canvas = ui->getCanvas();
        const QString info = QStringLiteral("Canvas: 240 x 176, Scale: %1%")
                                 .arg(QString::number(canvas->getCanvasScaleText(), 'g', 6));
        QCOMPARE(text(KelvUI::CanvasInfoField), info);
        canvas->zoomIn(true);
        QCOMPARE(text(KelvUI::CanvasInfoField), QStringLiteral("Canvas: 240 x 176, Scale: %1%")
                                                    .arg(QString::number(canvas->getCanvasScaleText(), 'g', 6)));
        QVERIFY(text(KelvUI::CanvasInfoField) != info);

        ui->onMousePosChanged(QPointF(12.7, -3.9));
        QCOMPARE(text(KelvUI::MousePositionField), QStringLiteral("x: 12, y: -3"));
        QVERIFY(QRegularExpression(QStringLiteral("^RGB\\(\\d+,\\d+,\\d+\\)$"))
                    .match(text(KelvUI::MouseColorField))
                    .hasMatch());
        document()->setToolTimeInfo(QStringLiteral("Time: 12 ms"));
        QCOMPARE(text(KelvUI::ToolTimingField), QStringLiteral("Time: 12 ms"));
        QCOMPARE(m_outer->windowTitle(), QStringLiteral("Kelvari - ") + picture);
    }

    void gpuMemory_data()
    {
        QTest::addColumn<int>("kib");
        QTest::addColumn<QString>("shown");
        QTest::newRow("just under 1 MiB") << 1023 << "Free GPU Mem:0M";
        QTest::newRow("2 MiB") << 2048 << "Free GPU Mem:2M";
        QTest::newRow("1 KiB") << 1 << "Free GPU Mem:0M";
        QTest::newRow("none keeps the text") << 0 << "kept";
        QTest::newRow("unknown keeps the text") << -1 << "kept";
    }

    void gpuMemory()
    {
        QFETCH(int, kib);
        QFETCH(QString, shown);
        KelvGpuManager *gpu = KelvGpuManager::getInstance();
        gpu->setVendorOverride(QStringLiteral("NVIDIA Corporation"));
        gpu->setMemoryQuery([kib](unsigned) { return kib; });
        window()->statusField(KelvUI::GpuMemoryField)->setText(QStringLiteral("kept"));
        window()->updateGpuInfo();
        gpu->setMemoryQuery({});
        gpu->setVendorOverride(QString());
        QCOMPARE(text(KelvUI::GpuMemoryField), shown);
    }

    // The Picture Wall item's tick follows the dock however it is hidden or shown; the
    // close button also clears the wall flag.
    void pictureWallTickFollowsTheDock()
    {
        KelvUI *ui = window();
        QAction *item = KelvActionManager::getInstance()->getActionByName(QStringLiteral("Picture Wall"));
        QVERIFY(ui->pictureWallDock()->isVisible());
        ui->updatePreviewWallAction();
        QVERIFY(!item->icon().isNull());

        auto *titleBar = qobject_cast<KelvDockTitleBar *>(ui->pictureWallDock()->titleBarWidget());
        titleBar->on_closeBtn_clicked();
        QVERIFY(!ui->pictureWallDock()->isVisible());
        QVERIFY(!ui->isPictureWallShown());
        QVERIFY(item->icon().isNull());

        ui->showPreviewWall();
        QVERIFY(ui->pictureWallDock()->isVisible());
        QVERIFY(ui->isPictureWallShown());
        QVERIFY(!item->icon().isNull());
        ui->showPreviewWall();
        QVERIFY(!ui->isPictureWallShown());
        QVERIFY(item->icon().isNull());
        ui->showPreviewWall();

        // Browse asks for a folder; the wall shows it and reports it to the commands.
        QTemporaryDir holiday;
        KelvMessageSink::getInstance()->setQueryHandler([&holiday](const KelvMessageSink::Query &query) {
            KelvMessageSink::Answer answer;
            answer.accepted = query.kind == KelvMessageSink::Directory;
            answer.files << holiday.path();
            return answer;
        });
        const QList<QAction *> buttons = titleBar->getToolBar()->actions();
        QCOMPARE(buttons.size(), 3); // a separator, Browse and Refresh
        QCOMPARE(buttons.at(1)->text(), QStringLiteral("Browse"));
        QCOMPARE(buttons.at(2)->text(), QStringLiteral("Refresh"));
        buttons.at(1)->trigger();
        KelvMessageSink::getInstance()->setQueryHandler({});
        QCOMPARE(ui->getPictureWallDir(), holiday.path());
        QVERIFY(ui->getSelectedPictureNameList().isEmpty());
    }

    // The filter dialogs' preview box reaches the main window's canvas, both ways.
    void previewBoxReachesTheCanvas()
    {
        KelvCanvas *canvas = window()->getCanvas();
        QWidget dialog;
        auto *title = new KelvTitleWidget(&dialog, KelvTitleWidget::TitleButtonClose);
        title->addPreviewCheckButton();
        dialog.show();
        QCheckBox *check = title->previewCheckBox();
        canvas->setPreviewWhenApply(true);
        QVERIFY(check->isChecked());
        check->click();
        QVERIFY(!canvas->isShowPreviewWhenApply());
        canvas->setPreviewWhenApply(true);
        QVERIFY(check->isChecked());
    }

    void clipboardDecidesPaste()
    {
        QAction *paste = KelvActionManager::getInstance()->getActionByName(QStringLiteral("Paste"));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QApplication::clipboard()->setImage(image);
        QTRY_VERIFY(paste->isEnabled());
        QApplication::clipboard()->setText(QStringLiteral("words"));
        QTRY_VERIFY(!paste->isEnabled());
    }

    // The manual Help opens: by language, and for Chinese and English by the files in the
    // program folder.
    void helpTarget_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("target");
        const QString cn = QStringLiteral("/data/doc/kelvari_manual_cn.pdf");
        const QString en = QStringLiteral("/data/doc/kelvari_manual_en.pdf");
        const QString guide = QStringLiteral("/data/doc/Kelvari Quickstart Guide 1.0.html");
        QTest::newRow("German, nothing there") << "de_DE" << QStringList() << en;
        QTest::newRow("no language") << "" << QStringList{cn} << en;
        QTest::newRow("Traditional Chinese without its manual") << "zh_TW" << QStringList{en} << guide;
        QTest::newRow("Simplified Chinese in other letters") << "ZH_cn" << QStringList{cn} << cn;
        QTest::newRow("English with its manual") << "en" << QStringList{en} << en;
        QTest::newRow("English without") << "en" << QStringList{cn} << guide;
    }

    void helpTarget()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, present);
        QFETCH(QString, target);
        for (const QString &file : present)
            QVERIFY(m_dir->write(file.mid(1), "manual"));
        const QString chosen = KelvUI::helpTarget(language);
        for (const QString &file : present)
            QVERIFY(QFile::remove(m_dir->filePath(file.mid(1))));
        QCOMPARE(chosen, target);
    }

    // Help, on its action and on F1, and the forum open their pages through the desktop;
    // the forum page is a setting.
    void helpAndForumOpenPages()
    {
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"),
                             "language=en\nStyle=Metro\n[Server]\nForum_Page=http://127.0.0.1:9/forum.php\n"));
        QList<QUrl> opened;
        KelvMessageSink::getInstance()->setQueryHandler([&](const KelvMessageSink::Query &query) {
            opened << query.url;
            KelvMessageSink::Answer answer;
            answer.accepted = query.kind == KelvMessageSink::Url;
            return answer;
        });
        activateFrame();
        action(kHelp)->trigger();
        QTest::keyClick(m_outer, Qt::Key_F1);
        action(QStringLiteral("E12DB610-B0C0-48e2-BC2B-1F63D4B9490B"))->trigger();
        KelvMessageSink::getInstance()->setQueryHandler({});
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\nStyle=Metro\n"));
        const QUrl guide = QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("data/doc/Kelvari Quickstart Guide 1.0.html")));
        QCOMPARE(opened, QList<QUrl>({guide, guide, QUrl(QStringLiteral("http://127.0.0.1:9/forum.php"))}));
    }

    // Update asks the server until an answer said this version is the newest; then it
    // only says so.
    void updateAsksUntilNewest()
    {
        KelvLoopbackServer server;
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"),
                             "language=en\nStyle=Metro\n[Server]\nUpdate_Server=" + server.url().toUtf8() + "\n"));
        QList<KelvMessageSink::Message> messages;
        KelvMessageSink::getInstance()->setMessageHandler([&](const KelvMessageSink::Message &message) {
            messages << message;
            return QMessageBox::Ok;
        });
        KelvUpdateChecker *checker = KelvUpdateChecker::getInstance();
        QAction *update = action(QStringLiteral("CCA830B4-B10D-41d3-AD85-C05B7A57F5B8"));
        server.replyBody = "<revisions><revision name='1.9.6' id='5236' date='d' download='s.run'>log</revision>"
                           + kelvTestManifestElement(kelvTestManifest({{"s.run", "5236", "x"}})) + "</revisions>";
        update->trigger();
        // The window opens at once, looking, and announces the version when the answer is in.
        QVERIFY(checker->isVisible());
        QTRY_COMPARE(server.requests.size(), 1);
        QTRY_VERIFY(checker->findChild<QPushButton *>(QStringLiteral("pushButtonUpdate"))->isVisible());
        QVERIFY(!KelvUpdateChecker::isNewest());
        checker->container()->hide();
        server.replyBody = "<revisions><revision name='1.9.5' id='5235' date='d'>log</revision></revisions>";
        update->trigger();
        QTRY_VERIFY(KelvUpdateChecker::isNewest());
        QCOMPARE(server.requests.size(), 2);
        QVERIFY(messages.isEmpty());
        update->trigger();
        KelvMessageSink::getInstance()->setMessageHandler({});
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\nStyle=Metro\n"));
        QCOMPARE(server.requests.size(), 2);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].title, QStringLiteral("Update Checker"));
        QCOMPARE(messages[0].text, QStringLiteral("Current version is already the newest one!"));
    }

    // Tool Undo and Alt+Z reach the current tool; without one nothing happens.
    void toolUndoReachesTheCurrentTool()
    {
        resetTools();
        QAction *toolUndo = action(QStringLiteral("4X0CF246-9686-4d15-9918-59DDD9943501"));
        toolUndo->trigger();
        action(kBrush)->trigger();
        activateFrame();
        toolUndo->trigger();
        QTest::keyClick(m_outer, Qt::Key_Z, Qt::AltModifier);
        QCOMPARE(calls(tools()->getTool(kBrush)), QStringList({"active", "toolUndo", "toolUndo"}));
        resetTools();
    }

    // F6 folds the menu bar of the frame out of sight and back, not while a mouse button
    // is held; folded, the keys of its menus still reach their actions, and Alt with a
    // menu's letter opens the menu.
    void showMenuToggles()
    {
        QMenuBar *bar = window()->mainMenuBar();
        QVERIFY(bar->height() > 0);
        activateFrame();
        QTest::keyClick(m_outer, Qt::Key_F6);
        QTRY_COMPARE(bar->height(), 0);
        QWindow *frame = m_outer->windowHandle();
        QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(600, 300));
        QTest::keyClick(m_outer, Qt::Key_F6);
        QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, QPoint(600, 300));
        QTRY_COMPARE(bar->height(), 0);

        RecordingCommand recorder(kAbout);
        tools()->regist(&recorder); // takes the About command's place under its GUID
        const auto restore = qScopeGuard([&] { tools()->regist(createInsideTool(window(), QStringLiteral("About"))); });
        QTest::keyClick(m_outer, Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(recorder.contexts.size(), 1);
        // Alt with the letter underlined in a menu's name opens that menu.
        QAction *first = bar->actions().first();
        QCOMPARE(QKeySequence::mnemonic(first->text()), QKeySequence(Qt::ALT | Qt::Key_F));
        QTest::keyClick(m_outer, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(first->menu()->isVisible());
        first->menu()->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());

        QTest::keyClick(m_outer, Qt::Key_F6);
        QTRY_VERIFY(bar->height() > 0);
        QTest::keyClick(m_outer, Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(recorder.contexts.size(), 2);
    }

    // Tab from the canvas goes round the main window without landing on a button of its
    // tool bars, a tool's option bar, the side bar or the docks, where Space would open,
    // save or print; a tool's number box it reaches.
    void tabReachesNoButton()
    {
        resetTools();
        action(kBrush)->trigger(); // shows the brush's option bar
        const auto noTool = qScopeGuard([&] { resetTools(); });
        activateFrame();
        window()->getCanvas()->setFocus();
        QStringList buttons;
        bool options = false;
        for (int step = 0; step < 100; ++step) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
            options = options || qobject_cast<QSpinBox *>(focus);
            if (auto *button = qobject_cast<QAbstractButton *>(focus))
                buttons << QStringLiteral("%1 \"%2\" in %3")
                               .arg(QString::fromLatin1(button->metaObject()->className()), button->toolTip(),
                                    QString::fromLatin1(button->parentWidget()->metaObject()->className()));
            if (focus == window()->getCanvas())
                break;
        }
        QVERIFY2(buttons.isEmpty(), qPrintable(buttons.join(QLatin1String(", "))));
        QVERIFY(options);
    }

    // Tips hides and shows the tips panel and remembers which.
    void tipsToggle()
    {
        KelvUI *ui = window();
        QAction *tips = action(QStringLiteral("5A1A887C-063C-4F74-B184-D39540D56290"));
        const bool shown = ui->tipsWidget()->isVisible();
        tips->trigger();
        QCOMPARE(ui->tipsWidget()->isVisible(), !shown);
        QCOMPARE(ui->isTipsShown(), !shown);
        tips->trigger();
        QCOMPARE(ui->tipsWidget()->isVisible(), shown);
        QCOMPARE(ui->isTipsShown(), shown);
    }

    // Leaving batch mode brings back what it hid, except a picture wall and a tips panel
    // the user had closed, starts an empty document and sets the action states.
    void batchFinishedRestores()
    {
        KelvUI *ui = window();
        KelvActionManager *actions = KelvActionManager::getInstance();
        auto *titleBar = qobject_cast<KelvDockTitleBar *>(ui->pictureWallDock()->titleBarWidget());
        titleBar->on_closeBtn_clicked();
        if (ui->tipsWidget()->isVisible())
            action(QStringLiteral("5A1A887C-063C-4F74-B184-D39540D56290"))->trigger();
        QList<QWidget *> hidden{ui->sideBar(), ui->radioToolBar(), ui->optionToolBar(), ui->mainMenuBar()};
        for (QWidget *widget : hidden)
            widget->hide();
        ui->batchDock()->show();
        for (const char *name : {"Save", "Clip"})
            actions->setEnabled(QString::fromLatin1(name), true);
        for (const char *name : {"New", "Open"})
            actions->setEnabled(QString::fromLatin1(name), false);
        document()->setSaveAble(false);
        // Documents may reuse an address: the old one is told apart by a mark.
        document()->setProperty("beforeBatchEnd", true);

        ui->batchFinished();
        QVERIFY(ui->batchDock()->isHidden());
        for (QWidget *widget : hidden)
            QVERIFY(widget->isVisible());
        QVERIFY(!ui->pictureWallDock()->isVisible());
        QVERIFY(!ui->tipsWidget()->isVisible());
        QVERIFY(document() && !document()->property("beforeBatchEnd").isValid());
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 0);
        QVERIFY(!actions->getActionByName(QStringLiteral("Save"))->isEnabled());
        QVERIFY(!actions->getActionByName(QStringLiteral("Clip"))->isEnabled());
        QVERIFY(actions->getActionByName(QStringLiteral("New"))->isEnabled());
        QVERIFY(actions->getActionByName(QStringLiteral("Open"))->isEnabled());

        ui->showPreviewWall();
        QVERIFY(ui->pictureWallDock()->isVisible());
        // Without a running demo, ending it changes nothing.
        document()->setProperty("beforeDemoEnd", true);
        ui->quitRealProcDemo();
        QVERIFY(document()->property("beforeDemoEnd").isValid());
    }

    // Undo and redo step the document's history and refresh the panels; while the
    // selection is edited as a mask they step that edit instead and leave the tool alone;
    // nothing happens under the transform tool or without layers.
    void undoRouting()
    {
        KelvUI *ui = window();
        openPicture(QSize(40, 20));
        action(kRotateCw)->trigger();
        QCOMPARE(canvasSize(), QSize(20, 40));
        RecordingTool transform(QStringLiteral("Transform"), {});
        document()->setCurrentTool(&transform);
        ui->undo();
        QCOMPARE(canvasSize(), QSize(20, 40));

        RecordingTool tool(QStringLiteral("Tools"), {});
        document()->setCurrentTool(&tool);
        ui->undo();
        QCOMPARE(canvasSize(), QSize(40, 20));
        ui->redo();
        QCOMPARE(canvasSize(), QSize(20, 40));
        ui->toolRedo();
        QCOMPARE(tool.received, QStringList({QStringLiteral("afterUndo"), QStringLiteral("toolRedo")}));

        QAction *editSelection = action(QStringLiteral("SEL755A-D795-4c41-A7AB-35EB1FE7Q5BQ"));
        ui->onEnterOrExitSelectionEditingMode();
        QVERIFY(document()->isEditingSelection());
        QVERIFY(!editSelection->icon().isNull());
        KelvChannel *edited = document()->getChannelSelectionForEditing();
        const int before = edited->getData()[0];
        ui->onInvert();
        QCOMPARE(int(edited->getData()[0]), 255 - before);
        ui->undo();
        QCOMPARE(int(edited->getData()[0]), before);
        QCOMPARE(canvasSize(), QSize(20, 40)); // the document's own history stayed
        ui->redo();
        QCOMPARE(int(edited->getData()[0]), 255 - before);
        QCOMPARE(tool.received.size(), 2);
        ui->onEnterOrExitSelectionEditingMode();
        QVERIFY(!document()->isEditingSelection());
        QVERIFY(editSelection->icon().isNull());
        document()->setCurrentTool(nullptr);

        ui->newDocument();
        ui->undo(); // no layers: nothing to step, nothing breaks
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 0);
    }

    // Delete: a tool's own handling first, then the selected pixels, then the layer
    // after a question. Invert: the layer or, while it is edited, its mask.
    void deleteAndInvert()
    {
        KelvUI *ui = window();
        openPicture(QSize(16, 16));
        QSignalSpy deleted(action(QStringLiteral("{TEST-DELETE}")), &QAction::triggered);
        QSignalSpy inverted(action(QStringLiteral("{TEST-INVERT}")), &QAction::triggered);
        QSignalSpy maskInverted(action(QStringLiteral("{TEST-INVERT-MASK}")), &QAction::triggered);

        RecordingTool tool(QStringLiteral("Tools"), {QStringLiteral("DELETE")});
        document()->setCurrentTool(&tool);
        ui->onDelete();
        document()->setCurrentTool(nullptr);
        QCOMPARE(tool.received, QStringList{QStringLiteral("DELETE")});
        QCOMPARE(deleted.size(), 0);

        document()->getSelection()->selectAll();
        ui->onDelete();
        QCOMPARE(deleted.size(), 1);

        document()->getSelection()->deselect();
        // A layer goes only when another stays.
        document()->getLayerManager()->addLayer(kelvTestRasterLayer(QStringLiteral("top"), 16, 16, 3), false);
        QList<KelvMessageSink::Message> questions;
        KelvMessageSink::getInstance()->setMessageHandler([&questions](const KelvMessageSink::Message &message) {
            questions << message;
            return QMessageBox::No;
        });
        ui->onDelete();
        KelvMessageSink::getInstance()->setMessageHandler({});
        QCOMPARE(questions.size(), 1);
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 2);

        ui->onInvert();
        QCOMPARE(inverted.size(), 1);
        auto *layer = qobject_cast<KelvLayer *>(document()->getLayerManager()->getActiveLayer());
        layer->setLayerMask(new KelvLayerMask(16, 16));
        layer->setEdittingMask(true);
        ui->onInvert();
        QCOMPARE(maskInverted.size(), 1);
        QCOMPARE(inverted.size(), 1);
    }

    // Escape ends one thing a press: a tool's own handling, then a running filter,
    // then editing the selection as a mask, then full screen.
    void escapeOrder()
    {
        KelvUI *ui = window();
        openPicture(QSize(16, 16));
        resetTools();
        ui->fullScreen();
        QVERIFY(!ui->sideBar()->isVisible());

        RecordingTool tool(QStringLiteral("Tools"), {QStringLiteral("ESC")});
        document()->setCurrentTool(&tool);
        ui->onEsc();
        QCOMPARE(tool.received, QStringList{QStringLiteral("ESC")});
        document()->setCurrentTool(nullptr);

        action(kFilterA)->trigger();
        QCOMPARE(document()->getCurrentTool(), tools()->getTool(kFilterA));
        ui->onEsc();
        QVERIFY(calls(tools()->getTool(kFilterA)).contains(QStringLiteral("disActive")));
        QVERIFY(!document()->getCurrentTool());
        QVERIFY(!ui->sideBar()->isVisible());
        // Editing the selection as a mask ends before full screen.
        ui->onEnterOrExitSelectionEditingMode();
        QVERIFY(document()->isEditingSelection());
        ui->onEsc();
        QVERIFY(!document()->isEditingSelection());
        QVERIFY(action(QStringLiteral("SEL755A-D795-4c41-A7AB-35EB1FE7Q5BQ"))->icon().isNull());
        QVERIFY(!ui->sideBar()->isVisible());
        ui->onEsc();
        QVERIFY(ui->sideBar()->isVisible());
        ui->onEsc(); // nothing left to end
        QVERIFY(ui->sideBar()->isVisible());
    }

    // While a mouse button is held, the key-driven commands leave everything as it was.
    void keysWaitForTheMouse()
    {
        KelvUI *ui = window();
        openPicture(QSize(40, 20));
        resetTools();
        action(kRotateCw)->trigger();
        action(kRotateCw)->trigger();
        ui->undo(); // one step each way is left
        document()->getSelection()->selectAll();
        RecordingTool tool(QStringLiteral("Tools"), {QStringLiteral("ESC"), QStringLiteral("DELETE")});
        document()->setCurrentTool(&tool);
        QSignalSpy deleted(action(QStringLiteral("{TEST-DELETE}")), &QAction::triggered);
        QSignalSpy inverted(action(QStringLiteral("{TEST-INVERT}")), &QAction::triggered);
        int messages = 0;
        KelvMessageSink::getInstance()->setMessageHandler([&messages](const KelvMessageSink::Message &) {
            ++messages;
            return QMessageBox::Discard;
        });
        KelvScreenCutterUser cutterUser;
        const auto state = [&] {
            return QVariantList{canvasSize(), tool.received, deleted.size(), inverted.size(),
                                ui->sideBar()->isVisible(), ui->statusBar()->isVisible(),
                                ui->getCanvas()->isMosaicEnabled(), document()->isEditingSelection(),
                                ui->batchDock()->isVisible(), bool(ui->findChild<KelvBenchmarkLite *>()),
                                bool(ui->findChild<KelvRealProcDemo *>()), messages, cutterUser.shown};
        };
        const QVariantList before = state();
        const QList<QPair<const char *, void (KelvUI::*)()>> guarded{
            {"undo", &KelvUI::undo},
            {"redo", &KelvUI::redo},
            {"toolRedo", &KelvUI::toolRedo},
            {"onDelete", &KelvUI::onDelete},
            {"onInvert", &KelvUI::onInvert},
            {"onEsc", &KelvUI::onEsc},
            {"canvasOnly", &KelvUI::canvasOnly},
            {"fullScreen", &KelvUI::fullScreen},
            {"switchMosaic", &KelvUI::switchMosaic},
            {"onEnterOrExitSelectionEditingMode", &KelvUI::onEnterOrExitSelectionEditingMode},
            {"batch", &KelvUI::batch},
            {"benchmark", &KelvUI::benchmark},
            {"startRealProcDemo", &KelvUI::startRealProcDemo},
            {"onScreenCut", &KelvUI::onScreenCut},
        };
        QWindow *frame = m_outer->windowHandle();
        QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(600, 300));
        QCOMPARE(QGuiApplication::mouseButtons(), Qt::LeftButton);
        for (const auto &slot : guarded) {
            (ui->*slot.second)();
            QVERIFY2(state() == before, slot.first);
        }
        QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, QPoint(600, 300));
        KelvMessageSink::getInstance()->setMessageHandler({});
        document()->setCurrentTool(nullptr);
        // Released, the same keys act again.
        ui->undo();
        QCOMPARE(canvasSize(), QSize(40, 20));
    }

    void viewModes_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("wallClosed");
        QTest::newRow("canvas only") << false << false;
        QTest::newRow("canvas only, wall closed") << false << true;
        QTest::newRow("full screen") << true << false;
        QTest::newRow("full screen, wall closed") << true << true;
    }
    // What each mode hides and what comes back; a picture wall the user closed stays
    // closed, and the menu bar stays in full screen.
    void viewModes()
    {
        QFETCH(bool, fullScreen);
        QFETCH(bool, wallClosed);
        KelvUI *ui = window();
        if (!ui->pictureWallDock()->isVisible())
            ui->showPreviewWall();
        if (wallClosed)
            qobject_cast<KelvDockTitleBar *>(ui->pictureWallDock()->titleBarWidget())->on_closeBtn_clicked();
        const auto toggle = [ui, fullScreen] { fullScreen ? ui->fullScreen() : ui->canvasOnly(); };
        const QList<QWidget *> bars{ui->statusBar(), ui->optionToolBar(), ui->radioToolBar()};

        toggle();
        QVERIFY(!ui->sideBar()->isVisible());
        QVERIFY(!ui->pictureWallDock()->isVisible());
        for (QWidget *bar : bars)
            QCOMPARE(bar->isVisible(), !fullScreen);
        QVERIFY(ui->mainMenuBar()->isVisible());
        QVERIFY(ui->getCanvas()->isVisible());
        // The window lays itself out again once its layout requests are handled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        saveShot(m_outer->grab().toImage(), QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));

        toggle();
        QVERIFY(ui->sideBar()->isVisible());
        QCOMPARE(ui->pictureWallDock()->isVisible(), !wallClosed);
        for (QWidget *bar : bars)
            QVERIFY(bar->isVisible());
        if (wallClosed)
            ui->showPreviewWall();
    }

    // Before a view mode changes the view, the active layer's newest pixels reach its
    // textures; afterwards a filter that follows the wheel renders its preview again.
    void viewChangesRefreshAndRerender()
    {
        KelvUI *ui = window();
        openPicture(QSize(16, 16));
        resetTools();
        auto *layer = qobject_cast<KelvLayer *>(document()->getLayerManager()->getActiveLayer());
        IKelvTool *filter = tools()->getTool(kFilterA);
        for (bool wheel : {false, true}) {
            filter->setProperty("wheel", wheel);
            action(kFilterA)->trigger();
            filter->setProperty("calls", QStringList());
            layer->setLatestPlace(0);
            ui->canvasOnly();
            QCOMPARE(layer->getLatestPlace(), 2);
            ui->canvasOnly();
            QCOMPARE(calls(filter).count(QStringLiteral("apply")), wheel ? 2 : 0);
            resetTools();
        }
        filter->setProperty("wheel", false);
    }

    // Full screen waits while its action is disabled (batch mode, the benchmark).
    void fullScreenNeedsItsAction()
    {
        KelvUI *ui = window();
        KelvActionManager::getInstance()->setEnabled(QStringLiteral("Full Screen"), false);
        ui->fullScreen();
        QVERIFY(ui->sideBar()->isVisible());
        KelvActionManager::getInstance()->setEnabled(QStringLiteral("Full Screen"), true);
    }

    // A double click opens the Open dialog on an empty document, toggles 100 % around
    // the point on a picture, adapts it to the screen with Ctrl, and does nothing while
    // a batch runs.
    void doubleClicks()
    {
        KelvUI *ui = window();
        ui->newDocument();
        int openDialogs = 0;
        KelvMessageSink::getInstance()->setQueryHandler([&openDialogs](const KelvMessageSink::Query &query) {
            openDialogs += query.kind == KelvMessageSink::OpenFile;
            return KelvMessageSink::Answer();
        });
        ui->onDoubleClicked(10, 10);
        KelvMessageSink::getInstance()->setQueryHandler({});
        QCOMPARE(openDialogs, 1);

        openPicture(QSize(3000, 2000));
        KelvCanvas *canvas = ui->getCanvas();
        const double fitted = canvas->getCanvasScaleText();
        QVERIFY(fitted < 100);
        document()->setBatching(true);
        ui->onDoubleClicked(100, 100);
        document()->setBatching(false);
        QCOMPARE(canvas->getCanvasScaleText(), fitted);

        ui->onDoubleClicked(100, 100);
        QCOMPARE(canvas->getCanvasScaleText(), 100.0);
        ui->onDoubleClicked(100, 100);
        QCOMPARE(canvas->getCanvasScaleText(), fitted);

        ui->onDoubleClicked(100, 100);
        QTest::keyPress(m_outer->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
        ui->onDoubleClicked(100, 100);
        QTest::keyRelease(m_outer->windowHandle(), Qt::Key_Control);
        QCOMPARE(canvas->getCanvasScaleText(), fitted);
    }

    // The mosaic switch and its tick, the colour swap, the frame's title bar and the
    // developer's layer dump under logs/.
    void smallerCommands()
    {
        KelvUI *ui = window();
        openPicture(QSize(24, 12));
        QAction *mosaic = action(QStringLiteral("3A1AC53B-679F-4cdd-9A76-D94AAE3619X0"));
        const bool wasOn = ui->getCanvas()->isMosaicEnabled();
        ui->switchMosaic();
        QCOMPARE(ui->getCanvas()->isMosaicEnabled(), !wasOn);
        QCOMPARE(mosaic->icon().isNull(), wasOn);
        ui->switchMosaic();
        QCOMPARE(mosaic->icon().isNull(), !wasOn);

        KelvCanvas *canvas = ui->getCanvas();
        canvas->setFgColor(Qt::red);
        canvas->setBgColor(Qt::blue);
        ui->exchangeFgBgColor();
        QCOMPARE(canvas->getFgColor(), QColor(Qt::blue));
        QCOMPARE(canvas->getBgColor(), QColor(Qt::red));

        ui->setTitleWidgetEnabled(false);
        QVERIFY(!m_outer->getTitleWidget()->isEnabled());
        ui->setTitleWidgetEnabled(true);
        QVERIFY(m_outer->getTitleWidget()->isEnabled());

        ui->saveCurrentLayerForTesting();
        QCOMPARE(QImage(QStringLiteral("logs/layer.png")).size(), QSize(24, 12));
        QVERIFY(!QImage(QStringLiteral("logs/thumb.png")).isNull());
        QCOMPARE(QImage(QStringLiteral("logs/canvas.png")).size(), QSize(24, 12));
    }

    // Batch mode: an empty batching document with the batch dock alone beside the
    // canvas; entered twice, each picture the batch dialog asks for opens once; the
    // dialog's quit ends it.
    void batchMode()
    {
        KelvUI *ui = window();
        KelvActionManager *actions = KelvActionManager::getInstance();
        openPicture(QSize(8, 8));
        const QString picture = m_dir->filePath(QStringLiteral("picture.png"));
        KelvBatchDialog *dialog = ui->batchPanel()->getBatchDialog();
        QSignalSpy opened(ui, &KelvUI::fileOpened);
        for (int round = 0; round < 2; ++round) {
            ui->batch();
            QVERIFY(document()->isBatching());
            QCOMPARE(document()->getLayerManager()->getLayerCount(), 0);
            QVERIFY(ui->batchDock()->isVisible());
            for (QWidget *panel : std::initializer_list<QWidget *>{ui->sideBar(), ui->pictureWallDock(),
                                                                   ui->radioToolBar(), ui->optionToolBar(),
                                                                   ui->mainMenuBar()})
                QVERIFY(!panel->isVisible());
            for (const char *name : {"New", "Open", "Full Screen", "Save"})
                QVERIFY(!actions->getActionByName(QString::fromLatin1(name))->isEnabled());
            QVERIFY(dialog->getInputWidget()->isDemoTimerActive());
            QVERIFY(dialog->isEnabled());

            opened.clear();
            emit dialog->loadPicture(picture);
            emit dialog->getInputWidget()->loadPicture(picture);
            QCOMPARE(opened.size(), 2);
            emit dialog->quitBatch();
            QVERIFY(!ui->batchDock()->isVisible());
            QVERIFY(ui->sideBar()->isVisible());
            QVERIFY(actions->getActionByName(QStringLiteral("Full Screen"))->isEnabled());
        }
    }

    void statusFieldsFitBesideTheBatchDock_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("tipWhole");
        const QString longTip = QStringLiteral("Tips: Press down <font color=\"#f60\">right button</font> to move the "
                                               "canvas, the wheel zooms it in and out around the mouse.");
        QTest::newRow("every field written")
            << QStringList{QStringLiteral("Canvas: 4000 x 2400, Scale: 33.3333%"), QStringLiteral("x: 3999, y: 2399"),
                           QStringLiteral("RGB(255,255,255)"), longTip,
                           QStringLiteral("Apply: Brightness Contrast, used 1234 ms"),
                           QStringLiteral("Free GPU Mem:12345M")}
            << false;
        QTest::newRow("no timing, no memory")
            << QStringList{QStringLiteral("Canvas: 1 x 1, Scale: 100%"), QStringLiteral("Mouse Position"), QString(),
                           QStringLiteral("Tips: Press down <font color=\"#f60\">right button</font> to move the canvas."),
                           QString(), QString()}
            << true;
    }
    // A maximised window on a 1024 x 768 screen in batch mode: the six status fields lie
    // side by side within the bar, each written field shows its whole text, and the tips
    // line shows its tip whole or, short of room, shortened with the whole tip as its
    // tool tip.
    void statusFieldsFitBesideTheBatchDock()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, tipWhole);
        KelvUI *ui = window();
        openPicture(QSize(8, 8));
        const QSize was = m_outer->size();
        m_outer->resize(1024, 768);
        ui->batch();
        QVERIFY(ui->batchDock()->isVisible());
        // The tips line keeps the test's tip: its 5 s rotation rests meanwhile.
        QList<QTimer *> rotations;
        for (QTimer *timer : ui->findChildren<QTimer *>(Qt::FindDirectChildrenOnly)) {
            if (timer->interval() == 5000 && timer->isActive()) {
                timer->stop();
                rotations << timer;
            }
        }
        const auto rotateAgain = qScopeGuard([&rotations] {
            for (QTimer *timer : rotations)
                timer->start();
        });
        QList<KelvStatusField *> fields;
        for (int field = 0; field < KelvUI::StatusFieldCount; ++field) {
            fields << qobject_cast<KelvStatusField *>(ui->statusField(KelvUI::StatusField(field)));
            QVERIFY(fields.last());
            fields.last()->setText(texts[field]);
            fields.last()->show();
        }
        QTRY_VERIFY(ui->statusBar()->width() <= 1024);
        QTest::qWait(50); // the bar lays its fields out anew
        saveShot(m_outer->grab().toImage(), QStringLiteral("kelvui-status-1024-%1.png").arg(QTest::currentDataTag()));
        const QRect bar = ui->statusBar()->rect();
        int right = -1;
        for (int field = 0; field < KelvUI::StatusFieldCount; ++field) {
            const KelvStatusField *label = fields[field];
            const QString what = QStringLiteral("field %1 at %2 + %3 in %4: %5")
                                     .arg(field)
                                     .arg(label->x())
                                     .arg(label->width())
                                     .arg(bar.width())
                                     .arg(label->text());
            QVERIFY2(label->isVisible() && bar.contains(label->geometry()), qPrintable(what));
            QVERIFY2(label->x() > right, qPrintable(what));
            right = label->geometry().right();
            const int text = label->fontMetrics().horizontalAdvance(label->text());
            if (field == KelvUI::TipsLineField) {
                QCOMPARE(!label->isElided(), tipWhole);
                if (tipWhole)
                    QVERIFY2(label->width() >= label->textWidth(), qPrintable(what));
            } else if (!label->text().isEmpty()) {
                QVERIFY2(label->width() >= text, qPrintable(what));
                // A shortened tip has all the room the other texts leave.
                QVERIFY2(tipWhole || label->width() <= label->textWidth() + 2, qPrintable(what));
            }
        }
        if (!tipWhole) {
            QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), fields[KelvUI::TipsLineField]->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(fields[KelvUI::TipsLineField], &help);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), QTextDocumentFragment::fromHtml(texts[KelvUI::TipsLineField]).toPlainText());
            QToolTip::hideText();
        }
        emit ui->batchPanel()->getBatchDialog()->quitBatch();
        m_outer->resize(was);
    }

    // A benchmark that outlasts the busy indicator's (shortened) time limit: the
    // indicator runs again, the benchmark lives until it has finished, and the window
    // comes back in its normal state.
    void benchmarkOutlastsTheIndicator()
    {
        KelvUI *ui = window();
        KelvActionManager *actions = KelvActionManager::getInstance();
        openPicture(QSize(8, 8));
        // The built-in step list on a small picture; no filter of it is loaded here, so
        // the run is quick and its result panel says it is not comparable.
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("data/skin/Metro_Image/ui"))));
        QVERIFY(picture.save(m_dir->filePath(QStringLiteral("data/skin/Metro_Image/ui/toolbutton_indicator.png"))));
        QVERIFY(picture.save(m_dir->filePath(QStringLiteral("benchmark.png"))));
        KelvBenchmarkLite::setResources(QString(), m_dir->filePath(QStringLiteral("benchmark.png")));
        int runs = 0;
        int results = 0;
        bool duringRun = true;
        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *dialog) {
            if (dialog->findChild<KelvBenchmarkResultInfo *>()) {
                ++results;
                return int(QDialog::Accepted);
            }
            ++runs;
            duringRun = duringRun && ui->findChild<KelvBenchmarkLite *>() && !ui->sideBar()->isVisible()
                        && !m_outer->getTitleWidget()->isEnabled() && ui->windowTitle() == QLatin1String("Benchmark")
                        && !actions->getActionByName(QStringLiteral("Full Screen"))->isEnabled();
            qobject_cast<KelvProgressIndicator *>(dialog)->setTimeLimit(50);
            return dialog->exec();
        });
        ui->benchmark();
        KelvMessageSink::getInstance()->setDialogHandler({});
        KelvBenchmarkLite::setResources(QString(), QString());

        QVERIFY2(runs > 1, qPrintable(QString::number(runs)));
        QCOMPARE(results, 1);
        QVERIFY(duringRun);
        QVERIFY(!ui->findChild<KelvBenchmarkLite *>());
        QVERIFY(ui->sideBar()->isVisible() && ui->radioToolBar()->isVisible() && ui->optionToolBar()->isVisible());
        QVERIFY(m_outer->getTitleWidget()->isEnabled());
        QVERIFY(m_outer->isMaxed());
        for (const char *name : {"New", "Open", "Full Screen"})
            QVERIFY(actions->getActionByName(QString::fromLatin1(name))->isEnabled());
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 0);
    }

    // The demo explains itself on its first start only; it then starts over the chosen
    // part of the screen, and after it was ended a new start builds it anew.
    void realTimeDemo()
    {
        KelvUI *ui = window();
        QList<KelvMessageSink::Message> messages;
        KelvMessageSink::getInstance()->setMessageHandler([&messages](const KelvMessageSink::Message &message) {
            messages << message;
            return QMessageBox::Ok;
        });
        // The screen-capture dialog runs modally: each one shown is cancelled.
        KelvScreenCutterUser user;
        ui->startRealProcDemo();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().title, QStringLiteral("Realtime processing demo"));
        QVERIFY(!ui->findChild<KelvRealProcDemo *>());
        // Half a second later it starts by itself.
        QTRY_VERIFY(ui->findChild<KelvRealProcDemo *>());
        QCOMPARE(user.shown, 1);
        // Nothing was chosen: nothing is captured.
        QVERIFY(!ui->findChild<KelvRealProcDemo *>()->captureTimer()->isActive());

        ui->startRealProcDemo(); // running already: no question, no second capture dialog
        ui->quitRealProcDemo();
        QVERIFY(!ui->findChild<KelvRealProcDemo *>());
        ui->startRealProcDemo();
        QVERIFY(ui->findChild<KelvRealProcDemo *>());
        KelvMessageSink::getInstance()->setMessageHandler({});
        QCOMPARE(messages.size(), 1);
        QCOMPARE(user.shown, 2);
        ui->quitRealProcDemo();
    }

    // A rectangle dragged in the capture dialog and taken with a double click: from the
    // hot key it goes to the clipboard, from the demo's start to the demo, which then
    // captures it into a new document until the demo ends. The dialog is gone after each
    // use.
    void chosenScreenRectangle()
    {
        KelvUI *ui = window();
        const QRect chosen(40, 30, 200, 100);
        KelvScreenCutterUser user(chosen);
        QGuiApplication::clipboard()->clear();
        ui->onScreenCut();
        QCOMPARE(user.shown, 1);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), chosen.size());
        QTRY_VERIFY(user.last.isNull());

        // The first start in a process explains the demo and comes back by itself.
        KelvMessageSink::getInstance()->setMessageHandler([](const KelvMessageSink::Message &) {
            return QMessageBox::Ok;
        });
        ui->startRealProcDemo();
        QTRY_VERIFY(ui->findChild<KelvRealProcDemo *>());
        KelvMessageSink::getInstance()->setMessageHandler({});
        KelvRealProcDemo *demo = ui->findChild<KelvRealProcDemo *>();
        QCOMPARE(user.shown, 2);
        QCOMPARE(demo->rect(), chosen);
        QVERIFY(demo->captureTimer()->isActive());
        // The ticks capture the rectangle into the new document's one layer.
        QTRY_COMPARE(document()->getLayerManager()->getLayerCount(), 1);
        KelvLayerBase *captured = document()->getLayerManager()->getActiveLayer();
        QCOMPARE(captured->getLayerName(), QStringLiteral("Capture Layer"));
        QCOMPARE(QSize(captured->getWidth(), captured->getHeight()), chosen.size());
        QCOMPARE(canvasSize(), chosen.size());
        ui->quitRealProcDemo();
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 0);
        QVERIFY(!ui->findChild<KelvRealProcDemo *>());
        QTRY_VERIFY(user.last.isNull());
    }

private:
    QSize canvasSize() const
    {
        return QSize(window()->getCanvas()->getCanvasWidth(), window()->getCanvas()->getCanvasHeight());
    }
    // A picture of the size in place of the current document, without the save question.
    void openPicture(QSize size)
    {
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(qRgba(200, 120, 40, 255));
        const QString file = m_dir->filePath(QStringLiteral("picture.png"));
        QVERIFY(picture.save(file));
        document()->setSaveAble(false);
        window()->loadFile(file);
        QCOMPARE(canvasSize(), size);
        document()->setSaveAble(false);
    }

    std::unique_ptr<KelvTestDir> m_dir;
    KelvWidget *m_outer = nullptr;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvUI)

#include "tst_kelvui.moc"
