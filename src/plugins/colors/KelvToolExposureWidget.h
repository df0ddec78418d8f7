#ifndef KELVTOOLEXPOSUREWIDGET_H
#define KELVTOOLEXPOSUREWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolExposureWidgetClass;
}

// Exposure (-20 to 20), offset (-0.5 to 0.5) and gamma (0.1 to 10) as their own values.
// Most of the exposure slider's travel serves small exposures (a signed fourth-root
// scale); the gamma slider runs on a logarithmic scale with large values on the left.
class KelvToolExposureWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolExposureWidget(QWidget *parent = nullptr);
    ~KelvToolExposureWidget() override;

    // The slider scales: exposure v at sign(v) (160000 |v|)^(1/4), gamma at 10 log10(v).
    static double exposureToScale(double exposure);
    static double scaleToExposure(double position);
    static double gammaToScale(double gamma);
    static double scaleToGamma(double position);

private:
    std::unique_ptr<Ui::KelvToolExposureWidgetClass> m_ui;
};

#endif // KELVTOOLEXPOSUREWIDGET_H
