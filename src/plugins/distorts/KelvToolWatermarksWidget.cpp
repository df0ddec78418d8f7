/*
 * Shows a water mark tool's settings, with the chaos handled by hand on a reversed scale and the
 * other controls left to the base class. A refresh moves the chaos from tool to control and, where
 * the control could not hold it, back again. A user's change goes to the tool, which draws the
 * relief, and is then previewed if the panel is updating.
 */
#include "KelvToolWatermarksWidget.h"

#include "KelvControlRange.h"
#include "KelvDistortLight.h"
#include "KelvFilterParams.h"
#include "KelvToolWatermarks.h"
#include "SliderAndSpinBox.h"
#include "ui_KelvToolWatermarksWidget.h"

#include <QSignalBlocker>

namespace {

// "Chaos" shows 1 - chaos / 2: the rougher marks at the top of the scale.
double shownOfChaos(float chaos)
{
    // A chaos of 0 shows as 1, 0.5 as 0.75 and 2 as 0.
    return 1 - double(chaos) / 2;
}

float chaosOfShown(double shown)
{
    // The inverse of shownOfChaos: 0.75 gives 0.5 again.
    return float((1 - shown) / 0.5);
}

} // namespace

KelvToolWatermarksWidget::KelvToolWatermarksWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolWatermarksWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{0, 1, 2, 0.01}.applyTo(m_ui->amount);
    KelvControlRange{0, 1, 2, 0.01}.applyTo(m_ui->chaos);
    KelvControlRange{0, 1, 2, 0.01}.applyTo(m_ui->thickness);
    KelvControlRange{0, 1, 2, 0.01}.applyTo(m_ui->refraction);
    KelvControlRange{0.1, 10, 1, 0.1}.applyTo(m_ui->scale);
    KelvDistortLight::setUpControls(m_ui->anglexy, m_ui->anglez, m_ui->luminance);
    // Has to follow setUpControls, whose range for this control it replaces.
    KelvControlRange{0, 90, 1, 1}.applyTo(m_ui->anglez); // tenths of a degree here
}

KelvToolWatermarksWidget::~KelvToolWatermarksWidget() = default;

KelvToolWatermarks *KelvToolWatermarksWidget::tool() const
{
    return params() ? static_cast<KelvToolWatermarks *>(params()->tool()) : nullptr;
}

void KelvToolWatermarksWidget::updateWidget()
{
    if (KelvToolWatermarks *marks = tool()) {
        // Shown without redrawing; a chaos the control clamps or rounds goes back to the
        // tool, which redraws for it.
        {
            const QSignalBlocker quiet(m_ui->chaos);
            m_ui->chaos->setValue(shownOfChaos(marks->chaos()));
        }
        const float chaos = chaosOfShown(m_ui->chaos->value());
        // A stored chaos of 3 would show as -0.5, is clamped to 0 and comes back as 2, so tool and
        // panel agree before the base class refreshes.
        if (chaos != marks->chaos())
            marks->setChaos(chaos);
    }
    KelvFilterParamsWidget::updateWidget();
}

void KelvToolWatermarksWidget::on_chaos_valueChanged(double value)
{
    KelvToolWatermarks *marks = tool();
    if (!marks)
        return;
    // The relief is drawn even while updating is off; only the render is held back.
    marks->setChaos(chaosOfShown(value));
    if (isUpdating())
        marks->apply();
}
