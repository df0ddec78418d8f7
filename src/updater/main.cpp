#include "KelvSingleInstance.h"
#include "KelvUpdater.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Names its list of unverified downloads in the per-user settings, whatever the file is called.
    QCoreApplication::setApplicationName(QStringLiteral("KelvUpdater"));
    // A second start leaves the running updater alone; it does not react to the message.
    KelvSingleInstance instance;
    if (instance.isRunning()) {
        instance.sendMessage(QStringLiteral("Raise KelvUpdater!"), 5000);
        return 0;
    }
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    KelvUpdater::installTranslator(KelvUpdater::configuredLanguage());

    KelvUpdater updater;
    QObject::connect(&updater, &KelvUpdater::quitRequested, &app, &QCoreApplication::exit);
    updater.setRemoteAddress(KelvUpdater::configuredRemoteAddress());
    updater.start();
    return app.exec();
}
