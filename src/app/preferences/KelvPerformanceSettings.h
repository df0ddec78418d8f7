#ifndef KELVPERFORMANCESETTINGS_H
#define KELVPERFORMANCESETTINGS_H

#include <QWidget>

#include <memory>

namespace Ui {
class KelvPerformanceSettings;
}

// The preferences page of the image size limits; the ranges follow the GPU's largest
// texture, so every refresh stores the limits clamped to them.
class KelvPerformanceSettings : public QWidget
{
    Q_OBJECT

public:
    explicit KelvPerformanceSettings(QWidget *parent = nullptr);
    ~KelvPerformanceSettings() override;

    // Sets the ranges from the largest texture and loads the controls from the settings.
    void refresh();

    // The largest pixel limit, in units of 2^20 pixels, for a largest texture size.
    static int pixelCeiling(QSize maxTexture);

private slots:
    void on_widthSpin_valueChanged(int value);
    void on_heightSpin_valueChanged(int value);
    void on_pixelSpin_valueChanged(int value);

private:
    std::unique_ptr<Ui::KelvPerformanceSettings> ui;
};

#endif // KELVPERFORMANCESETTINGS_H
