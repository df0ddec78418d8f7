#ifndef KELVBATCHDOCK_H
#define KELVBATCHDOCK_H

#include "KelvBatchPanel.h"

class KelvBatchDialog;

// The content of the main window's "Batch" dock: the batch dialog above its progress
// panel.
class KelvBatchDock : public KelvBatchPanel
{
    Q_OBJECT

public:
    explicit KelvBatchDock(QWidget *parent = nullptr);

    KelvBatchDialog *getBatchDialog() const { return m_dialog; }
    // Batch mode starts: the dialog shows the first input soon and is enabled.
    void startBatch();
    QSize sizeHint() const override;

private:
    KelvBatchDialog *m_dialog; // a child
};

#endif // KELVBATCHDOCK_H
