#ifndef KELVSTARTUPSETTINGS_H
#define KELVSTARTUPSETTINGS_H

#include <QWidget>

#include <memory>

namespace Ui {
class KelvStartupSettingsClass;
}

// The preferences page of what shows at start-up: the tips (global settings) and the
// welcome screen ([Startup] Show_Wizard_When_Start, written at the click).
class KelvStartupSettings : public QWidget
{
    Q_OBJECT

public:
    explicit KelvStartupSettings(QWidget *parent = nullptr);
    ~KelvStartupSettings() override;

    void refresh();

private slots:
    void on_showTipsCheck_stateChanged(int state);
    void on_startShowCheck_clicked();

private:
    std::unique_ptr<Ui::KelvStartupSettingsClass> ui;
};

#endif // KELVSTARTUPSETTINGS_H
