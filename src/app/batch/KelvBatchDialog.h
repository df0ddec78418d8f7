#ifndef KELVBATCHDIALOG_H
#define KELVBATCHDIALOG_H

#include "KelvBatchInfoWidget.h"
#include "KelvBatchPanel.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class KelvBatchAction;
class KelvBatchActionWidget;
class KelvBatchControl;
class KelvBatchImageStep;
class KelvBatchInputWidget;
class KelvBatchRun;
class KelvBatchOutputWidget;
class KelvToolManager;
class QPushButton;
class QTabWidget;

// The three-step batch wizard of the main window's batch dock (inputs, actions, output
// rules) and the run: one input a tick of a 50 ms timer on the GUI thread, each through
// the per-image step, with its messages and progress on the progress panel; the run's
// engine reads the next inputs and writes the last result on worker threads meanwhile.
// It also rebuilds the preview of the demo picture when the action list changes.
class KelvBatchDialog : public KelvBatchPanel
{
    Q_OBJECT

public:
    explicit KelvBatchDialog(QWidget *parent = nullptr);
    ~KelvBatchDialog() override;

    void setToolManager(KelvToolManager *toolManager);
    // Batch mode starts: the first input shows a second later; the dialog is enabled.
    void startBatch();
    KelvBatchInputWidget *getInputWidget() const { return m_inputWidget; }
    KelvBatchActionWidget *getActionWidget() const { return m_actionWidget; }
    KelvBatchOutputWidget *getOutputWidget() const { return m_outputWidget; }
    KelvBatchInfoWidget *getInfoWidget() const { return m_infoWidget; }
    KelvBatchControl *getControl() const { return m_control; }
    KelvBatchRun *getRun() const { return m_run; }
    bool isRunning() const { return m_timer.isActive(); }
    bool isFinished() const { return m_finished; }

signals:
    void showInfo(QString text);
    void progress(int done, int total);
    void quitBatch();
    void loadPicture(QString fileName);

public slots:
    void apply();
    void cancel();
    void applyTarget();
    void applyFinished();
    void onApplyTimeout();
    void on_cancelBtn_clicked();
    void on_pauseContinueBtn_clicked();
    void on_applyBtn_clicked();
    void on_nextBtn_clicked();
    void on_preBtn_clicked();
    void onTabIndexChanged(int index);
    void reCalcPreview();

private:
    void buildForm();
    void connectPanels();
    void startRun(const QStringList &inputs, const QStringList &outputs, QList<KelvBatchAction *> *actions);
    // One input of the run was written, or not; damaged ones are listed too.
    void onPhotoDone(int index, bool written, bool damaged);
    // Enables or disables what may not be touched while a run goes on.
    void setControlsEnabled(bool enabled);

    KelvBatchInputWidget *m_inputWidget;
    KelvBatchActionWidget *m_actionWidget;
    KelvBatchOutputWidget *m_outputWidget;
    // Laid out by the dock; deleted here when nothing took it.
    QPointer<KelvBatchInfoWidget> m_infoWidget;
    KelvBatchControl *m_control; // a child
    KelvBatchImageStep *m_step;  // a child
    KelvBatchRun *m_run;         // a child
    KelvToolManager *m_toolManager = nullptr;

    QTabWidget *m_tabWidget;
    QPushButton *m_preBtn;
    QPushButton *m_nextBtn;
    QPushButton *m_applyBtn;
    QPushButton *m_cancelBtn;

    QTimer m_timer;
    QStringList m_inputs;
    QStringList m_outputs;
    QStringList m_failed;
    QStringList m_damaged;
    int m_written = 0;
    bool m_finished = false;
    bool m_busy = false;
    bool m_paused = false;
    QElapsedTimer m_totalStopwatch;
};

#endif // KELVBATCHDIALOG_H
