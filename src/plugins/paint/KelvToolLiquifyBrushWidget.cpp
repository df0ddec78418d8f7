/*
 * Mirrors the strength and the diameter between a slider and an edit each, and passes every
 * accepted change to the bound tool. The strength pair settles by comparing values, so half-typed
 * text stays in place. The diameter pair also hears back from the tool: setDiameter there can emit
 * brushChanged, which comes back into onBrushChanged while a control's handler is still running.
 * m_updating cuts that loop. Until bindTool has given a tool, the controls only move each other.
 */
#include "KelvToolLiquifyBrushWidget.h"

#include "KelvBrush.h"
#include "KelvToolLiquifyBrush.h"
#include "ui_KelvToolLiquifyBrushWidget.h"

#include <QEvent>
#include <QIntValidator>

#include <algorithm>

namespace {

constexpr int kLiquifyWeakest = 1, kLiquifyStrongest = 100;

} // namespace

KelvToolLiquifyBrushWidget::KelvToolLiquifyBrushWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolLiquifyBrushWidgetClass>())
{
    m_ui->setupUi(this);
    m_ui->strengthEdit->setValidator(new QIntValidator(kLiquifyWeakest, kLiquifyStrongest, m_ui->strengthEdit));
}

// Defined here because the unique_ptr's deleter needs the complete Ui class, which the header only
// declares.
KelvToolLiquifyBrushWidget::~KelvToolLiquifyBrushWidget() = default;

void KelvToolLiquifyBrushWidget::bindTool(KelvToolLiquifyBrush *tool)
{
    if (m_tool)
        disconnect(m_tool, &KelvToolPaintBase::brushChanged, this, &KelvToolLiquifyBrushWidget::onBrushChanged);
    m_tool = tool;
    if (!tool)
        return;
    // m_tool is already set here: if the new range forces the slider to another value, its handler
    // passes that value on to the new tool.
    m_ui->diameterSlider->setRange(tool->getMinDiameter(), tool->getMaxDiameter());
    m_ui->diameterEdit->setValidator(new QIntValidator(tool->getMinDiameter(), tool->getMaxDiameter(), m_ui->diameterEdit));
    connect(tool, &KelvToolPaintBase::brushChanged, this, &KelvToolLiquifyBrushWidget::onBrushChanged);
}

QSlider *KelvToolLiquifyBrushWidget::getStrengthSlider() const
{
    return m_ui->strengthSlider;
}

QLineEdit *KelvToolLiquifyBrushWidget::getStrengthEdit() const
{
    return m_ui->strengthEdit;
}

QSlider *KelvToolLiquifyBrushWidget::getDiameterSlider() const
{
    return m_ui->diameterSlider;
}

QLineEdit *KelvToolLiquifyBrushWidget::getDiameterEdit() const
{
    return m_ui->diameterEdit;
}

void KelvToolLiquifyBrushWidget::on_strengthSlider_valueChanged(int value)
{
    if (m_tool)
        m_tool->setStrengthPercent(float(value));
    // An edit being typed into that stands for this value (an empty one for 1) is left
    // as it is.
    if (std::clamp(m_ui->strengthEdit->text().toInt(), kLiquifyWeakest, kLiquifyStrongest) != value)
        m_ui->strengthEdit->setText(QString::number(value));
}

// What the validator lets through on the way to a whole number (an empty edit, a 0)
// still reaches the tool within 1 to 100.
void KelvToolLiquifyBrushWidget::on_strengthEdit_textChanged(const QString &text)
{
    const int value = std::clamp(text.toInt(), kLiquifyWeakest, kLiquifyStrongest);
    if (m_tool)
        m_tool->setStrengthPercent(float(value));
    m_ui->strengthSlider->setValue(value);
}

void KelvToolLiquifyBrushWidget::on_diameterSlider_valueChanged(int value)
{
    if (!m_updating)
        return;
    if (m_tool)
        m_tool->setDiameter(value);
    m_ui->diameterEdit->setText(QString::number(value));
}

void KelvToolLiquifyBrushWidget::on_diameterEdit_textChanged(const QString &text)
{
    if (!m_updating)
        return;
    // An empty edit reads as 0, which setDiameter raises to the tool's smallest diameter.
    const int value = text.toInt();
    if (m_tool)
        m_tool->setDiameter(value);
    m_ui->diameterSlider->setValue(value);
}

void KelvToolLiquifyBrushWidget::onRequireDiameterChange(int diameter)
{
    m_ui->diameterSlider->setValue(diameter);
}

// connectOptionBar finds this slot by name and connects it, so hardness requests arrive here and
// change nothing.
void KelvToolLiquifyBrushWidget::onRequireHardnessChange(float)
{
}

void KelvToolLiquifyBrushWidget::onBrushChanged(KelvBrush *brush)
{
    if (!brush)
        return;
    // With the flag off both diameter handlers return at once, so showing the tip does not call
    // setDiameter again. They do not mirror each other either, which is why both controls are set
    // here. The former value is put back rather than true, so a nested call does not switch the
    // handlers on early.
    const bool updating = m_updating;
    m_updating = false;
    m_ui->diameterSlider->setValue(brush->getDiameter());
    m_ui->diameterEdit->setText(QString::number(brush->getDiameter()));
    m_updating = updating;
}

void KelvToolLiquifyBrushWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
