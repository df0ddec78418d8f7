/*
 * Sets up the flood panel and carries the amplitude by hand between its slider and the tool. The
 * slider runs backwards, showing 2 minus the tool's value: a change by the user goes through the
 * slot to setAmplitude, which redraws the cloud, and updateWidget goes the other way with the
 * slider's signals blocked. The other values are left to the base class.
 */
#include "KelvToolFloodWidget.h"

#include "KelvControlRange.h"
#include "KelvDistortLight.h"
#include "KelvFilterParams.h"
#include "KelvToolFlood.h"
#include "SliderAndSpinBox.h"
#include "ui_KelvToolFloodWidget.h"

#include <QSignalBlocker>

KelvToolFloodWidget::KelvToolFloodWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolFloodWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{0, 2, 2, 0.01}.applyTo(m_ui->amplitude);
    KelvControlRange{0, 0.49, 2, 0.01}.applyTo(m_ui->offset);
    KelvControlRange{0, 1, 2, 0.01}.applyTo(m_ui->reflection);
    KelvControlRange{0.5, 4, 1, 0.1}.applyTo(m_ui->distance);
    KelvControlRange{0.1, 10, 1, 0.1}.applyTo(m_ui->scale);
    KelvControlRange{0, 2, 2, 0.01}.applyTo(m_ui->diffuse);
    KelvDistortLight::setUpControls(m_ui->anglexy, m_ui->anglez, m_ui->luminance);
    // Applied after setUpControls, so the luminance keeps this range whatever the shared set-up
    // gave it.
    KelvControlRange{0, 0.5, 2, 0.01}.applyTo(m_ui->luminance);
}

KelvToolFloodWidget::~KelvToolFloodWidget() = default;

KelvToolFlood *KelvToolFloodWidget::tool() const
{
    // Null while the panel has no parameters, so callers test it.
    return params() ? static_cast<KelvToolFlood *>(params()->tool()) : nullptr;
}

void KelvToolFloodWidget::updateWidget()
{
    if (KelvToolFlood *flood = tool()) {
        // Shown without redrawing: the cloud already is the amplitude's. A value the
        // control clamps or rounds goes back to the tool, which redraws for it.
        {
            const QSignalBlocker quiet(m_ui->amplitude);
            m_ui->amplitude->setValue(2 - double(flood->amplitude()));
        }
        // The default 0.5 shows as 1.5 and reads back as 0.5, so nothing is redrawn. An amplitude
        // of 3 would ask for -1, show as 0 and go back to the tool as 2.
        const float shown = float(2 - m_ui->amplitude->value());
        if (shown != flood->amplitude())
            flood->setAmplitude(shown);
    }
    KelvFilterParamsWidget::updateWidget();
}

void KelvToolFloodWidget::on_amplitude_valueChanged(double value)
{
    KelvToolFlood *flood = tool();
    if (!flood)
        return;
    flood->setAmplitude(float(2 - value));
    // The cloud is redrawn either way; only the render waits for isUpdating().
    if (isUpdating())
        flood->apply();
}
