/*
 * Builds the gaussian blur panel, whose radius slider runs on a square-root scale through the two
 * static conversions.
 */
#include "KelvToolGaussianBlurWidget.h"

#include "KelvControlRange.h"
#include "KelvSquareRootScale.h"
#include "ui_KelvToolGaussianBlurWidget.h"

#include <QCoreApplication>

namespace {

// Shared by both conversions; with different units a position would not lead back to its radius.
constexpr double kBlurRadiusUnit = 0.1;

} // namespace

KelvToolGaussianBlurWidget::KelvToolGaussianBlurWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolGaussianBlurWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    KelvControlRange{0.1, 250, 1, 0.1}.applyTo(m_ui->radius);
    // Looked up under the form class's translation context, which differs from the one tr() would
    // use here.
    m_ui->radius->setSuffix(QCoreApplication::translate("KelvToolGaussianBlurWidgetClass", "Pixels"));
    m_ui->radius->setConversion(radiusConversion);
    m_ui->radius->setReverse(radiusReverse);
}

KelvToolGaussianBlurWidget::~KelvToolGaussianBlurWidget() = default;

double KelvToolGaussianBlurWidget::radiusConversion(double radius)
{
    return KelvSquareRootScale::toPosition(radius, kBlurRadiusUnit);
}

double KelvToolGaussianBlurWidget::radiusReverse(double position)
{
    return KelvSquareRootScale::toRadius(position, kBlurRadiusUnit);
}
