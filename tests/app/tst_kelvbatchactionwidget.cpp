#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvChooserAnswer.h"
#include "KelvBatchTestSupport.h"
#include "KelvBatchAction.h"
#include "KelvBatchActionRecord.h"
#include "KelvBatchActionRotation.h"
#include "KelvBatchActionWidget.h"
#include "KelvBatchDialog.h"
#include "KelvBatchDock.h"
#include "KelvBatchInputWidget.h"
#include "KelvCanvas.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTestContext.h"
#include "KelvMessageSink.h"
#include "KelvStartedProgram.h"
#include "KelvUI.h"
#include "KelvWindowUsers.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

namespace {

QString batchText(const char *text)
{
    return QCoreApplication::translate("KelvBatchActionWidget", text);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The size of a preset holding only the first `kept` actions of `preset`: where the
// next action starts in it.
qsizetype firstActionsSize(const QByteArray &preset, int kept)
{
    QDataStream in(preset);
    KelvBatchActionRecord record;
    if (!record.load(in))
        return -1;
    while (record.getActionList()->size() > kept)
        delete record.getActionList()->takeLast();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    return record.save(out) ? bytes.size() : -1;
}

// Where the demo's four colours show on the canvas, as the user sees it.
QList<KelvColourSpot> previewSpots()
{
    const QImage shown = KelvContextManager::getInstance()->getCurrentContext()->getCanvas()->grabFramebuffer();
    QList<KelvColourSpot> spots;
    for (const QColor &colour : quadrantColours())
        spots << findColour(shown, colour);
    return spots;
}

// The same picture: each colour as much (within a tenth) and at the same place (within
// two pixels).
bool sameSpots(const QList<KelvColourSpot> &shown, const QList<KelvColourSpot> &expected)
{
    for (int i = 0; i < expected.size(); ++i) {
        if (expected[i].count == 0 || qAbs(shown[i].count - expected[i].count) > expected[i].count / 10
            || (shown[i].centre - expected[i].centre).manhattanLength() > 4)
            return false;
    }
    return true;
}

// As the window system delivers a double click: press, release, double click, release.
void doubleClick(QWidget *widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &twice);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

} // namespace

// Presets of the batch dialog's step 2 loaded as a user loads them, in the program started
// in-process in the language of KELV_TEST_LANGUAGE (English when unset): Load with the
// preset picked in the box, Load From File through the real file chooser with the name
// typed and Return. A preset saved by the program and later cut in the middle of an action
// gives the actions before the cut; one that lost all its bytes, and garbage whose first
// bytes read as a newer version, leave the list as it was, as does one deleted while it
// is listed; each is told in a warning that names it. A loaded preset shows on the demo as the same actions added by hand.
class TestKelvBatchActionWidget : public QObject
{
    Q_OBJECT

private:
    QString m_language;
    QTemporaryDir m_pictures;
    KelvStartedProgram m_program;
    MessageBoxUser m_boxes;
    KelvBatchActionWidget *m_actions = nullptr;
    QStringList m_saved; // the names of the actions the sound preset holds
    QList<KelvColourSpot> m_plainDemo; // the demo without actions
    QList<KelvColourSpot> m_byHand;    // the demo after the sound preset's actions added by hand

    QString shotName(const QString &what) const { return QStringLiteral("preset-%1-%2.png").arg(m_language, what); }
    QString presetPath(const QString &name) const
    {
        return KelvConfig::getInstance()->getBatchActionsPath() + name + QStringLiteral(".kba");
    }
    QListWidget *selectedList() const
    {
        return m_actions->findChild<QListWidget *>(QStringLiteral("selectedActionList"));
    }

    void click(QWidget *parent, const char *button)
    {
        auto *target = parent->findChild<QAbstractButton *>(QLatin1String(button));
        QVERIFY2(target && target->isVisible() && target->isEnabled(), button);
        QTest::mouseClick(target, Qt::LeftButton);
    }

