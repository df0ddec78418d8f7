/*
 * Connects the raindrops panel to its tool. Amount and size have slots of their own, because a
 * change has to redraw the height map through the tool's setters before a render. updateWidget()
 * shows these two with their signals blocked, reads back what the controls hold, corrects the tool
 * where it differs, and then lets the base class do its refresh.
 */
#include "KelvToolRaindropsWidget.h"

#include "KelvControlRange.h"
#include "KelvDistortLight.h"
#include "KelvFilterParams.h"
#include "KelvToolRaindrops.h"
#include "SliderAndSpinBox.h"
#include "ui_KelvToolRaindropsWidget.h"

#include <QSignalBlocker>

namespace {

// "Size Spread" shows 1 - size / 2: a larger spread is a smaller size.
double spreadOfSize(float size)
{
    return 1 - double(size) / 2;
}

// The inverse of spreadOfSize(): a spread of 0.75 gives (1 - 0.75) * 2 = 0.5, and the control's
// range 0 to 1 covers sizes 2 down to 0.
float sizeOfSpread(double spread)
{
    return float((1 - spread) * 2);
}

} // namespace

KelvToolRaindropsWidget::KelvToolRaindropsWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolRaindropsWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{0, 1, 2, 0.01}.applyTo(m_ui->amount);
    KelvControlRange{0, 1, 2, 0.01}.applyTo(m_ui->size);
    KelvControlRange{0, 1, 2, 0.01}.applyTo(m_ui->thickness);
    KelvControlRange{0, 1, 2, 0.01}.applyTo(m_ui->refraction);
    KelvControlRange{0.1, 10, 1, 0.1}.applyTo(m_ui->scale);
    KelvDistortLight::setUpControls(m_ui->anglexy, m_ui->anglez, m_ui->luminance);
}

KelvToolRaindropsWidget::~KelvToolRaindropsWidget() = default;

KelvToolRaindrops *KelvToolRaindropsWidget::tool() const
{
    return params() ? static_cast<KelvToolRaindrops *>(params()->tool()) : nullptr;
}

void KelvToolRaindropsWidget::updateWidget()
{
    if (KelvToolRaindrops *raindrops = tool()) {
        // Shown without redrawing: the tool's map already is its pair's. A value the
        // controls clamp or round goes back to the tool, which redraws for it.
        {
            const QSignalBlocker quietAmount(m_ui->amount);
            const QSignalBlocker quietSize(m_ui->size);
            m_ui->amount->setValue(raindrops->amount());
            m_ui->size->setValue(spreadOfSize(raindrops->size()));
        }
        // A size of 3 asks for a spread of -0.5, which the control holds at 0, so the tool is
        // given size 2.
        const float amount = float(m_ui->amount->value());
        const float size = sizeOfSpread(m_ui->size->value());
        if (size != raindrops->size())
            raindrops->setSize(size);
        if (amount != raindrops->amount())
            raindrops->setAmount(amount);
    }
    KelvFilterParamsWidget::updateWidget();
}

void KelvToolRaindropsWidget::on_amount_valueChanged(double value)
{
    KelvToolRaindrops *raindrops = tool();
    if (!raindrops)
        return;
    raindrops->setAmount(float(value));
    // The value is stored even while updating is off; just the render is held back.
    if (isUpdating())
        raindrops->apply();
}

void KelvToolRaindropsWidget::on_size_valueChanged(double value)
{
    KelvToolRaindrops *raindrops = tool();
    if (!raindrops)
        return;
    raindrops->setSize(sizeOfSpread(value));
    if (isUpdating())
        raindrops->apply();
}
