/*
 * Sets up the unsharp-mask panel and supplies the uneven scales of two of its sliders. Amount and
 * radius each get a pair of inverse functions between value and slider position, while the
 * threshold runs evenly.
 */
#include "KelvToolUSMWidget.h"

#include "KelvControlRange.h"
#include "KelvSquareRootScale.h"
#include "ui_KelvToolUSMWidget.h"

#include <QCoreApplication>

namespace {

// Goes into both radius functions; they are inverses only while they share it.
constexpr double kRadiusUnit = 0.0001;
constexpr int kSpinBoxMargin = 6;

} // namespace

KelvToolUSMWidget::KelvToolUSMWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolUSMWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    KelvControlRange{1, 500, 0, 1, "%"}.applyTo(m_ui->amountSlider);
    m_ui->amountSlider->setConversion(amountConversion);
    m_ui->amountSlider->setReverse(amountReverse);
    KelvControlRange{0.01, 250, 2, 0.01}.applyTo(m_ui->radiusSlider);
    // Looks the text up in the form class's translation context; tr() would search under
    // KelvToolUSMWidget instead.
    m_ui->radiusSlider->setSuffix(QCoreApplication::translate("KelvToolUSMWidgetClass", "Pixels"));
    m_ui->radiusSlider->setConversion(radiusConversion);
    m_ui->radiusSlider->setReverse(radiusReverse);
    KelvControlRange{0, 255, 0, 1}.applyTo(m_ui->thresholdSlider);
    m_ui->thresholdSlider->setSuffix(QCoreApplication::translate("KelvToolUSMWidgetClass", "Levels"));
    const auto controls = {m_ui->amountSlider, m_ui->radiusSlider, m_ui->thresholdSlider};
    KelvControlRange::alignSpinBoxes(controls, controls, kSpinBoxMargin);
}

KelvToolUSMWidget::~KelvToolUSMWidget() = default;

// Above 100 the track is squeezed tenfold: 150 % sits at position 105 and 500 % at 140. Both
// branches give 100 at 100, so the scale has no jump.
double KelvToolUSMWidget::amountConversion(double amount)
{
    return amount <= 100 ? amount : 100 + (amount - 100) / 10;
}

double KelvToolUSMWidget::amountReverse(double position)
{
    return position <= 100 ? position : 100 + (position - 100) * 10;
}

double KelvToolUSMWidget::radiusConversion(double radius)
{
    return KelvSquareRootScale::toPosition(radius, kRadiusUnit);
}

double KelvToolUSMWidget::radiusReverse(double position)
{
    return KelvSquareRootScale::toRadius(position, kRadiusUnit);
}
