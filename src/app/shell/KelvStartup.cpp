#include "KelvStartup.h"

#include "KelvAboutWidget.h"
#include "KelvBoxesAbove.h"
#include "KelvCanvas.h"
#include "KelvConfig.h"
#include "KelvCrashReport.h"
#include "KelvDCRawProgram.h"
#include "KelvDialog.h"
#include "KelvExitHook.h"
#include "KelvGpuManager.h"
#include "KelvGpuVerifier.h"
#include "KelvInsideToolTranslator.h"
#include "KelvLog.h"
#include "KelvMessageSink.h"
#include "KelvShellSettings.h"
#include "KelvSingleInstance.h"
#include "KelvStyle.h"
#include "KelvTemporaryLedger.h"
#include "KelvUI.h"
#include "KelvUpdateChecker.h"
#include "KelvVerifiedDownload.h"
#include "KelvWelcomeScreen.h"
#include "KelvWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QTranslator>

#include <memory>

#include <omp.h>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

const char kOrganizationName[] = "Norvast Technology Co., Ltd.";
const char kApplicationName[] = "Kelvari";
const char kApplicationVersion[] = "1.9.5";
const char kRaiseMessage[] = "Raise Kelvari!";
constexpr int kHandOverTimeoutMs = 5000;
// How long a start waits for an instance that did not answer to end.
constexpr int kTakeOverTimeoutMs = 5000;
// The outer window's title buttons: maximise, minimise, close and the logo.
constexpr int kAllTitleButtons = 15;

QElapsedTimer startedClock()
{
    QElapsedTimer clock;
    clock.start();
    return clock;
}

// Started while the program loads, before main(): what the start-up log's timings count from.
const QElapsedTimer g_programClock = startedClock();

QtMessageHandler g_messagesBeforeDisplay = nullptr;

// The toolkit ends a start whose display it cannot open with a fatal message, which
// aborts: here that is a plain failure to start, said as such.
void onMessageBeforeDisplay(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        if (g_messagesBeforeDisplay)
            g_messagesBeforeDisplay(type, context, text);
        else
            fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    fprintf(stderr, "Kelvari: no display could be opened (DISPLAY=%s); it needs a running X server.\n",
            display.isEmpty() ? "not set" : display.constData());
    fflush(stderr);
    _exit(KelvStartup::kNoDisplayExitCode);
}

void showSplashMessage(KelvAboutWidget *splash, const char *text)
{
    splash->showMessage(QObject::tr(text), Qt::AlignLeft | Qt::AlignBottom, Qt::white);
}

