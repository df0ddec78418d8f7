/*
 * Exercises batch processing as a user would: widgets are found by object name and clicked, and
 * the checks read the record, the active layer, the messages and the written files. Message boxes,
 * choosers and input dialogs are answered by three handlers from member fields, so a test sets a
 * field first and clicks afterwards. Some tests build one panel and wire it to the window with
 * openDemo; others enter the window's own batch mode, add inputs, run and leave again. The window
 * and its batch dialog are shared by all tests, so state has to be put back before the next one
 * starts.
 */
#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvBatchTestSupport.h"
#include "KelvBatchAction.h"
#include "KelvBatchActionLogoWidget.h"
#include "KelvBatchActionRecord.h"
#include "KelvBatchActionResizeWidget.h"
#include "KelvBatchActionTextWidget.h"
#include "KelvBatchActionTreeItem.h"
#include "KelvBatchActionWidget.h"
#include "KelvBatchDialog.h"
#include "KelvBatchImageStep.h"
#include "KelvBatchDock.h"
#include "KelvBatchInfoWidget.h"
#include "KelvBatchOutputWidget.h"
#include "KelvBatchInputWidget.h"
#include "KelvCanvas.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvDialog.h"
#include "KelvDockWidget.h"
#include "KelvFilterFixture.h"
#include "KelvGLTestContext.h"
#include "KelvGLTexture2D.h"
#include "KelvGlobalSettings.h"
#include "KelvInputDialog.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvTestDir.h"
#include "KelvTestProfiles.h"
#include "KelvTextLayer.h"
#include "KelvToolBase.h"
#include "KelvUI.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QDataStream>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTabWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace {

// The shell's own actions, and two whose names the test tool lists use.
const char kSetupActions[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Actions>
  <Action name="Save" guid="{SAVE}" type="inside"/>
  <Action name="Undo" guid="{UNDO}" type="inside"/>
  <Action name="Redo" guid="{REDO}" type="inside"/>
  <Action name="Invert Test" guid="{TEST-INVERT}"/>
  <Action name="Paint Test" guid="{TEST-PAINT}"/>
</Actions>
)";

// Null when no document is open. cleanup() tests for that, while the helpers below dereference the
// result at once and need an open document.
KelvContext *document()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

// The cast gives null when the active layer is not a KelvLayer, and layerSize() and layerImage()
// use the pointer unchecked. Call them only while a picture layer is active.
KelvLayer *activeLayer()
{
    return qobject_cast<KelvLayer *>(document()->getLayerManager()->getActiveLayer());
}

// The size of the layer's pixels, which is how the tests see that an action was really applied to
// the demo and not just added to the list.
QSize layerSize()
{
    return QSize(activeLayer()->getWidth(), activeLayer()->getHeight());
}

// Reads the whole texture back from the GPU, so it needs a working GL context. The result has the
// layer's full resolution, whatever the zoom of the canvas.
QImage layerImage()
{
    return activeLayer()->getEntireTexture()->toQImage();
}

// Finds an item by its category and its own caption. An empty text asks for the category itself.
// Just the direct children are compared, so a tool that sits inside a group of a category is not
// found; without a match the result is null.
QTreeWidgetItem *treeItem(QTreeWidget *tree, const QString &parent, const QString &text)
{
    // Without the recursive flag findItems looks at top-level items alone, so a child that shares
    // its caption with a category cannot be taken for one.
    for (QTreeWidgetItem *top : tree->findItems(parent, Qt::MatchExactly)) {
        if (text.isEmpty())
            return top;
        for (int i = 0; i < top->childCount(); ++i) {
            if (top->child(i)->text(0) == text)
                return top->child(i);
        }
    }
    return nullptr;
}

// A file that cannot be opened and an empty file both give an empty array. Where that difference
// matters, the tests check with QFile::exists as well.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a picture of one colour in the format its suffix names, creating the parent folders first
// because QImage::save does not. Use PNG when the colour must come back exactly, since JPEG may
// change it slightly.
bool savePlain(const QString &path, QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path);
}

} // namespace

