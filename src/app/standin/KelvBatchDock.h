#ifndef KELVBATCHDOCK_H
#define KELVBATCHDOCK_H

#include <QWidget>

class KelvBatchDialog;

// Stands in for the batch-processing panel of the left dock until it is built: it
// holds the batch dialog and counts the starts of batch mode.
class KelvBatchDock : public QWidget
{
    Q_OBJECT

public:
    explicit KelvBatchDock(QWidget *parent = nullptr);

    KelvBatchDialog *getBatchDialog() const { return m_dialog; }
    // Would enable the batch dialog and restart its input timer.
    void startBatch() { ++m_starts; }
    int startCount() const { return m_starts; }

private:
    KelvBatchDialog *m_dialog; // a child
    int m_starts = 0;
};

#endif // KELVBATCHDOCK_H
