#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvCanvas.h"
#include "KelvChooserAnswer.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvStartedProgram.h"
#include "KelvTestLayers.h"
#include "KelvUI.h"

#include <QAction>
#include <QDialog>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTest>

namespace {

const char kSaveQuestion[] = "This document has been modified. Save it? ";

KelvContext *document()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

KelvCanvas *canvas()
{
    return KelvUI::getInstance()->getCanvas();
}

} // namespace

// Choosing a tool changes nothing of the photo, so nothing asks to save it: in the
// program started in-process from a copy of the built application folder with all its
// plug-ins, a photo opened, a tool's key pressed and the photo closed or the program
// quit with Ctrl+Q end without the save question; a stroke of the brush is a change, and
// then Ctrl+Q asks.
class TestKelvToolChoice : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_pictures;
    QString m_photo;
    KelvStartedProgram m_program;
    QStringList m_questions; // the texts of the messages shown
    QMessageBox::StandardButton m_answer = QMessageBox::Cancel; // to each of them

    QWidget *window() const { return m_program.outerWindow(); }

    void activateWindow()
    {
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }

    void press(const QKeySequence &key)
    {
        const QKeyCombination combination = key[0];
        QTest::keyClick(window(), combination.key(), combination.keyboardModifiers());
    }

    // The photo opened with Ctrl+O, as it is on the disk: nothing to save, nothing to undo.
    void openPhoto()
    {
        activateWindow();
        press(QKeySequence(QStringLiteral("Ctrl+O")));
        QTRY_COMPARE(document()->getFileName(), m_photo);
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 1);
        QVERIFY(!document()->isSaveAble());
        QVERIFY(!document()->getHistory()->isUndoAble());
    }

    // Quits with Ctrl+Q, as a user quits.
    void pressQuit() { press(QKeySequence(QStringLiteral("Ctrl+Q"))); }

    // Closes the document with Ctrl+W, a change not kept.
    void closeDiscarding()
    {
        m_answer = QMessageBox::Discard;
        press(QKeySequence(QStringLiteral("Ctrl+W")));
        m_answer = QMessageBox::Cancel;
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 0);
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_photo = m_pictures.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(writeQuadrantJpeg(m_photo));
        answerChoosersWith(KelvMessageSink::OpenFile, {m_photo});
        // Every message is recorded and answered: Cancel keeps the program and the photo.
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_questions << message.text;
            return m_answer;
        });
        // A tool's own modal window is closed at once, as with Escape.
        KelvMessageSink::getInstance()->setDialogHandler([](QDialog *) { return int(QDialog::Rejected); });
        QVERIFY(m_program.start(qEnvironmentVariable("KELV_APP_DIR"), QStringLiteral("en"), QStringLiteral("Metro"),
                                QString()));
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }

    // Each case starts on an empty document, whatever the one before left.
    void init()
    {
        activateWindow();
        closeDiscarding();
        m_questions.clear();
    }

    void cleanupTestCase()
    {
        KelvMessageSink::getInstance()->setQueryHandler({});
        KelvMessageSink::getInstance()->setMessageHandler({});
        KelvMessageSink::getInstance()->setDialogHandler({});
    }

    void choosingLeavesThePhotoUnchanged_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("action");
        // Every tool of the menus that has a key of its own, by its action's name.
        const QList<QPair<const char *, const char *>> tools{
            {"V", "Arrow"},
            {"B", "Brush Tool"},
            {"Shift+B", "Pencil Tool"},
            {"E", "Eraser Tool"},
            {"F", "Bucket Tool"},
            {"G", "Gradient Tool"},
            {"O", "Dodge Tool"},
            {"Shift+O", "Burn Tool"},
            {"R", "Blur Brush Tool"},
            {"Shift+R", "Sharpen Brush Tool"},
            {"N", "Red Eye Tool"},
            {"U", "Skin Retouching Tool"},
            {"S", "Clone Stamp"},
            {"Ctrl+R", "Rotate"},
            {"D", "Liquify Tool"},
            {"J", "Repair Tool"},
            {"Ctrl+T", "Free Transform Tool"},
            {"T", "Text"},
            {"C", "Clip"},
            {"Y", "Extract Tool"},
            {"W", "Magic Select Tool"},
            {"Shift+M", "Ellipse Select Tool"},
            {"M", "Rectangular Marquee Tool"},
            {"Shift+L", "Polygonal Lasso Tool"},
            {"L", "Lasso Tool"},
            {"Q", "Edit Selection as Mask"},
            {"Ctrl+Shift+R", "Color Range"},
            {"Ctrl+L", "Levels"},
            {"Ctrl+M", "Curves"},
            {"Ctrl+U", "Hue, Saturation and Lightness"},
        };
        for (const auto &tool : tools)
            QTest::newRow(tool.second) << QString::fromLatin1(tool.first) << QString::fromLatin1(tool.second);
    }

    // The tool's key on an unedited photo, and the photo closed with Ctrl+W: the tool is
    // chosen (and left again), nothing asks to save and nothing can be undone.
    void choosingLeavesThePhotoUnchanged()
    {
        QFETCH(QString, key);
        QFETCH(QString, action);
        QAction *chosen = KelvActionManager::getInstance()->getActionByName(action);
        QVERIFY2(chosen, qPrintable(action));
        QVERIFY(chosen->shortcut() == QKeySequence(key) || chosen->shortcuts().contains(QKeySequence(key)));
        openPhoto();
        QSignalSpy triggered(chosen, &QAction::triggered);
        press(QKeySequence(key));
        QCOMPARE(triggered.count(), 1);
        QTest::qWait(100); // the canvas timer's tick with the tool on
        QVERIFY2(!document()->isSaveAble(), qPrintable(key));
        QVERIFY(!document()->getHistory()->isUndoAble());

        press(QKeySequence(QStringLiteral("Ctrl+W")));
        QCOMPARE(m_questions, QStringList());
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 0);
    }

    // The brush chosen with B and a stroke dragged over the photo: the stroke is a change,
    // Ctrl+Q asks to save it (and stays, the question cancelled). The photo opened again,
    // B and Ctrl+Q end the program without a question.
    void quitAsksAfterAStrokeOnly()
    {
        openPhoto();
        const QRgb before = kelvLayerPixel(document(), 60, 44);
        press(QKeySequence(QStringLiteral("B")));
        QTRY_VERIFY(document()->getCurrentTool());
        QVERIFY(!document()->isSaveAble());
        const QPoint from = canvas()->canvasCoordtoUI(QPointF(40, 44)).toPoint();
        const QPoint to = canvas()->canvasCoordtoUI(QPointF(80, 44)).toPoint();
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(canvas(), from + (to - from) * step / 8);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
        QTRY_VERIFY(kelvLayerPixel(document(), 60, 44) != before);
        QVERIFY(document()->isSaveAble());
        QVERIFY(document()->getHistory()->isUndoAble());
        pressQuit();
        QCOMPARE(m_questions, QStringList{QString::fromLatin1(kSaveQuestion)});
        QVERIFY(window()->isVisible());

        m_questions.clear();
        closeDiscarding();
        QCOMPARE(m_questions, QStringList{QString::fromLatin1(kSaveQuestion)});
        m_questions.clear();
        openPhoto();
        press(QKeySequence(QStringLiteral("B")));
        QTRY_VERIFY(document()->getCurrentTool());
        pressQuit();
        QTRY_VERIFY(!window()->isVisible());
        QCOMPARE(m_questions, QStringList());
    }
};

KELV_SHARED_GL_TEST_MAIN(TestKelvToolChoice)
#include "tst_kelvtoolchoice.moc"
