#ifndef KELVBATCHDIALOG_H
#define KELVBATCHDIALOG_H

#include <QList>
#include <QWidget>

class KelvBatchAction;
class KelvBatchControl;
class KelvBatchImageStep;
class KelvBatchInputWidget;

// Stands in for the batch dialog of the left dock until it is built: its input list,
// the per-image step of a run, and the signals through which it opens pictures and ends
// batch mode.
class KelvBatchDialog : public QWidget
{
    Q_OBJECT

public:
    explicit KelvBatchDialog(QWidget *parent = nullptr);

    KelvBatchInputWidget *getInputWidget() const { return m_input; }
    KelvBatchControl *getControl() const { return m_control; }

    // One input of a run into its output; adds to getReadWriteMs().
    void processImage(QString input, QString output, QList<KelvBatchAction *> *actions);
    qint64 getReadWriteMs() const;

signals:
    void loadPicture(QString fileName);
    void quitBatch();
    void showInfo(QString text);

private:
    KelvBatchInputWidget *m_input; // a child
    KelvBatchControl *m_control;   // a child
    KelvBatchImageStep *m_step;    // a child
};

#endif // KELVBATCHDIALOG_H
