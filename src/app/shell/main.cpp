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
    if (!KelvStartup::startsAlone(instance, argc > 1))
        return 0;
    KelvStartup startup;
    startup.setSingleInstance(&instance);
    return startup.run(QApplication::arguments());
}
