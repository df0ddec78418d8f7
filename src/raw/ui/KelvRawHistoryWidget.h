#ifndef KELVRAWHISTORYWIDGET_H
#define KELVRAWHISTORYWIDGET_H

#include "KelvRawGlobal.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class KelvRawHistory;
class KelvRawHistoryMemo;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace Ui {
class KelvRawHistoryWidgetClass;
}

// The develop dialog's history panel: the steps of the current raw context's history, the
// current one selected; activating a step (double-click or Enter) goes back or forth to it
// and "Clear All" empties the history. It keeps no history of its own.
class KELVRAW_EXPORT KelvRawHistoryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvRawHistoryWidget(QWidget *parent = nullptr);
    ~KelvRawHistoryWidget() override;

    // Follows the current raw context's history (and no other); nothing without one.
    void bindHistory();
    // Lists the current raw context's steps and selects the current one.
    void refresh();

    QListWidget *recordList() const;
    QPushButton *clearAllButton() const;

public slots:
    void onCurrentChanged(int index);
    void onAddOnTail(KelvRawHistoryMemo *memo);
    void onAddOnOtherPlaces();

private slots:
    void on_recordList_itemActivated(QListWidgetItem *item);
    void on_clearAllBtn_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::KelvRawHistoryWidgetClass> m_ui;
    QPointer<KelvRawHistory> m_bound;
};

#endif // KELVRAWHISTORYWIDGET_H
