/*
 * A page with one check box, which shows the stored setting only once refresh() has run.
 */
#ifndef KELVRAWSETTINGS_H
#define KELVRAWSETTINGS_H

#include <QWidget>

#include <memory>

namespace Ui {
class KelvRawSettingsClass;
}

// The preferences page of how camera-raw files open.
class KelvRawSettings : public QWidget
{
    Q_OBJECT

public:
    explicit KelvRawSettings(QWidget *parent = nullptr);
    // Defined in the source file, where the Ui class that the unique_ptr deletes is complete.
    ~KelvRawSettings() override;

    void refresh();

private slots:
    void on_rawDirectOpenCheck_stateChanged(int state);

private:
    std::unique_ptr<Ui::KelvRawSettingsClass> ui;
};

#endif // KELVRAWSETTINGS_H
