/*
 * Passes the pen or eraser choice, the cell size and the diameter on to the bound mosaic tool, and
 * keeps each slider level with its spin box. The value handlers call the tool first and then set
 * the partner control, whose own handler may call the tool once more with the same value.
 */
#include "KelvToolMosaicBrushWidget.h"

#include "KelvToolMosaicBrush.h"
#include "ui_KelvToolMosaicBrushWidget.h"

#include <QEvent>

KelvToolMosaicBrushWidget::KelvToolMosaicBrushWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolMosaicBrushWidgetClass>())
{
    m_ui->setupUi(this);
}

KelvToolMosaicBrushWidget::~KelvToolMosaicBrushWidget() = default;

QRadioButton *KelvToolMosaicBrushWidget::getPenRadio() const
{
    return m_ui->penRadio;
}

QRadioButton *KelvToolMosaicBrushWidget::getEraserRadio() const
{
    return m_ui->eraserRadio;
}

QSlider *KelvToolMosaicBrushWidget::getLengthSlider() const
{
    return m_ui->lengthSlider;
}

QSpinBox *KelvToolMosaicBrushWidget::getLengthBox() const
{
    return m_ui->lengthBox;
}

QSlider *KelvToolMosaicBrushWidget::getDiameterSlider() const
{
    return m_ui->diameterSlider;
}

QSpinBox *KelvToolMosaicBrushWidget::getDiameterBox() const
{
    return m_ui->diameterBox;
}

void KelvToolMosaicBrushWidget::on_penRadio_clicked()
{
    // clicked comes from the user's click and not from setChecked, so checking a radio in code
    // leaves the tool's mode alone.
    if (m_tool)
        m_tool->setRestoreMode(false);
}

void KelvToolMosaicBrushWidget::on_eraserRadio_clicked()
{
    if (m_tool)
        m_tool->setRestoreMode(true);
}

// The slider and the box answer each other once: a control set to the value it has
// sends nothing.
void KelvToolMosaicBrushWidget::on_lengthSlider_valueChanged(int value)
{
    // Moving the slider from 10 to 20 sends 20 here, then sets the box, whose handler sends 20
    // again and finds the slider already at 20.
    setCellSize(value);
    m_ui->lengthBox->setValue(value);
}

void KelvToolMosaicBrushWidget::on_lengthBox_valueChanged(int value)
{
    setCellSize(value);
    m_ui->lengthSlider->setValue(value);
}

void KelvToolMosaicBrushWidget::on_diameterSlider_valueChanged(int value)
{
    setDiameter(value);
    m_ui->diameterBox->setValue(value);
}

void KelvToolMosaicBrushWidget::on_diameterBox_valueChanged(int value)
{
    setDiameter(value);
    m_ui->diameterSlider->setValue(value);
}

void KelvToolMosaicBrushWidget::onRequireDiameterChange(int diameter)
{
    // The slider holds the request within its own range; a request for the value it already shows
    // emits nothing and does not reach the tool.
    m_ui->diameterSlider->setValue(diameter);
}

void KelvToolMosaicBrushWidget::setCellSize(int size)
{
    if (m_tool)
        m_tool->setCellSize(size);
}

void KelvToolMosaicBrushWidget::setDiameter(int diameter)
{
    if (m_tool)
        m_tool->setDiameter(diameter);
}

void KelvToolMosaicBrushWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
