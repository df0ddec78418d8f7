#ifndef KELVBENCHMARKLITE_H
#define KELVBENCHMARKLITE_H

#include <QObject>
#include <QTimer>

// Stands in for the GPU benchmark until it is built: a run reports one line and
// finishes after a set time on the event loop.
class KelvBenchmarkLite : public QObject
{
    Q_OBJECT

public:
    explicit KelvBenchmarkLite(QObject *parent = nullptr);

    // How long every later run lasts, in milliseconds.
    static void setRunTime(int milliseconds);
    void start();

signals:
    void finished();
    void infoChanged(QString info);

private:
    QTimer m_run;
};

#endif // KELVBENCHMARKLITE_H
