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
    if (instance.isRunning())
        return KelvStartup::handOver(instance, argc > 1);
    KelvStartup startup;
    startup.setSingleInstance(&instance);
    return startup.run(QApplication::arguments());
}
