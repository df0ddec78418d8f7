/*
 * Sets up the skin softening panel: ranges first, then spin boxes of matching width. Only the
 * radius slider gets a scale of its own; strength and whitening run evenly along theirs.
 */
#include "KelvToolSoftenSkinWidget.h"

#include "KelvControlRange.h"
#include "KelvParabolicScale.h"
#include "ui_KelvToolSoftenSkinWidget.h"

KelvToolSoftenSkinWidget::KelvToolSoftenSkinWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolSoftenSkinWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    KelvControlRange{0.1, 40, 1, 0.1}.applyTo(m_ui->radiusSlider);
    m_ui->radiusSlider->setSuffix(tr("Pixels"));
    // The two functions must stay inverses of each other, or a radius would change on its way to a
    // position and back.
    m_ui->radiusSlider->setConversion(radiusConversion);
    m_ui->radiusSlider->setReverse(radiusReverse);
    // Steps of 0.01 need the two decimals to be visible in the field.
    KelvControlRange{0.01, 0.25, 2, 0.01}.applyTo(m_ui->strengthSlider);
    KelvControlRange{0.01, 0.2, 2, 0.01}.applyTo(m_ui->whitenSlider);
    const auto controls = {m_ui->radiusSlider, m_ui->strengthSlider, m_ui->whitenSlider};
    KelvControlRange::alignSpinBoxes(controls, controls, 6);
}

KelvToolSoftenSkinWidget::~KelvToolSoftenSkinWidget() = default;

double KelvToolSoftenSkinWidget::radiusConversion(double radius)
{
    return KelvParabolicScale::toPosition(radius);
}

double KelvToolSoftenSkinWidget::radiusReverse(double position)
{
    return KelvParabolicScale::toRadius(position);
}
