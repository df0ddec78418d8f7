/*
 * Links the noise panel's controls to its tool in both directions. A radio click goes through
 * setDistribution, which stores 0 or 1 on the tool and renders only while the panel is updating;
 * updateWidget copies the tool's values back into the controls. Both look the tool up on each call
 * and do nothing without one.
 */
#include "KelvToolAddNoiseWidget.h"

#include "KelvControlRange.h"
#include "KelvFilterParams.h"
#include "KelvToolAddNoise.h"
#include "ui_KelvToolAddNoiseWidget.h"

KelvToolAddNoiseWidget::KelvToolAddNoiseWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolAddNoiseWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    // Percent here, a fraction in the tool: 1 to 400 stands for 0.01 to 4, and a stored 0.3 shows
    // as 30.
    KelvControlRange{1, 400, 0, 1, "%"}.applyTo(m_ui->amount);
}

KelvToolAddNoiseWidget::~KelvToolAddNoiseWidget() = default;

KelvToolAddNoise *KelvToolAddNoiseWidget::tool() const
{
    return params() ? qobject_cast<KelvToolAddNoise *>(params()->tool()) : nullptr;
}

void KelvToolAddNoiseWidget::updateWidget()
{
    // setChecked emits no clicked signal, so showing the distribution below neither stores it
    // again nor renders.
    KelvToolAddNoise *noise = tool();
    if (!noise)
        return;
    // The amount and the box report changes through their bindings as usual.
    m_ui->amount->setValue(double(noise->amount()) * 100.0);
    (noise->distribution() != 0 ? m_ui->gaussian : m_ui->average)->setChecked(true);
    m_ui->mono->setChecked(noise->mono() != 0);
}

void KelvToolAddNoiseWidget::setDistribution(int distribution)
{
    KelvToolAddNoise *noise = tool();
    if (!noise)
        return;
    noise->setDistribution(distribution);
    if (isUpdating())
        noise->apply();
}

void KelvToolAddNoiseWidget::on_average_clicked()
{
    setDistribution(0);
}

void KelvToolAddNoiseWidget::on_gaussian_clicked()
{
    setDistribution(1);
}
