/*
 * Builds the high pass panel, whose radius slider runs on a square-root scale through the two
 * static conversions.
 */
#include "KelvToolHighPassWidget.h"

#include "KelvControlRange.h"
#include "KelvSquareRootScale.h"
#include "ui_KelvToolHighPassWidget.h"

#include <QCoreApplication>

namespace {

// Shared by both conversions; with different units a position would not lead back to its radius.
constexpr double kHighPassRadiusUnit = 0.1;

} // namespace

KelvToolHighPassWidget::KelvToolHighPassWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolHighPassWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    KelvControlRange{0.1, 250, 1, 0.1}.applyTo(m_ui->radiusSlider);
    // Looked up under the form class's translation context, which differs from the one tr() would
    // use here.
    m_ui->radiusSlider->setSuffix(QCoreApplication::translate("KelvToolHighPassWidgetClass", "Pixels"));
    m_ui->radiusSlider->setConversion(radiusConversion);
    m_ui->radiusSlider->setReverse(radiusReverse);
}

KelvToolHighPassWidget::~KelvToolHighPassWidget() = default;

double KelvToolHighPassWidget::radiusConversion(double radius)
{
    return KelvSquareRootScale::toPosition(radius, kHighPassRadiusUnit);
}

double KelvToolHighPassWidget::radiusReverse(double position)
{
    return KelvSquareRootScale::toRadius(position, kHighPassRadiusUnit);
}
