/*
 * Carries changes on the beauty brush's option bar to the bound tool and shows the tool's tip in
 * return. A change of a control runs its handler, which calls the tool; a tip change in the tool
 * comes in through onBrushChanged and moves the diameter controls. m_updating is off while the bar
 * sets its own diameter controls, so that a value merely shown does not return to the tool as a
 * command. Mode, strength and blur radius ignore that flag.
 */
#include "KelvToolBeautyBrushWidget.h"

#include "KelvBlurSharpenPainter.h"
#include "KelvBrush.h"
#include "KelvBrushPicker.h"
#include "KelvToolBeautyBrush.h"
#include "ui_KelvToolBeautyBrushWidget.h"

#include <QListView>

namespace {

constexpr int kStrengthSteps = 100;
constexpr int kStartStrengthIndex = 70; // 30 %

} // namespace

KelvToolBeautyBrushWidget::KelvToolBeautyBrushWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolBeautyBrushWidgetClass>())
{
    m_ui->setupUi(this);
    m_ui->modeSelect->setView(new QListView(m_ui->modeSelect));
    m_ui->strengthSelect->setView(new QListView(m_ui->strengthSelect));
    const QStringList modes = KelvBlurSharpenPainter::getModeNames();
    for (int mode = 0; mode < modes.size(); ++mode)
        m_ui->modeSelect->addItem(modes[mode], mode);
    // Row i holds 100 - i percent, so the start row 70 reads "30 %".
    for (int i = 0; i <= kStrengthSteps; ++i)
        m_ui->strengthSelect->addItem(QString::number(kStrengthSteps - i) + QStringLiteral(" %"), kStrengthSteps - i);
    m_ui->strengthSelect->setCurrentIndex(kStartStrengthIndex);
    connect(m_ui->colorPicker, &KelvBrushPicker::hardnessValueChanged, this,
            &KelvToolBeautyBrushWidget::on_hardnessChanged);
    connect(m_ui->colorPicker, &KelvBrushPicker::currentBrushChanged, this,
            &KelvToolBeautyBrushWidget::on_brushSelected);
    // Switched on last: until then the diameter and hardness handlers drop what the controls emit
    // during setup.
    m_updating = true;
}

// Defined here because the unique_ptr needs the complete form class to delete it, and the header
// just declares that class.
KelvToolBeautyBrushWidget::~KelvToolBeautyBrushWidget() = default;

void KelvToolBeautyBrushWidget::bindTool(KelvToolBeautyBrush *tool)
{
    // The bar keeps a plain pointer and does not own the tool, so bindTool(nullptr) has to come
    // before the end of a tool that the bar outlives.
    if (m_tool)
        disconnect(m_tool, &KelvToolPaintBase::brushChanged, this, &KelvToolBeautyBrushWidget::onBrushChanged);
    m_tool = tool;
    if (!tool)
        return;
    // A new range can clamp the slider's value and run its handler; m_tool is set by then, so the
    // change reaches the new tool and not the old one.
    m_ui->diameterSlider->setRange(tool->getMinDiameter(), tool->getMaxDiameter());
    m_ui->diameterSpin->setRange(tool->getMinDiameter(), tool->getMaxDiameter());
    connect(tool, &KelvToolPaintBase::brushChanged, this, &KelvToolBeautyBrushWidget::onBrushChanged);
}

KelvBrushPicker *KelvToolBeautyBrushWidget::getPicker() const
{
    return m_ui->colorPicker;
}

QComboBox *KelvToolBeautyBrushWidget::getModeSelect() const
{
    return m_ui->modeSelect;
}

QComboBox *KelvToolBeautyBrushWidget::getStrengthSelect() const
{
    return m_ui->strengthSelect;
}

QSlider *KelvToolBeautyBrushWidget::getBlurRadialSlider() const
{
    return m_ui->blurRadialSlider;
}

QSpinBox *KelvToolBeautyBrushWidget::getBlurRadialSpin() const
{
    return m_ui->blurRadialSpin;
}

QSlider *KelvToolBeautyBrushWidget::getDiameterSlider() const
{
    return m_ui->diameterSlider;
}

QSpinBox *KelvToolBeautyBrushWidget::getDiameterSpin() const
{
    return m_ui->diameterSpin;
}

void KelvToolBeautyBrushWidget::on_modeSelect_currentIndexChanged(int index)
{
    // The combo box sends -1 when nothing is chosen. The rows were added in mode order, so the
    // index is the mode.
    if (m_tool && index >= 0)
        m_tool->setBlendMode(index);
}

void KelvToolBeautyBrushWidget::on_strengthSelect_currentIndexChanged(int index)
{
    // Row 70 gives 1 - 70 / 100 = 0.3; the cast to float keeps the division from being cut to a
    // whole number.
    if (m_tool && index >= 0)
        m_tool->setPaintStrength(1.0f - float(index) / kStrengthSteps);
}

// The slider reports only when let go (or moved by keys or its spin box): every change
// rebuilds the grid.
void KelvToolBeautyBrushWidget::on_blurRadialSlider_valueChanged(int value)
{
    if (m_tool)
        m_tool->setBlurRadius(value);
    // The spin box answers by setting the slider to the value it already has, which emits nothing,
    // so the exchange ends there.
    m_ui->blurRadialSpin->setValue(value);
}

void KelvToolBeautyBrushWidget::on_blurRadialSpin_valueChanged(int value)
{
    m_ui->blurRadialSlider->setValue(value);
}

void KelvToolBeautyBrushWidget::on_diameterSlider_valueChanged(int value)
{
    if (!m_updating)
        return;
    if (m_tool)
        m_tool->setDiameter(value);
    m_updating = false;
    m_ui->diameterSpin->setValue(value);
    m_updating = true;
}

void KelvToolBeautyBrushWidget::on_diameterSpin_valueChanged(int value)
{
    m_ui->diameterSlider->setValue(value);
}

void KelvToolBeautyBrushWidget::onBrushChanged(KelvBrush *brush)
{
    if (!brush)
        return;
    // The earlier value is put back rather than true, so a call made while the flag is off does
    // not switch it on too soon.
    const bool updating = m_updating;
    m_updating = false;
    m_ui->diameterSlider->setValue(brush->getDiameter());
    // Set directly, because the slider's handler returns early while the flag is off and does not
    // pass the value on.
    m_ui->diameterSpin->setValue(brush->getDiameter());
    m_updating = updating;
}

void KelvToolBeautyBrushWidget::on_hardnessChanged(int value)
{
    if (m_updating && m_tool)
        m_tool->setHardness(float(value) / 100.0f);
}

// The diameter controls then show the tip, and their call of setDiameter with the same
// diameter changes nothing.
void KelvToolBeautyBrushWidget::on_brushSelected(int index)
{
    const QVector<KelvBrush *> &tips = KelvToolPaintBase::getBrushList();
    if (index < 0 || index >= tips.size())
        return;
    // The tool switches first: the slider's handler calls setDiameter, which would otherwise
    // resize the tip being left.
    if (m_tool)
        m_tool->setBrush(tips[index]);
    m_ui->diameterSlider->setValue(tips[index]->getDiameter());
}

void KelvToolBeautyBrushWidget::onRequireDiameterChange(int diameter)
{
    m_ui->diameterSlider->setValue(diameter);
}

void KelvToolBeautyBrushWidget::onRequireHardnessChange(float hardness)
{
    m_ui->colorPicker->setHardnessSliderValue(KelvBrushPicker::percent(hardness));
}
