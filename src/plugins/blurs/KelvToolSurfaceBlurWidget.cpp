/*
 * Runs the surface blur panel, handling the radius itself because the tool must derive a second
 * value from it. The radius goes through a square-root slider scale and a slot of its own; the
 * threshold is left to the base panel.
 */
#include "KelvToolSurfaceBlurWidget.h"

#include "KelvControlRange.h"
#include "KelvFilterParams.h"
#include "KelvToolSurfaceBlur.h"
#include "ui_KelvToolSurfaceBlurWidget.h"

#include <cmath>

KelvToolSurfaceBlurWidget::KelvToolSurfaceBlurWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolSurfaceBlurWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    m_ui->radius->setConversion(&KelvToolSurfaceBlurWidget::radiusConversion);
    m_ui->radius->setReverse(&KelvToolSurfaceBlurWidget::radiusReverse);
    KelvControlRange{0.1, 250, 1, 0.1}.applyTo(m_ui->radius);
    KelvControlRange{1, 255, 0, 1}.applyTo(m_ui->treshold);
    KelvControlRange::alignSpinBoxes({m_ui->radius, m_ui->treshold}, {m_ui->radius, m_ui->treshold}, 13);
}

KelvToolSurfaceBlurWidget::~KelvToolSurfaceBlurWidget() = default;

double KelvToolSurfaceBlurWidget::radiusConversion(double value)
{
    // Radius 0.1 sits at position 1 and 250 at position 50, so half the slider, position 25, is
    // only 62.5.
    return value < 0 ? 0.0 : std::sqrt(10.0 * value);
}

double KelvToolSurfaceBlurWidget::radiusReverse(double position)
{
    return double(0.1f) * position * position;
}

KelvToolSurfaceBlur *KelvToolSurfaceBlurWidget::tool() const
{
    return params() ? static_cast<KelvToolSurfaceBlur *>(params()->tool()) : nullptr;
}

void KelvToolSurfaceBlurWidget::updateWidget()
{
    KelvToolSurfaceBlur *blur = tool();
    if (!blur)
        return;
    // Setting the control can fire on_radius_valueChanged; with the flag off that stores the
    // radius without a preview.
    setUpdating(false);
    m_ui->radius->setValue(double(blur->radius()));
    // The threshold, then one preview with the flag set again.
    KelvFilterParamsWidget::updateWidget();
}

void KelvToolSurfaceBlurWidget::on_radius_valueChanged(double value)
{
    KelvToolSurfaceBlur *blur = tool();
    if (!blur)
        return;
    // setRadius also refreshes the base's blur radius, which writing the field alone would leave
    // stale.
    blur->setRadius(float(value));
    if (isUpdating())
        blur->apply();
}
