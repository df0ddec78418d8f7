#ifndef KELVBATCHINPUTWIDGET_H
#define KELVBATCHINPUTWIDGET_H

#include "KelvBatchPanel.h"

#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class KelvBatchActionRecord;
class QListWidget;

// Step 1 of the batch dialog: the input pictures, single files or whole folders. The
// list shows them sorted while the run takes them in the order they were added. The
// first one is opened in the editor as the demo picture on which the actions are
// previewed, and the document then gets a new, empty action record.
class KelvBatchInputWidget : public KelvBatchPanel
{
    Q_OBJECT

public:
    explicit KelvBatchInputWidget(QWidget *parent = nullptr);
    ~KelvBatchInputWidget() override;

    // The inputs in the order they were added.
    QStringList getFileList() const { return m_paths; }
    QString getDemoPath() const { return m_demoPath; }
    // Batch mode starts: the first input is shown one second later.
    void restartDemoTimer();
    bool isDemoTimerActive() const { return m_demoTimer.isActive(); }
    // Opens the demo picture and gives its document a new record.
    void showDemoPicture();

signals:
    void loadPicture(QString fileName);
    void recordPrepared(KelvBatchActionRecord *record);

public slots:
    void on_addFileBtn_clicked();
    void on_addFolderBtn_clicked();
    void on_removeBtn_clicked();
    void on_clearBtn_clicked();
    void loadDemoPictureOnInit();

private:
    // Appends the paths not listed yet, then shows the first input when the list was
    // empty or nothing was shown yet.
    void addPaths(const QStringList &paths);

    QStringList m_paths;
    QString m_demoPath;
    QTimer m_demoTimer;
    bool m_demoShown = false;
    QListWidget *m_inputList;
    // The record of the demo document; the one it replaces goes once it is unbound.
    std::unique_ptr<KelvBatchActionRecord> m_record;
};

#endif // KELVBATCHINPUTWIDGET_H
