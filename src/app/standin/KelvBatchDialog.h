#ifndef KELVBATCHDIALOG_H
#define KELVBATCHDIALOG_H

#include <QWidget>

class KelvBatchInputWidget;

// Stands in for the batch dialog of the left dock until it is built: its input list,
// and the signals through which it opens pictures and ends batch mode.
class KelvBatchDialog : public QWidget
{
    Q_OBJECT

public:
    explicit KelvBatchDialog(QWidget *parent = nullptr);

    KelvBatchInputWidget *getInputWidget() const { return m_input; }

signals:
    void loadPicture(QString fileName);
    void quitBatch();

private:
    KelvBatchInputWidget *m_input; // a child
};

#endif // KELVBATCHDIALOG_H
