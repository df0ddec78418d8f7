#ifndef KELVBATCHINFOWIDGET_H
#define KELVBATCHINFOWIDGET_H

#include <QString>
#include <QTimer>
#include <QWidget>

class QProgressBar;
class QPushButton;
class QTextEdit;

// The progress panel under the batch dialog: what the run reports, a progress bar, the
// count of finished pictures on the exit button, and the Pause/Continue button.
class KelvBatchInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvBatchInfoWidget(QWidget *parent = nullptr);

    // A run starts: the panel repaints every second and cannot be left.
    void onRunStarted();
    // The run ended: the repainting stops and the exit button is enabled.
    void onRunFinished();
    QPushButton *getPauseContinueBtn() const { return m_pauseContinueBtn; }

signals:
    void quitBatch();

public slots:
    void addLine(const QString &line);
    void onProgress(int done, int total);
    void on_okBtn_clicked();

private:
    QTimer m_repaintTimer;
    QTextEdit *m_infoEdit;
    QProgressBar *m_progressBar;
    QPushButton *m_pauseContinueBtn;
    QPushButton *m_okBtn;
};

#endif // KELVBATCHINFOWIDGET_H
