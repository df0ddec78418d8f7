#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvChooserAnswer.h"
#include "KelvBatchActionLogoWidget.h"
#include "KelvBatchActionTreeItem.h"
#include "KelvBatchActionWidget.h"
#include "KelvBatchDialog.h"
#include "KelvBatchDock.h"
#include "KelvBatchInputWidget.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvDialog.h"
#include "KelvGLTestContext.h"
#include "KelvKeyboardOwner.h"
#include "KelvMainWindowFrame.h"
#include "KelvMessageSink.h"
#include "KelvProgressIndicator.h"
#include "KelvStartedProgram.h"
#include "KelvTipsWidget.h"
#include "KelvToolWidget.h"
#include "KelvUI.h"
#include "KelvX11Input.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The window manager of the run, when KELV_TEST_WINDOW_MANAGER names one ("openbox").
QString windowManager()
{
    return qEnvironmentVariable("KELV_TEST_WINDOW_MANAGER");
}

// Whether a window manager has taken the X server (it names its check window on the root).
bool windowManagerRunning()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    bool running = false;
    if (!xcb_connection_has_error(connection)) {
        const QByteArray name = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        if (atom && screen) {
            xcb_get_property_reply_t *property = xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            running = property && xcb_get_property_value_length(property) > 0;
            std::free(property);
        }
        std::free(atom);
    }
    xcb_disconnect(connection);
    return running;
}

QImage screenShot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// Saves the screen as it shows now, when screenshots are wanted.
void shootScreen(const QString &name)
{
    if (qEnvironmentVariableIsEmpty("KELV_SHOT_DIR"))
        return;
    QTest::qWait(300); // painted
    const QString where = windowManager().isEmpty() ? QStringLiteral("bare") : windowManager();
    saveShot(screenShot(), QStringLiteral("framed-%1-%2-%3.png")
                               .arg(qEnvironmentVariable("KELV_TEST_LANGUAGE", QStringLiteral("en")), where, name));
}

// The top-level window that shows a widget of the class: the widget itself, or the frame
// around it.
bool showsClass(const QWidget *window, const QByteArray &className)
{
    if (window->inherits(className.constData()))
        return true;
    const QList<QWidget *> contents = window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(contents.cbegin(), contents.cend(),
                       [&](const QWidget *content) { return content->inherits(className.constData()); });
}

// Whether keys typed now reach the window as a user's do: the toolkit counts it active,
// and the X server sends them to it, or to the main window (a tool window the window
// system gives no keyboard of its own). The server gives the keyboard before the toolkit
// has read the FocusIn; what a test types into a widget before then goes to a window the
// toolkit counts inactive, which a user's keys never do (the file chooser then keeps every
// folder of the typed path selected, and Return opens "/").
bool hasKeyboard(const QWidget *window)
{
    const QWidget *main = KelvUI::getInstance()->window();
    const quint32 focus = kelvServerInputFocus();
    return QApplication::activeWindow() == window
           && (focus == quint32(window->winId()) || focus == quint32(main->winId()));
}

// Tells the toolkit that the window lost the keyboard, as the X server would, while the
// server keeps giving the window its keys.
bool reportFocusOut(const QWidget *window)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool sent = !xcb_connection_has_error(connection)
                      && KelvKeyboardOwner::sendFocusEvent(connection, quint32(window->winId()), false);
    xcb_disconnect(connection);
    return sent;
}

// Plays the user of the next window that shows a widget of the class, from wherever the
// program runs it (its own modal run or the test's wait): once the window has the keyboard,
// `use` runs on it.
class WindowUser : public QObject
{
public:
    using Use = std::function<void(QWidget *)>;

    WindowUser(const QByteArray &className, Use use)
        : m_className(className)
        , m_use(std::move(use))
    {
        qApp->installEventFilter(this);
    }
    ~WindowUser() override { qApp->removeEventFilter(this); }

