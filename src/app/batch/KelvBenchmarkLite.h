#ifndef KELVBENCHMARKLITE_H
#define KELVBENCHMARKLITE_H

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class KelvBatchActionRecord;
class KelvBatchControl;

// The GPU benchmark: replaces the current document's picture with the test picture, runs
// the recorded filter steps on it one per timer tick through the batch machinery, and
// shows the time and the score it gives. A run ends exactly once with finished().
class KelvBenchmarkLite : public QObject
{
    Q_OBJECT

public:
    explicit KelvBenchmarkLite(QObject *parent = nullptr);

    // Starts a run; nothing without a current document shown on a canvas view.
    void start();

    // The step list and test picture of every later run; empty restores the built-in
    // ones. Tests run short lists on small pictures.
    static void setResources(const QString &actionsPath, const QString &picturePath);

    int getStepCount() const;
    QTimer *getStepTimer() { return &m_timer; }
    // Steps of the list whose filter tool is not loaded.
    int getMissingStepCount() const { return m_missingSteps; }

signals:
    void finished();
    void infoChanged(QString info);

public slots:
    void applyTarget();
    void applyFinished();
    void onApplyTimeout();
    void showInfo(QString info);

private:
    void prepare();
    bool loadActions(const QString &path);
    bool loadPicture(const QString &path);
    // Compiles the programs of the listed tools before the clock runs; also counts the
    // steps without a tool.
    void initShaders();
    void stop();
    void showResult(qint64 usedMs);

    KelvBatchActionRecord *m_actions = nullptr; // a child; null when loading failed
    KelvBatchControl *m_control = nullptr;      // a child
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_stepIndex = 0;
    int m_missingSteps = 0;
    bool m_busy = false;
    bool m_prepared = false;
};

#endif // KELVBENCHMARKLITE_H
