#include "KelvAppTestSupport.h"
#include "KelvChooserAnswer.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTestContext.h"
#include "KelvLayerBase.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvRealProcDemo.h"
#include "KelvScreenCutterUser.h"
#include "KelvSettingsDialog.h"
#include "KelvStartedProgram.h"
#include "KelvUI.h"
#include "KelvWindowUsers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QPushButton>

namespace {

// A hot-key file from before the demo had a key: the other entries the program shipped.
const char kOlderHotkeys[] = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<hotkeys>
  <object name="Main Window">
    <hotkey key="Delete" action="onDelete" value=""/>
    <hotkey key="Ctrl+I" action="onInvert" value=""/>
    <hotkey key="X" action="exchangeFgBgColor" value=""/>
  </object>
</hotkeys>
)xml";

QString uiText(const char *text)
{
    return QCoreApplication::translate("KelvUI", text);
}

KelvContext *document()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

KelvRealProcDemo *demo()
{
    return KelvUI::getInstance()->findChild<KelvRealProcDemo *>();
}

// Pixels of the first quadrant's colour inverted, as the canvas shows them.
int invertedQuadrantPixels()
{
    const QColor red = quadrantColours().first();
    return findColour(kelvScreenShot(), QColor(255 - red.red(), 255 - red.green(), 255 - red.blue())).count;
}

QString saveText(const char *text)
{
    return QCoreApplication::translate("KelvInsideToolSave", text);
}

// The settings window's frame, which the main window keeps.
QWidget *settingsFrame()
{
    auto *settings = KelvUI::getInstance()->findChild<KelvSettingsDialog *>();
    return settings ? settings->parentWidget() : nullptr;
}

} // namespace

// The real-time demo in the program started as a user starts it, from a copy of the built
// application folder with a hot-key file from before the demo had a key, in the language
// of KELV_TEST_LANGUAGE (English when unset). The demo's key still starts it; neither
// its start nor its end throws away a changed picture unasked: the save question comes
// first, and Cancel or Escape keep the picture with its change. Beside it what else
// could lose a changed picture: the keyboard lost after the save question, a save that
// writes nothing unsaid, and the settings window's Escape leaving a modal frame behind.
class TestKelvDemoKeepsWork : public QObject
{
    Q_OBJECT

private:
    QString shotName(const QString &what) const { return QStringLiteral("demo-%1-%2.png").arg(m_language, what); }

    void activateWindow()
    {
        QVERIFY(kelvActivate(m_program.outerWindow()));
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        activateWindow();
        QTest::keyClick(m_program.outerWindow(), key, modifiers);
    }

    void pressDemoKey() { press(Qt::Key_D, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier); }
    void pressQuitKey() { press(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier); }

    // Inverts the picture with the older file's Ctrl+I: a change the canvas shows.
    void changePicture()
    {
        QVERIFY(!document()->isSaveAble());
        press(Qt::Key_I, Qt::ControlModifier);
        QVERIFY(document()->isSaveAble());
        QTRY_VERIFY2(invertedQuadrantPixels() > kQuadrantPixels / 2, qPrintable(QString::number(invertedQuadrantPixels())));
    }

    // The save question was the last box shown; the picture is still there with its change.
    void verifyKeptAfterQuestion(const QPointer<KelvContext> &picture, int boxes)
    {
        QCOMPARE(m_boxes.seen.size(), boxes);
        const MessageBoxUser::Seen &question = m_boxes.seen.last();
        QCOMPARE(question.title, uiText("Alert"));
        QCOMPARE(question.text, uiText("This document has been modified. Save it? "));
        QCOMPARE(question.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QVERIFY(picture);
        QCOMPARE(document(), picture.data());
        QCOMPARE(document()->getFileName(), m_picture);
        QVERIFY(document()->isSaveAble());
        QTRY_VERIFY2(invertedQuadrantPixels() > kQuadrantPixels / 2, qPrintable(QString::number(invertedQuadrantPixels())));
    }

    // The demo's ticks fill its own document's one layer with the chosen rectangle.
    static void verifyCapturing(const QRect &chosen)
    {
        QVERIFY(demo());
        QCOMPARE(demo()->rect(), chosen);
        QVERIFY(demo()->captureTimer()->isActive());
        QTRY_COMPARE(document()->getLayerManager()->getLayerCount(), 1);
        KelvLayerBase *captured = document()->getLayerManager()->getActiveLayer();
        QCOMPARE(captured->getLayerName(), QStringLiteral("Capture Layer"));
        QCOMPARE(QSize(captured->getWidth(), captured->getHeight()), chosen.size());
    }

    static constexpr int kQuadrantPixels = 120 * 88;
    // The swatches and the tool list of the right dock, away from the canvas, which would
    // show the capture captured again.
    const QRect m_chosen{QPoint(1630, 90), QSize(260, 330)};

    QString m_language;
    QString m_picture;
    QTemporaryDir m_pictures;
    KelvStartedProgram m_program;
    MessageBoxUser m_boxes;

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_language = qEnvironmentVariable("KELV_TEST_LANGUAGE", QStringLiteral("en"));
        m_picture = m_pictures.filePath(QStringLiteral("four.jpg"));
        QVERIFY(writeQuadrantJpeg(m_picture));
        // The Open dialog picks the picture.
        answerChoosersWith(KelvMessageSink::OpenFile, {m_picture});
        QVERIFY(m_program.start(qEnvironmentVariable("KELV_APP_DIR"), m_language, QStringLiteral("Metro"), m_picture,
                                {}, {{QStringLiteral("settings/hotkey.xml"), QByteArray(kOlderHotkeys)}}));
        QVERIFY(QTest::qWaitForWindowExposed(m_program.outerWindow()));
        QCOMPARE(document()->getFileName(), m_picture);
        QVERIFY(m_boxes.seen.isEmpty());
    }

