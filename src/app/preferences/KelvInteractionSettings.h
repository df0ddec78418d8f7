#ifndef KELVINTERACTIONSETTINGS_H
#define KELVINTERACTIONSETTINGS_H

#include <QWidget>

#include <memory>

namespace Ui {
class KelvInteractionSettingsClass;
}

// The preferences page of the real-time histogram and the damping of canvas dragging;
// every change goes to the global settings at once.
class KelvInteractionSettings : public QWidget
{
    Q_OBJECT

public:
    explicit KelvInteractionSettings(QWidget *parent = nullptr);
    ~KelvInteractionSettings() override;

    // Loads the controls from the global settings.
    void refresh();

private slots:
    void on_histogramRealtimeUpdateCheck_stateChanged(int state);
    void on_dragDampingEffectCheck_stateChanged(int state);
    void on_histogramSamplingSpin_valueChanged(int value);
    void on_dampingSpin_valueChanged(int value);

private:
    std::unique_ptr<Ui::KelvInteractionSettingsClass> ui;
};

#endif // KELVINTERACTIONSETTINGS_H