    // Double-clicks the rotation of the action tree named `text`.
    void addRotation(const char *text)
    {
        auto *tree = m_actions->findChild<QTreeWidget *>(QStringLiteral("actionTree"));
        QTreeWidgetItem *item = nullptr;
        for (QTreeWidgetItem *top : tree->findItems(batchText("Rotation"), Qt::MatchExactly)) {
            for (int i = 0; i < top->childCount(); ++i) {
                if (top->child(i)->text(0) == batchText(text))
                    item = top->child(i);
            }
        }
        QVERIFY2(item, text);
        tree->expandItem(item->parent());
        tree->scrollToItem(item);
        doubleClick(tree->viewport(), tree->visualItemRect(item).center());
    }

    // Save, the preset's name typed in the name dialog and Return.
    void savePreset(const QString &name)
    {
        WindowUser naming(kelvIsNameInput, [&](QWidget *window) { kelvTypeName(window, name); });
        click(m_actions, "saveBtn");
        QTRY_COMPARE(naming.used, 1);
        QTRY_VERIFY(QFileInfo::exists(presetPath(name)));
    }

    // Load with the preset picked in the box from the keyboard.
    void loadFromBox(const QString &name)
    {
        auto *box = m_actions->findChild<QComboBox *>(QStringLiteral("presetSelect"));
        box->setFocus();
        QTest::qWait(QApplication::keyboardInputInterval() + 100); // a new search, not the last one's tail
        QTest::keyClicks(box, name);
        QCOMPARE(box->currentText(), name);
        click(m_actions, "loadBtn");
    }

    // Load From File, the preset's path typed in the real file chooser and Return.
    void loadThroughChooser(const QString &name)
    {
        WindowUser chooser(kelvIsFileChooser, [&](QWidget *window) {
            QCOMPARE(kelvChooserType(window), batchText("Kelvari Batch Actions"));
            kelvTypeInChooser(window, presetPath(name), shotName(QStringLiteral("chooser")));
        });
        click(m_actions, "loadFromBtn");
        QTRY_COMPARE(chooser.used, 1);
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_language = qEnvironmentVariable("KELV_TEST_LANGUAGE", QStringLiteral("en"));
        const QString demo = m_pictures.filePath(QStringLiteral("demo.jpg"));
        QVERIFY(writeQuadrantJpeg(demo));
        QVERIFY(m_program.start(qEnvironmentVariable("KELV_APP_DIR"), m_language, QStringLiteral("Metro"), QString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_program.outerWindow()));

        // Batch from the menu's action, the demo picture added in step 1, then step 2.
        QAction *batch = KelvActionManager::getInstance()->getActionByName(QStringLiteral("Batch"));
        QVERIFY(batch && batch->isEnabled());
        batch->trigger();
        KelvBatchDialog *dialog = KelvUI::getInstance()->batchPanel()->getBatchDialog();
        QTRY_VERIFY(dialog->isVisible());
        answerChoosersWith(KelvMessageSink::OpenFiles, {demo});
        click(dialog->getInputWidget(), "addFileBtn");
        KelvMessageSink::getInstance()->setQueryHandler({}); // the presets' chooser is the real one
        click(dialog, "nextBtn");
        m_actions = dialog->getActionWidget();
        QTRY_VERIFY(m_actions->isVisible());
        QVERIFY(m_actions->getRecord());

        // Three actions saved as five presets by the program; three of them are damaged
        // later and one is deleted behind the program's back, still listed in the box.
        // Presets of an earlier run would be asked about.
        QDir presets(KelvConfig::getInstance()->getBatchActionsPath());
        for (const QString &name : presets.entryList(QDir::Files))
            QVERIFY(presets.remove(name));
        QTRY_VERIFY(previewSpots().at(0).count > 1000);
        m_plainDemo = previewSpots();
        for (const char *rotation : {"CW 90 Degrees", "180 Degrees", "Horizontal Flip"})
            addRotation(rotation);
        m_saved = actionNames(m_actions->getRecord());
        QCOMPARE(m_saved.size(), 3);
        m_byHand = previewSpots();
        QVERIFY(!sameSpots(m_byHand, m_plainDemo));
        for (const QString &name :
             {QStringLiteral("sound"), QStringLiteral("cut"), QStringLiteral("emptied"), QStringLiteral("junk"),
              QStringLiteral("gone")})
            savePreset(name);
        QVERIFY(QFile::remove(presetPath(QStringLiteral("gone"))));
        const QByteArray sound = contents(presetPath(QStringLiteral("sound")));
        const qsizetype second = firstActionsSize(sound, 2);
        QVERIFY(second > 0 && second < sound.size());
        QVERIFY(writeFile(presetPath(QStringLiteral("cut")), sound.left((second + sound.size()) / 2)));
        QVERIFY(writeFile(presetPath(QStringLiteral("emptied")), QByteArray()));
        // A note saved over a preset, whose first bytes "Holi" read as version 1215261801.
        QVERIFY(writeFile(presetPath(QStringLiteral("junk")), "Holiday pictures: smaller, with the logo.\n"));
        QVERIFY(m_boxes.seen.isEmpty());
    }

