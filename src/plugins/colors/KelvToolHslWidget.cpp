/*
 * Connects the HSL panel's colour sliders and spin boxes with the tool. A dragged pointer goes
 * through pointerMoved to its spin box, whose slot writes the tool and asks for a preview;
 * choosing a target or refreshing the panel runs the other way, from the tool to the controls. Two
 * flags keep these paths from feeding each other: spinUpdating makes pointerMoved ignore pointers
 * placed by code, and m_showing keeps the spin box slots from writing to the tool. The hue,
 * saturation and lightness slots write to whichever target the combo box shows.
 */
#include "KelvToolHslWidget.h"

#include "KelvToolHslAdjust.h"
#include "ui_KelvToolHslWidget.h"

#include <QListView>

#include <cmath>

namespace {

struct TargetLook {
    KelvColorSliderWidget::HSLColor strip; // the range's own colour sits at the centre
    QColor end;                            // the saturation slider's full colour
};

// Indexed by target number: all colours, then red, yellow, green, cyan, blue, magenta. The strip
// numbers run in a different order, so they cannot be derived from the index.
const TargetLook kLooks[KelvToolHslAdjust::kTargetCount] = {
    {KelvColorSliderWidget::HSLColor(0), QColor(0, 255, 255)},   {KelvColorSliderWidget::HSLColor(3), QColor(255, 0, 0)},
    {KelvColorSliderWidget::HSLColor(4), QColor(255, 255, 0)},   {KelvColorSliderWidget::HSLColor(5), QColor(0, 255, 0)},
    {KelvColorSliderWidget::HSLColor(6), QColor(0, 255, 255)},   {KelvColorSliderWidget::HSLColor(1), QColor(0, 0, 255)},
    {KelvColorSliderWidget::HSLColor(2), QColor(255, 0, 255)},
};

// Nearest whole number, halves away from zero.
int rounded(double value)
{
    return int(std::lround(value));
}

} // namespace

KelvToolHslWidget::KelvToolHslWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolHslWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->comboBox->setView(new QListView(m_ui->comboBox));
    m_ui->hSlider->setPaintType(KelvColorSliderWidget::HuePaint);
    m_ui->hSlider->setColor(kLooks[0].strip);
    m_ui->sSlider->setStartColor(QColor(128, 128, 128));
    m_ui->sSlider->setEndColor(kLooks[0].end);
    // 0.5 is the middle of a strip and stands for no change.
    for (KelvColorSliderWidget *slider : {m_ui->hSlider, m_ui->sSlider, m_ui->lSlider})
        slider->setValue(0.5f, 0);
    // The two connections do not loop: setting a Qt slider or spin box to the value it already has
    // emits nothing.
    connect(m_ui->oSlider, &QSlider::valueChanged, m_ui->oSpin, &QSpinBox::setValue);
    connect(m_ui->oSpin, &QSpinBox::valueChanged, m_ui->oSlider, &QSlider::setValue);
}

KelvToolHslWidget::~KelvToolHslWidget() = default;

void KelvToolHslWidget::placePointer(KelvColorSliderWidget *slider, double position)
{
    // The flag is up while the slider is set, so a value signal it sends meanwhile is not taken
    // for a drag by pointerMoved.
    spinUpdating = true;
    slider->setValue(float(position), 0);
    slider->update();
    spinUpdating = false;
}

void KelvToolHslWidget::showTarget(int index)
{
    // m_tool is not checked here; both callers return early without one.
    const QVector3D gain = m_tool->getGain(index);
    m_showing = true;
    // Rounding affects the display only: a hue of 0.1234 is 44.424 degrees and shows as 44, while
    // the tool keeps 0.1234.
    m_ui->hSpin->setValue(rounded(double(gain.x()) * 360));
    m_ui->sSpin->setValue(rounded(double(gain.y()) * 100));
    m_ui->lSpin->setValue(rounded(double(gain.z()) * 100));
    m_ui->oSpin->setValue(rounded(double(m_tool->getOffset()) * 100));
    m_showing = false;
    // Placed explicitly, since a spin box that already held the value sends no signal to move its
    // pointer. 36 degrees puts the hue pointer at 0.6.
    placePointer(m_ui->hSlider, m_ui->hSpin->value() / 360.0 + 0.5);
    placePointer(m_ui->sSlider, m_ui->sSpin->value() / 200.0 + 0.5);
    placePointer(m_ui->lSlider, m_ui->lSpin->value() / 200.0 + 0.5);
}

