#include "KelvExitHook.h"
#include "KelvMessageSink.h"
#include "KelvSystemMemory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

// The seams that keep the system headless: message sink, exit hook, memory status.
class TestKelvSeams : public QObject
{
    Q_OBJECT

private slots:
    void messagesReachTheHandler()
    {
        QList<KelvMessageSink::Message> seen;
        KelvMessageSink::getInstance()->setMessageHandler([&](const KelvMessageSink::Message &m) {
            seen << m;
            return m.kind == KelvMessageSink::Question ? QMessageBox::No : QMessageBox::Ok;
        });
        QCOMPARE(KelvMessageSink::critical("Critical Error", "Cannot open file x"), QMessageBox::Ok);
        QCOMPARE(KelvMessageSink::question("Alert", "Overwrite?"), QMessageBox::No);
        KelvMessageSink::getInstance()->setMessageHandler({});

        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].kind, KelvMessageSink::Critical);
        QCOMPARE(seen[0].title, QString("Critical Error"));
        QCOMPARE(seen[0].text, QString("Cannot open file x"));
        QCOMPARE(seen[1].kind, KelvMessageSink::Question);
        QCOMPARE(seen[1].buttons, QMessageBox::Yes | QMessageBox::No);
    }

    void interactiveMessageBoxShows()
    {
        // Without a handler a real message box appears; close it from a timer.
        QTimer::singleShot(200, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
        QCOMPARE(KelvMessageSink::question("Alert", "Really?"), QMessageBox::Yes);
    }

    void dialogsReachTheHandler()
    {
        QDialog dialog;
        dialog.setWindowTitle("Resize");
        QString title;
        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *d) {
            title = d->windowTitle();
            return int(QDialog::Accepted);
        });
        QCOMPARE(KelvMessageSink::getInstance()->execDialog(&dialog), int(QDialog::Accepted));
        KelvMessageSink::getInstance()->setDialogHandler({});
        QCOMPARE(title, QString("Resize"));
        QCOMPARE(KelvMessageSink::getInstance()->execDialog(nullptr), int(QDialog::Rejected));
    }

    void exitHookEndsTheLoopWithItsCode()
    {
        int recorded = 0;
        KelvExitHook::getInstance()->setHandler([&](int code) { recorded = code; });
        KelvExitHook::getInstance()->exit(3);
        QCOMPARE(recorded, 3);
        KelvExitHook::getInstance()->setHandler({});

        // The default ends the running event loop with the code.
        QTimer::singleShot(0, [] { KelvExitHook::getInstance()->exit(5); });
        QCOMPARE(QCoreApplication::exec(), 5);
    }

    void memoryStatusProvider()
    {
        const KelvMemoryStatus real = KelvSystemMemory::getInstance()->status();
        QVERIFY(real.totalPhysical > 0);
        QVERIFY(real.availablePhysical > 0 && real.availablePhysical <= real.totalPhysical);
        QVERIFY(real.totalVirtual > 0);
        QVERIFY(real.availableVirtual > 0 && real.availableVirtual <= real.totalVirtual);

        KelvSystemMemory::getInstance()->setProvider([] {
            KelvMemoryStatus fake;
            fake.availablePhysical = 100;
            return fake;
        });
        QCOMPARE(KelvSystemMemory::getInstance()->status().availablePhysical, qint64(100));
        KelvSystemMemory::getInstance()->setProvider({});
        QVERIFY(KelvSystemMemory::getInstance()->status().availablePhysical > 100);
    }
};

QTEST_MAIN(TestKelvSeams)
#include "tst_kelvseams.moc"
