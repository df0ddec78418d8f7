/*
 * Sets up the three sliders and supplies the conversions between a value and its slider position.
 * Exposure follows a fourth-root scale and gamma a logarithmic one, while offset has no
 * conversion. Each pair must stay exact inverses, or a value would shift on its way through the
 * slider.
 */
#include "KelvToolExposureWidget.h"

#include "ui_KelvToolExposureWidget.h"

#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kExposureScale = 160000;
constexpr int kSpinBoxMargin = 8;

} // namespace

KelvToolExposureWidget::KelvToolExposureWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolExposureWidgetClass>())
{
    m_ui->setupUi(this);
    m_ui->exposureSlider->setConversion(exposureToScale);
    m_ui->exposureSlider->setReverse(scaleToExposure);
    m_ui->exposureSlider->setRange(-20, 20);
    m_ui->exposureSlider->setDecimals(2);
    m_ui->exposureSlider->setSingleStep(0.01);
    m_ui->offsetSlider->setRange(-0.5, 0.5);
    m_ui->offsetSlider->setDecimals(4);
    m_ui->offsetSlider->setSingleStep(0.0001);
    m_ui->gammaSlider->setConversion(gammaToScale);
    m_ui->gammaSlider->setReverse(scaleToGamma);
    m_ui->gammaSlider->setRange(0.1, 10);
    m_ui->gammaSlider->setDecimals(2);
    m_ui->gammaSlider->setSingleStep(0.01);
    // Only the drawn direction is reversed; values and positions stay as they are. The control
    // must contain a QSlider, as the result is used unchecked.
    m_ui->gammaSlider->findChild<QSlider *>()->setInvertedAppearance(true);
    m_ui->gammaSlider->setValue(1);

    // One width for the three value boxes, so that their columns line up.
    const SliderAndSpinBox *controls[] = {m_ui->exposureSlider, m_ui->offsetSlider, m_ui->gammaSlider};
    int width = 0;
    for (const SliderAndSpinBox *control : controls)
        width = std::max(width, control->spinBoxSizeHint().width());
    for (SliderAndSpinBox *control : {m_ui->exposureSlider, m_ui->offsetSlider, m_ui->gammaSlider})
        control->setSpinBoxMinimumWidth(width + kSpinBoxMargin);
}

KelvToolExposureWidget::~KelvToolExposureWidget() = default;

// The fourth root gives small exposures more travel: 0.01 lies at about 6.3, 1 at 20 and 20 at
// about 42.3. The root is taken of the magnitude and the sign put back, so -1 lies at -20.
double KelvToolExposureWidget::exposureToScale(double exposure)
{
    return std::copysign(std::sqrt(std::sqrt(kExposureScale * std::abs(exposure))), exposure);
}

// The fourth power loses the sign, so it is copied back from the position: -20 gives -1.
double KelvToolExposureWidget::scaleToExposure(double position)
{
    const double square = position * position;
    return std::copysign(square * square / kExposureScale, position);
}

// Gamma 0.1, 1 and 10 lie at -10, 0 and 10, which puts the neutral 1 in the middle. Gamma must be
// above zero for the logarithm.
double KelvToolExposureWidget::gammaToScale(double gamma)
{
    return 10 * std::log10(gamma);
}

double KelvToolExposureWidget::scaleToGamma(double position)
{
    return std::pow(10.0, position / 10);
}
