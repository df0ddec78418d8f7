#ifndef KELVSTARTUP_H
#define KELVSTARTUP_H

#include "KelvSingleInstance.h"

#include <QString>
#include <QStringList>

#include <functional>

class KelvUI;
class KelvWidget;

// The program's start-up once the application object exists and this is the one
// running instance: working folder, language, log, translations, pending crash
// reports, GPU check, canvas view, splash, style, main window, the file to open and
// the outer window; then the event loop. main() is a thin wrapper around it, and tests
// run it in their own process.
class KelvStartup
{
public:
    KelvStartup();

    // The folder made current; the program's own folder unless set.
    void setApplicationFolder(const QString &folder) { m_folder = folder; }
    // The GPU check; verifyGpu() unless set.
    void setGpuCheck(std::function<bool()> check) { m_gpuCheck = std::move(check); }
    // Receives messages from later starts and raises the outer window on each.
    void setSingleInstance(KelvSingleInstance *instance) { m_instance = instance; }
    // Tests build the windows without running the event loop.
    void setRunEventLoop(bool run) { m_runEventLoop = run; }

    // Runs the start-up with the program's arguments (the first is the program, the
    // second a file to open); returns the exit code.
    int run(const QStringList &arguments);
    KelvWidget *outerWindow() const { return m_outerWindow; }

    // Before the application object: reporting crashes and sharing GL contexts. Until
    // displayOpened(), a display that cannot be opened ends the process with a line on
    // standard error and kNoDisplayExitCode, not as a crash with a report.
    static void prepareProcess();
    static void displayOpened();
    static constexpr int kNoDisplayExitCode = 2;
    // A later start: raises the running instance, or becomes it when that one ends
    // within a few seconds.
    static KelvSingleInstance::HandOver handOver(KelvSingleInstance &instance);
    // Whether this start runs as the one instance: when another runs it is handed over
    // to, unless it does not answer and ends within a few seconds. Given a file, a start
    // that was handed over says that the file is not opened here. A start whose running
    // instance never answers says so and ends with kNoAnswerExitCode in exitCode, else 0.
    static bool startsAlone(KelvSingleInstance &instance, bool fileGiven, int *exitCode = nullptr);
    static constexpr int kNoAnswerExitCode = 3;
    // Tells the user when the start runs with no lock: another copy could start beside it.
    static void tellOfRunningWithoutLock(const KelvSingleInstance &instance);
    // Milliseconds since the program started.
    static int processMilliseconds();
    // Points the log at logs/<local time>-log.txt in the current folder.
    static void setStartupLogFile();
    // The welcome screen in a modal frame over the canvas view, when [Startup]
    // Show_Wizard_When_Start of ./settings/config.ini reads "true" in any letter case.
    static void showWelcomeScreen(KelvUI *mainWindow);
    // Installs the toolkit's translation of its own texts for the language and the main
    // program's.
    static void installTranslators(const QString &language);

private:
    static void logTime(const char *format);
    // The translations of the language the program's settings name, for the boxes a
    // later start shows before the start-up proper.
    static void speakTheUsersLanguage();
    void loadStyleSheet();

    QString m_folder;
    std::function<bool()> m_gpuCheck;
    KelvSingleInstance *m_instance = nullptr;
    bool m_runEventLoop = true;
    KelvWidget *m_outerWindow = nullptr;
};

#endif // KELVSTARTUP_H
