#ifndef KELVTOOLFLOODWIDGET_H
#define KELVTOOLFLOODWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvToolFlood;

namespace Ui {
class KelvToolFloodWidgetClass;
}

// The water (amplitude, redrawing the cloud, offset, reflection, distance, scale, the
// diffuse angle in degrees and its quality) and the light (two angles in degrees and a
// luminance).
class KelvToolFloodWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolFloodWidget(QWidget *parent = nullptr);
    ~KelvToolFloodWidget() override;

    void updateWidget() override;

private slots:
    void on_amplitude_valueChanged(double value);

private:
    KelvToolFlood *tool() const;

    std::unique_ptr<Ui::KelvToolFloodWidgetClass> m_ui;
};

#endif // KELVTOOLFLOODWIDGET_H
