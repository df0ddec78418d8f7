/*
 * Shows the level count on a slider whose travel follows the square root of the level, using a
 * pair of converters.
 */
#include "KelvToolPosterizeWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolPosterizeWidget.h"

#include <cmath>

namespace {

constexpr double kPosterizeScale = 64009; // 253 squared
constexpr KelvControlRange kLevelRange{2, 255, 0, 1};

} // namespace

KelvToolPosterizeWidget::KelvToolPosterizeWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolPosterizeWidgetClass>())
{
    m_ui->setupUi(this);
    m_ui->levelSlider->setValueToPositionConverter(levelToSliderPosition);
    m_ui->levelSlider->setPositionToValueConverter(sliderPositionToLevel);
    kLevelRange.applyTo(m_ui->levelSlider);
}

KelvToolPosterizeWidget::~KelvToolPosterizeWidget() = default;

// Level 2 lies at about 358 and level 255 at about 4040; midway, near 2199, the level is only
// about 75.5.
double KelvToolPosterizeWidget::levelToSliderPosition(double level)
{
    return std::sqrt(level * kPosterizeScale);
}

// Must stay the inverse of levelToSliderPosition(), or a level would shift when converted there
// and back.
double KelvToolPosterizeWidget::sliderPositionToLevel(double position)
{
    return position * position / kPosterizeScale;
}