    void cleanupTestCase() { KelvMessageSink::getInstance()->setQueryHandler({}); }

    void damagedPresetIsTold_data()
    {
        QTest::addColumn<bool>("chooser");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<bool>("cut"); // else it gives nothing
        QTest::addColumn<QByteArray>("told");
        const QByteArray cut = "The action preset \"%1\" is damaged. Only the actions before the damage could be loaded.";
        const QByteArray emptied = "The action preset \"%1\" is damaged or empty: it holds no action that could be read. "
                                   "The selected actions stay as they were.";
        const QByteArray garbage = "The action preset \"%1\" could not be read: it is damaged or was saved by a newer "
                                   "version of Kelvari. The selected actions stay as they were.";
        const QByteArray gone = "The action preset \"%1\" could not be opened: it is gone or may not be read. "
                                "The selected actions stay as they were.";
        for (const bool chooser : {false, true}) {
            const char *how = chooser ? "Load From File" : "Load";
            QTest::addRow("%s, cut", how) << chooser << QStringLiteral("cut") << true << cut;
            QTest::addRow("%s, emptied", how) << chooser << QStringLiteral("emptied") << false << emptied;
            QTest::addRow("%s, junk", how) << chooser << QStringLiteral("junk") << false << garbage;
        }
        QTest::addRow("Load, gone") << false << QStringLiteral("gone") << false << gone;
    }
    void damagedPresetIsTold()
    {
        QFETCH(bool, chooser);
        QFETCH(QString, preset);
        QFETCH(bool, cut);
        QFETCH(QByteArray, told);
        // The list before: one action of the user's, not in the preset.
        KelvBatchActionRecord *record = m_actions->getRecord();
        record->clear();
        auto *flip = new KelvBatchActionRotation;
        flip->setRotationType(4);
        flip->setName(QStringLiteral("the user's own"));
        record->addAction(flip);
        const QStringList before = actionNames(record);
        QCOMPARE(rows(selectedList()), before);
        const int steps = m_actions->getUndoStack()->index();
        const QString shot = QStringLiteral("%1-%2").arg(chooser ? QStringLiteral("chooser") : QStringLiteral("box"), preset);
        m_boxes.answers = {MessageBoxUser::key(Qt::Key_Return, shotName(shot))};
        const int boxes = m_boxes.seen.size();

        if (chooser)
            loadThroughChooser(preset);
        else
            loadFromBox(preset);
        QTRY_COMPARE(m_boxes.seen.size(), boxes + 1);
        QTRY_VERIFY(m_boxes.answers.isEmpty());

        const MessageBoxUser::Seen &box = m_boxes.seen.last();
        QCOMPARE(box.title, batchText("Warning"));
        QCOMPARE(box.text, batchText(told.constData()).arg(preset + QStringLiteral(".kba")));
        const QStringList shown = cut ? m_saved.mid(0, 2) : before;
        QCOMPARE(actionNames(record), shown);
        QCOMPARE(rows(selectedList()), shown);
        // What the preset gave is one step, which Undo takes back; nothing is no step.
        QCOMPARE(m_actions->getUndoStack()->index(), steps + (cut ? 1 : 0));
        if (cut) {
            click(m_actions, "undoBtn");
            QCOMPARE(rows(selectedList()), before);
        }
    }

