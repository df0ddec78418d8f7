/*
 * Sets up the ripple panel's controls and links the centre picker to the tool. The picker's signal
 * reaches on_centerWidget_valueChanged(), which stores the centre and renders if updating is on. A
 * refresh runs the same slot, because placing the marker emits the signal too.
 */
#include "KelvToolRippleWidget.h"

#include "KelvControlRange.h"
#include "KelvDistortLight.h"
#include "KelvFilterParams.h"
#include "KelvToolRipple.h"
#include "ui_KelvToolRippleWidget.h"

KelvToolRippleWidget::KelvToolRippleWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolRippleWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{0, 2, 2, 0.01}.applyTo(m_ui->amplitude);
    KelvControlRange{0, 1, 2, 0.01}.applyTo(m_ui->offset);
    KelvControlRange{0.1, 10, 1, 0.1}.applyTo(m_ui->density);
    KelvControlRange{0, 1, 2, 0.01}.applyTo(m_ui->refraction);
    KelvControlRange{0, 1, 2, 0.01}.applyTo(m_ui->decay);
    KelvDistortLight::setUpControls(m_ui->anglexy, m_ui->anglez, m_ui->luminance);
    const auto controls = {m_ui->amplitude, m_ui->decay, m_ui->offset, m_ui->density, m_ui->refraction,
                           m_ui->anglexy, m_ui->anglez, m_ui->luminance};
    KelvControlRange::alignSpinBoxes(controls, controls, 8);
}

KelvToolRippleWidget::~KelvToolRippleWidget() = default;

KelvToolRipple *KelvToolRippleWidget::tool() const
{
    return params() ? static_cast<KelvToolRipple *>(params()->tool()) : nullptr;
}

void KelvToolRippleWidget::updateWidget()
{
    if (KelvToolRipple *ripple = tool()) {
        // The marker's echo stores the centre it shows without a render of its own.
        setUpdating(false);
        // Updating has to be off before this call, or the slot would call apply() in the middle of
        // the refresh. The tool's centre snaps to the picker's pixels: 0.333 comes back as
        // 0.33125.
        m_ui->centerWidget->setPosition(float(ripple->center().x()), float(ripple->center().y()));
    }
    KelvFilterParamsWidget::updateWidget();
}

void KelvToolRippleWidget::on_centerWidget_valueChanged(QPointF center)
{
    KelvToolRipple *ripple = tool();
    if (!ripple)
        return;
    // Stored whether or not updating is on, so the tool and the marker agree after a refresh.
    ripple->setCenter(center);
    if (isUpdating())
        ripple->apply();
}
