#ifndef KELVBATCHDOCK_H
#define KELVBATCHDOCK_H

#include <QWidget>

// Stands in for the batch-processing panel of the left dock until it is built.
class KelvBatchDock : public QWidget
{
    Q_OBJECT

public:
    explicit KelvBatchDock(QWidget *parent = nullptr);

    // Would enable the batch dialog and restart its input timer.
    void startBatch() {}
};

#endif // KELVBATCHDOCK_H
