// The "Wizard" action of the real main window: it runs the first-run wizard beside the
// window, whose gestures complete the wizard's practice pages.

#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTestContext.h"
#include "KelvMainWindowFrame.h"
#include "KelvTestDir.h"
#include "KelvTitleWidget.h"
#include "KelvToolWidget.h"
#include "KelvUI.h"
#include "KelvWidget.h"
#include "KelvWizard.h"
#include "KelvWizardPracticePage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <memory>

namespace {

// Both tests look the action up by this id, so it has to match the id the shipped action list
// gives it.
const QString kWizardGuid = QStringLiteral("31760769-DE2A-49CC-B15E-0F564F72538D");

// Finds the wizard among the application's top-level widgets, as the tests hold no pointer to it.
// Null means that none exists, which the first test also uses to check that the wizard is gone
// after its run.
KelvWizard *runningWizard()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *wizard = qobject_cast<KelvWizard *>(widget))
            return wizard;
    return nullptr;
}

// What the test saw of the wizard while it ran.
struct WizardRun {
    bool found = false;
    bool visible = false;
    bool staysOnTop = false;
    // This flag and the next start at the value that fails the test, so a callback that never
    // fills them in cannot pass for a good run.
    bool modal = true;
    bool actionEnabled = true;
    QPoint position;
    QList<int> completeBefore;
    QList<int> completeAfter;
    bool nextOnOpenPage = false;
};

// Asks the pages in a fixed order, whatever order they were completed in, so the result can be
// compared with a literal list.
QList<int> completePages(KelvWizard *wizard)
{
    QList<int> complete;
    for (int id : {KelvWizard::Open, KelvWizard::Zoom, KelvWizard::RightMouseButton, KelvWizard::RightSidebar})
        if (wizard->page(id)->isComplete())
            complete << id;
    return complete;
}

} // namespace

// Qt Test runs the slots in the order they are declared, so everyRunStartsAfresh() follows a run
// that completed all four pages, in the same main window.
class TestKelvUIWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_dir = std::make_unique<KelvTestDir>();
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\n"));
        // The shipped action list, which holds the "Wizard" action.
        m_outer = kelvShowMainWindowFrame();
        QVERIFY(QTest::qWaitForWindowExposed(m_outer));
    }

    // The action shows the wizard at (100, 100) above other windows without blocking the
    // main window, whose gestures complete the four practice pages, also before they
    // show. The action is off while the wizard runs and on again afterwards.
    void wizardActionRunsTheWizard()
    {
        QAction *action = KelvActionManager::getInstance()->getAction(kWizardGuid);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        KelvUI *window = KelvUI::getInstance();
        KelvCanvas *canvas = KelvContextManager::getInstance()->getCurrentContext()->getCanvas();
        QVERIFY(canvas);

        WizardRun run;
        // Declared after the locals the callback captures and so destroyed before them: a timer
        // still pending when the test returns is dropped instead of writing to dead variables.
        QObject guard;
        // Queued before trigger(), which returns only once the wizard has ended; the callback runs
        // in the event loop turning meanwhile. It records results rather than checking them, since
        // a failed QVERIFY would leave only the lambda, with the wizard still open.
        QTimer::singleShot(0, &guard, [&] {
            KelvWizard *wizard = runningWizard();
            if (!wizard)
                return;
            run.found = true;
            run.visible = wizard->isVisible();
            run.staysOnTop = wizard->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            run.modal = QApplication::activeModalWidget() != nullptr;
            run.actionEnabled = action->isEnabled();
            run.position = wizard->pos();
            run.completeBefore = completePages(wizard);
            saveShot(wizard->grab().toImage(), QStringLiteral("wizard-from-main-window.png"));

            // The signals are emitted directly in place of real gestures, while the wizard is
            // still on the page before Open.
            emit window->fileOpened();
            emit canvas->mouseWheel(120);
            emit canvas->canvasDragged();
            QToolBar *tabs = window->sideBar()->sidebarButtons();
            // Picks a tab other than the current one, wrapping at the end: with four tabs and
            // index 3, (3 + 1) % 4 gives 0.
            const int next = (window->sideBar()->sidebarStack()->currentIndex() + 1) % tabs->actions().size();
            qobject_cast<QAbstractButton *>(tabs->widgetForAction(tabs->actions().at(next)))->click();
            run.completeAfter = completePages(wizard);
            wizard->next();
            run.nextOnOpenPage = wizard->currentId() == KelvWizard::Open
                                 && wizard->button(QWizard::NextButton)->isEnabled();
            // Ends the run so that trigger() can return.
            wizard->reject();
        });
        action->trigger();

        QVERIFY(run.found);
        QVERIFY(run.visible);
        QVERIFY(run.staysOnTop);
        QVERIFY(!run.modal);
        QVERIFY(!run.actionEnabled);
        QCOMPARE(run.position, QPoint(100, 100));
        QVERIFY(run.completeBefore.isEmpty());
        QCOMPARE(run.completeAfter, (QList<int>{KelvWizard::Open, KelvWizard::Zoom, KelvWizard::RightMouseButton,
                                                KelvWizard::RightSidebar}));
        QVERIFY(run.nextOnOpenPage);
        QVERIFY(action->isEnabled());
        // The wizard lives for one run only.
        QVERIFY(!runningWizard());
    }

    // A second run starts with every practice page waiting again.
    void everyRunStartsAfresh()
    {
        QAction *action = KelvActionManager::getInstance()->getAction(kWizardGuid);
        QVERIFY(action);
        bool found = false;
        // Starts with an entry completePages() cannot return, so the list is empty later only if
        // the callback replaced it.
        QList<int> complete{-1};
        QObject guard;
        QTimer::singleShot(0, &guard, [&] {
            if (KelvWizard *wizard = runningWizard()) {
                found = true;
                complete = completePages(wizard);
                wizard->reject();
            }
        });
        action->trigger();
        QVERIFY(found);
        QVERIFY(complete.isEmpty());
        QVERIFY(action->isEnabled());
    }

private:
    std::unique_ptr<KelvTestDir> m_dir;
    KelvWidget *m_outer = nullptr;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvUIWizard)
#include "tst_kelvuiwizard.moc"
