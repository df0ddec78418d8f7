#ifndef KELVRAWOPENWIDGET_H
#define KELVRAWOPENWIDGET_H

#include "KelvRawGlobal.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QPushButton;

namespace Ui {
class KelvRawOpenWidgetClass;
}

// The open and cancel buttons at the foot of the develop dialog's side panel, with the
// check box that opens later raw files without the dialog ([Raw] Directly_Open).
class KELVRAW_EXPORT KelvRawOpenWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvRawOpenWidget(QWidget *parent = nullptr);
    ~KelvRawOpenWidget() override;

    QPushButton *openButton() const;
    QPushButton *cancelButton() const;
    QCheckBox *directlyOpenCheck() const;

signals:
    void openBtnClicked();
    void cancelBtnClicked();

private slots:
    void on_openBtn_clicked();
    void on_cancelBtn_clicked();
    // Any ticked state turns the setting on; it is written when the settings are saved.
    void on_directlyOpenCheck_stateChanged(int state);

protected:
    // The box follows the setting each time the panel shows.
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::KelvRawOpenWidgetClass> m_ui;
};

#endif // KELVRAWOPENWIDGET_H