// Installed for the life of the process, loaded or not.
QTranslator *loadTranslator(const QString &file)
{
    auto *translator = new QTranslator(qApp);
    if (!translator->load(file, QString(), QString(), QString())) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace

KelvStartup::KelvStartup()
    : m_folder(QCoreApplication::applicationDirPath())
    , m_gpuCheck(verifyGpu)
{
}

void KelvStartup::prepareProcess()
{
    initCrashReport();
    // The canvas widget draws textures of the process's GL context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    g_messagesBeforeDisplay = qInstallMessageHandler(onMessageBeforeDisplay);
}

void KelvStartup::displayOpened()
{
    qInstallMessageHandler(g_messagesBeforeDisplay);
}

KelvSingleInstance::HandOver KelvStartup::handOver(KelvSingleInstance &instance)
{
    return instance.handOver(QString::fromLatin1(kRaiseMessage), kHandOverTimeoutMs, kTakeOverTimeoutMs);
}

void KelvStartup::speakTheUsersLanguage()
{
    // The working folder is not the program's yet.
    const QString language = KelvShellSettings::language(QCoreApplication::applicationDirPath());
    if (!language.isEmpty())
        installTranslators(language);
}

bool KelvStartup::startsAlone(KelvSingleInstance &instance, bool fileGiven, int *exitCode)
{
    if (exitCode)
        *exitCode = 0;
    switch (handOver(instance)) {
    case KelvSingleInstance::HandOver::RunsHere:
        tellOfRunningWithoutLock(instance);
        return true;
    case KelvSingleInstance::HandOver::NoAnswer: {
        // A copy of the user's holds the lock, stopped or hung: nothing came up, and the
        // user would be left waiting for a window that never shows.
        speakTheUsersLanguage();
        const KelvBoxesAbove above(instance.runningProcess());
        KelvMessageSink::warning(
            QObject::tr("Alert"),
            fileGiven ? QObject::tr("Kelvari is running but does not respond, so the file was not opened. Wait until "
                                    "it responds, or end it, and open the file again.")
                      : QObject::tr("Kelvari is running but does not respond. Wait until it responds, or end it, and "
                                    "start Kelvari again."));
        if (exitCode)
            *exitCode = kNoAnswerExitCode;
        return false;
    }
    case KelvSingleInstance::HandOver::Delivered:
        break;
    }
    if (!fileGiven)
        return false;
    // Said only now that a running instance has taken the start, over its windows, which
    // it raises as it comes up and as other starts reach it.
    speakTheUsersLanguage();
    {
        const KelvBoxesAbove above(instance.runningProcess());
        KelvMessageSink::information(QObject::tr("Alert"),
                                     QObject::tr("Kelvari is running, please open this file in Kelvari."));
    }
    // The box had the keyboard, which goes back to the running instance as it is raised
    // again; when it has ended meanwhile, this start runs after all. A running instance
    // that does not answer now took the start all the same: this start ends as handed over.
    return handOver(instance) == KelvSingleInstance::HandOver::RunsHere;
}

void KelvStartup::tellOfRunningWithoutLock(const KelvSingleInstance &instance)
{
    if (!instance.runsWithoutLock())
        return;
    // Later starts reach this one at its socket, so the user hears of it once.
    speakTheUsersLanguage();
    KelvMessageSink::warning(QObject::tr("Alert"),
                             QObject::tr("Kelvari cannot make sure that it runs only once: %1 is in the way and "
                                         "could not be moved. Remove it, then start Kelvari again.")
                                 .arg(instance.lockPath()));
}

int KelvStartup::processMilliseconds()
{
    return int(g_programClock.elapsed());
}

void KelvStartup::logTime(const char *format)
{
    KelvLog::Instance()->Log(format, processMilliseconds());
}

void KelvStartup::setStartupLogFile()
{
    char name[64] = {};
    const time_t now = time(nullptr);
    tm local = {};
    localtime_r(&now, &local);
    strftime(name, sizeof(name), "logs/%Y.%m.%d.%H.%M.%S-log.txt", &local);
    const QByteArray path = QDir::currentPath().toLatin1() + '/' + name;
    KelvLog::Instance()->SetLogFileName(path.constData());
}

void KelvStartup::installTranslators(const QString &language)
{
    const QString folder = QStringLiteral(":/KelvUI/Resources/");
    // The toolkit's texts are installed whether or not they loaded: an empty translator
    // changes nothing.
    auto *toolkit = new QTranslator(qApp);
    if (!toolkit->load(folder + QStringLiteral("qt_") + language + QStringLiteral(".qm"), QString(), QString(),
                       QString()))
        KelvLog::Instance()->Log("No toolkit translation for the language \"%s\"\n", language.toLatin1().constData());
    QCoreApplication::installTranslator(toolkit);
    if (QTranslator *main = loadTranslator(folder + QStringLiteral("kelvui_") + language + QStringLiteral(".qm")))
        QCoreApplication::installTranslator(main);
}

void KelvStartup::loadStyleSheet()
{
    const QString path = QStringLiteral("data/skin/%1.qss").arg(KelvConfig::getInstance()->getStyle());
    QFile file(path);
    QByteArray sheet;
    if (file.open(QIODevice::ReadOnly))
        sheet = file.readAll();
    else
        KelvMessageSink::critical(QObject::tr("Critical Error"), QObject::tr("Cannot open file %1").arg(path));
    qApp->setStyleSheet(QString::fromUtf8(sheet));
}

int KelvStartup::run(const QStringList &arguments)
{
    QDir::setCurrent(m_folder);
    // The raw image-format plug-in lives in imageformats/ of the application folder, and
    // the dcraw it runs beside the program.
    QCoreApplication::addLibraryPath(m_folder);
    KelvDCRawProgram::setApplicationFolder(m_folder);
    const QString language = KelvShellSettings::language();
    QLocale::setDefault(QLocale(language));
    setStartupLogFile();
    logTime("After QtSingleApplication::sendMessage:%d ms\n");
    // Swap files and raw copies that a killed run of this user's left behind; those of
    // another copy still running are locked and stay.
    KelvTemporaryLedger::getInstance()->removeLeftovers();

    loadInsideToolsTranslator(language);
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganizationName));
    QCoreApplication::setOrganizationDomain(KelvShellSettings::organizationDomain());
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kApplicationVersion));
    setCrashReportProduct(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
    // Unverified bytes of an installer download that a killed run left behind.
    KelvVerifiedDownload::removeLeftovers();
    installTranslators(language);
    // Reports of an earlier crash are offered here, never inside the crashing process.
    submitPendingCrashReports();

    if (!m_gpuCheck()) {
        KelvExitHook::getInstance()->exit(1);
        return 1;
    }

    KelvCanvas *canvas = KelvCanvas::getInstance(1, 1, nullptr);
    canvas->makeCurrent();
    const QString vendor = KelvGpuManager::getInstance()->getVendor().toUpper();
    KelvAboutWidget *splash = KelvAboutWidget::getInstance(vendor, nullptr);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        splash->move((desktop.width() - splash->width()) / 2, (desktop.height() - splash->height()) / 2);
    }
    splash->show();
    splash->repaint();

    showSplashMessage(splash, QT_TRANSLATE_NOOP("QObject", "Loading style..."));
    QApplication::setStyle(new KelvStyle);
    showSplashMessage(splash, QT_TRANSLATE_NOOP("QObject", "Checking update..."));
    logTime("After checkUpate():%d ms\n");
    const QString fileName = arguments.value(1);
    showSplashMessage(splash, QT_TRANSLATE_NOOP("QObject", "Checking OpenGL availability..."));
    omp_set_num_threads(omp_get_num_procs());
    loadStyleSheet();

    showSplashMessage(splash, QT_TRANSLATE_NOOP("QObject", "Loading UI & Tools..."));
    KelvUI *mainWindow = KelvUI::getInstance(QString());
    KelvUpdateChecker::getInstance()->check(0);
    logTime("After KelvUI::getInstance():%d ms\n");
    mainWindow->loadFile(fileName);
    logTime("After loadFile:%d ms\n");

    m_outerWindow = new KelvWidget(mainWindow, mainWindow->mainMenuBar(),
                                   KelvTitleWidget::TitleButtonFlag(kAllTitleButtons), nullptr);
    // A file opened above named the main window before the frame existed.
    if (!mainWindow->windowTitle().isEmpty())
        m_outerWindow->setWindowTitle(mainWindow->windowTitle());
    QObject::connect(m_outerWindow, &KelvWidget::startToMove, mainWindow, &KelvUI::startToMove);
    QObject::connect(m_outerWindow, &KelvWidget::movedOffset, mainWindow, &KelvUI::movedOffset);
    logTime("After new KelvWidget:%d ms\n");
    if (m_instance) {
        m_instance->setActivationWindow(m_outerWindow, true);
        // From the moment the main window closes, a new start must not be handed to this
        // ending process, which would raise nothing: the main window is hidden before the
        // frame leaves the screen, and the settings are written after the last window.
        m_instance->releaseAtClose(mainWindow);
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, m_instance, &KelvSingleInstance::release);
    }

    m_outerWindow->showMax();
    splash->finish(m_outerWindow);
    KelvAboutWidget::destroyInstance();
    // The keyboard starts on the canvas, where Space and Return act on nothing; the
    // window gives it back there whenever a dialog or chooser over it closes. A quit
    // answered while the splash screen went has taken the canvas already.
    if (KelvCanvas *view = mainWindow->getCanvas())
        view->setFocus();
    m_outerWindow->activateWindow();
    m_outerWindow->raise();
    mainWindow->showStartTips();
    showWelcomeScreen(mainWindow);

    // The splash and the welcome screen run events: a close that came then found no
    // event loop to end, and the program would go on without a window.
    if (!m_runEventLoop || !m_outerWindow->isVisible())
        return 0;
    return QApplication::exec();
}

void KelvStartup::showWelcomeScreen(KelvUI *mainWindow)
{
    const QSettings settings(QStringLiteral("./settings/config.ini"), QSettings::IniFormat);
    if (settings.value(QStringLiteral("Startup/Show_Wizard_When_Start")).toString().toLower() != QLatin1String("true"))
        return;
    auto screen = std::make_unique<KelvWelcomeScreen>();
    KelvDialog dialog(screen.get(), KelvTitleWidget::TitleButtonFlag(4), true, mainWindow->getCanvas());
    screen->setMainWindow(mainWindow);
    KelvMessageSink::getInstance()->execDialog(&dialog);
    // The screen goes before the dialog that framed it.
    screen.reset();
}
