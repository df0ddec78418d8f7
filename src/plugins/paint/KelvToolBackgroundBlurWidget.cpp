/*
 * Keeps the diameter slider and spin box in step and passes the diameter on to the bound tool.
 * Changes take one route: the slider only writes to the box, and the box's handler calls the tool,
 * so the tool hears of each new value once.
 */
#include "KelvToolBackgroundBlurWidget.h"

#include "KelvToolBackgroundBlurBrush.h"
#include "ui_KelvToolBackgroundBlurWidget.h"

#include <QEvent>

KelvToolBackgroundBlurWidget::KelvToolBackgroundBlurWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolBackgroundBlurWidgetClass>())
{
    m_ui->setupUi(this);
}

KelvToolBackgroundBlurWidget::~KelvToolBackgroundBlurWidget() = default;

QRadioButton *KelvToolBackgroundBlurWidget::getPenRadio() const
{
    return m_ui->penRadio;
}

QRadioButton *KelvToolBackgroundBlurWidget::getEraserRadio() const
{
    return m_ui->eraserRadio;
}

QSlider *KelvToolBackgroundBlurWidget::getDiameterSlider() const
{
    return m_ui->diameterSlider;
}

QSpinBox *KelvToolBackgroundBlurWidget::getDiameterBox() const
{
    return m_ui->diameterBox;
}

void KelvToolBackgroundBlurWidget::on_diameterSlider_valueChanged(int value)
{
    m_ui->diameterBox->setValue(value);
}

void KelvToolBackgroundBlurWidget::on_diameterBox_valueChanged(int value)
{
    // Writing back ends the loop, because Qt signals only real changes: slider to 40 sets the box
    // to 40, which sets the slider to the 40 it already has.
    m_ui->diameterSlider->setValue(value);
    if (m_tool)
        m_tool->setDiameter(value);
}

void KelvToolBackgroundBlurWidget::onRequireDiameterChange(int diameter)
{
    m_ui->diameterSlider->setValue(diameter);
}

void KelvToolBackgroundBlurWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