    void cleanupTestCase() { KelvMessageSink::getInstance()->setQueryHandler({}); }

    // Ctrl+Alt+Shift+D on a changed picture: after the demo's notice the save question;
    // Escape, then Cancel keep the picture with its change and start nothing; Discard starts
    // the demo over the rectangle the user drags.
    void startAsksFirst()
    {
        changePicture();
        const QPointer<KelvContext> picture = document();
        m_boxes.answers = {MessageBoxUser::key(Qt::Key_Return, shotName(QStringLiteral("notice"))),
                           MessageBoxUser::key(Qt::Key_Escape, shotName(QStringLiteral("start-question")))};
        pressDemoKey();
        QTRY_COMPARE(m_boxes.seen.size(), 2);
        QTRY_VERIFY(m_boxes.answers.isEmpty());
        QCOMPARE(m_boxes.seen[0].title, uiText("Realtime processing demo"));
        QVERIFY(!demo());
        verifyKeptAfterQuestion(picture, 2);

        // The notice came once: the key now asks at once.
        m_boxes.answers = {MessageBoxUser::click(QMessageBox::Cancel)};
        pressDemoKey();
        QVERIFY(!demo());
        verifyKeptAfterQuestion(picture, 3);

        KelvScreenCutterUser cutter(m_chosen);
        m_boxes.answers = {MessageBoxUser::click(QMessageBox::Discard)};
        pressDemoKey();
        QCOMPARE(m_boxes.seen.size(), 4);
        QCOMPARE(cutter.shown, 1);
        QVERIFY(picture.isNull());
        verifyCapturing(m_chosen);
        kelvShootScreen(shotName(QStringLiteral("running")), 300);
    }

    // Ctrl+Shift+Q ends the demo on its own captures without a question. A picture opened
    // and changed during the demo is asked about: Escape, then Cancel keep it and the demo;
    // Discard ends the demo with a new empty document.
    void quitAsksForAChangedPicture()
    {
        QVERIFY(demo());
        pressQuitKey();
        QVERIFY(!demo());
        QCOMPARE(m_boxes.seen.size(), 4);
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 0);

        // Started again on the untouched empty document: no notice, no question.
        KelvScreenCutterUser cutter(m_chosen);
        pressDemoKey();
        QCOMPARE(m_boxes.seen.size(), 4);
        verifyCapturing(m_chosen);

