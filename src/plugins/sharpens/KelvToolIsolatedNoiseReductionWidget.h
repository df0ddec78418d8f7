#ifndef KELVTOOLISOLATEDNOISEREDUCTIONWIDGET_H
#define KELVTOOLISOLATEDNOISEREDUCTIONWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolIsolatedNoiseReductionWidgetClass;
}

class KelvToolIsolatedNoiseReduction;

// Plain sliders for the radius (1 to 3 pixels) and the threshold (0 to 255 levels), each
// beside a field that takes typed whole numbers. Typing a radius moves its slider without
// a preview; typing a threshold moves its slider, which previews. The panel stays quiet
// (its updating flag cleared) until its first refresh.
class KelvToolIsolatedNoiseReductionWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolIsolatedNoiseReductionWidget(QWidget *parent = nullptr);
    ~KelvToolIsolatedNoiseReductionWidget() override;

    // Sliders and fields from the tool, then one preview.
    void updateWidget() override;
    // Sliders and fields showing these values, without touching the tool or previewing.
    void showValues(int radius, int thresholdLevel);

private:
    KelvToolIsolatedNoiseReduction *tool() const;
    void radiusSliderChanged(int value);
    void thresholdSliderChanged(int value);
    void radiusEdited(const QString &text);
    void thresholdEdited(const QString &text);

    std::unique_ptr<Ui::KelvToolIsolatedNoiseReductionWidgetClass> m_ui;
};

#endif // KELVTOOLISOLATEDNOISEREDUCTIONWIDGET_H
