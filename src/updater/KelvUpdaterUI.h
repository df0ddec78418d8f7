#ifndef KELVUPDATERUI_H
#define KELVUPDATERUI_H

#include <QMainWindow>

class QLabel;
class QProgressBar;
class QPushButton;

// The updater's window: the task, the current file's and the whole update's progress,
// Cancel and Finish.
class KelvUpdaterUI : public QMainWindow
{
    Q_OBJECT

public:
    explicit KelvUpdaterUI(QWidget *parent = nullptr);

    void setTask(const QString &text);
    // a of b; an unknown b (0 or less) shows a busy bar.
    void setCurrentProgress(int a, int b);
    void setTotalProgress(int a, int b);
    // Finish enabled, Cancel disabled.
    void showFinished();

    QString task() const;
    int currentProgress() const;
    int totalProgress() const;

signals:
    // The window was closed, by Finish, Cancel or its frame: the update stops.
    void closed();

public slots:
    void on_cancelBtn_clicked();
    void on_finishBtn_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    static void setProgress(QProgressBar *bar, int a, int b);

    QLabel *m_task = nullptr;
    QProgressBar *m_current = nullptr;
    QProgressBar *m_total = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_finish = nullptr;
};

#endif // KELVUPDATERUI_H