        // Whatever Open asks about the demo's captures is answered Discard.
        m_boxes.answers = {MessageBoxUser::click(QMessageBox::Discard)};
        press(Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(document()->getFileName(), m_picture);
        m_boxes.answers.clear();
        changePicture();
        const QPointer<KelvContext> picture = document();
        const int boxes = m_boxes.seen.size();

        m_boxes.answers = {MessageBoxUser::key(Qt::Key_Escape, shotName(QStringLiteral("quit-question")))};
        pressQuitKey();
        QVERIFY(demo());
        verifyKeptAfterQuestion(picture, boxes + 1);

        m_boxes.answers = {MessageBoxUser::click(QMessageBox::Cancel)};
        pressQuitKey();
        QVERIFY(demo());
        verifyKeptAfterQuestion(picture, boxes + 2);

        m_boxes.answers = {MessageBoxUser::click(QMessageBox::Discard)};
        pressQuitKey();
        QCOMPARE(m_boxes.seen.size(), boxes + 3);
        QVERIFY(!demo());
        QVERIFY(picture.isNull());
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 0);
        QVERIFY(!document()->isSaveAble());
    }

    // Ctrl+K, then Escape, typed as the window system delivers them: the settings window
    // goes whole, the screen where it was shows what it showed before, and the keyboard is
    // back with the main window, whose Ctrl+K shows it again; its Close takes it away too.
    void escapeClosesTheSettingsWindow()
    {
        activateWindow();
        QWidget *outer = m_program.outerWindow();
        QWidget *frame = settingsFrame();
        QVERIFY(frame && !frame->isVisible());
        QTest::qWait(300); // painted
        const QImage before = kelvScreenShot();
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+k")));
        QTRY_VERIFY(frame->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        const QRect where = frame->frameGeometry();
        kelvShootScreen(shotName(QStringLiteral("settings")), 300);
        QVERIFY(kelvServerKeys(QStringLiteral("Escape")));
        QTRY_VERIFY(!frame->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_COMPARE(kelvServerInputFocus(), quint32(outer->winId()));
        // Nothing of the window is left where it stood, once the main window has painted there.
        QTRY_COMPARE_WITH_TIMEOUT(kelvScreenShot().copy(where), before.copy(where), 10000);
        kelvShootScreen(shotName(QStringLiteral("settings-escaped")), 0);

        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+k")));
        QTRY_VERIFY(frame->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QPushButton *close = nullptr;
        for (QPushButton *button : frame->findChildren<QPushButton *>()) {
            if (button->text() == QCoreApplication::translate("KelvSettingsDialog", "Close"))
                close = button;
        }
        QVERIFY(close);
        QVERIFY(kelvServerClick(close, close->rect().center()));
        QTRY_VERIFY(!frame->isVisible());
        QTRY_COMPARE(kelvServerInputFocus(), quint32(outer->winId()));
    }

    // After the save question, answered with a click or Escape as the window system
    // delivers them, the keyboard is back with the main window for the window system:
    // Ctrl+W typed at once asks again.
    void saveQuestionGivesTheKeyboardBack()
    {
        m_boxes.answers = {MessageBoxUser::click(QMessageBox::Discard)};
        press(Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(document()->getFileName(), m_picture);
        m_boxes.answers.clear();
        changePicture();
        const QPointer<KelvContext> picture = document();
        const int boxes = m_boxes.seen.size();
        const auto outer = quint32(m_program.outerWindow()->winId());

        activateWindow();
        m_boxes.answers = {MessageBoxUser::serverClick(QMessageBox::Cancel)};
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+w")));
        QTRY_VERIFY(m_boxes.answers.isEmpty());
        QTRY_COMPARE(kelvServerInputFocus(), outer);
        m_boxes.answers = {MessageBoxUser::serverKeys(QStringLiteral("Escape"))};
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+w")));
        QTRY_COMPARE(m_boxes.seen.size(), boxes + 2);
        QTRY_VERIFY(m_boxes.answers.isEmpty());
        verifyKeptAfterQuestion(picture, boxes + 2);
        QTRY_COMPARE(kelvServerInputFocus(), outer);
    }

    // Save As in the real chooser: the bare name "edited1" typed, the JPEG filter picked in
    // its list, the JPEG options confirmed: edited1.jpg is written and the picture is saved
    // under that name.
    void saveAsWithABareName()
    {
        if (!document()->isSaveAble())
            press(Qt::Key_I, Qt::ControlModifier);
        QVERIFY(document()->isSaveAble());
        const QString saved = m_pictures.filePath(QStringLiteral("edited1.jpg"));
        QVERIFY(!QFileInfo::exists(saved));
        const int boxes = m_boxes.seen.size();
        KelvMessageSink::getInstance()->setQueryHandler({});
        WindowUser chooser(kelvIsFileChooser, [this](QWidget *window) {
            kelvTypeJpegName(window, QStringLiteral("edited1"), shotName(QStringLiteral("save-as")));
        });
        WindowUser options(kelvIsJpegOptions, [](QWidget *window) { kelvClickButton(window, "okBtn"); });
        activateWindow();
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+shift+s")));
        QTRY_COMPARE(options.used, 1);
        QCOMPARE(chooser.used, 1);
        QTRY_COMPARE(document()->getFileName(), saved);
        QVERIFY(!document()->isSaveAble());
        QCOMPARE(QImage(saved).size(), QSize(240, 176));
        QCOMPARE(m_boxes.seen.size(), boxes);
    }

    // A name with no type the program writes, as a chooser that reports no filter hands it
    // back: nothing is written, the user is told why, and the picture stays unsaved.
    void saveThatWritesNothingIsTold()
    {
        press(Qt::Key_I, Qt::ControlModifier);
        QVERIFY(document()->isSaveAble());
        const QString typed = m_pictures.filePath(QStringLiteral("edited2"));
        KelvMessageSink::getInstance()->setQueryHandler([typed](const KelvMessageSink::Query &query) {
            KelvMessageSink::Answer answer;
            answer.accepted = query.kind == KelvMessageSink::SaveFile;
            if (answer.accepted)
                answer.files << typed;
            return answer;
        });
        const int boxes = m_boxes.seen.size();
        m_boxes.answers = {MessageBoxUser::key(Qt::Key_Return, shotName(QStringLiteral("save-told")))};
        press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_boxes.seen.size(), boxes + 1);
        QCOMPARE(m_boxes.seen.last().title, saveText("Error"));
        QCOMPARE(m_boxes.seen.last().text,
                 saveText("%1 was not saved: the name has no file type. Please end it with a type such as .jpg or "
                          ".kvd, or choose a type in the save dialog.")
                     .arg(typed));
        QVERIFY(!QFileInfo::exists(typed));
        QCOMPARE(document()->getFileName(), m_pictures.filePath(QStringLiteral("edited1.jpg")));
        QVERIFY(document()->isSaveAble());
        KelvMessageSink::getInstance()->setQueryHandler({});
    }
};

KELV_SHARED_GL_TEST_MAIN(TestKelvDemoKeepsWork)
#include "tst_kelvdemokeepswork.moc"