    // The sound preset loads whole, without a word, and the demo shows its actions as it
    // did when they were added by hand; the demo is plain before, its actions deleted
    // with clicks.
    void soundPresetLoadsWholeOnTheDemo_data()
    {
        QTest::addColumn<bool>("chooser");
        QTest::newRow("Load") << false;
        QTest::newRow("Load From File") << true;
    }
    void soundPresetLoadsWholeOnTheDemo()
    {
        QFETCH(bool, chooser);
        auto *list = selectedList();
        while (list->count() > 0) {
            const int count = list->count();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            click(m_actions, "deleteActionBtn");
            QCOMPARE(list->count(), count - 1);
        }
        QTRY_VERIFY(sameSpots(previewSpots(), m_plainDemo));
        const int boxes = m_boxes.seen.size();
        if (chooser)
            loadThroughChooser(QStringLiteral("sound"));
        else
            loadFromBox(QStringLiteral("sound"));
        QCOMPARE(rows(selectedList()), m_saved);
        QTRY_VERIFY(sameSpots(previewSpots(), m_byHand));
        kelvShootScreen(shotName(chooser ? QStringLiteral("demo-chooser") : QStringLiteral("demo-box")), 100);
        QTest::qWait(200);
        QCOMPARE(m_boxes.seen.size(), boxes);
    }

    // Save As over a preset with its bare name typed in the real chooser: the chooser's
    // question, once. Yes replaces the preset; No keeps it and opens the chooser again with
    // the name typed, where Escape ends.
    void saveAsOverAPreset_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void saveAsOverAPreset()
    {
        QFETCH(bool, yes);
        const QByteArray before = contents(presetPath(QStringLiteral("sound"))).left(12);
        QVERIFY(writeFile(presetPath(QStringLiteral("spare")), before));
        const int boxes = m_boxes.seen.size();
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        m_boxes.answers = {MessageBoxUser::serverClick(yes ? QMessageBox::Yes : QMessageBox::No,
                                                       shotName(QStringLiteral("save-as-question-") + tag))};
        QString shownAgain;
        int opened = 0;
        WindowUser chooser(kelvIsFileChooser, [&](QWidget *window) {
            auto *edit = window->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            if (opened++ > 0) {
                shownAgain = edit->text();
                kelvShootScreen(shotName(QStringLiteral("save-as-again-") + tag), 100);
                QTest::keyClick(window, Qt::Key_Escape);
                return;
            }
            // The presets there to pick, under their type's name.
            QTRY_VERIFY(kelvChooserLists(window, QStringLiteral("sound.kba")));
            QCOMPARE(kelvChooserType(window), batchText("Kelvari Batch Actions"));
            kelvTypeInChooser(window, QStringLiteral("spare"), shotName(QStringLiteral("save-as-chooser-") + tag));
        });
        click(m_actions, "saveAsBtn");
        QTRY_COMPARE(chooser.used, yes ? 1 : 2);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTest::qWait(200); // anything still posted
        QCOMPARE(chooser.used, yes ? 1 : 2);
        QCOMPARE(m_boxes.seen.size(), boxes + 1);
        QCOMPARE(m_boxes.seen.last().title, batchText("Save as .kba file"));
        QCOMPARE(m_boxes.seen.last().text, QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                                 .arg(QStringLiteral("spare.kba")));
        const QByteArray after = contents(presetPath(QStringLiteral("spare")));
        if (yes) {
            QVERIFY(after != before);
            KelvBatchActionRecord read;
            QDataStream in(after);
            QVERIFY(read.load(in));
            QCOMPARE(actionNames(&read), actionNames(m_actions->getRecord()));
            return;
        }
        QCOMPARE(shownAgain, QStringLiteral("spare"));
        QCOMPARE(after, before);
    }
};

KELV_SHARED_GL_TEST_MAIN(TestKelvBatchActionWidget)
#include "tst_kelvbatchactionwidget.moc"
