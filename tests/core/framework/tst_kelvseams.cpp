/*
 * Checks the places where user interface, program exit and memory figures can be replaced by a
 * handler, and the real behaviour when none is set. The sinks and hooks are singletons that
 * outlive each case, so a case installs a handler, makes its calls, compares what the handler
 * recorded and then sets an empty one to bring the default back. Where a real box or dialog opens,
 * the call blocks in its own event loop, so a timer started beforehand has to measure and close it
 * from inside that loop.
 */
#include "KelvExitHook.h"
#include "KelvMessageSink.h"
#include "KelvSystemMemory.h"
#include "KelvTextInk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QScreen>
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
        // The handler holds a reference to the local list, so it has to be removed before the case
        // returns.
        KelvMessageSink::getInstance()->setMessageHandler({});

        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].kind, KelvMessageSink::Critical);
        QCOMPARE(seen[0].title, QString("Critical Error"));
        QCOMPARE(seen[0].text, QString("Cannot open file x"));
        QCOMPARE(seen[1].kind, KelvMessageSink::Question);
        // The call named no buttons; Yes and No are what question() fills in by itself.
        QCOMPARE(seen[1].buttons, QMessageBox::Yes | QMessageBox::No);
    }

    void interactiveMessageBoxShows()
    {
        // Without a handler a real message box appears; close it from a timer.
        QTimer::singleShot(200, [] {
            // This runs inside the event loop of the box, which question() does not leave until a
            // button is clicked.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
        QCOMPARE(KelvMessageSink::question("Alert", "Really?"), QMessageBox::Yes);
    }

    // A box over a window that is not shown (the main window while the program starts)
    // is centred on the screen, not where that window would be.
    void boxOverAnUnshownWindowIsCentred()
    {
        QWidget unshown;
        // The middle of this window lies near the top left corner of the screen, so a box placed
        // over it would end up far from the screen's centre.
        unshown.setGeometry(0, 0, 200, 100);
        QRect box;
        QTimer answer;
        // The timer repeats because the box may not be up at the first timeout; a timeout without
        // a box does nothing.
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // The position is taken before the box closes and includes the window manager's
                // frame.
                box = shown->frameGeometry();
                shown->accept();
            }
        });
        answer.start(20);
        KelvMessageSink::warning("Picture Too Large", "Only its top-left part is opened.", &unshown);
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The distance is the sum of both offsets: 40 across and 20 down make 60 and pass, 40 and
        // 30 make 70 and fail.
        QVERIFY2((box.center() - centre).manhattanLength() <= 64,
                 qPrintable(QStringLiteral("at %1, %2").arg(box.center().x()).arg(box.center().y())));
    }

    // A box is as wide as its title needs in the window manager's frame, a bold face beside
    // the frame's icon and buttons, and shows its whole text, wrapped where the toolkit wraps
    // it; so too after its text, font or title changed while it shows.
    void boxShowsItsTitleAndWholeText()
    {
        // The measurements are collected while the box is open and checked after it has closed. A
        // failing QVERIFY2 inside the timer's lambda would return only from the lambda and leave
        // the box open.
        struct Look {
            QString step;
            int width = 0;
            int titleNeeds = 0;
            bool labelInside = false;
            double textShown = 0;
        };
        QList<Look> looks;
        const auto look = [&looks](QMessageBox *box, const char *step) {
            // A changed text, font or title can leave layout requests in the event queue; they are
            // delivered first so that the new sizes are measured, not the old ones.
            QCoreApplication::sendPostedEvents();
            // QMessageBox gives the label of its main text this object name.
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QFont bold = box->font();
            bold.setBold(true);
            // Only the label's rectangle is drawn, as the box itself would show it, so text cut
            // off at the label's edge is missing from the picture.
            const QImage drawn = box->grab(label->geometry()).toImage();
            looks << Look{QLatin1String(step), box->width(),
                          QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 100,
                          box->rect().contains(label->geometry()),
                          kelvShownShareOfText(drawn, box->text(), label->font(), label)};
        };
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Without a box, or before it is exposed, nothing is measured and a later timeout
            // tries again.
            if (!box || !QTest::qWaitForWindowExposed(box))
                return;
            user.stop();
            look(box, "shown");
            // The steps build on each other: the larger font is measured with the long text, and
            // the long title with both.
            box->setText("The picture could not be written to the folder you chose, because its disk is full: "
                         "free some room there and save it again.");
            look(box, "longer text");
            QFont larger = box->font();
            larger.setPointSizeF(larger.pointSizeF() * 1.5);
            box->setFont(larger);
            look(box, "larger font");
            box->setWindowTitle("Saving the Holiday Pictures of the Summer by the Sea Once Again");
            look(box, "longer title");
            box->accept();
        });
        user.start(20);
        KelvMessageSink::question("Saving the Holiday Pictures", "Save it?");
        // One entry for each step: as shown, longer text, larger font, longer title. Fewer would
        // mean that the timer's work did not run to its end.
        QCOMPARE(looks.size(), 4);
        for (const Look &seen : std::as_const(looks)) {
            const QString what = QStringLiteral("%1: %2 px for a title of %3 px, %4 of the text shown")
                                     .arg(seen.step)
                                     .arg(seen.width)
                                     .arg(seen.titleNeeds)
                                     .arg(seen.textShown);
            QVERIFY2(seen.width >= seen.titleNeeds, qPrintable(what));
            QVERIFY2(seen.labelInside, qPrintable(what));
            QVERIFY2(seen.textShown >= kKelvWholeTextInk, qPrintable(what));
        }
    }

    void dialogsReachTheHandler()
    {
        QDialog dialog;
        dialog.setWindowTitle("Resize");
        QString title;
        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *d) {
            title = d->windowTitle();
            // The handler's result becomes that of execDialog(), so the dialog is answered without
            // being shown.
            return int(QDialog::Accepted);
        });
        QCOMPARE(KelvMessageSink::getInstance()->execDialog(&dialog), int(QDialog::Accepted));
        KelvMessageSink::getInstance()->setDialogHandler({});
        QCOMPARE(title, QString("Resize"));
        // A null dialog counts as rejected, and the handler is already gone at this point.
        QCOMPARE(KelvMessageSink::getInstance()->execDialog(nullptr), int(QDialog::Rejected));
    }

    // Every chooser and URL hand-over reaches the query handler with its fields; a
    // cancelled answer gives the empty result (the initial value for numbers).
    void queriesReachTheHandler()
    {
        QList<KelvMessageSink::Query> seen;
        bool accept = true;
        // One answer fills every field, and each call picks the one that suits it. The flag is
        // captured by reference, so changing it later turns the same handler into one that
        // cancels.
        KelvMessageSink::getInstance()->setQueryHandler([&](const KelvMessageSink::Query &q) {
            seen << q;
            KelvMessageSink::Answer answer;
            answer.accepted = accept;
            answer.files = {"/a.png", "/b.png"};
            answer.selectedFilter = "PNG (*.png)";
            answer.text = "typed";
            answer.value = 2.5;
            answer.color = Qt::red;
            return answer;
        });
        QString filter;
        // The answer holds two files; a call for a single file takes the first. The chosen filter
        // comes back through the pointer.
        QCOMPARE(KelvMessageSink::getOpenFileName(nullptr, "Open", "/pictures", "PNG (*.png)", &filter),
                 QString("/a.png"));
        QCOMPARE(filter, QString("PNG (*.png)"));
        QCOMPARE(KelvMessageSink::getOpenFileNames(nullptr, "Open", "/", "*"), QStringList({"/a.png", "/b.png"}));
        QCOMPARE(KelvMessageSink::getSaveFileName(nullptr, "Save", "/out", "*.kvd"), QString("/a.png"));
        QCOMPARE(KelvMessageSink::getExistingDirectory(nullptr, "Open Directory", "/home"), QString("/a.png"));
        bool ok = false;
        QCOMPARE(KelvMessageSink::getText(nullptr, "Name", "Preset name:", "old", &ok), QString("typed"));
        QVERIFY(ok);
        // The arguments after the label are the initial value 10, the range 1 to 250 and one
        // decimal; the answer's 2.5 replaces the 10.
        QCOMPARE(KelvMessageSink::getNumber(nullptr, "Feather", "Radius:", 10, 1, 250, 1, &ok), 2.5);
        QCOMPARE(KelvMessageSink::getColor(Qt::blue, nullptr, "Colour"), QColor(Qt::red));
        QVERIFY(KelvMessageSink::openUrl(QUrl("https://forum.kelvari.invalid")));

        const QList<KelvMessageSink::QueryKind> kinds{
            KelvMessageSink::OpenFile, KelvMessageSink::OpenFiles, KelvMessageSink::SaveFile,
            KelvMessageSink::Directory, KelvMessageSink::Text,      KelvMessageSink::Number,
            KelvMessageSink::Color,    KelvMessageSink::Url};
        // The sizes are compared first, so that the loop and the fixed indexes below stay inside
        // the list. The kinds stand in the order of the calls above, which makes seen[4] the text
        // query and seen[5] the number.
        QCOMPARE(seen.size(), kinds.size());
        for (int i = 0; i < kinds.size(); ++i)
            QCOMPARE(seen[i].kind, kinds[i]);
        QCOMPARE(seen[0].directory, QString("/pictures"));
        QCOMPARE(seen[0].filter, QString("PNG (*.png)"));
        QCOMPARE(seen[4].label, QString("Preset name:"));
        QCOMPARE(seen[4].text, QString("old"));
        QCOMPARE(seen[5].maximum, 250.0);
        QCOMPARE(seen[5].decimals, 1);
        QCOMPARE(seen[6].color, QColor(Qt::blue));
        QCOMPARE(seen[7].url, QUrl("https://forum.kelvari.invalid"));

        // The handler still fills in files, text and colour, so the empty results below show that
        // a refused answer is dropped whatever it carries.
        accept = false;
        QVERIFY(KelvMessageSink::getOpenFileName(nullptr, "Open", "/", "*").isEmpty());
        QVERIFY(KelvMessageSink::getOpenFileNames(nullptr, "Open", "/", "*").isEmpty());
        QVERIFY(KelvMessageSink::getExistingDirectory(nullptr, "Open Directory", "/").isEmpty());
        QVERIFY(KelvMessageSink::getText(nullptr, "Name", "Name:", "old", &ok).isEmpty());
        QVERIFY(!ok);
        // The initial 10 comes back, not the answer's 2.5; only the flag tells this apart from a
        // user who accepted 10.
        QCOMPARE(KelvMessageSink::getNumber(nullptr, "Feather", "Radius:", 10, 1, 250, 1, &ok), 10.0);
        QVERIFY(!ok);
        QVERIFY(!KelvMessageSink::getColor(Qt::blue).isValid());
        QVERIFY(!KelvMessageSink::openUrl(QUrl("https://forum.kelvari.invalid")));
        KelvMessageSink::getInstance()->setQueryHandler({});
    }

    void interactiveTextInputShows()
    {
        QTimer::singleShot(200, [] {
            // The cast gives null when no input dialog is on top, so the text is set only on the
            // right kind of window.
            if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
                dialog->setTextValue("answered");
                dialog->accept();
            }
        });
        bool ok = false;
        QCOMPARE(KelvMessageSink::getText(nullptr, "Name", "Name:", "old", &ok), QString("answered"));
        QVERIFY(ok);
    }

    void exitHookEndsTheLoopWithItsCode()
    {
        int recorded = 0;
        KelvExitHook::getInstance()->setHandler([&](int code) { recorded = code; });
        // With a handler set, exit() only reports the code and returns, so the test goes on.
        KelvExitHook::getInstance()->exit(3);
        QCOMPARE(recorded, 3);
        KelvExitHook::getInstance()->setHandler({});

        // The default ends the running event loop with the code.
        QTimer::singleShot(0, [] { KelvExitHook::getInstance()->exit(5); });
        // The timer of 0 ms fires only once this loop runs. The order matters, because
        // QCoreApplication::exit() has no effect before a loop has started.
        QCOMPARE(QCoreApplication::exec(), 5);
    }

    void memoryStatusProvider()
    {
        const KelvMemoryStatus real = KelvSystemMemory::getInstance()->status();
        QVERIFY(real.totalPhysical > 0);
        // Physical and virtual figures are checked only for being positive and for not exceeding
        // their totals, as the amounts differ between machines.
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
        // A figure above the fake 100 shows that the empty provider brought the system's own
        // numbers back.
        QVERIFY(KelvSystemMemory::getInstance()->status().availablePhysical > 100);
    }
};

// The boxes and dialogs are widgets and need a QApplication, which QTEST_MAIN creates and the
// guiless variant does not.
QTEST_MAIN(TestKelvSeams)
#include "tst_kelvseams.moc"