    QList<QPointer<QWidget>> shown;
    int used = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && window && window->isWindow() && showsClass(window, m_className)) {
            shown << window;
            QTimer::singleShot(0, window, [this, window] {
                if (QTest::qWaitForWindowExposed(window) && QTest::qWaitFor([window] { return hasKeyboard(window); })) {
                    m_use(window);
                    ++used;
                }
                // A use that failed half-way leaves no window behind, modal ones least.
                if (QTest::currentTestFailed() && window->isVisible()) {
                    if (auto *dialog = qobject_cast<QDialog *>(window))
                        dialog->reject();
                    window->close();
                }
            });
        }
        return false;
    }

private:
    QByteArray m_className;
    Use m_use;
};

const QString kSettings = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B463D839");
const QString kSaveAs = QStringLiteral("CD556497-37E3-4ba5-A468-D5CF05BF857A");
const QString kFeedback = QStringLiteral("1CB9CDE9-B411-468E-8FF7-EF5695D14A3F");
const QString kUpdate = QStringLiteral("CCA830B4-B10D-41d3-AD85-C05B7A57F5B8");
const QString kBatch = QStringLiteral("9F57487C-C58D-4c58-851F-63A1D142818E");

// "x,y wxh", for what a failed check says.
QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QPoint centreOf(const QRect &rect)
{
    return rect.topLeft() + QPoint(rect.width() / 2, rect.height() / 2);
}

} // namespace

// The program's framed windows, the program started from a copy of its folder as a user
// starts it, with the tips panel on at start, on an X server of its own; with
// KELV_TEST_WINDOW_MANAGER=openbox under that window manager. Every window opened as a
// user opens it goes on Escape typed through the X server, and the keyboard is back with
// the main window; dialogs, and the batch's error box, open over the main window every
// time unless the user moved them, and Settings' drop-down lists over their boxes;
// Return in the JPEG options saves; the tips panel shows above the main window.
class TestKelvFramedWindows : public QObject
{
    Q_OBJECT

private:
    KelvUI *mainWindow() const { return KelvUI::getInstance(); }
    QWidget *outer() const { return m_program.outerWindow(); }

