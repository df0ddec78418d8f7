/*
 * Links the option bar's controls to the bound tool: hardness and tip from the picker, opacity
 * from a list, diameter from a slider and a spin box. Requests coming from the tool only move a
 * control, whose change signal then carries the value back to the tool. The tool is bound after
 * construction, so signals fired while the form is filled reach nothing.
 */
#include "KelvToolBackgroundMonoWidget.h"

#include "KelvBrush.h"
#include "KelvBrushPicker.h"
#include "KelvToolBackgroundMonoBrush.h"
#include "ui_KelvToolBackgroundMonoWidget.h"

#include <QEvent>
#include <QListView>

namespace {

constexpr int kMonoOpacitySteps = 100;

} // namespace

KelvToolBackgroundMonoWidget::KelvToolBackgroundMonoWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolBackgroundMonoWidgetClass>())
{
    m_ui->setupUi(this);
    m_ui->opacitySelect->setView(new QListView(m_ui->opacitySelect));
    // Row 0 reads "100 %" and row 100 reads "0 %", so a row number is 100 minus its percentage.
    // The opacity slot computes from the row and relies on this order.
    for (int i = 0; i <= kMonoOpacitySteps; ++i)
        m_ui->opacitySelect->addItem(QString::number(kMonoOpacitySteps - i) + QStringLiteral(" %"),
                                     kMonoOpacitySteps - i);
    m_ui->opacitySelect->setCurrentIndex(0);
    connect(m_ui->colorPicker, &KelvBrushPicker::hardnessValueChanged, this,
            &KelvToolBackgroundMonoWidget::on_hardnessChanged);
    connect(m_ui->colorPicker, &KelvBrushPicker::currentBrushChanged, this,
            &KelvToolBackgroundMonoWidget::on_brushSelected);
}

KelvToolBackgroundMonoWidget::~KelvToolBackgroundMonoWidget() = default;

KelvBrushPicker *KelvToolBackgroundMonoWidget::getPicker() const
{
    return m_ui->colorPicker;
}

QComboBox *KelvToolBackgroundMonoWidget::getOpacitySelect() const
{
    return m_ui->opacitySelect;
}

QSlider *KelvToolBackgroundMonoWidget::getDiameterSlider() const
{
    return m_ui->diameterSlider;
}

QSpinBox *KelvToolBackgroundMonoWidget::getDiameterBox() const
{
    return m_ui->diameterBox;
}

void KelvToolBackgroundMonoWidget::on_hardnessChanged(int value)
{
    if (m_tool)
        m_tool->setHardness(float(value) / 100.0f);
}

void KelvToolBackgroundMonoWidget::on_brushSelected(int index)
{
    const QVector<KelvBrush *> &tips = KelvToolPaintBase::getBrushList();
    // An index outside the shared tip list changes neither the tool nor the controls.
    if (index < 0 || index >= tips.size())
        return;
    // The tip goes in first, so that diameter changes set off by the controls below apply to the
    // new tip and not the old one.
    if (m_tool)
        m_tool->setBrush(tips[index]);
    m_ui->diameterSlider->setValue(tips[index]->getDiameter());
    m_ui->diameterBox->setValue(tips[index]->getDiameter());
}

void KelvToolBackgroundMonoWidget::on_opacitySelect_currentIndexChanged(int index)
{
    // Row 25 gives 1 - 25 / 100 = 0.75. Qt reports -1 when nothing is selected, which leaves the
    // opacity alone.
    if (m_tool && index >= 0)
        m_tool->setOpacity(1.0f - float(index) / kMonoOpacitySteps);
}

// The slider and the box answer each other once: a control set to the value it has
// sends nothing.
void KelvToolBackgroundMonoWidget::on_diameterSlider_valueChanged(int value)
{
    // Moving the slider to 40 tells the tool 40 here and again from the box's handler, so setting
    // the same diameter twice must do no harm.
    setDiameter(value);
    m_ui->diameterBox->setValue(value);
}

void KelvToolBackgroundMonoWidget::on_diameterBox_valueChanged(int value)
{
    setDiameter(value);
    m_ui->diameterSlider->setValue(value);
}

void KelvToolBackgroundMonoWidget::onRequireDiameterChange(int diameter)
{
    m_ui->diameterSlider->setValue(diameter);
}

void KelvToolBackgroundMonoWidget::onRequireHardnessChange(float hardness)
{
    // The tool works with a hardness fraction while the picker's slider works in percent;
    // on_hardnessChanged() divides by 100 on the way back.
    m_ui->colorPicker->setHardnessSliderValue(KelvBrushPicker::percent(hardness));
}

void KelvToolBackgroundMonoWidget::setDiameter(int diameter)
{
    if (m_tool)
        m_tool->setDiameter(diameter);
}

void KelvToolBackgroundMonoWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
