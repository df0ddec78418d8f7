/*
 * Prepares the process before QApplication exists, then checks for another instance and runs the
 * start-up object.
 */
#include "KelvHugePages.h"
#include "KelvSingleInstance.h"
#include "KelvStartup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    KelvHugePages::relaunchWithHugePages(argv);
    KelvStartup::prepareProcess();
    QApplication application(argc, argv);
    KelvStartup::displayOpened();
    KelvSingleInstance instance;
    int exitCode = 0;
    if (!KelvStartup::startsAlone(instance, argc > 1, &exitCode))
        return exitCode;
    // Declared after the instance, so it is destroyed first and its pointer stays valid.
    KelvStartup startup;
    startup.setSingleInstance(&instance);
    return startup.run(QApplication::arguments());
}