    void activateMainWindow()
    {
        outer()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(outer()));
    }

    // The keyboard is the main window's, for the toolkit and for the X server.
    void verifyKeyboardBack()
    {
        QTRY_COMPARE(QApplication::activeWindow(), outer());
        QTRY_COMPARE(kelvServerInputFocus(), quint32(outer()->winId()));
    }

    // Opens the window of an action as a user does: with the action's key in the language
    // of the run, typed through the X server, or by its menu item. False when the language
    // offers neither.
    bool open(const QString &guid, bool byKey)
    {
        QAction *action = KelvActionManager::getInstance()->getAction(guid);
        activateMainWindow();
        if (!action || QTest::currentTestFailed())
            return false;
        if (byKey && !action->shortcut().isEmpty())
            return kelvServerKeys(serverKeys(action->shortcut()));
        return kelvChooseFromMenu(mainWindow()->mainMenuBar(), action);
    }

    // A key sequence in xdotool's words: "Ctrl+Shift+S" is "ctrl+shift+s".
    static QString serverKeys(const QKeySequence &sequence)
    {
        QStringList parts = sequence.toString(QKeySequence::PortableText).split(QLatin1Char('+'));
        for (QString &part : parts) {
            if (part.size() == 1 || &part != &parts.last())
                part = part.toLower();
        }
        return parts.join(QLatin1Char('+'));
    }

    // The window at `place` stands wholly on the screen, centred over the main window, or
    // held at the edge of the screen it would pass.
    void verifyOverTheMainWindow(const QRect &place)
    {
        const QRect available = outer()->screen()->availableGeometry();
        const QString where = rectText(place) + QStringLiteral(" in ") + rectText(available);
        QVERIFY2(available.contains(place), qPrintable(where));
        // Held at an edge only where the centred place would pass it.
        const QRect centred(centreOf(outer()->geometry()) - QPoint(place.width() / 2, place.height() / 2), place.size());
        const QPoint offCentre = centreOf(place) - centreOf(outer()->geometry());
        QVERIFY2(qAbs(offCentre.x()) <= 1
                     || (centred.left() < available.left() && place.left() == available.left())
                     || (centred.right() > available.right() && place.right() == available.right()),
                 qPrintable(where));
        QVERIFY2(qAbs(offCentre.y()) <= 1
                     || (centred.top() < available.top() && place.top() == available.top())
                     || (centred.bottom() > available.bottom() && place.bottom() == available.bottom()),
                 qPrintable(where));
    }

    // Save As with the chooser answered with `name` in the pictures folder.
    void answerSaveAs(const QString &name)
    {
        const QString path = m_pictures.filePath(name);
        KelvMessageSink::getInstance()->setQueryHandler([path, this](const KelvMessageSink::Query &query) {
            KelvMessageSink::Answer answer;
            if (query.kind == KelvMessageSink::Color) {
                ++m_colourQuestions;
                answer.color = QColor(Qt::yellow);
                answer.accepted = true;
                return answer;
            }
            answer.accepted = query.kind == KelvMessageSink::SaveFile;
            if (answer.accepted)
                answer.files << path;
            return answer;
        });
    }

    // Save As answered as a user answers it: the name typed in the real file chooser and
    // Return there, then Return in the JPEG options; the picture is saved.
    void saveAsJpeg(const QString &name)
    {
        const QString path = m_pictures.filePath(name);
        KelvMessageSink::getInstance()->setQueryHandler({});
        WindowUser chooser("KelvFileDialog", [&](QWidget *shown) {
            auto *edit = shown->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            edit->setFocus();
            QTest::keyClicks(edit, path);
            QVERIFY(kelvServerKeys(QStringLiteral("Return")));
            QTRY_VERIFY(!shown->isVisible());
        });
        WindowUser options("KelvImageOptionJPEG", [&](QWidget *shown) {
            QVERIFY(kelvServerKeys(QStringLiteral("Return")));
            QTRY_VERIFY(!shown->isVisible());
        });
        QVERIFY(open(kSaveAs, true));
        QTRY_COMPARE_WITH_TIMEOUT(options.used, 1, 10000);
        QCOMPARE(chooser.used, 1);
        QTRY_VERIFY(QFileInfo::exists(path));
        verifyKeyboardBack();
    }

    // Rounds of two JPEG saves, then Settings opened and closed three times; `use` gets
    // each Settings window shown, where the X server shows it, and closes it.
    void saveThenOpenSettings(int rounds, const std::function<void(QWidget *, const QRect &)> &use)
    {
        int opened = 0;
        WindowUser settings("KelvSettingsDialog", [&](QWidget *shown) {
            // The window manager may still be placing the window just mapped: the X
            // server is asked until it agrees with the toolkit, or for two seconds.
            std::optional<QPoint> onScreen;
            static_cast<void>(QTest::qWaitFor([&] {
                onScreen = kelvServerPosition(quint32(shown->winId()));
                return onScreen == shown->pos();
            }, 2000));
            QVERIFY(onScreen);
            use(shown, QRect(*onScreen, shown->size()));
            if (QTest::currentTestFailed())
                return;
            QVERIFY(kelvServerKeys(QStringLiteral("Escape")));
            QTRY_VERIFY(!shown->isVisible());
        });
        for (int round = 1; round <= rounds && !QTest::currentTestFailed(); ++round) {
            for (int save = 1; save <= 2 && !QTest::currentTestFailed(); ++save)
                saveAsJpeg(QStringLiteral("%1-%2-%3.jpg").arg(QLatin1String(QTest::currentTestFunction())).arg(round).arg(save));
            for (int time = 1; time <= 3 && !QTest::currentTestFailed(); ++time) {
                QVERIFY(open(kSettings, true));
                ++opened;
                QTRY_COMPARE_WITH_TIMEOUT(settings.used, opened, 10000);
                verifyKeyboardBack();
            }
        }
    }

    QString m_picture;
    QTemporaryDir m_pictures;
    KelvLoopbackServer m_updateServer;
    KelvStartedProgram m_program;
    QProcess m_windowManager;
    int m_colourQuestions = 0;

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        if (!windowManager().isEmpty()) {
            m_windowManager.start(windowManager(), {});
            QVERIFY2(m_windowManager.waitForStarted(), qPrintable(windowManager()));
            QTRY_VERIFY_WITH_TIMEOUT(windowManagerRunning(), 10000);
        }
        kelvWarnOfUnexpectedMessages();
        m_picture = m_pictures.filePath(QStringLiteral("four.jpg"));
        QVERIFY(writeQuadrantJpeg(m_picture, QSize(480, 352)));
        QVERIFY(m_program.start(qEnvironmentVariable("KELV_APP_DIR"),
                                qEnvironmentVariable("KELV_TEST_LANGUAGE", QStringLiteral("en")),
                                QStringLiteral("Metro"), m_picture,
                                {{QStringLiteral("UI/Show_Tips_When_Start"), QStringLiteral("true")},
                                 {QStringLiteral("Server/Update_Server"), m_updateServer.url()}}));
        QVERIFY(QTest::qWaitForWindowExposed(outer()));
        QCOMPARE(KelvContextManager::getInstance()->getCurrentContext()->getFileName(), m_picture);
    }

    void cleanupTestCase()
    {
        KelvMessageSink::getInstance()->setQueryHandler({});
        if (m_windowManager.state() != QProcess::NotRunning) {
            m_windowManager.terminate();
            m_windowManager.waitForFinished();
        }
    }

    // With the tips shown at start, the panel shows beside the side bar, belongs to the
    // main window's frame and stands above it on the screen.
    void tipsShowAboveTheMainWindowAtStart()
    {
        KelvTipsWidget *tips = mainWindow()->tipsWidget();
        QTRY_VERIFY(tips->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(tips));
        QCOMPARE(tips->windowHandle()->transientParent(), outer()->windowHandle());
        QTest::qWait(500); // painted, and stacked by the window manager
        shootScreen(QStringLiteral("tips"));
        // The panel's dark ground where it stands, not the main window's.
        const QRect panel = tips->geometry().adjusted(2, 2, -2, -2);
        const KelvColourSpot ground = findColour(screenShot().copy(panel), QColor(53, 53, 53), 6);
        QVERIFY2(ground.count > panel.width() * panel.height() / 3,
                 qPrintable(QStringLiteral("%1 of %2 pixels").arg(ground.count).arg(panel.width() * panel.height())));
        QVERIFY(tips->geometry().right() < mainWindow()->sideBar()->mapToGlobal(QPoint(0, 0)).x());
    }

    // A drop-down list of Settings opens over its box where the X server shows both, from
    // the first opening of the run on: the box is clicked where the screen shows it, and
    // the toolkit, which places the list, must know where the window manager left the
    // dialog. Several openings, as its reports come in one order or another.
    void settingsDropDownOpensOverItsBox()
    {
        int shots = 0;
        WindowUser settings("KelvSettingsDialog", [&](QWidget *shown) {
            auto *box = shown->findChild<QComboBox *>(QStringLiteral("languageSelect"));
            QVERIFY(box && box->isVisible());
            const std::optional<QPoint> dialogOnScreen = kelvServerPosition(quint32(shown->winId()));
            QVERIFY(dialogOnScreen);
            const QRect boxOnScreen(*dialogOnScreen + box->mapTo(shown, QPoint(0, 0)), box->size());
            QVERIFY(kelvServerClickAt(boxOnScreen.center()));
            QWidget *list = box->view()->window();
            QTRY_VERIFY(list->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(list));
            const std::optional<QPoint> listAt = kelvServerPosition(quint32(list->winId()));
            QVERIFY(listAt);
            const QRect listOnScreen(*listAt, list->size());
            if (!shots++)
                shootScreen(QStringLiteral("settings-drop-down"));
            QVERIFY(kelvServerKeys(QStringLiteral("Escape")));
            QTRY_VERIFY(!list->isVisible());
            QVERIFY(kelvServerKeys(QStringLiteral("Escape")));
            QTRY_VERIFY(!shown->isVisible());
            const QString where = QStringLiteral("list ") + rectText(listOnScreen) + QStringLiteral(", box ")
                                  + rectText(boxOnScreen);
            QVERIFY2(qAbs(listOnScreen.left() - boxOnScreen.left()) <= 2, qPrintable(where));
            QVERIFY2(listOnScreen.top() <= boxOnScreen.bottom() + 2 && listOnScreen.bottom() >= boxOnScreen.top() - 2,
                     qPrintable(where));
        });
        for (int time = 1; time <= 3 && !QTest::currentTestFailed(); ++time) {
            QVERIFY(open(kSettings, true));
            QTRY_COMPARE_WITH_TIMEOUT(settings.used, time, 10000);
            verifyKeyboardBack();
        }
    }

    // Every window on Escape typed through the X server: gone, and the keyboard back
    // with the main window. A dialog does not start with its keyboard on a button that
    // Return would press in place of the dialog's own default.
    void escapeClosesEveryWindow_data()
    {
        QTest::addColumn<QString>("guid");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QByteArray>("window");
        QTest::newRow("settings") << kSettings << true << QByteArray("KelvSettingsDialog");
        QTest::newRow("new image") << "39709A72-FCA3-4fd3-A800-162DE03F5835" << true
                                   << QByteArray("KelvInsideToolNewWidget");
        QTest::newRow("image size") << "DA6C755A-D795-4c41-A7AB-35EB1FE70001" << true
                                    << QByteArray("KelvInsideToolImageSizeWidget");
        QTest::newRow("jpeg options") << kSaveAs << true << QByteArray("KelvImageOptionJPEG");
        QTest::newRow("feedback") << kFeedback << false << QByteArray("KelvFeedbackwidget");
        QTest::newRow("brightness and contrast")
            << "78FA90D6-64AA-4FDD-8840-D5C8B4632004" << true << QByteArray("KelvToolBrightnessContrastWidget");
        QTest::newRow("hdr merge") << "773B3550-5841-4150-9986-60CA3C64F22F" << true << QByteArray("KelvToolHDRWidget");
        QTest::newRow("exif text label") << "A5R8B819-D140-4dc0-A831-B76ACFAK4P5D" << false
                                         << QByteArray("KelvToolExifLabelWidget");
        QTest::newRow("update") << kUpdate << true << QByteArray("KelvUpdateChecker");
        QTest::newRow("about") << "6D0CF246-9686-4d15-9918-59DDD994A401" << true << QByteArray("KelvAboutWidget");
        QTest::newRow("wizard") << "31760769-DE2A-49CC-B15E-0F564F72538D" << false << QByteArray("KelvWizard");
    }

    void escapeClosesEveryWindow()
    {
        QFETCH(QString, guid);
        QFETCH(bool, byKey);
        QFETCH(QByteArray, window);
        answerSaveAs(QStringLiteral("escaped.jpg"));
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        QPointer<QWidget> startFocus;
        WindowUser user(window, [&](QWidget *shown) {
            startFocus = shown->focusWidget();
            shootScreen(tag);
            QVERIFY(kelvServerKeys(QStringLiteral("Escape")));
            QTRY_VERIFY(!shown->isVisible());
        });
        if (!open(guid, byKey) && !QTest::currentTestFailed())
            QSKIP("This language's menus offer no way to it");
        QTRY_COMPARE_WITH_TIMEOUT(user.used, 1, 10000);
        QCOMPARE(user.shown.size(), 1);
        QVERIFY(!user.shown.first() || !user.shown.first()->isVisible());
        verifyKeyboardBack();
        QVERIFY(!QFileInfo::exists(m_pictures.filePath(QStringLiteral("escaped.jpg"))));
        if (auto *button = qobject_cast<QPushButton *>(startFocus.data()))
            QVERIFY2(!button->autoDefault() || button->isDefault(), qPrintable(button->objectName()));
        KelvMessageSink::getInstance()->setQueryHandler({});
    }

    // Each dialog that is not opened beside the pointer opens centred over the main window
    // where the X server shows it, the second time as the first, and wholly on the screen.
    void dialogsOpenOverTheMainWindow_data()
    {
        QTest::addColumn<QString>("guid");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QByteArray>("window");
        QTest::newRow("settings") << kSettings << true << QByteArray("KelvSettingsDialog");
        QTest::newRow("jpeg options") << kSaveAs << true << QByteArray("KelvImageOptionJPEG");
        QTest::newRow("feedback") << kFeedback << false << QByteArray("KelvFeedbackwidget");
        QTest::newRow("update") << kUpdate << true << QByteArray("KelvUpdateChecker");
    }

    void dialogsOpenOverTheMainWindow()
    {
        QFETCH(QString, guid);
        QFETCH(bool, byKey);
        QFETCH(QByteArray, window);
        answerSaveAs(QStringLiteral("placed.jpg"));
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        QList<QRect> places;
        WindowUser user(window, [&](QWidget *shown) {
            // Where the X server shows it: the toolkit's idea of it may be stale.
            const std::optional<QPoint> onScreen = kelvServerPosition(quint32(shown->winId()));
            QVERIFY(onScreen);
            places << QRect(*onScreen, shown->size());
            if (places.size() == 1)
                shootScreen(QStringLiteral("over-") + tag);
            QVERIFY(kelvServerKeys(QStringLiteral("Escape")));
            QTRY_VERIFY(!shown->isVisible());
        });
        for (int time = 1; time <= 2; ++time) {
            if (!open(guid, byKey) && !QTest::currentTestFailed())
                QSKIP("This language's menus offer no way to it");
            QTRY_COMPARE_WITH_TIMEOUT(user.used, time, 10000);
            verifyKeyboardBack();
        }
        QCOMPARE(places.size(), 2);
        for (const QRect &place : places) {
            verifyOverTheMainWindow(place);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(places[1], places[0]);
        KelvMessageSink::getInstance()->setQueryHandler({});
    }

    // Settings opens centred over the main window every time, however often the file
    // chooser and the JPEG options came and went before it: under a window manager a
    // hidden window may be shifted (to the screen's corner, even), and that is no place
    // the user chose. Several rounds, as that happens in about one run of three.
    void settingsOpensOverTheMainWindowAfterSaves()
    {
        int shots = 0;
        saveThenOpenSettings(4, [&](QWidget *, const QRect &place) {
            if (!shots++)
                shootScreen(QStringLiteral("settings-after-saves"));
            verifyOverTheMainWindow(place);
        });
        KelvMessageSink::getInstance()->setQueryHandler({});
    }

    // A dialog the user dragged by its title bar opens again where it was left.
    void movedDialogStaysWhereMoved()
    {
        QList<QRect> places;
        int dragged = 0;
        WindowUser user("KelvSettingsDialog", [&](QWidget *shown) {
            places << shown->geometry();
            if (!dragged++) {
                auto *dialog = qobject_cast<KelvDialog *>(shown);
                QVERIFY(dialog);
                // Dragged by its title bar.
                KelvTitleWidget *bar = dialog->getTitleWidget();
                const QPoint grip = bar->mapToGlobal(QPoint(20, 5));
                const auto send = [bar](QEvent::Type type, QPoint global, Qt::MouseButton button,
                                        Qt::MouseButtons held) {
                    const QPointF local = bar->mapFromGlobal(QPointF(global));
                    QMouseEvent event(type, local, QPointF(global), button, held, Qt::NoModifier);
                    QApplication::sendEvent(bar, &event);
                };
                send(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
                send(QEvent::MouseMove, grip + QPoint(-150, 60), Qt::NoButton, Qt::LeftButton);
                send(QEvent::MouseButtonRelease, grip + QPoint(-150, 60), Qt::LeftButton, Qt::NoButton);
                QTRY_COMPARE(shown->geometry().topLeft(), places[0].topLeft() + QPoint(-150, 60));
                QTRY_VERIFY(hasKeyboard(shown));
            }
            QVERIFY(kelvServerKeys(QStringLiteral("Escape")));
            QTRY_VERIFY(!shown->isVisible());
        });
        for (int time = 1; time <= 2; ++time) {
            QVERIFY(open(kSettings, true));
            QTRY_COMPARE_WITH_TIMEOUT(user.used, time, 10000);
        }
        QCOMPARE(places.size(), 2);
        QCOMPARE(places[1].topLeft(), places[0].topLeft() + QPoint(-150, 60));
    }

    // Settings dragged by its title bar with the pointer through the X server opens
    // again where the user left it, after JPEG saves too.
    void draggedSettingsStayWhereDropped()
    {
        std::optional<QPoint> dropped;
        saveThenOpenSettings(2, [&](QWidget *shown, const QRect &place) {
            if (dropped) {
                QCOMPARE(place.topLeft(), *dropped);
                return;
            }
            auto *dialog = qobject_cast<KelvDialog *>(shown);
            QVERIFY(dialog);
            const QPoint grip = place.topLeft() + dialog->getTitleWidget()->mapTo(dialog, QPoint(30, 6));
            const QPoint by(-120, 70);
            QVERIFY(kelvServerDrag(grip, by));
            QTRY_COMPARE(kelvServerPosition(quint32(shown->winId())).value_or(QPoint(INT_MIN, INT_MIN)), place.topLeft() + by);
            dropped = place.topLeft() + by;
            QTRY_VERIFY(hasKeyboard(shown));
        });
        QVERIFY(dropped);
        KelvMessageSink::getInstance()->setQueryHandler({});
    }

    // Return typed through the X server in the JPEG options, with the keyboard still on
    // the background swatch after its colour was chosen, saves the picture on that
    // background: the colour chooser is not asked again. The keyboard is then back with
    // the main window, whose keys work at once.
    void returnInTheJpegOptionsSaves()
    {
        const QString saved = m_pictures.filePath(QStringLiteral("returned.jpg"));
        answerSaveAs(QStringLiteral("returned.jpg"));
        m_colourQuestions = 0;
        WindowUser user("KelvImageOptionJPEG", [&](QWidget *shown) {
            auto *swatch = shown->findChild<QPushButton *>(QStringLiteral("bgColorBtn"));
            QVERIFY(swatch);
            QVERIFY(kelvServerClick(swatch, swatch->rect().center()));
            QTRY_COMPARE(m_colourQuestions, 1);
            QTRY_COMPARE(shown->focusWidget(), swatch);
            QVERIFY(QTest::qWaitForWindowActive(shown));
            shootScreen(QStringLiteral("jpeg-options"));
            QVERIFY(kelvServerKeys(QStringLiteral("Return")));
            QTRY_VERIFY(!shown->isVisible());
        });
        QVERIFY(open(kSaveAs, true));
        QTRY_COMPARE_WITH_TIMEOUT(user.used, 1, 10000);
        QTRY_VERIFY(QFileInfo::exists(saved));
        QCOMPARE(m_colourQuestions, 1);
        QTRY_COMPARE(KelvContextManager::getInstance()->getCurrentContext()->getFileName(), saved);
        verifyKeyboardBack();
        KelvMessageSink::getInstance()->setQueryHandler({});
    }

    // Open in the real file chooser, the name typed and Return pressed through the X
    // server: the picture opens and the keyboard is back with the main window.
    void fileChooserGivesTheKeyboardBack()
    {
        KelvMessageSink::getInstance()->setQueryHandler({});
        WindowUser chooser("KelvFileDialog", [&](QWidget *shown) {
            auto *name = shown->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setFocus();
            QTest::keyClicks(name, m_picture);
            QVERIFY(kelvServerKeys(QStringLiteral("Return")));
            QTRY_VERIFY(!shown->isVisible());
        });
        QVERIFY(open(QStringLiteral("AEF8BDE8-BB8C-49ed-97D8-9F881EAE77EF"), true));
        QTRY_COMPARE_WITH_TIMEOUT(chooser.used, 1, 10000);
        QTRY_COMPARE(KelvContextManager::getInstance()->getCurrentContext()->getFileName(), m_picture);
        verifyKeyboardBack();
    }

    // A save so quick that its busy indicator went before the window system showed it,
    // while the X server handed the keyboard back to the main window: the toolkit hands
    // that FocusIn on to the modal indicator, which never takes it, and counts no window
    // active while the server sends the keys to the main window, whose keys are dead. The
    // toolkit's side of that is made here with the FocusOut it saw; the end of the run
    // gives the main window its keys back.
    void keysComeBackAfterABusyIndicatorThatNeverShowed()
    {
        activateMainWindow();
        QTRY_COMPARE(kelvServerInputFocus(), quint32(outer()->winId()));
        QVERIFY(reportFocusOut(outer()));
        QTRY_VERIFY(!QApplication::activeWindow());
        QCOMPARE(kelvServerInputFocus(), quint32(outer()->winId()));
        {
            KelvProgressIndicator indicator;
            const std::unique_ptr<QThread> worker(QThread::create([] {}));
            KelvProgressIndicator::postClose(&indicator);
            indicator.runWorker(worker.get());
        }
        verifyKeyboardBack();
        if (QTest::currentTestFailed())
            return;
        // Settings' key, typed through the X server, opens it.
        WindowUser settings("KelvSettingsDialog", [](QWidget *shown) {
            QVERIFY(kelvServerKeys(QStringLiteral("Escape")));
            QTRY_VERIFY(!shown->isVisible());
        });
        QVERIFY(kelvServerKeys(serverKeys(KelvActionManager::getInstance()->getAction(kSettings)->shortcut())));
        QTRY_COMPARE_WITH_TIMEOUT(settings.used, 1, 10000);
        verifyKeyboardBack();
    }

    // In batch mode, the logo editor's error box (Ok with no logo chosen) opens centred
    // over the main window where the X server shows it, each time, and goes on Return.
    // The editor's buttons are pressed in the toolkit: under a window manager the
    // toolkit's idea of where the just placed editor stands may lag behind the screen.
    void batchErrorBoxOpensOverTheMainWindow()
    {
        KelvMessageSink::getInstance()->setMessageHandler({}); // the box shows as to a user
        answerChoosersWith(KelvMessageSink::OpenFiles, {m_picture});
        QList<QRect> places;
        WindowUser boxes("QMessageBox", [&](QWidget *shown) {
            QVERIFY(qobject_cast<KelvBatchActionLogoWidget *>(shown->parentWidget()));
            const std::optional<QPoint> onScreen = kelvServerPosition(quint32(shown->winId()));
            QVERIFY(onScreen);
            places << QRect(*onScreen, shown->size());
            shootScreen(QStringLiteral("batch-error-box-%1").arg(places.size()));
            QVERIFY(kelvServerKeys(QStringLiteral("Return")));
            QTRY_VERIFY(!shown->isVisible());
        });
        const auto button = [](QWidget *holder, const char *name) {
            return holder->findChild<QPushButton *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        };
        QVERIFY(open(kBatch, true));
        KelvBatchDialog *batch = mainWindow()->batchPanel()->getBatchDialog();
        QTRY_VERIFY(batch->isVisible());
        QPushButton *add = batch->getInputWidget()->findChild<QPushButton *>(QStringLiteral("addFileBtn"));
        QVERIFY(add && kelvServerClick(add, add->rect().center()));
        QTRY_VERIFY(KelvContextManager::getInstance()->getCurrentContext()->getBatchActionRecord());
        QVERIFY(kelvServerClick(button(batch, "nextBtn"), button(batch, "nextBtn")->rect().center()));
        KelvBatchActionWidget *actions = batch->getActionWidget();
        QTRY_VERIFY(actions->isVisible());
        auto *tree = actions->findChild<QTreeWidget *>(QStringLiteral("actionTree"));
        QTreeWidgetItem *logo = nullptr;
        for (int row = 0; row < tree->topLevelItemCount() && !logo; ++row) {
            auto *item = dynamic_cast<KelvBatchActionTreeItem *>(tree->topLevelItem(row));
            if (item && item->getKind() == KelvBatchActionTreeItem::Logo)
                logo = item;
        }
        QVERIFY(logo);
        KelvBatchActionLogoWidget *editor = actions->getLogoWidget();
        for (int time = 1; time <= 2; ++time) {
            QVERIFY(kelvServerClick(tree->viewport(), tree->visualItemRect(logo).center(), 2));
            QTRY_VERIFY(editor->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
            QTest::mouseClick(button(editor, "okBtn"), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(boxes.used, time, 10000);
            QTest::mouseClick(button(editor, "cancelBtn"), Qt::LeftButton);
            QTRY_VERIFY(!editor->window()->isVisible());
        }
        QVERIFY(kelvServerClick(button(batch, "cancelBtn"), button(batch, "cancelBtn")->rect().center()));
        QTRY_VERIFY(!batch->isVisible());
        verifyKeyboardBack();
        KelvMessageSink::getInstance()->setQueryHandler({});
        kelvWarnOfUnexpectedMessages();
        QCOMPARE(places.size(), 2);
        for (const QRect &place : places) {
            verifyOverTheMainWindow(place);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

KELV_SHARED_GL_TEST_MAIN(TestKelvFramedWindows)
#include "tst_kelvframedwindows.moc"
