/*
 * Sends synthetic key, mouse and input method events to the filter option panel and the name
 * dialog, then checks what they changed: the canvas's preview flag, its signal count and the
 * dialog's text. The panel test needs a document open in the fixture and closes it near the end to
 * check the other case. The dialog tests open no document. Slots ending in _data supply the rows
 * that the slot of the same name fetches by column name. The getText test answers its dialog
 * through a handler in KelvMessageSink, so nobody has to press a button.
 */
#include "KelvFilterFixture.h"
#include "KelvFilterWidget.h"
#include "KelvInputDialog.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// The option panel's preview switch and the name input.
class TestKelvFilterWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test runs this slot first, and a failure here stops the other slots from running.
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
    }

    void previewSwitch()
    {
        // Declared before the panel, so it is destroyed after it.
        KelvFilterFixture fixture;
        fixture.open(KelvGLTest::patternImage(16, 16));
        KelvCanvas *canvas = KelvFilterFixture::canvas();
        // The spy counts across the whole test, so each later total includes the earlier switches.
        QSignalSpy switched(canvas, &KelvCanvas::previewSwitched);
        KelvFilterWidget panel(nullptr);
        QVERIFY(panel.isUpdating());

        // Press, release and two double clicks make four switches with one signal each, hence the
        // count of 4 below.
        QTest::keyPress(&panel, Qt::Key_Space);
        QVERIFY(!canvas->isShowPreviewWhenApply());
        QTest::keyRelease(&panel, Qt::Key_Space);
        QVERIFY(canvas->isShowPreviewWhenApply());
        QTest::mouseDClick(&panel, Qt::LeftButton);
        QVERIFY(!canvas->isShowPreviewWhenApply());
        QTest::mouseDClick(&panel, Qt::LeftButton);
        QVERIFY(canvas->isShowPreviewWhenApply());
        QCOMPARE(switched.count(), 4);

        // Holding the bar: its repeated releases and presses switch nothing.
        QTest::keyPress(&panel, Qt::Key_Space);
        for (int i = 0; i < 3; ++i) {
            // The last argument marks the event as auto-repeat. If such pairs did switch, the
            // preview would be off again after each press, so the check in the loop could pass;
            // the total would then be 12 instead of 6.
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
            QApplication::sendEvent(&panel, &release);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
            QApplication::sendEvent(&panel, &press);
            QVERIFY(!canvas->isShowPreviewWhenApply());
        }
        QTest::keyRelease(&panel, Qt::Key_Space);
        QVERIFY(canvas->isShowPreviewWhenApply());
        QCOMPARE(switched.count(), 6);

        // Other keys are the panel's own.
        QTest::keyClick(&panel, Qt::Key_A);
        QVERIFY(canvas->isShowPreviewWhenApply());
        QCOMPARE(switched.count(), 6);

        // Without a document the panel handles everything itself.
        fixture.close();
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        panel.event(&space);
        QVERIFY(canvas->isShowPreviewWhenApply());
        QCOMPARE(switched.count(), 6);
    }

    // Typed character by character, as a keyboard sends them (with their text).
    void nameInputRestrictsTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("slash") << "a/b" << "ab";
        QTest::newRow("word, digits, space, hyphen") << "my_preset 2-b" << "my_preset 2-b";
        // One character over the limit of 50, so only the last is dropped.
        QTest::newRow("51 characters") << QString(51, 'x') << QString(50, 'x');
        QTest::newRow("punctuation") << "a.b,c!" << "abc";
        QTest::newRow("sharp s and accents") << QString::fromUtf8("Weiß Café-ñ") << QString::fromUtf8("Weiß Café-ñ");
        QTest::newRow("Chinese, Japanese, Korean") << QString::fromUtf8("柔和 ソフト 부드러움")
                                                   << QString::fromUtf8("柔和 ソフト 부드러움");
        QTest::newRow("full-width punctuation") << QString::fromUtf8("暖色。／冷色") << QString::fromUtf8("暖色冷色");
    }
    void nameInputRestrictsTyping()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        KelvInputDialog dialog;
        // One event per UTF-16 unit with key code 0, so only the text counts. A refused character
        // is lost alone: "a/b" still receives its b. A row with characters outside the basic plane
        // would be split into halves.
        for (const QChar c : typed) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(dialog.lineEdit(), &press);
        }
        QCOMPARE(dialog.textValue(), kept);
    }

    // Names composed with an input method arrive whole; the same rules hold.
    void nameInputTakesComposedText()
    {
        KelvInputDialog dialog;
        QInputMethodEvent composed(QString(), {});
        composed.setCommitString(QString::fromUtf8("晴れ"));
        QApplication::sendEvent(dialog.lineEdit(), &composed);
        QInputMethodEvent refused(QString(), {});
        // A commit is taken or refused as a whole: the x is lost along with the slash, unlike in
        // typing.
        refused.setCommitString(QStringLiteral("/x"));
        QApplication::sendEvent(dialog.lineEdit(), &refused);
        QCOMPARE(dialog.textValue(), QString::fromUtf8("晴れ"));
        QVERIFY(KelvInputDialog::isValidName(QString::fromUtf8("晴れ の 日")));
        QVERIFY(!KelvInputDialog::isValidName(QString::fromUtf8("晴れ.日")));
    }

    void getText_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("nullResult");
        QTest::newRow("ok") << int(QDialog::Accepted) << "Soft" << true << false;
        // An empty answer that was accepted is not null, which tells it apart from a cancel.
        QTest::newRow("ok on an empty line") << int(QDialog::Accepted) << "" << true << false;
        QTest::newRow("cancel") << int(QDialog::Rejected) << "Soft" << false << true;
    }
    void getText()
    {
        QFETCH(int, result);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(bool, nullResult);
        QString title, label;
        // The lambda holds references to this function's locals, so it must not stay installed
        // after the function returns.
        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *dialog) {
            auto *input = qobject_cast<KelvInputDialog *>(dialog);
            title = dialog->windowTitle();
            label = input ? input->findChild<QLabel *>()->text() : QString();
            return result;
        });
        // Starts as the opposite of the expected value, so a call that never writes it fails.
        bool ok = !accepted;
        const QString answer =
            KelvInputDialog::getText(nullptr, "Set Preset Name", "Name:", QLineEdit::Normal, text, &ok);
        // Removed before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the handler behind.
        KelvMessageSink::getInstance()->setDialogHandler({});
        QCOMPARE(ok, accepted);
        QCOMPARE(answer.isNull(), nullResult);
        if (accepted)
            QCOMPARE(answer, text);
        QCOMPARE(title, QString("Set Preset Name"));
        QCOMPARE(label, QString("Name:"));
    }
};

QTEST_MAIN(TestKelvFilterWidgets)
#include "tst_kelvfilterwidgets.moc"
