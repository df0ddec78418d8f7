#ifndef KELVSETTINGSDIALOG_H
#define KELVSETTINGSDIALOG_H

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class KelvGeneralSettings;
class KelvInteractionSettings;
class KelvPerformanceSettings;
class KelvRawSettings;
class KelvStartupSettings;
class KelvSkinSettings;

// The preferences: a page list beside a stack of six pages, and Close. The main window
// keeps one for the life of the process inside a frame; every showing reloads the pages
// whose settings may change elsewhere, and every closing is told, so that the main
// window writes the settings at once.
class KelvSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KelvSettingsDialog(QWidget *parent = nullptr);

    QListWidget *pageList() const { return m_list; }
    QStackedWidget *pageStack() const { return m_stack; }

signals:
    // The dialog was closed (Close, or Escape on its frame): its changes are all made.
    void closed();

public slots:
    void changePage(QListWidgetItem *current, QListWidgetItem *previous);
    void onCloseBtnClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void installTranslator();
    void addPageRows();

    QListWidget *m_list = nullptr;
    QStackedWidget *m_stack = nullptr;
    KelvGeneralSettings *m_general = nullptr;
    KelvInteractionSettings *m_interaction = nullptr;
    KelvPerformanceSettings *m_performance = nullptr;
    KelvRawSettings *m_raw = nullptr;
    KelvStartupSettings *m_startup = nullptr;
    KelvSkinSettings *m_skin = nullptr;
};

#endif // KELVSETTINGSDIALOG_H
