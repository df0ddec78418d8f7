#include "KelvUIController.h"

#include <QPointer>

KelvUIController::KelvUIController(QObject *parent)
    : QObject(parent)
{
}

KelvUIController *KelvUIController::getInstance(QObject *parent)
{
    // Guarded: should the parent ever delete the relay, the next caller gets a new one
    // rather than a dangling pointer.
    static QPointer<KelvUIController> instance;
    if (!instance)
        instance = new KelvUIController(parent);
    return instance;
}

void KelvUIController::lockUI(QString kind, QString detail)
{
    emit lockUISignal(kind, detail);
}

void KelvUIController::unlockUI()
{
    emit unlockUISignal();
}

void KelvUIController::notifyUI(QString name, QList<QVariant> arguments)
{
    emit notice(name, arguments);
}

void KelvUIController::UICleanExif()
{
    emit cleanExif();
}