void KelvToolHslWidget::updateWidget()
{
    if (!m_tool)
        return;
    m_ui->hSlider->setPaintType(KelvColorSliderWidget::HuePaint);
    m_ui->hSlider->setColor(kLooks[0].strip);
    m_ui->sSlider->setEndColor(kLooks[0].end);
    // Holds back previews from the spin box slots while the controls change; one apply follows at
    // the end.
    setUpdating(false);
    m_ui->comboBox->setCurrentIndex(0);
    // Called even though the combo box has a slot for it: that slot does not run when index 0 was
    // already selected.
    showTarget(0);
    // The pointers at the stored values themselves.
    const QVector3D gain = m_tool->getGain(0);
    // Replaces the rounded positions from showTarget: a hue of 0.1234 moves from 44 / 360 + 0.5,
    // about 0.6222, to 0.6234.
    placePointer(m_ui->hSlider, double(gain.x()) + 0.5);
    placePointer(m_ui->sSlider, (double(gain.y()) + 1) / 2);
    placePointer(m_ui->lSlider, (double(gain.z()) + 1) / 2);
    setUpdating(true);
    m_tool->apply();
}

void KelvToolHslWidget::on_comboBox_currentIndexChanged(int index)
{
    // Qt reports -1 when nothing is selected, which must not index kLooks.
    if (!m_tool || index < 0 || index >= KelvToolHslAdjust::kTargetCount)
        return;
    m_ui->hSlider->setColor(kLooks[index].strip);
    m_ui->sSlider->setEndColor(kLooks[index].end);
    showTarget(index);
}

void KelvToolHslWidget::previewIfUpdating()
{
    // The callers have already returned if there is no tool.
    if (isUpdating())
        m_tool->apply();
}

void KelvToolHslWidget::on_hSpin_valueChanged(int value)
{
    // The pointer follows the spin box even when the value is only being shown and nothing is
    // written.
    placePointer(m_ui->hSlider, value / 360.0 + 0.5);
    if (!m_tool || m_showing)
        return;
    // Degrees become turns: 90 is stored as 0.25.
    m_tool->setHue(float(value / 360.0), m_ui->comboBox->currentIndex());
    previewIfUpdating();
}

void KelvToolHslWidget::on_sSpin_valueChanged(int value)
{
    // The pointer's strip covers -100 to 100, hence 200 here but 100 for the stored value: 50 puts
    // the pointer at 0.75 and stores 0.5.
    placePointer(m_ui->sSlider, value / 200.0 + 0.5);
    if (!m_tool || m_showing)
        return;
    m_tool->setSaturation(float(value / 100.0), m_ui->comboBox->currentIndex());
    previewIfUpdating();
}

void KelvToolHslWidget::on_lSpin_valueChanged(int value)
{
    placePointer(m_ui->lSlider, value / 200.0 + 0.5);
    if (!m_tool || m_showing)
        return;
    m_tool->setLightness(float(value / 100.0), m_ui->comboBox->currentIndex());
    previewIfUpdating();
}

void KelvToolHslWidget::on_oSpin_valueChanged(int value)
{
    if (!m_tool || m_showing)
        return;
    // The overlap is one value shared by the whole tool, so no target index is passed.
    m_tool->setOffset(float(value / 100.0));
    previewIfUpdating();
}

void KelvToolHslWidget::pointerMoved(QSpinBox *spin, KelvColorSliderWidget *slider, double value, double scale)
{
    if (!m_tool || spinUpdating)
        return;
    // Maps the strip's 0 to 1 onto a span centred on zero: with scale 360, 0.6234 gives 44.424 and
    // so 44, and 0.3766 gives -44. If the number changes, the spin box's slot writes it to the
    // tool.
    spin->setValue(int(value * scale - scale / 2)); // truncated toward zero
    // Needed also when the number stays the same: the spin box then sends no signal, and the
    // pointer would rest between two steps.
    placePointer(slider, spin->value() / scale + 0.5);
}

void KelvToolHslWidget::on_hSlider_valueChanged(int, float value)
{
    // The scale is the full span of the spin box values, here -180 to 180 degrees; the other two
    // use 200 for -100 to 100 percent.
    pointerMoved(m_ui->hSpin, m_ui->hSlider, double(value), 360);
}

void KelvToolHslWidget::on_sSlider_valueChanged(int, float value)
{
    pointerMoved(m_ui->sSpin, m_ui->sSlider, double(value), 200);
}

void KelvToolHslWidget::on_lSlider_valueChanged(int, float value)
{
    pointerMoved(m_ui->lSpin, m_ui->lSlider, double(value), 200);
}
