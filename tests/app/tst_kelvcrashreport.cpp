/*
 * Follows crash reports from both ends: a forked child dies of a real signal to show what gets
 * written, and hand-made .dmp files show what submitPendingCrashReports does with them. No test
 * waits for a person, because answerWith gives the KelvMessageSink singleton a handler that
 * presses the dialog's buttons itself. The upload tests write a server address into
 * settings/config.ini before they submit, then compare what arrived with what was in the file.
 */
#include "KelvAppTestSupport.h"
#include "KelvCrashReport.h"
#include "KelvDialog.h"
#include "KelvIdeaBox.h"
#include "KelvMessageSink.h"
#include "KelvTestDir.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// Crash reports: what the fatal-signal handler leaves in logs/, the dialog that offers a
// report at the next start, and the upload to a server on this machine.
class TestKelvCrashReport : public QObject
{
    Q_OBJECT

private:
    // Travels through the data table as an int, which is why offersEachReport casts it back. Close
    // stands for ending the dialog without either button.
    enum Answer { Ok, Cancel, Close };

    // Answers the crash dialog as a user would, typing the comment first.
    static void answerWith(Answer answer, const QString &comment, int *shown)
    {
        // The lambda copies the answer, the comment and the pointer, so it can run after this
        // function has returned. The int behind shown must live for as long as the handler may be
        // called.
        KelvMessageSink::getInstance()->setDialogHandler([=](QDialog *frame) {
            // Counted before the box is looked up, so a dialog without a KelvIdeaBox raises the
            // number too and upsets the caller's expected count.
            ++*shown;
            auto *box = frame->findChild<KelvIdeaBox *>();
            if (!box)
                return int(QDialog::Rejected);
            box->textEdit()->setPlainText(comment);
            if (answer == Ok)
                box->okButton()->click();
            else if (answer == Cancel)
                box->cancelButton()->click();
            else
                frame->reject();
            // A click or reject() takes effect at once, so the result is already set here although
            // no event loop has run.
            return frame->result();
        });
    }

    static void configureServer(const KelvTestDir &dir, const QString &url)
    {
        // A QVERIFY that fails in a helper leaves only the helper: the test is marked as failed,
        // but the caller runs on.
        QVERIFY(dir.write(QStringLiteral("settings/config.ini"),
                          "[Server]\nCrash_Report_Host=" + url.toLatin1() + "\n"));
    }

private slots:
    // Runs after each data row as well. The handler holds a pointer to a local counter of the row
    // that just ended, so it must not stay installed.
    void cleanup() { KelvMessageSink::getInstance()->setDialogHandler({}); }

    void dialogForm()
    {
        auto *box = new KelvIdeaBox;
        // The box is created without a parent and becomes a child of its frame, so owning the
        // frame is enough: deleting it deletes the box.
        std::unique_ptr<KelvDialog> frame(box->frame());
        QCOMPARE(box->parent(), frame.get());
        QCOMPARE(box->windowTitle(), QStringLiteral("Crash Report"));
        QCOMPARE(frame->getTitleWidget()->title(), QStringLiteral("Crash Report"));
        QVERIFY(frame->isModal());
        QCOMPARE(box->minimumSize(), QSize(400, 300));
        QCOMPARE(box->findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("We're Sorry"));
        QVERIFY(box->findChild<QLabel *>(QStringLiteral("label_3"))->text().contains(
            QStringLiteral("You can add your comment here.")));
        QCOMPARE(box->findChild<QLabel *>(QStringLiteral("label_2"))->text(),
                 QStringLiteral("Click \"OK\" to submit this crash report."));
        QCOMPARE(box->okButton()->objectName(), QStringLiteral("okButton"));
        QCOMPARE(box->okButton()->minimumWidth(), 80);
        QCOMPARE(box->cancelButton()->text(), QStringLiteral("Cancel"));
        QVERIFY(!box->isAccepted());

        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        box->textEdit()->setPlainText(QStringLiteral("It stopped while saving."));
        saveShot(frame->grab().toImage(), QStringLiteral("crash-report.png"));
        // OK ends the frame too, with the comment taken.
        box->okButton()->click();
        QVERIFY(!frame->isVisible());
        QCOMPARE(frame->result(), int(QDialog::Accepted));
        QVERIFY(box->isAccepted());
        // The box can still be read here because ending the frame only hides it; the unique_ptr
        // deletes both when the function returns.
        QCOMPARE(box->comment(), QStringLiteral("It stopped while saving."));
    }

