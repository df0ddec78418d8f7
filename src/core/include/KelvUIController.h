#ifndef KELVUICONTROLLER_H
#define KELVUICONTROLLER_H

#include "KelvCoreGlobal.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

// The relay through which code that does not know the main window asks it to lock or
// unlock its user interface, sends it named notices and asks it to clear its Exif
// display. Every request comes out again as a signal; the main window listens.
class KELVCORE_EXPORT KelvUIController : public QObject
{
    Q_OBJECT

public:
    // The one instance, created with the given parent on the first call; later calls
    // ignore the argument.
    static KelvUIController *getInstance(QObject *parent = nullptr);

    // kind is "Filter", "Transform" or "Color Picker"; detail is passed on unchanged.
    void lockUI(QString kind, QString detail);
    void unlockUI();
    void notifyUI(QString name, QList<QVariant> arguments);
    void UICleanExif();

signals:
    void lockUISignal(QString kind, QString detail);
    void unlockUISignal();
    void notice(QString name, QList<QVariant> arguments);
    void cleanExif();

private:
    explicit KelvUIController(QObject *parent);
};

#endif // KELVUICONTROLLER_H
