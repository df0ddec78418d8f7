/*
 * Translates between slider units and the tool's fractions, and colours the button from the
 * sliders. A slider's slot stores its value in the tool, then changed() repaints the button and
 * applies the tool if updating is on. Resetting and choosing a colour move several sliders with
 * updating off and apply once at the end. Without a tool the sliders still move but store nothing.
 */
#include "KelvToolMonochromeWidget.h"

#include "KelvMessageSink.h"
#include "KelvToolMonochrome.h"
#include "ui_KelvToolMonochromeWidget.h"

#include <QColorDialog>

KelvToolMonochromeWidget::KelvToolMonochromeWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolMonochromeWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    const std::pair<SliderAndSpinBox *, std::pair<int, int>> ranges[] = {
        {m_ui->hSlider, {0, 360}}, {m_ui->sSlider, {0, 100}}, {m_ui->lSlider, {-100, 100}}};
    for (auto [slider, range] : ranges) {
        slider->setRange(range.first, range.second);
        slider->setDecimals(0);
        slider->setSingleStep(1);
    }
    m_ui->colorBtn->setProperty("class", QStringLiteral("no_image"));
    refreshButton();
}

KelvToolMonochromeWidget::~KelvToolMonochromeWidget() = default;

// Hue 180 and saturation 50 become 0.5 and 0.5. The lightness is fixed, so the gain slider does
// not alter the button.
QColor KelvToolMonochromeWidget::buttonColor() const
{
    return QColor::fromHslF(float(m_ui->hSlider->value() / 360), float(m_ui->sSlider->value() / 100), 0.5f);
}

void KelvToolMonochromeWidget::refreshButton()
{
    m_ui->colorBtn->setStyleSheet(QStringLiteral("background:") + buttonColor().name());
}

// Setting a slider to a new value runs its slot, which writes the same setting back to the tool. A
// stored hue of 0.25 shows as 90.
void KelvToolMonochromeWidget::updateWidget()
{
    if (!m_tool)
        return;
    m_ui->hSlider->setValue(double(m_tool->getHue()) * 360);
    m_ui->sSlider->setValue(double(m_tool->getSaturation()) * 100);
    m_ui->lSlider->setValue(double(m_tool->getLightnessGain()) * 100);
}

void KelvToolMonochromeWidget::resetPanel()
{
    // The slots still store into the tool while updating is off; only their apply is held back, so
    // three moves cost one.
    setUpdating(false);
    m_ui->hSlider->setValue(180);
    m_ui->sSlider->setValue(50);
    m_ui->lSlider->setValue(0);
    setUpdating(true);
    // Sliders already at these values emit nothing, so the button is refreshed here too.
    refreshButton();
    if (m_tool)
        m_tool->apply();
}

// The slots check m_tool before calling this, and it relies on that.
void KelvToolMonochromeWidget::changed()
{
    refreshButton();
    if (isUpdating())
        m_tool->apply();
}

void KelvToolMonochromeWidget::on_hSlider_valueChanged(double value)
{
    if (!m_tool)
        return;
    m_tool->setHue(float(value / 360));
    changed();
}

void KelvToolMonochromeWidget::on_sSlider_valueChanged(double value)
{
    if (!m_tool)
        return;
    m_tool->setSaturation(float(value / 100));
    changed();
}

void KelvToolMonochromeWidget::on_lSlider_valueChanged(double value)
{
    if (!m_tool)
        return;
    m_tool->setLightnessGain(float(value / 100));
    changed();
}

void KelvToolMonochromeWidget::on_colorBtn_clicked()
{
    QColorDialog dialog(buttonColor());
    if (KelvMessageSink::getInstance()->execDialog(&dialog) != QDialog::Accepted || !dialog.currentColor().isValid())
        return;
    const QColor chosen = dialog.currentColor();
    // Only hue and saturation are taken from the choice; its lightness is dropped and the gain
    // slider stays where it is.
    setUpdating(false);
    // A grey's hue is -1: -360, which the slider's range turns into 0.
    m_ui->hSlider->setValue(int(chosen.hslHueF() * 360));
    // The cast cuts the fraction off: a saturation of 0.678 becomes 67.
    m_ui->sSlider->setValue(int(chosen.hslSaturationF() * 100));
    setUpdating(true);
    if (m_tool)
        m_tool->apply();
    refreshButton();
}