    // OK posts the fields and the report; every answer removes the report.
    void offersEachReport_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<bool>("sent");
        // The line break in the comment must come through the form encoding unchanged.
        QTest::newRow("ok with comment") << int(Ok) << QStringLiteral("Crashed when I zoomed in.\nTwice.") << true;
        QTest::newRow("ok without comment") << int(Ok) << QString() << true;
        QTest::newRow("cancel") << int(Cancel) << QStringLiteral("never sent") << false;
        QTest::newRow("closed") << int(Close) << QStringLiteral("never sent") << false;
    }

    void offersEachReport()
    {
        QFETCH(int, answer);
        QFETCH(QString, comment);
        QFETCH(bool, sent);
        KelvTestDir dir;
        KelvLoopbackServer server;
        configureServer(dir, server.url());
        const QByteArray report = "prod=Kelvari\nver=1.9.4\nsignal=11\nbacktrace:\n./Kelvari(+0x1234)[0x5555]\n";
        QVERIFY(dir.write(QStringLiteral("logs/5a1b.dmp"), report));
        // Has no .dmp ending, so it must be neither offered nor removed: two files in logs/, but a
        // count of 1 below.
        QVERIFY(dir.write(QStringLiteral("logs/notes.txt"), "not a report"));
        int shown = 0;
        answerWith(Answer(answer), comment, &shown);

        // The checks that follow do not wait, so the upload has to be finished when this call
        // returns.
        QCOMPARE(submitPendingCrashReports(), 1);
        QCOMPARE(shown, 1);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("logs/5a1b.dmp"))));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("logs/notes.txt"))));
        QCOMPARE(server.requests.size(), sent ? 1 : 0);
        if (!sent)
            return;
        const QByteArray request = server.requests.first();
        QVERIFY(request.startsWith("POST /report.php HTTP/1.1\r\n"));
        // Each part is found by its field name and holds the part's headers first, then its body.
        const auto parts = KelvLoopbackServer::formParts(request);
        QCOMPARE(parts.value(QStringLiteral("prod")).second, QByteArray("Kelvari"));
        QCOMPARE(parts.value(QStringLiteral("ver")).second, QByteArray("1.9.4")); // the crashed version
        QCOMPARE(parts.value(QStringLiteral("idea")).second, comment.toUtf8());
        const auto dump = parts.value(QStringLiteral("upload_file_minidump"));
        QVERIFY(dump.first.contains("filename=\"5a1b.dmp\""));
        QCOMPARE(dump.second, report);
    }

    void failedUploadStillRemovesTheReport()
    {
        KelvTestDir dir;
        QTcpServer closed;
        // Listening without naming a port lets the system pick a free one, which gives an address
        // that refuses connections once the server is closed.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close(); // nobody listens there now
        configureServer(dir, QStringLiteral("http://127.0.0.1:%1").arg(port));
        QVERIFY(dir.write(QStringLiteral("logs/a.dmp"), "prod=Kelvari\n"));
        // A report without any header lines is still offered and removed like the other.
        QVERIFY(dir.write(QStringLiteral("logs/b.dmp"), "no header at all"));
        int shown = 0;
        answerWith(Ok, QString(), &shown);
        // Both uploads fail, yet the result is 2: it counts the reports handled, not those that
        // arrived.
        QCOMPARE(submitPendingCrashReports(), 2);
        QCOMPARE(shown, 2);
        QVERIFY(QDir(dir.filePath(QStringLiteral("logs"))).entryList(QDir::Files).isEmpty());
        QCOMPARE(submitPendingCrashReports(QStringLiteral("missing-folder")), 0);
    }

    // A process dying of a fatal signal leaves one report with the signal and its stack,
    // in logs/ of its current folder, and still dies of that signal.
    void fatalSignalLeavesReport_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("segmentation fault") << SIGSEGV;
        QTest::newRow("abort") << SIGABRT;
        QTest::newRow("floating point") << SIGFPE;
        QTest::newRow("bus error") << SIGBUS;
        QTest::newRow("illegal instruction") << SIGILL;
    }

    void fatalSignalLeavesReport()
    {
        QFETCH(int, signalNumber);
        KelvTestDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("logs"))));
        const pid_t child = fork();
        if (child == 0) {
            // Only what a crashing program does: install, then die.
            setCrashReportProduct(QStringLiteral("Kelvari"), QStringLiteral("9.9"));
            installCrashHandler();
            raise(signalNumber);
            // Reached only if raise() returns. The child then exits normally, which the parent
            // sees as a failure, and _exit keeps it from running the test program's own exit code
            // a second time.
            _exit(0);
        }
        QVERIFY(child > 0);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        // A handler that wrote the report and then called _exit would fail here, since the child
        // must end by the signal itself.
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), signalNumber);

        const QStringList reports =
            QDir(dir.filePath(QStringLiteral("logs"))).entryList({QStringLiteral("*.dmp")}, QDir::Files);
        QCOMPARE(reports.size(), 1);
        const QByteArray report = dir.read(QStringLiteral("logs/") + reports.first());
        // Only the start is compared, as the stack differs from run to run. For the abort row,
        // signal 6, the third line is "signal=6".
        QVERIFY2(report.startsWith("prod=Kelvari\nver=9.9\nsignal=" + QByteArray::number(signalNumber)
                                   + "\nbacktrace:\n"),
                 report.constData());
        // The header makes four line breaks, so more than five means at least two further lines.
        QVERIFY(report.count('\n') > 5); // the frames of the stack
        // The mask keeps the read bits of group and others; an empty result means neither may read
        // the report.
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("logs/") + reports.first())).permissions()
                     & (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
    }
};

QTEST_MAIN(TestKelvCrashReport)
#include "tst_kelvcrashreport.moc"