// The batch in the main window: the input list with its demo picture and action record,
// the logo and text editors, the action list with its previews, undo, filter recording
// and presets, and the dialog's runs with the progress panel of the dock.
class TestKelvBatchSetup : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run, not emptied between tests. What an earlier test wrote is still
    // there, so tests that depend on which files exist use subfolders of their own.
    std::unique_ptr<KelvTestDir> m_dir;
    // Every message shown since init() or the last clear, in order. Tests clear it just before a
    // step so that the size counts the messages of that step.
    QList<KelvMessageSink::Message> m_messages;
    // The button given as the answer to every message. Ok by default, which also lets a run
    // without actions go ahead when the dialog asks about it.
    QMessageBox::StandardButton m_reply = QMessageBox::Ok;
    QStringList m_files; // what the file and folder choosers answer; empty: cancelled
    // An invalid colour counts as a cancelled chooser.
    QColor m_color;      // what the colour chooser answers
    // The name typed into the preset dialog; while it is empty the dialog is rejected.
    QString m_presetName;
    // What the choosers were asked, so that a test can check the file filter or the colour offered
    // at the start.
    QList<KelvMessageSink::Query> m_queries;
    // The input panels of the demos; each owns its record.
    std::vector<std::unique_ptr<KelvBatchInputWidget>> m_inputs;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Joins title and text, as in "Error: No Image Selected", so that one comparison with a list
    // checks the number of messages, their order and both parts.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const KelvMessageSink::Message &message : m_messages)
            texts << message.title + QStringLiteral(": ") + message.text;
        return texts;
    }
    // A plain picture opened in the main window as a batching document with a record.
    KelvBatchActionRecord *openDemo(KelvBatchActionWidget *actions, QSize size, QRgb colour = qRgb(20, 40, 60))
    {
        // The name depends on the size alone: 64 x 48 gives demo-64x48.png, and a second demo of
        // that size overwrites the first.
        const QString file = path(QStringLiteral("demo-%1x%2.png").arg(size.width()).arg(size.height()));
        if (!savePlain(file, size, colour))
            return nullptr;
        // Kept in the member list because the record belongs to the panel and has to outlive this
        // function. It goes in cleanup().
        m_inputs.push_back(std::make_unique<KelvBatchInputWidget>());
        KelvBatchInputWidget *input = m_inputs.back().get();
        // Both connections must exist before the file is added: the slot called below emits the
        // two signals before it returns, and a later connection would miss the demo and its
        // record.
        connect(input, &KelvBatchInputWidget::loadPicture, KelvUI::getInstance(), &KelvUI::loadFile);
        connect(input, &KelvBatchInputWidget::recordPrepared, actions, &KelvBatchActionWidget::onRecordPrepared);
        m_files = QStringList{file};
        input->on_addFileBtn_clicked();
        // From here a chooser counts as cancelled until the test sets its own answer; otherwise
        // the demo's path would be handed to the next one.
        m_files.clear();
        // The record came here through recordPrepared and not from the input panel directly. Null
        // also stands for a picture that could not be saved, so callers verify it before going on.
        return actions->getRecord();
    }
    // The child must exist, as the pointer is used unchecked. QSpinBox clamps a value outside its
    // range, so a test that passes too large a number would go on with another one.
    static void setSpin(QWidget *editor, const char *name, int value)
    {
        editor->findChild<QSpinBox *>(QLatin1String(name))->setValue(value);
    }
    // A missing child fails the test, but the macro returns from this helper alone, so the caller
    // still runs its next lines. A disabled widget ignores the click, which some tests rely on to
    // show a step was possible.
    static void click(QWidget *editor, const char *name)
    {
        QWidget *widget = editor->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(widget, name);
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    // As the window system delivers a double click: press, release, double click, release
    // (QTest's own leaves out the first release, and item views ignore the double click).
    static void doubleClick(QWidget *widget, QPoint at)
    {
        // The point is in the coordinates of the widget given. For an item view that has to be the
        // viewport, which is the widget that receives its mouse events.
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent delivers at once and takes no ownership, so the event may live on the stack.
        QApplication::sendEvent(widget, &twice);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }
    // Batch mode with these files as the only inputs (the first one the demo).
    KelvBatchDialog *batchOf(const QStringList &inputs)
    {
        document()->setSaveAble(false);
        KelvUI::getInstance()->batch();
        KelvBatchDialog *dialog = KelvUI::getInstance()->batchPanel()->getBatchDialog();
        // The list must be empty first: a file added to a list that already has a demo leaves that
        // demo in place, so the first new input would not be opened.
        click(dialog->getInputWidget(), "clearBtn");
        // Still set when this function returns. A test that opens another chooser afterwards has
        // to replace it, as outputInto() does with the folder.
        m_files = inputs;
        click(dialog->getInputWidget(), "addFileBtn");
        return dialog;
    }
    // Step 3: the outputs go to the folder under their own names.
    void outputInto(KelvBatchDialog *dialog, const QString &folder)
    {
        // Two steps forward from the first tab reach the third, so the dialog has to stand at step
        // 1 when this is called.
        click(dialog, "nextBtn");
        click(dialog, "nextBtn");
        KelvBatchOutputWidget *outputs = dialog->getOutputWidget();
        // A tab's page is visible only while its tab is current, so this proves that both clicks
        // took effect.
        QVERIFY(outputs->isVisible());
        outputs->findChild<QGroupBox *>(QStringLiteral("differentFolderGroup"))->setChecked(true);
        m_files = QStringList{folder};
        click(outputs, "folderBtn");
    }
    // Leaves batch mode with no inputs and the outputs next to them.
    void leaveBatch(KelvBatchDialog *dialog)
    {
        // The dialog lives as long as the window, so a folder choice left here would send the next
        // test's outputs to the wrong place. The inputs are cleared for the same reason before
        // Cancel closes the dock.
        dialog->getOutputWidget()->findChild<QGroupBox *>(QStringLiteral("sameFolderGroup"))->setChecked(true);
        click(dialog->getInputWidget(), "clearBtn");
        click(dialog, "cancelBtn");
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_dir = std::make_unique<KelvTestDir>();
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\nStyle=Metro\n"));
        QVERIFY(m_dir->write(QStringLiteral("actions.xml"), kSetupActions));
        KelvActionManager::getInstance(path(QStringLiteral("actions.xml")));
        // The largest demo here is 1600 x 1200, far inside 7200 on either edge, so no test picture
        // meets this limit.
        KelvGlobalSettings::getInstance()->setImageLimitSize(QSize(7200, 7200));
        KelvGlobalSettings::getInstance()->setImageLimitPixel(40);
        KelvMessageSink *sink = KelvMessageSink::getInstance();
        // The reply is read when the message comes up, not when the handler is set, so a test
        // changes the answer simply by assigning m_reply before the click.
        sink->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message;
            return m_reply;
        });
        sink->setQueryHandler([this](const KelvMessageSink::Query &query) {
            m_queries << query;
            KelvMessageSink::Answer answer;
            answer.color = m_color;
            // Colour choosers are judged by m_color and all the other kinds by m_files. A list
            // left over from an earlier step is therefore accepted by the next file or folder
            // chooser too.
            answer.accepted = query.kind == KelvMessageSink::Color ? m_color.isValid() : !m_files.isEmpty();
            answer.files = m_files;
            return answer;
        });
        // Any dialog that is not a KelvInputDialog is rejected, so an unexpected one closes at
        // once and does not block the run. Both returns are cast to int because a lambda without a
        // declared return type needs them to agree.
        sink->setDialogHandler([this](QDialog *dialog) {
            auto *input = qobject_cast<KelvInputDialog *>(dialog);
            if (!input || m_presetName.isEmpty())
                return int(QDialog::Rejected);
            // The text goes in before Accepted is returned, since the caller reads it as soon as
            // it knows the dialog was confirmed.
            input->setTextValue(m_presetName);
            return int(QDialog::Accepted);
        });
        // The window is created after the action file, the limits and the handlers are in place,
        // so anything it asks while starting is already answered by them.
        KelvUI *ui = KelvUI::getInstance();
        ui->resize(1024, 700);
        ui->show();
        QVERIFY(QTest::qWaitForWindowExposed(ui));
        // The filter tests look this tool up again and use it unchecked, so a failure to load it
        // has to stop the run here.
        QVERIFY(KelvFilterFixture::invert());
    }
    // Runs before each test function and, for those with data, before each row. A row therefore
    // cannot inherit the reply or the files of the row before it.
    void init()
    {
        m_messages.clear();
        m_queries.clear();
        m_reply = QMessageBox::Ok;
        m_files.clear();
        m_color = QColor();
        m_presetName.clear();
        // Preset files outlive the widgets that wrote them. One left behind would be listed again
        // in the preset box, and presets() counts exactly two entries and later one.
        QDir presets(KelvConfig::getInstance()->getBatchActionsPath());
        for (const QString &name : presets.entryList(QDir::Files))
            presets.remove(name);
    }
    // Runs after each test or row even when a check failed halfway, so it cannot assume that batch
    // mode was left in order or that a tool was confirmed.
    void cleanup()
    {
        if (KelvContext *current = document()) {
            // The tool is switched off while it is still the document's current one, and then
            // dropped. filterRecording() starts by expecting no current tool, so one left behind
            // would fail it.
            if (current->getCurrentTool()) {
                current->getCurrentTool()->disActive();
                current->setCurrentTool(nullptr);
            }
            current->setSaveAble(false);
            current->setBatchActionRecord(nullptr); // the records go with their panels
            current->setBatching(false);
        }
        // Must follow the reset of the record above: destroying the panels destroys their records,
        // and the document would otherwise be left with a pointer to one of them.
        m_inputs.clear();
    }
    void cleanupTestCase()
    {
        // The handlers capture this, and the sink is a singleton. Empty ones replace them so that
        // nothing calls into the test object after it is gone.
        KelvMessageSink::getInstance()->setMessageHandler({});
        KelvMessageSink::getInstance()->setQueryHandler({});
        KelvMessageSink::getInstance()->setDialogHandler({});
    }

    // Files keep the order they were added in while the list shows them sorted; the
    // first added opens as the demo with the raw direct-open setting on only meanwhile,
    // and each demo gives the document a new, empty record. Folders add their pictures
    // in name order without subfolders; the timer shows the first input again.
    void inputPanel()
    {
        const QString a = path(QStringLiteral("in/a.png")), b = path(QStringLiteral("in/b.png")),
                      c = path(QStringLiteral("in/c.png"));
        // Three different sizes, so that the canvas width tells which picture is shown: 48 for a,
        // 32 for b, 20 for c.
        QVERIFY(savePlain(a, QSize(48, 32), qRgb(0, 200, 0)));
        QVERIFY(savePlain(b, QSize(32, 24), qRgb(200, 0, 0)));
        QVERIFY(savePlain(c, QSize(20, 10), qRgb(0, 0, 200)));
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        // Switched off beforehand, so that a true seen during loading can come only from the
        // panel.
        settings->setRawDirectOpen(false);

        KelvBatchInputWidget input;
        QList<bool> directWhileLoading;
        // Reads the setting inside the signal, because the panel has already put it back when the
        // click returns. It is connected ahead of loadFile, and slots run in the order of their
        // connection.
        connect(&input, &KelvBatchInputWidget::loadPicture, this,
                [&] { directWhileLoading << settings->isRawDirectOpen(); });
        connect(&input, &KelvBatchInputWidget::loadPicture, KelvUI::getInstance(), &KelvUI::loadFile);
        QSignalSpy loads(&input, &KelvBatchInputWidget::loadPicture);
        QSignalSpy records(&input, &KelvBatchInputWidget::recordPrepared);
        auto *list = input.findChild<QListWidget *>(QStringLiteral("inputList"));

        // b comes before a on purpose: the order of adding and the sorted order differ, so the two
        // lists cannot be mistaken for each other.
        m_files = QStringList{b, a};
        click(&input, "addFileBtn");
        // Two files were added but one was opened. Loading is for the demo alone.
        QCOMPARE(loads.size(), 1);
        QCOMPARE(loads[0][0].toString(), b);
        QCOMPARE(directWhileLoading, QList<bool>{true});
        QVERIFY(!settings->isRawDirectOpen());
        // 32 is the width of b, the first file added, although a is first in the sorted list.
        QCOMPARE(document()->getCanvas()->getCanvasWidth(), 32);
        QVERIFY(document()->isBatching());
        auto *first = records[0][0].value<KelvBatchActionRecord *>();
        QCOMPARE(document()->getBatchActionRecord(), first);
        QVERIFY(first->getActionList()->isEmpty());
        QCOMPARE(input.getFileList(), (QStringList{b, a}));
        QCOMPARE(rows(list), (QStringList{a, b}));
        QCOMPARE(input.getDemoPath(), b);

        // Known paths are ignored, new ones appended; the demo stays.
        m_files = QStringList{a, c};
        click(&input, "addFileBtn");
        QCOMPARE(loads.size(), 1);
        QCOMPARE(input.getFileList(), (QStringList{b, a, c}));

        // Row 0 of the sorted list is a, which is second in the adding order b, a, c. The removal
        // has to go by path: taking index 0 of the file list would drop b and leave a, c.
        list->setCurrentRow(0); // a
        click(&input, "removeBtn");
        QCOMPARE(input.getFileList(), (QStringList{b, c}));
        QCOMPARE(rows(list), (QStringList{b, c}));

        click(&input, "clearBtn");
        QVERIFY(input.getFileList().isEmpty());
        QVERIFY(input.getDemoPath().isEmpty());
        // After a clear there is no demo, so c, the next file added, is opened and gets a record
        // of its own.
        m_files = QStringList{c};
        click(&input, "addFileBtn");
        QCOMPARE(loads.size(), 2);
        QCOMPARE(loads[1][0].toString(), c);
        QCOMPARE(records.size(), 2);
        QVERIFY(records[1][0].value<KelvBatchActionRecord *>() != first);
        QCOMPARE(document()->getBatchActionRecord(), records[1][0].value<KelvBatchActionRecord *>());

        // A folder: its pictures in name order ignoring case, nothing from below it.
        const QString folder = path(QStringLiteral("folder"));
        QVERIFY(savePlain(folder + QStringLiteral("/z.png"), QSize(8, 8), qRgb(9, 9, 9)));
        QVERIFY(savePlain(folder + QStringLiteral("/B.png"), QSize(8, 8), qRgb(9, 9, 9)));
        QVERIFY(savePlain(folder + QStringLiteral("/sub/a.png"), QSize(8, 8), qRgb(9, 9, 9)));
        QVERIFY(writeFile(folder + QStringLiteral("/notes.txt"), "text"));
        click(&input, "clearBtn");
        m_files = QStringList{folder};
        click(&input, "addFolderBtn");
        QCOMPARE(input.getFileList(), (QStringList{folder + QStringLiteral("/B.png"), folder + QStringLiteral("/z.png")}));
        QCOMPARE(loads.size(), 3);
        QCOMPARE(loads[2][0].toString(), folder + QStringLiteral("/B.png"));

        // Batch mode starts again: one second later the first input shows once more.
        input.restartDemoTimer();
        // Three loads so far, and the timer makes the fourth. The limit of 5 seconds leaves room
        // for a slow machine, and the wait ends as soon as the count fits.
        QTRY_COMPARE_WITH_TIMEOUT(loads.size(), 4, 5000);
        QCOMPARE(records.size(), 4);
        input.loadDemoPictureOnInit(); // the timer has stopped; a late call adds nothing
        QCOMPARE(loads.size(), 4);
        // One entry for each of the four loads, so the setting was on for the timer's load as well
        // and not just for those started by a click.
        QCOMPARE(directWhileLoading, (QList<bool>{true, true, true, true}));
        input.show();
        QVERIFY(QTest::qWaitForWindowExposed(&input));
        saveShot(input.grab().toImage(), QStringLiteral("batch-input.png"));
    }

    // The logo editor: placement radios, the opacity pair, an unreadable file refused
    // with the previous one kept, OK only with a picture.
    void logoEditor()
    {
        // The broken file has the suffix of a picture, so its refusal must come from the content
        // and not from the name.
        const QString logo = path(QStringLiteral("logo.png")), broken = path(QStringLiteral("bad/broken.png"));
        QVERIFY(savePlain(logo, QSize(8, 6), qRgb(255, 255, 255)));
        QVERIFY(writeFile(broken, "not a picture"));
        KelvBatchActionLogoWidget editor;
        QSignalSpy added(&editor, &KelvBatchActionLogoWidget::addLogoAction);
        QSignalSpy hidden(&editor, &KelvBatchActionLogoWidget::hideWidget);
        auto *horSpin = editor.findChild<QSpinBox *>(QStringLiteral("horSpin"));
        auto *verSpin = editor.findChild<QSpinBox *>(QStringLiteral("verSpin"));
        QVERIFY(!horSpin->isEnabled() && !verSpin->isEnabled());
        // The values are those of Qt's alignment flags: 1 left, 2 right and 4 centred across; 32
        // top, 64 bottom and 128 centred down. The editor starts centred both ways, so neither
        // margin can be set.
        QCOMPARE(editor.getHAlignment(), 4);
        QCOMPARE(editor.getVAlignment(), 128);
        // The rows build on each other and must stay in this order. Each radio changes one axis
        // and keeps the other: topRadio still reports 2 because rightRadio was clicked before it,
        // and horizontalCenterRadio keeps 64 from bottomRadio. A margin is enabled only while its
        // axis is not centred.
        const QList<std::tuple<const char *, int, int, bool, bool>> placements{
            {"leftRadio", 1, 128, true, false},   {"rightRadio", 2, 128, true, false},
            {"topRadio", 2, 32, true, true},      {"bottomRadio", 2, 64, true, true},
            {"horizontalCenterRadio", 4, 64, false, true}, {"verticalCenterRadio", 4, 128, false, false}};
        for (const auto &[radio, h, v, horOn, verOn] : placements) {
            editor.findChild<QRadioButton *>(QLatin1String(radio))->click();
            QCOMPARE(editor.getHAlignment(), h);
            QCOMPARE(editor.getVAlignment(), v);
            QCOMPARE(horSpin->isEnabled(), horOn);
            QCOMPARE(verSpin->isEnabled(), verOn);
        }
        editor.findChild<QSpinBox *>(QStringLiteral("spinBox"))->setValue(40);
        // The spin box moves the slider along with it, and the percentage is handed out as a
        // fraction: 40 becomes 0.4.
        QCOMPARE(editor.findChild<QSlider *>(QStringLiteral("opacitySlider"))->value(), 40);
        QCOMPARE(editor.getOpacity(), 0.4f);

        // No picture was chosen yet, so OK gives a message and no action.
        click(&editor, "okBtn");
        QCOMPARE(added.size(), 0);
        QCOMPARE(messageTexts(), QStringList{QStringLiteral("Error: Please select an image as logo.")});

        m_files = QStringList{logo};
        click(&editor, "browseBtn");
        QCOMPARE(editor.getImagePath(), logo);
        QCOMPARE(m_queries.last().filter, QStringLiteral("Image files (*.jpeg *.jpg *.png *.gif)"));
        m_files = QStringList{broken};
        click(&editor, "browseBtn");
        // The path and the field beside it are checked separately: after a refusal both must still
        // name the earlier logo, or the user would see one file and get another.
        QCOMPARE(editor.getImagePath(), logo);
        QCOMPARE(editor.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(), logo);
        QCOMPARE(m_messages.last().text,
                 QStringLiteral("Fail to load ") + broken + QStringLiteral(", unknown image format, please check it."));
        // OK sends the action and then hides the editor, while Cancel below just hides it. That is
        // why the first count stays at 1 and the second goes from 1 to 2.
        click(&editor, "okBtn");
        QCOMPARE(added.size(), 1);
        QCOMPARE(hidden.size(), 1);
        click(&editor, "cancelBtn");
        QCOMPARE(added.size(), 1);
        QCOMPARE(hidden.size(), 2);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        saveShot(editor.grab().toImage(), QStringLiteral("batch-logo.png"));
    }

    // The text editor: sizes above 0 only, the chosen look kept when the box is cleared
    // and typed into, a cancelled colour chooser keeping the colour.
    void textEditor()
    {
        KelvBatchActionTextWidget editor;
        // The editor must be on screen, because the text box gets focus and key presses further
        // down.
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto *size = editor.findChild<QComboBox *>(QStringLiteral("sizeSelect"));
        auto *colour = editor.findChild<QPushButton *>(QStringLiteral("colorBtn"));
        auto *text = editor.findChild<QTextEdit *>(QStringLiteral("textEdit"));
        QCOMPARE(size->currentText(), QStringLiteral("18"));
        QCOMPARE(editor.getFont().pointSize(), 18);
        QCOMPARE(colour->styleSheet(), QStringLiteral("border:none;background:#FF6600;"));
        QCOMPARE(editor.getText(), QStringLiteral("Input your text here!"));

        // Typing a size passes through intermediate texts, and 0 is no usable point size. The font
        // keeps its last good value, 18, until a number above 0 arrives.
        size->setEditText(QStringLiteral("0"));
        QCOMPARE(editor.getFont().pointSize(), 18);
        size->setEditText(QStringLiteral("36"));
        QCOMPARE(editor.getFont().pointSize(), 36);
        click(&editor, "boldBtn");
        QCOMPARE(editor.getFont().weight(), QFont::Bold);

        // The chooser answers a cancel with an invalid colour, which must not reach the editor, so
        // #FF6600 stays.
        m_color = QColor(); // cancelled
        click(&editor, "colorBtn");
        QCOMPARE(editor.getColor(), QColor(0xFF, 0x66, 0x00));
        QCOMPARE(m_queries.last().color, QColor(Qt::white));
        m_color = QColor(0, 0, 255);
        click(&editor, "colorBtn");
        QCOMPARE(editor.getColor(), QColor(0, 0, 255));
        QCOMPARE(colour->styleSheet(), QStringLiteral("border:none;background:#0000FF;"));

        text->setFocus();
        // Deleting everything also removes the characters that carried the look, so the letters
        // typed next show whether the editor applies the chosen font and colour again.
        text->selectAll();
        QTest::keyClick(text, Qt::Key_Delete);
        QVERIFY(editor.getText().isEmpty());
        QTest::keyClicks(text, QStringLiteral("Kelv"));
        QCOMPARE(editor.getText(), QStringLiteral("Kelv"));
        QTextCursor cursor(text->document());
        // charFormat() describes the character before the cursor. At the start of the text there
        // is none, so the cursor moves past the first letter to read the look of what was typed.
        cursor.movePosition(QTextCursor::NextCharacter);
        const QTextCharFormat format = cursor.charFormat();
        QCOMPARE(format.fontPointSize(), 36.0);
        QCOMPARE(format.fontWeight(), int(QFont::Bold));
        QCOMPARE(format.foreground().color(), QColor(0, 0, 255));

        QSignalSpy added(&editor, &KelvBatchActionTextWidget::addTextAction);
        QSignalSpy hidden(&editor, &KelvBatchActionTextWidget::hideWidget);
        click(&editor, "okBtn");
        QCOMPARE(added.size(), 1);
        QCOMPARE(hidden.size(), 1);
        saveShot(editor.grab().toImage(), QStringLiteral("batch-text.png"));
    }

    // The tree: the categories in order; a tool list's groups under their category,
    // painting tools and tools without an action left out; a single group's tools
    // straight under it; a broken list reported.
    void actionTree()
    {
        KelvBatchActionWidget widget;
        auto *tree = widget.findChild<QTreeWidget *>(QStringLiteral("actionTree"));
        QStringList top;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            top << tree->topLevelItem(i)->text(0);
        // The order is part of the check, as the categories appear to the user exactly like this.
        QCOMPARE(top, (QStringList{"Adjust", "Beautify", "Color Effects", "Blur Sharpen and Noise", "Lens", "Distortion",
                                   "Rotation", "Resize", "Add a Logo", "Add a Text"}));
        QCOMPARE(treeItem(tree, "Resize", QString())->childCount(), 7);
        // No message so far means that the lists loaded while the widget was built were read
        // without an error.
        QVERIFY(m_messages.isEmpty());

        // Three tools in One, and one remains: Paint Test is marked as a painting tool, and {N} is
        // not in the action list of this test. Paint Test in Two has no such mark and the guid of
        // a known action, so it is kept.
        QVERIFY(m_dir->write(QStringLiteral("tools.xml"), R"(<Tools>
  <Group name="One"><Tool name="Invert Test" guid="{TEST-INVERT}"/><Tool name="Paint Test" guid="{P}" isPaint="true"/>
    <Tool name="Not an action" guid="{N}"/></Group>
  <Group name="Two"><Tool name="Paint Test" guid="{TEST-PAINT}"/></Group>
</Tools>)"));
        QVERIFY(m_dir->write(QStringLiteral("single.xml"),
                             R"(<Tools><Group name="Only"><Tool name="Invert Test" guid="{TEST-INVERT}"/></Group></Tools>)"));
        // Created with the tree as its parent, so the tree owns the item and deletes it with the
        // widget.
        auto *category = new KelvBatchActionTreeItem(tree, QStringLiteral("Test"), KelvBatchActionTreeItem::Group);
        widget.loadActionTree(path(QStringLiteral("tools.xml")), category);
        QCOMPARE(category->childCount(), 2);
        QCOMPARE(category->child(0)->text(0), QStringLiteral("One"));
        QCOMPARE(category->child(0)->childCount(), 1);
        // Tree items are no QObjects, so qobject_cast is not available. The kind is checked right
        // after the cast.
        auto *invert = static_cast<KelvBatchActionTreeItem *>(category->child(0)->child(0));
        QCOMPARE(invert->text(0), QStringLiteral("Invert Test"));
        QCOMPARE(invert->getKind(), int(KelvBatchActionTreeItem::Filter));
        QCOMPARE(invert->getGuid(), QStringLiteral("{TEST-INVERT}"));
        QCOMPARE(category->child(1)->child(0)->text(0), QStringLiteral("Paint Test"));

        auto *single = new KelvBatchActionTreeItem(tree, QStringLiteral("Single"), KelvBatchActionTreeItem::Group);
        widget.loadActionTree(path(QStringLiteral("single.xml")), single);
        QCOMPARE(single->childCount(), 1);
        // With a single group the tool hangs directly under the category, so child(0) is the tool
        // itself; with two groups it was the group.
        QCOMPARE(static_cast<KelvBatchActionTreeItem *>(single->child(0))->getGuid(), QStringLiteral("{TEST-INVERT}"));

        QVERIFY(m_dir->write(QStringLiteral("broken.xml"), "<Tools><Group"));
        // The same category already has one child. The error is reported, and the count stays 1,
        // so a broken list neither adds nor removes anything.
        widget.loadActionTree(path(QStringLiteral("broken.xml")), single);
        QCOMPARE(messageTexts(), QStringList{"Critical Error: Parsing error for file " + path("broken.xml")});
        QCOMPARE(single->childCount(), 1);
    }

    // Adding, previewing, undoing and deleting actions on a 1600x1200 demo.
    void actionList()
    {
        KelvBatchActionWidget widget;
        auto *tree = widget.findChild<QTreeWidget *>(QStringLiteral("actionTree"));
        auto *list = widget.findChild<QListWidget *>(QStringLiteral("selectedActionList"));
        auto *undoBtn = widget.findChild<QPushButton *>(QStringLiteral("undoBtn"));
        auto *redoBtn = widget.findChild<QPushButton *>(QStringLiteral("redoBtn"));
        // The spy is not cleared during this test, so the counts below add up: undo 1, redo 2,
        // delete 3, the undo after it 4, the text 5.
        QSignalSpy previews(&widget, &KelvBatchActionWidget::reCalcPreviewRequest);

        // Nothing to add to before a picture is chosen.
        emit tree->itemDoubleClicked(treeItem(tree, "Rotation", "CW 90 Degrees"), 0);
        QCOMPARE(messageTexts(),
                 QStringList{QStringLiteral("Error: You have to add at least one image before adding actions.")});

        KelvBatchActionRecord *record = openDemo(&widget, QSize(1600, 1200));
        QVERIFY(record);
        QVERIFY(!undoBtn->isEnabled() && !redoBtn->isEnabled());

        KelvBatchActionResizeWidget *resize = widget.getResizeWidget();
        // The width can be set before the editor opens, because choosing a tree item switches the
        // mode and leaves the numbers alone.
        setSpin(resize, "widthPixelSpin", 800);
        emit tree->itemDoubleClicked(treeItem(tree, "Resize", "Fixed Width by Pixel"), 0);
        QCOMPARE(resize->getMode(), 3);
        QVERIFY(resize->window()->isVisible());
        click(resize, "okBtn");
        QVERIFY(!resize->window()->isVisible());
        // The height follows the proportions: 1200 * 800 / 1600 = 600.
        QCOMPARE(layerSize(), QSize(800, 600));
        QCOMPARE(document()->getCanvas()->getCanvasWidth(), 800);
        QCOMPARE(rows(list), QStringList{QStringLiteral("Resize to width :800 pixels")});
        QVERIFY(undoBtn->isEnabled());
        QVERIFY(!redoBtn->isEnabled());

        emit tree->itemDoubleClicked(treeItem(tree, "Resize", "Fixed Longer Edge"), 0);
        QVERIFY(resize->findChild<QSpinBox *>(QStringLiteral("longerPixelSpin"))->isEnabled());
        click(resize, "okBtn");
        // Worked out from the layer as it is now, not from the file: the longer edge goes from 800
        // to 99, and 600 * 99 / 800 = 74.25 becomes 74.
        QCOMPARE(layerSize(), QSize(99, 74));
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(1)->text(), QStringLiteral("Resize longer edge to :99 pixels"));
        QCOMPARE(previews.size(), 0); // shown at once

        // An applied resize cannot be taken back from the pixels, so undo shortens the record and
        // asks for the preview to be calculated again. This test only counts those requests;
        // previewRebuilt() shows one being carried out.
        click(&widget, "undoBtn");
        QCOMPARE(actionNames(record), QStringList{QStringLiteral("Resize to width :800 pixels")});
        QCOMPARE(rows(list), actionNames(record));
        QCOMPARE(previews.size(), 1);
        QVERIFY(redoBtn->isEnabled());
        // Called as a method here, after the button was used for undo, so both ways into the stack
        // are covered.
        widget.redo();
        QCOMPARE(record->getActionList()->size(), 2);
        QCOMPARE(previews.size(), 2);
        QVERIFY(!redoBtn->isEnabled());

        emit tree->itemDoubleClicked(treeItem(tree, "Rotation", "CW 90 Degrees"), 0);
        // A quarter turn swaps the edges, 99 x 74 to 74 x 99, and is applied at once like the
        // resizes.
        QCOMPARE(layerSize(), QSize(74, 99));
        const QStringList three{QStringLiteral("Resize to width :800 pixels"),
                                QStringLiteral("Resize longer edge to :99 pixels"),
                                QStringLiteral("Rotate:CW 90 Degrees")};
        QCOMPARE(rows(list), three);

        // The middle entry of three is deleted, so the undo has to put it back between the other
        // two. An undo that appends it at the end would fail the comparison with the earlier list.
        list->setCurrentRow(1);
        click(&widget, "deleteActionBtn");
        QCOMPARE(actionNames(record), (QStringList{three[0], three[2]}));
        QCOMPARE(rows(list), actionNames(record));
        QCOMPARE(previews.size(), 3);
        widget.undo();
        QCOMPARE(rows(list), three);

        // The category itself opens the editor in its last mode.
        resize->setMode(5);
        // Hidden first, so that the check below shows that the double click opened the window.
        resize->window()->hide();
        emit tree->itemDoubleClicked(treeItem(tree, "Resize", QString()), 0);
        QCOMPARE(resize->getMode(), 5);
        QVERIFY(resize->window()->isVisible());
        click(resize, "cancelBtn");

        // A text asks for the preview to be rebuilt.
        emit tree->itemDoubleClicked(treeItem(tree, "Add a Text", "Add a Text"), 0);
        QVERIFY(widget.getTextWidget()->window()->isVisible());
        click(widget.getTextWidget(), "okBtn");
        QCOMPARE(list->item(3)->text(), QStringLiteral("Add a text"));
        // Unlike resizing, rotating or adding a logo, a text is not drawn onto the demo directly.
        // Four requests were counted before it, and this is the fifth.
        QCOMPARE(previews.size(), 5);

        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        saveShot(widget.grab().toImage(), QStringLiteral("batch-actions.png"));
        // After a reset the widget has neither actions nor a record, the same state as before a
        // picture was chosen.
        widget.reset();
        QCOMPARE(list->count(), 0);
        QVERIFY(!widget.getRecord());
    }

    // A logo shows on the demo at once, weighed by its opacity once, as the run does.
    void logoPreview()
    {
        KelvBatchActionWidget widget;
        KelvBatchActionRecord *record = openDemo(&widget, QSize(64, 48));
        QVERIFY(record);
        const QString logo = path(QStringLiteral("white.png"));
        QVERIFY(savePlain(logo, QSize(8, 6), qRgb(255, 255, 255)));
        KelvBatchActionLogoWidget *editor = widget.getLogoWidget();
        m_files = QStringList{logo};
        click(editor, "browseBtn");
        // The sides are chosen before the margins: each of the two spin boxes is enabled only
        // while the logo is not centred along its axis.
        editor->findChild<QRadioButton *>(QStringLiteral("rightRadio"))->click();
        editor->findChild<QRadioButton *>(QStringLiteral("bottomRadio"))->click();
        setSpin(editor, "horSpin", 4);
        setSpin(editor, "verSpin", 3);
        setSpin(editor, "spinBox", 50);
        click(editor, "okBtn");
        QCOMPARE(actionNames(record), QStringList{QStringLiteral("Add a logo")});

        // The expected picture is painted separately. The 8 x 6 logo stands 4 pixels from the
        // right and 3 from the bottom, so its corner is at 64 - 8 - 4 = 52 and 48 - 6 - 3 = 39.
        QImage expected(64, 48, QImage::Format_ARGB32);
        expected.fill(qRgb(20, 40, 60));
        {
            QPainter painter(&expected);
            // Half white over red 20 gives about 138. If the opacity were applied twice, a quarter
            // of white would give about 79, far outside the tolerance of 2 allowed for rounding.
            painter.setOpacity(0.5);
            painter.fillRect(QRect(52, 39, 8, 6), Qt::white);
        }
        QVERIFY2(KelvGLTest::maxDifference(layerImage(), expected) <= 2,
                 qPrintable(QString::number(KelvGLTest::maxDifference(layerImage(), expected))));
    }

    // A logo that embeds a wide-gamut ICC profile goes onto the photos in its colours
    // in sRGB, as Little CMS converts them: the rule every picture that enters follows.
    void logoConvertsColours_data() { KelvTestProfiles::profileRows(); }
    void logoConvertsColours()
    {
        QFETCH(QByteArray, profile);
        KelvBatchActionWidget widget;
        KelvBatchActionRecord *record = openDemo(&widget, QSize(64, 48));
        QVERIFY(record);
        const QImage picture = KelvTestProfiles::colourful();
        // The name contains the data tag, so each profile gets its own file and no row reads the
        // logo of another.
        const QString logo = path(QStringLiteral("wide logo %1.png").arg(QLatin1String(QTest::currentDataTag())));
        QVERIFY(writeFile(logo, KelvTestProfiles::png(picture, profile)));
        KelvBatchActionLogoWidget *editor = widget.getLogoWidget();
        m_files = QStringList{logo};
        click(editor, "browseBtn");
        click(editor, "okBtn");
        // Centred on the demo picture, at full opacity.
        const QImage placed = layerImage().copy(QRect(QPoint(24, 22), picture.size()));
        const QString mismatch = KelvTestProfiles::conversionMismatch(placed, picture, profile);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // A filter confirmed through its own panel while batching is recorded as one
    // undoable step; a filter item whose tool is not loaded does nothing.
    void filterRecording()
    {
        KelvBatchActionWidget widget;
        // Filter items carry just a guid. The widget looks the tool up in this manager, so without
        // it neither item could start anything.
        widget.setToolManager(KelvFilterFixture::tools());
        auto *tree = widget.findChild<QTreeWidget *>(QStringLiteral("actionTree"));
        KelvBatchActionRecord *record = openDemo(&widget, QSize(32, 24));
        QVERIFY(record);
        auto *category = new KelvBatchActionTreeItem(tree, QStringLiteral("Test"), KelvBatchActionTreeItem::Group);
        auto *missing = new KelvBatchActionTreeItem(category, QStringLiteral("Missing"), KelvBatchActionTreeItem::Filter,
                                                    QStringLiteral("{NOT-LOADED}"));
        auto *invert = new KelvBatchActionTreeItem(category, QStringLiteral("Invert Test"),
                                                   KelvBatchActionTreeItem::Filter, QStringLiteral("{TEST-INVERT}"));
        // The unknown guid goes first, while no tool is current yet; after the invert item the
        // check for no tool would mean nothing.
        emit tree->itemDoubleClicked(missing, 0);
        QVERIFY(!document()->getCurrentTool());
        emit tree->itemDoubleClicked(invert, 0);
        KelvToolBase *tool = KelvFilterFixture::invert();
        QCOMPARE(document()->getCurrentTool(), tool);
        // Double-clicking opened the tool but recorded nothing by itself. The action is added when
        // the tool is confirmed, as its panel's OK button would do.
        tool->ok();
        QCOMPARE(record->getActionList()->size(), 1);
        QCOMPARE(record->getActionList()->first()->getType(), int(KelvBatchAction::Filter));
        QCOMPARE(widget.findChild<QListWidget *>(QStringLiteral("selectedActionList"))->count(), 1);
        // One action and one undo step: confirming must not leave a second entry on the stack, or
        // the single undo below would not empty the record.
        QCOMPARE(widget.getUndoStack()->count(), 1);
        widget.undo();
        QVERIFY(record->getActionList()->isEmpty());
    }

    // A filter refused by a text layer is not made the document's tool.
    void refusedFilterIsNotCurrent()
    {
        KelvBatchActionWidget widget;
        widget.setToolManager(KelvFilterFixture::tools());
        auto *tree = widget.findChild<QTreeWidget *>(QStringLiteral("actionTree"));
        QVERIFY(openDemo(&widget, QSize(32, 24)));
        // The text layer is added after the demo was opened, so that it is the layer the filter
        // meets when the item is double-clicked.
        document()->getLayerManager()->addLayer(new KelvTextLayer(QStringLiteral("words")), false);
        auto *category = new KelvBatchActionTreeItem(tree, QStringLiteral("Test"), KelvBatchActionTreeItem::Group);
        auto *invert = new KelvBatchActionTreeItem(category, QStringLiteral("Invert Test"),
                                                   KelvBatchActionTreeItem::Filter, QStringLiteral("{TEST-INVERT}"));
        // Cleared so that the count of 1 covers nothing but the refusal.
        m_messages.clear();
        emit tree->itemDoubleClicked(invert, 0);
        QCOMPARE(m_messages.size(), 1);
        // Both sides are checked: the tool did not become active, and the document does not name
        // it. If the document did, later steps would work with a tool that was never started.
        QVERIFY(!KelvFilterFixture::invert()->isActive());
        QCOMPARE(document()->getCurrentTool(), nullptr);
    }

    // The progress panel: the count on the exit button and the bar, a total of 0
    // ignored, the exit button emptying the messages.
    void infoPanel()
    {
        KelvBatchInfoWidget info;
        auto *ok = info.findChild<QPushButton *>(QStringLiteral("okBtn"));
        auto *bar = info.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        auto *edit = info.findChild<QTextEdit *>(QStringLiteral("infoEdit"));
        QVERIFY(!ok->isEnabled());
        // 4 divides 100 evenly and 3 does not. The share is cut off, not rounded: 2 of 3 gives 66,
        // while the last step still reaches 100.
        for (int total : {4, 3}) {
            info.onRunStarted();
            QStringList texts;
            QList<int> values;
            for (int done = 0; done <= total; ++done) {
                info.onProgress(done, total);
                texts << ok->text();
                values << bar->value();
            }
            info.onRunFinished();
            if (total == 4) {
                // The last text is not "4/4": when all are done the button turns into the way out
                // of batch mode.
                QCOMPARE(texts, (QStringList{"0/4", "1/4", "2/4", "3/4", "Exit Batch Mode"}));
                QCOMPARE(values, (QList<int>{0, 25, 50, 75, 100}));
            } else {
                QCOMPARE(values, (QList<int>{0, 33, 66, 100}));
            }
        }
        // A total of 0 has no percentage and would mean a division by zero. The call changes
        // nothing, so the bar and the button keep the values of the finished run.
        info.onProgress(0, 0);
        QCOMPARE(bar->value(), 100);
        QCOMPARE(ok->text(), QStringLiteral("Exit Batch Mode"));
        info.addLine(QStringLiteral("one"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("one"));
        QVERIFY(ok->isEnabled());
        QSignalSpy quit(&info, &KelvBatchInfoWidget::quitBatch);
        // The exit button asks to leave, empties the messages and disables itself, so the next run
        // starts with a clean panel.
        click(&info, "okBtn");
        QCOMPARE(quit.size(), 1);
        QVERIFY(edit->toPlainText().isEmpty());
        QVERIFY(!ok->isEnabled());
    }

    // The dock, the dialog and its step panels take their background from the style sheet.
    void panelsFollowStyleSheet()
    {
        // Held as plain QWidget pointers, which is enough to delete them properly because QWidget
        // has a virtual destructor.
        std::vector<std::unique_ptr<QWidget>> panels;
        panels.push_back(std::make_unique<KelvBatchDock>());
        panels.push_back(std::make_unique<KelvBatchDialog>());
        panels.push_back(std::make_unique<KelvBatchInputWidget>());
        panels.push_back(std::make_unique<KelvBatchActionWidget>());
        panels.push_back(std::make_unique<KelvBatchOutputWidget>());
        for (const std::unique_ptr<QWidget> &panel : panels) {
            // A type selector in a style sheet matches the class name known to the meta-object, so
            // the rule is built from it and applies to this panel's class.
            const QString name = QString::fromLatin1(panel->metaObject()->className());
            panel->setStyleSheet(name + QStringLiteral(" { background-color: #ff0000; }"));
            panel->resize(500, 400);
            // A subclass of QWidget does not paint a style sheet background on its own; it has to
            // draw the styled background itself or set the attribute for it. A panel without that
            // would keep its old colour here. The pixel is taken close to the corner, away from
            // the contents.
            const QImage shot = panel->grab().toImage();
            QVERIFY2(closeTo(shot.pixel(2, 2), QColor(255, 0, 0), 2), qPrintable(name));
        }
    }

    // Runs in the main window's batch mode: three pictures with progress 0/3 to 3/3 and
    // the two report lines, one unreadable input named, a second run alike, Pause and
    // Continue between images; the checks before a run; the steps; Cancel.
    void batchRuns()
    {
        KelvUI *ui = KelvUI::getInstance();
        document()->setSaveAble(false);
        ui->batch();
        QVERIFY(ui->batchDock()->isVisible());
        KelvBatchDialog *dialog = ui->batchPanel()->getBatchDialog();
        KelvBatchInfoWidget *info = dialog->getInfoWidget();
        auto *okBtn = info->findChild<QPushButton *>(QStringLiteral("okBtn"));
        auto *bar = info->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        QStringList inputs;
        // The widths are 42, 44 and 46 at a height of 30, so after halving each output has its own
        // size and can be told from the others.
        for (int i = 1; i <= 3; ++i) {
            inputs << path(QStringLiteral("run/p%1.jpg").arg(i));
            QVERIFY(savePlain(inputs.last(), QSize(40 + 2 * i, 30), qRgb(200, 100, 50)));
        }
        m_files = inputs;
        click(dialog->getInputWidget(), "addFileBtn");
        KelvBatchActionRecord *record = document()->getBatchActionRecord();
        QVERIFY(record);
        // The document and the action list have to hold the same record, or actions added in step
        // 2 would not be the ones that run.
        QCOMPARE(dialog->getActionWidget()->getRecord(), record);

        // No action: asked first; Cancel leaves the flags.
        m_reply = QMessageBox::Cancel;
        // A run without actions still makes sense as a change of format, so the dialog asks and
        // does not refuse. Here the answer is Cancel.
        click(dialog, "applyBtn");
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QStringLiteral("No Action Selected"));
        QVERIFY2(m_messages[0].text.contains(QStringLiteral("do you want to continue?")), qPrintable(m_messages[0].text));
        QVERIFY(!dialog->isRunning());
        QVERIFY(document()->isBatching());
        QVERIFY(!document()->isApplyingBatch());
        m_reply = QMessageBox::Ok;

        // The slot behind the resize editor, called directly: mode 0 with 50 percent for both
        // edges.
        dialog->getActionWidget()->onResizeActionAdded(0, 50, 50);
        QCOMPARE(record->getActionList()->size(), 1);

        // Another folder without a folder: only the alert.
        auto *outputs = dialog->getOutputWidget();
        outputs->findChild<QGroupBox *>(QStringLiteral("differentFolderGroup"))->setChecked(true);
        m_messages.clear();
        click(dialog, "applyBtn");
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QStringLiteral("Alert"));
        QVERIFY(!dialog->isRunning());
        // Back to writing next to the inputs, where the results are looked for further down as
        // run/kelvari_p1.jpg and so on.
        outputs->findChild<QGroupBox *>(QStringLiteral("sameFolderGroup"))->setChecked(true);

        QSignalSpy progress(dialog, &KelvBatchDialog::progress);
        QSignalSpy lines(dialog, &KelvBatchDialog::showInfo);
        QStringList buttonTexts;
        QList<int> barValues;
        // Connected after the info panel's own slot, so by the time it reads the button and the
        // bar they already show the new count.
        const QMetaObject::Connection watcher = connect(dialog, &KelvBatchDialog::progress, this, [&] {
            buttonTexts << okBtn->text();
            barValues << bar->value();
        });
        // A run after the first finds its outputs: asked once, they are replaced.
        m_reply = QMessageBox::Yes;
        m_messages.clear();
        for (int run = 0; run < 2; ++run) {
            progress.clear();
            lines.clear();
            buttonTexts.clear();
            barValues.clear();
            click(dialog, "applyBtn");
            // The messages are cleared before the loop, not in it. The first run shows none and
            // the second exactly one, so the number of the run is also the expected count.
            QCOMPARE(m_messages.size(), run);
            // The click returns while the run is still ahead, as the images are worked through in
            // the event loop. That makes it possible to check the locked state here: the tabs and
            // the exit button disabled and the applying flag set.
            QVERIFY(dialog->isRunning());
            QVERIFY(!dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->isEnabled());
            QVERIFY(!okBtn->isEnabled());
            QVERIFY(document()->isApplyingBatch());
            QTRY_VERIFY_WITH_TIMEOUT(dialog->isFinished(), 20000);
            // Three images give four reports, because 0/3 is sent before the first one starts.
            QCOMPARE(progress.size(), 4);
            for (int done = 0; done <= 3; ++done) {
                QCOMPARE(progress[done][0].toInt(), done);
                QCOMPARE(progress[done][1].toInt(), 3);
            }
            QCOMPARE(buttonTexts, (QStringList{"0/3", "1/3", "2/3", "Exit Batch Mode"}));
            QCOMPARE(barValues, (QList<int>{0, 33, 66, 100}));
            QCOMPARE(lines.size(), 2);
            QVERIFY(lines[0][0].toString().startsWith(QStringLiteral("Affected 3 images, used ")));
            QVERIFY(lines[0][0].toString().endsWith(QStringLiteral(" ms")));
            QVERIFY(lines[1][0].toString().startsWith(QStringLiteral("Read/Write uses: ")));
            QVERIFY(okBtn->isEnabled());
            QVERIFY(document()->isBatching());
            QVERIFY(!document()->isApplyingBatch());
            // The canvas shows the last picture, and the title names it.
            QCOMPARE(ui->windowTitle(), QStringLiteral("Kelvari - ") + inputs.last());
        }
        disconnect(watcher); // it reads this function's lists
        // The halves of 42, 44 and 46 are 21, 22 and 23, which is 20 + i; the height goes from 30
        // to 15.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(QImage(path(QStringLiteral("run/kelvari_p%1.jpg").arg(i))).size(), QSize(20 + i, 15));

        // Pause after the first image: nothing more until Continue.
        QPushButton *pause = info->getPauseContinueBtn();
        // The flag lets the lambda press the button a single time, since a second press would
        // continue the run. It is also what the test waits for.
        bool paused = false;
        const QMetaObject::Connection pauser = connect(dialog, &KelvBatchDialog::progress, this, [&](int done) {
            if (done == 1 && !paused) {
                paused = true;
                pause->click();
            }
        });
        progress.clear();
        // m_reply is still Yes, so the outputs of the earlier runs are replaced without stopping
        // here.
        click(dialog, "applyBtn");
        QTRY_VERIFY_WITH_TIMEOUT(paused, 20000);
        QCOMPARE(pause->text(), QStringLiteral("Continue"));
        QVERIFY(!dialog->isRunning());
        // Gives anything still queued a chance to run. The count stays at 2, for 0/3 and 1/3, so
        // the pause really holds.
        QCoreApplication::processEvents();
        QCOMPARE(progress.size(), 2);
        pause->click();
        QCOMPARE(pause->text(), QStringLiteral("Pause"));
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isFinished(), 20000);
        // Four in total again: going on does not repeat a count or start over.
        QCOMPARE(progress.size(), 4);
        disconnect(pauser);

        // Paused while an image is being filtered, that image completes and is reported
        // before the run rests: a paused run leaves nothing half done.
        auto *step = dialog->findChild<KelvBatchImageStep *>();
        // The step reports more finely than the dialog, with lines for each stage of one image.
        // This allows a pause in the middle of an image and not just between two.
        QSignalSpy stepLines(step, &KelvBatchImageStep::showInfo);
        const QMetaObject::Connection loadPauser =
            connect(step, &KelvBatchImageStep::showInfo, this, [&](const QString &line) {
                if (line == QStringLiteral("Loaded:") + inputs[0])
                    pause->click();
            });
        progress.clear();
        const QString firstOutput = path(QStringLiteral("run/kelvari_p1.jpg"));
        // The earlier runs already wrote this file. It is removed so that finding it later proves
        // that this run saved it.
        QVERIFY(QFile::remove(firstOutput));
        click(dialog, "applyBtn");
        // Waits for the caption, because the press happens inside the run, once the first image
        // has been loaded.
        QTRY_VERIFY_WITH_TIMEOUT(pause->text() == QStringLiteral("Continue"), 20000);
        disconnect(loadPauser);
        QVERIFY(!dialog->isRunning());
        QVERIFY(QFile::exists(firstOutput));
        QCOMPARE(progress.last()[0].toInt(), 1);
        QCOMPARE(stepLines.at(2)[0].toString(), QStringLiteral("Saved:") + firstOutput);
        pause->click();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isFinished(), 20000);
        QCOMPARE(progress.size(), 4);
        QStringList order;
        // Keeps what stands before the first colon, which drops the paths. The blank line that
        // closes each image gives an empty string.
        for (const QList<QVariant> &line : std::as_const(stepLines))
            order << line[0].toString().section(QLatin1Char(':'), 0, 0);
        // Four lines for each of three images. Loading appears once per image, so the first was
        // not read again after the pause.
        QCOMPARE(order, (QStringList{"Loading", "Loaded", "Saved", "", "Loading", "Loaded", "Saved", "", "Loading",
                                     "Loaded", "Saved", ""}));

        // An unreadable input: counted out and named.
        QVERIFY(writeFile(inputs[1], "not a picture"));
        lines.clear();
        click(dialog, "applyBtn");
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isFinished(), 20000);
        QVERIFY(lines[0][0].toString().startsWith(QStringLiteral("Affected 2 images, used ")));
        QCOMPARE(lines.last()[0].toString(), QStringLiteral("Not processed: ") + inputs[1]);

        m_reply = QMessageBox::Ok;

        // The steps.
        auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        auto *back = dialog->findChild<QPushButton *>(QStringLiteral("preBtn"));
        auto *next = dialog->findChild<QPushButton *>(QStringLiteral("nextBtn"));
        QCOMPARE(tabs->tabText(1), QStringLiteral(" Step 2: Add Actions "));
        // Walks from the first tab to the last and back. Back is disabled only on the first step
        // and Next only on the last.
        click(dialog, "nextBtn");
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(back->isEnabled() && next->isEnabled());
        click(dialog, "nextBtn");
        QVERIFY(back->isEnabled() && !next->isEnabled());
        click(dialog, "preBtn");
        click(dialog, "preBtn");
        QVERIFY(!back->isEnabled() && next->isEnabled());

        saveShot(ui->grab().toImage(), QStringLiteral("batch-dock.png"));

        // No inputs left: refused, flags kept.
        click(dialog->getInputWidget(), "clearBtn");
        m_messages.clear();
        click(dialog, "applyBtn");
        QCOMPARE(messageTexts(), QStringList{QStringLiteral("Error: No Image Selected")});
        QVERIFY(document()->isBatching());

        click(dialog, "cancelBtn");
        QVERIFY(!ui->batchDock()->isVisible());
        // Leaving batch mode also takes the record from the action list, so nothing can be added
        // until a new demo is opened.
        QVERIFY(!dialog->getActionWidget()->getRecord());
    }

    // A run over a picture that embeds a wide-gamut ICC profile writes its colours in
    // sRGB, as Little CMS converts them, once: a PNG read on the GL thread and a JPEG
    // decoded ahead on a worker thread from the one read of its file.
    void batchConvertsColours_data()
    {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QByteArray>("format");
        // Two profiles in two formats make four rows. The tag, such as "Adobe RGB, PNG", also
        // names the folder of the row.
        for (const auto &[name, profile] : {std::pair("Adobe RGB", KelvTestProfiles::adobeRgb()),
                                            std::pair("ProPhoto", KelvTestProfiles::proPhoto())}) {
            QTest::addRow("%s, PNG", name) << profile << QByteArray("png");
            QTest::addRow("%s, JPEG", name) << profile << QByteArray("jpg");
        }
    }
    void batchConvertsColours()
    {
        QFETCH(QByteArray, profile);
        QFETCH(QByteArray, format);
        const QString folder = QStringLiteral("colours %1/").arg(QLatin1String(QTest::currentDataTag()));
        const QString input = path(folder + QStringLiteral("wide.") + QLatin1String(format));
        QImage picture = KelvTestProfiles::colourful(QSize(32, 24));
        // Attaches the profile without touching the pixel values, so the file holds numbers that
        // look right only after a conversion.
        picture.setColorSpace(QColorSpace::fromIccProfile(profile));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, format.constData(), 100));
        QVERIFY(writeFile(input, bytes));
        // The pixels as the file holds them, before any conversion.
        QImage stored(input);
        stored.setColorSpace(QColorSpace());
        KelvBatchDialog *dialog = batchOf({input});
        // Step 3's format (the demo picture chose its own): lossless, to compare colours.
        dialog->getOutputWidget()->findChild<QComboBox *>(QStringLiteral("formatSelect"))->setCurrentText(
            QStringLiteral("png"));
        click(dialog, "applyBtn"); // no action: a format change, asked and answered Ok
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isFinished(), 20000);
        const QImage written(path(folder + QStringLiteral("kelvari_wide.png")));
        const QString mismatch = KelvTestProfiles::conversionMismatch(written, stored, profile);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        leaveBatch(dialog);
    }

    // Inputs whose files were cut short, a JPEG decoded ahead on a worker thread and a PNG
    // read on the GL thread, are processed as far as they could be read and written, as
    // the user chose; the progress panel names each among its lines and lists them when
    // the run ends.
    void damagedInputsAreListed()
    {
        const QImage picture = KelvTestProfiles::colourful(QSize(96, 64));
        QStringList inputs;
        for (const char *format : {"jpg", "png"}) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, format, 90));
            // Both places are filled with the format, giving cut-jpg.jpg and cut-png.png. The
            // outputs are all PNG, so inputs that differed in their suffix alone would end up with
            // the same output name.
            inputs << path(QStringLiteral("damaged/cut-%1.%1").arg(QLatin1String(format)));
            // The first two thirds of the bytes keep the header, so the size is still known while
            // part of the picture is missing.
            QVERIFY(writeFile(inputs.last(), bytes.left(bytes.size() * 2 / 3)));
        }
        // An intact picture in the same run, which must be named in neither of the lists.
        inputs << path(QStringLiteral("damaged/whole.png"));
        QVERIFY(picture.save(inputs.last()));
        KelvBatchDialog *dialog = batchOf(inputs);
        dialog->getOutputWidget()->findChild<QComboBox *>(QStringLiteral("formatSelect"))->setCurrentText(
            QStringLiteral("png"));
        KelvBatchInfoWidget *info = dialog->getInfoWidget();
        auto *panel = info->findChild<QTextEdit *>(QStringLiteral("infoEdit"));
        // The panel is shared with the other tests and may still show their lines. Cutting at this
        // length leaves just what this run added.
        const qsizetype earlier = panel->toPlainText().size(); // the lines of runs before
        click(dialog, "applyBtn"); // no action: a format change, asked and answered Ok
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isFinished(), 20000);
        saveShot(info->grab().toImage(), QStringLiteral("batch-damaged.png"));
        const QStringList shown = panel->toPlainText().mid(earlier).split(QLatin1Char('\n'));
        // The line for one photo says "as far as it" and the closing list "as far as they", so the
        // two filters below cannot pick up each other's lines.
        const QString perPhoto = QStringLiteral("Damaged and incomplete, processed as far as it could be read:");
        QCOMPARE(shown.filter(perPhoto), (QStringList{perPhoto + inputs[0], perPhoto + inputs[1]}));
        QCOMPARE(shown.filter(QStringLiteral("Damaged and incomplete, processed as far as they")),
                 QStringList{QStringLiteral("Damaged and incomplete, processed as far as they could be read: ")
                             + inputs[0] + QStringLiteral(", ") + inputs[1]});
        QVERIFY2(shown.filter(QStringLiteral("Not processed")).isEmpty(), qPrintable(shown.join('\n')));
        // The outputs have the full 96 x 64 even for the inputs that were cut: what could not be
        // read does not shrink the picture.
        for (const char *name : {"cut-jpg", "cut-png", "whole"})
            QCOMPARE(QImage(path(QStringLiteral("damaged/kelvari_%1.png").arg(QLatin1String(name)))).size(),
                     picture.size());
        leaveBatch(dialog);
    }

    // An input folder reached through a symbolic link, with its real folder as the
    // output folder: every output would be its own input. The run is refused and the
    // sources stay as they were.
    void outputOverSourcesThroughLink()
    {
        const QString real = path(QStringLiteral("linked/real"));
        QVERIFY(savePlain(real + QStringLiteral("/a.png"), QSize(30, 20), qRgb(200, 40, 40)));
        QVERIFY(savePlain(real + QStringLiteral("/b.png"), QSize(30, 20), qRgb(40, 200, 40)));
        const QString link = path(QStringLiteral("linked/link"));
        QVERIFY(QFile::link(real, link));
        // Read before the run, so that the comparison afterwards is byte by byte. Sizes or dates
        // alone would not show that a source had been replaced by something similar.
        const QByteArray a = fileBytes(real + QStringLiteral("/a.png")), b = fileBytes(real + QStringLiteral("/b.png"));
        // The inputs are named through the link, and the output folder below by its real path. The
        // texts of the paths differ although the files are the same, so comparing the names alone
        // would not notice the clash.
        KelvBatchDialog *dialog = batchOf({link + QStringLiteral("/a.png"), link + QStringLiteral("/b.png")});
        dialog->getActionWidget()->onResizeActionAdded(0, 50, 50);
        outputInto(dialog, real);
        // Drops what was shown while the inputs were added, so the count of 1 stands for the
        // refusal.
        m_messages.clear();
        click(dialog, "applyBtn");
        QVERIFY(!dialog->isRunning());
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QStringLiteral("Alert"));
        QVERIFY(m_messages[0].text.contains(QStringLiteral(" would overwrite ")));
        QCOMPARE(fileBytes(real + QStringLiteral("/a.png")), a);
        QCOMPARE(fileBytes(real + QStringLiteral("/b.png")), b);
        leaveBatch(dialog);
    }

    // Files at output paths that are no inputs: one question for the run, translated
    // buttons, and the answer kept for every such file: replace them, skip their pictures
    // or write under the first free numbered names; Cancel starts nothing.
    void existingOutputsAskOnce_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("expected"); // "name:colour" of the output folder, colour "old", "a" or "b"
        // The output folder starts with a.png, a_1.png and c.png, and the inputs are a and b. So a
        // is the one in conflict, b is free and is written in every row but cancel, and c belongs
        // to no input and must stay old.
        QTest::newRow("replace") << int(QMessageBox::Yes)
                                 << QStringList{"a.png:a", "a_1.png:old", "b.png:b", "c.png:old"};
        QTest::newRow("skip") << int(QMessageBox::No)
                              << QStringList{"a.png:old", "a_1.png:old", "b.png:b", "c.png:old"};
        // a_1.png is taken as well, so the first free name is a_2.png and both old files survive.
        QTest::newRow("numbered") << int(QMessageBox::Save)
                                  << QStringList{"a.png:old", "a_1.png:old", "a_2.png:a", "b.png:b", "c.png:old"};
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << QStringList{"a.png:old", "a_1.png:old", "c.png:old"};
    }
    void existingOutputsAskOnce()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, expected);
        // Each origin has its own colour, so one pixel tells who wrote a file. The outputs are
        // PNG, which keeps the values exact, and they can be looked up by equality.
        const QMap<QString, QRgb> colours{
            {"old", qRgb(10, 10, 10)}, {"a", qRgb(200, 40, 40)}, {"b", qRgb(40, 200, 40)}};
        const QString root = path(QStringLiteral("exist %1/").arg(QLatin1String(QTest::currentDataTag())));
        QVERIFY(savePlain(root + QStringLiteral("in/a.png"), QSize(30, 20), colours["a"]));
        QVERIFY(savePlain(root + QStringLiteral("in/b.png"), QSize(30, 20), colours["b"]));
        for (const char *name : {"a.png", "a_1.png", "c.png"})
            QVERIFY(savePlain(root + QStringLiteral("out/") + QLatin1String(name), QSize(8, 8), colours["old"]));
        KelvBatchDialog *dialog = batchOf({root + QStringLiteral("in/a.png"), root + QStringLiteral("in/b.png")});
        // Resizing to 100 percent changes nothing, but it counts as an action. Without it the
        // dialog would also ask about a run without actions, and the count of one message below
        // would not hold.
        dialog->getActionWidget()->onResizeActionAdded(0, 100, 100);
        outputInto(dialog, root + QStringLiteral("out"));
        m_messages.clear();
        m_reply = QMessageBox::StandardButton(answer);
        QSignalSpy progress(dialog, &KelvBatchDialog::progress);
        click(dialog, "applyBtn");
        QCOMPARE(m_messages.size(), 1);
        const KelvMessageSink::Message &question = m_messages[0];
        QCOMPARE(question.kind, KelvMessageSink::Question);
        QCOMPARE(question.title, QStringLiteral("Files Exist"));
        QVERIFY(question.text.contains(QDir::toNativeSeparators(root + QStringLiteral("out/a.png"))));
        QCOMPARE(question.buttonTexts.value(QMessageBox::Yes), QStringLiteral("Replace"));
        QCOMPARE(question.buttonTexts.value(QMessageBox::No), QStringLiteral("Skip"));
        QCOMPARE(question.buttonTexts.value(QMessageBox::Save), QStringLiteral("Numbered Names"));
        if (answer != QMessageBox::Cancel) {
            QTRY_VERIFY_WITH_TIMEOUT(dialog->isFinished(), 20000);
            // The total is the number of pictures the run works on: with Skip a is left out
            // beforehand and 1 remains, otherwise it is 2.
            QCOMPARE(progress.last().at(1).toInt(), answer == QMessageBox::No ? 1 : 2);
        }
        QVERIFY(!dialog->isRunning());
        QStringList found;
        const QDir out(root + QStringLiteral("out"));
        for (const QString &name : out.entryList(QDir::Files, QDir::Name)) {
            const QRgb pixel = QImage(out.filePath(name)).pixel(0, 0);
            // A colour that belongs to none of the three is listed as "?", which fails the
            // comparison and still shows the name of the file.
            found << name + QLatin1Char(':') + colours.key(pixel, QStringLiteral("?"));
        }
        QCOMPARE(found, expected);
        m_reply = QMessageBox::Ok;
        leaveBatch(dialog);
    }

    // Undoing a resize rebuilds the demo from its file with the actions left.
    void previewRebuilt()
    {
        KelvUI *ui = KelvUI::getInstance();
        document()->setSaveAble(false);
        ui->batch();
        KelvBatchDialog *dialog = ui->batchPanel()->getBatchDialog();
        const QString demo = path(QStringLiteral("preview/demo.png"));
        QVERIFY(savePlain(demo, QSize(64, 48), qRgb(20, 40, 60)));
        m_files = QStringList{demo};
        click(dialog->getInputWidget(), "addFileBtn");
        KelvBatchActionWidget *actions = dialog->getActionWidget();
        actions->onRotationAdded(QStringLiteral("CW 90 Degrees"));
        actions->onResizeActionAdded(0, 50, 50);
        // The two actions one after the other: 64 x 48 is turned to 48 x 64 and then halved to 24
        // x 32.
        QCOMPARE(layerSize(), QSize(24, 32));
        // Looks the shortcuts up by their keys and emits activated directly, so the test does not
        // depend on which window has the keyboard. The cast at the end gives both returns the same
        // type.
        const auto shortcut = [dialog](const char *keys) {
            for (QShortcut *candidate : dialog->findChildren<QShortcut *>()) {
                if (candidate->key() == QKeySequence(QLatin1String(keys)))
                    return candidate;
            }
            return static_cast<QShortcut *>(nullptr);
        };
        QVERIFY(shortcut("Ctrl+Z") && shortcut("Ctrl+Y"));
        emit shortcut("Ctrl+Z")->activated();
        QCOMPARE(actions->getRecord()->getActionList()->size(), 1);
        // The file's 64 x 48 with just the rotation left. Enlarging the halved preview would give
        // this size too, but the pixels lost in the resize would not come back.
        QCOMPARE(layerSize(), QSize(48, 64));
        // The rebuild uses the batch code but is no run: batch mode stays on, and the applying
        // flag is already off again when the signal returns.
        QVERIFY(document()->isBatching());
        QVERIFY(!document()->isApplyingBatch());
        emit shortcut("Ctrl+Y")->activated();
        QCOMPARE(layerSize(), QSize(24, 32));
        click(dialog, "cancelBtn");
    }

    // A logo added in step 2 shows on the canvas at once, also when the demo is zoomed
    // out and the view draws it from the layer's reduced copies.
    void logoShowsOnTheCanvasAtOnce()
    {
        const QString demo = path(QStringLiteral("zoomed/demo.png"));
        const QString logo = path(QStringLiteral("zoomed/logo.png"));
        QVERIFY(savePlain(demo, QSize(1600, 1200), qRgb(20, 40, 60)));
        QVERIFY(savePlain(logo, QSize(800, 600), qRgb(230, 30, 30)));
        KelvBatchDialog *dialog = batchOf({demo});
        KelvCanvas *canvas = document()->getCanvas();
        // A larger scale means further zoomed out. If the demo fitted at less than 2, the view
        // might not use the reduced copies, and the test would prove nothing.
        QVERIFY2(canvas->getScale() >= 2, qPrintable(QString::number(canvas->getScale())));
        click(dialog, "nextBtn");
        KelvBatchActionWidget *actions = dialog->getActionWidget();
        auto *tree = actions->findChild<QTreeWidget *>(QStringLiteral("actionTree"));
        QTRY_VERIFY(tree->isVisible());
        QTreeWidgetItem *item = treeItem(tree, QStringLiteral("Add a Logo"), QStringLiteral("Image Logo"));
        QVERIFY(item);
        // The item has to lie within the visible part of the list, or its rectangle would be
        // outside the viewport and the double click would miss it.
        tree->scrollToItem(item);
        doubleClick(tree->viewport(), tree->visualItemRect(item).center());
        KelvBatchActionLogoWidget *editor = actions->getLogoWidget();
        QTRY_VERIFY(editor->window()->isVisible());
        m_files = QStringList{logo};
        click(editor, "browseBtn");
        click(editor, "okBtn");
        QCOMPARE(actionNames(actions->getRecord()), QStringList{QStringLiteral("Add a logo")});

        // The logo covers the middle of the picture, which the view centres.
        const QImage shown = canvas->grabFramebuffer();
        const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        QVERIFY2(closeTo(middle.rgb(), QColor(230, 30, 30), 2), qPrintable(middle.name()));
        saveShot(KelvUI::getInstance()->grab().toImage(), QStringLiteral("batch-logo-preview.png"));
        leaveBatch(dialog);
    }

    // After a run the status bar gives the size of the photo the canvas shows: the last
    // input, not the demo.
    void statusBarFollowsTheRun()
    {
        const QStringList inputs{path(QStringLiteral("sizes/first.png")), path(QStringLiteral("sizes/last.png"))};
        QVERIFY(savePlain(inputs[0], QSize(40, 30), qRgb(10, 200, 10)));
        QVERIFY(savePlain(inputs[1], QSize(60, 50), qRgb(10, 10, 200)));
        const QString folder = path(QStringLiteral("sizes/out"));
        QVERIFY(QDir().mkpath(folder));
        KelvBatchDialog *dialog = batchOf(inputs);
        QLabel *info = KelvUI::getInstance()->statusField(KelvUI::CanvasInfoField);
        // The first input is open as the demo. Checking its size here makes sure that the later 60
        // x 50 is a change brought by the run.
        QVERIFY2(info->text().startsWith(QStringLiteral("Canvas: 40 x 30, ")), qPrintable(info->text()));
        outputInto(dialog, folder);
        click(dialog, "applyBtn"); // no action: Ok to the question
        QTRY_VERIFY(!dialog->isRunning());
        // A folder of its own that starts empty, so the number of files equals the number of
        // outputs.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
        // The layer is checked along with the status text, so the size shown is compared with what
        // the canvas really holds.
        QCOMPARE(layerSize(), QSize(60, 50));
        QVERIFY2(info->text().startsWith(QStringLiteral("Canvas: 60 x 50, ")), qPrintable(info->text()));
        saveShot(KelvUI::getInstance()->statusBar()->grab().toImage(), QStringLiteral("batch-status.png"));
        leaveBatch(dialog);
    }

    // Presets: saved by name into the presets folder, asked before one is overwritten,
    // Save As adding the extension, loading as an undoable step (a newer file is told by
    // name and leaves the list as it was, with no step), deleting after a question.
    void presets()
    {
        KelvBatchActionWidget widget;
        auto *presetSelect = widget.findChild<QComboBox *>(QStringLiteral("presetSelect"));
        auto *list = widget.findChild<QListWidget *>(QStringLiteral("selectedActionList"));
        const QString folder = KelvConfig::getInstance()->getBatchActionsPath();

        // No picture was opened yet, so both buttons are refused, each with its own message and in
        // this order.
        click(&widget, "saveBtn");
        click(&widget, "loadBtn");
        QCOMPARE(messageTexts(), (QStringList{QStringLiteral("Error: No any action."),
                                              QStringLiteral("Error: Please at least choose one picture.")}));
        m_messages.clear();

        KelvBatchActionRecord *record = openDemo(&widget, QSize(64, 48));
        QVERIFY(record);
        widget.onRotationAdded(QStringLiteral("CW 90 Degrees"));
        widget.onRotationAdded(QStringLiteral("180 Degrees"));
        QCOMPARE(record->getActionList()->size(), 2);

        m_presetName = QStringLiteral("web small");
        click(&widget, "saveBtn");
        // The folder from the configuration already ends with a separator, so names are appended
        // to it directly.
        const QString saved = folder + QStringLiteral("web small.kba");
        QVERIFY(QFile::exists(saved));
        QCOMPARE(presetSelect->currentText(), QStringLiteral("web small"));
        // The file with two actions, kept to show later that Cancel left it alone and that Ok
        // wrote another one.
        const QByteArray twoActions = fileBytes(saved);

        // The same name again: asked first; Cancel keeps the file.
        widget.onRotationAdded(QStringLiteral("Vertical Flip"));
        m_reply = QMessageBox::Cancel;
        click(&widget, "saveBtn");
        // The first save raised no message, so this one is the question about the existing name.
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QStringLiteral("Warning"));
        QCOMPARE(m_messages[0].text,
                 QLatin1Char('\'') + saved + QStringLiteral("' is already used, do you want to override it?"));
        QCOMPARE(fileBytes(saved), twoActions);
        m_reply = QMessageBox::Ok;
        click(&widget, "saveBtn");
        QVERIFY(fileBytes(saved) != twoActions);

        // A name that would leave the folder is refused.
        m_presetName = QStringLiteral("../escape");
        // The name is checked before anything is written: the path would lead to the folder above
        // the presets.
        click(&widget, "saveBtn");
        QVERIFY(!QFile::exists(folder + QStringLiteral("../escape.kba")));

        // Chosen without an extension, and other.kba is what gets written, so the preset box can
        // find it among the others.
        m_files = QStringList{folder + QStringLiteral("other")};
        click(&widget, "saveAsBtn");
        QVERIFY(QFile::exists(folder + QStringLiteral("other.kba")));
        QCOMPARE(presetSelect->count(), 2);

        // Loading a preset is one step.
        widget.undo();
        widget.undo();
        QCOMPARE(record->getActionList()->size(), 1);
        presetSelect->setCurrentText(QStringLiteral("web small"));
        // QUndoStack counts undone steps too, so this is 3. Loading drops the two undone ones and
        // adds its own, which makes 2, or steps - 1.
        const int steps = widget.getUndoStack()->count();
        click(&widget, "loadBtn");
        // The preset holds three actions and replaces the list. Had it been appended to the one
        // left, there would be four.
        QCOMPARE(record->getActionList()->size(), 3);
        QCOMPARE(rows(list), actionNames(record));
        QCOMPARE(widget.getUndoStack()->count(), steps - 1); // the two undone steps went
        // The undo brings back the list from before the loading, not an empty one.
        widget.undo();
        QCOMPARE(record->getActionList()->size(), 1);
        widget.redo();

        QByteArray newer;
        {
            QDataStream stream(&newer, QIODevice::WriteOnly);
            // The stream version is fixed so that the bytes do not depend on the Qt in use. The
            // first number is what makes the loader take the file for one it cannot read.
            stream.setVersion(QDataStream::Qt_4_7);
            stream << qint32(99999999) << qint32(0);
        }
        QVERIFY(writeFile(path(QStringLiteral("newer.kba")), newer));
        m_messages.clear();
        m_files = QStringList{path(QStringLiteral("newer.kba"))};
        // The names and the number of steps are noted before the attempt, because a refused file
        // has to leave both as they are, with nothing to undo.
        const QStringList loaded = actionNames(record);
        const int loadedSteps = widget.getUndoStack()->count();
        click(&widget, "loadFromBtn");
        QCOMPARE(actionNames(record), loaded);
        QCOMPARE(rows(list), loaded);
        QCOMPARE(widget.getUndoStack()->count(), loadedSteps);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QStringLiteral("Warning"));
        QCOMPARE(m_messages[0].text, QStringLiteral("The action preset \"newer.kba\" could not be read: it is damaged "
                                                    "or was saved by a newer version of Kelvari. The selected actions "
                                                    "stay as they were."));

        presetSelect->setCurrentText(QStringLiteral("other"));
        m_messages.clear();
        // Cancel first and Ok second on the same preset, so the file is seen to survive the
        // question and to go only once it is confirmed.
        m_reply = QMessageBox::Cancel;
        click(&widget, "deleteBtn");
        QVERIFY(QFile::exists(folder + QStringLiteral("other.kba")));
        m_reply = QMessageBox::Ok;
        click(&widget, "deleteBtn");
        QCOMPARE(m_messages.last().text, QStringLiteral("Delete this action preset: other ?"));
        QVERIFY(!QFile::exists(folder + QStringLiteral("other.kba")));
        // The deleted name also leaves the box, so just "web small" remains to choose from.
        QCOMPARE(presetSelect->count(), 1);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included at its
// end; without the line below, the signals and slots of the test would not link.
KELV_SHARED_GL_TEST_MAIN(TestKelvBatchSetup)
#include "tst_kelvbatchsetup.moc"
