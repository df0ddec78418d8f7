#ifndef KELVTOOLWAVEWIDGET_H
#define KELVTOOLWAVEWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolWaveWidgetClass;
}

// The waves (amplitude, angle in degrees, offset, density, refraction) and the light
// (two angles in degrees and a luminance).
class KelvToolWaveWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolWaveWidget(QWidget *parent = nullptr);
    ~KelvToolWaveWidget() override;

private:
    std::unique_ptr<Ui::KelvToolWaveWidgetClass> m_ui;
};

#endif // KELVTOOLWAVEWIDGET_H
