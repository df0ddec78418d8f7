/*
 * Moves the four amounts between the sliders and the tool. Each slider slot passes its component's
 * index to one shared store helper, while updateWidget() reads all four back and asks for a
 * preview. Both ways must use the same slider order.
 */
#include "KelvToolRuddySkinWidget.h"

#include "KelvCmykSliders.h"
#include "KelvToolRuddySkin.h"
#include "ui_KelvToolRuddySkinWidget.h"

KelvToolRuddySkinWidget::KelvToolRuddySkinWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolRuddySkinWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    KelvCmykSliders::setUp({m_ui->redSlider, m_ui->greenSlider, m_ui->blueSlider, m_ui->blackSlider});
}

KelvToolRuddySkinWidget::~KelvToolRuddySkinWidget() = default;

void KelvToolRuddySkinWidget::updateWidget()
{
    if (!m_tool)
        return;
    // A copy, so a slot that fires while the sliders are being set cannot change the values still
    // to be shown.
    const QVector4D p = m_tool->getParams();
    setUpdating(false);
    KelvCmykSliders::show({m_ui->redSlider, m_ui->greenSlider, m_ui->blueSlider, m_ui->blackSlider}, p);
    setUpdating(true);
    m_tool->apply();
}

void KelvToolRuddySkinWidget::on_redSlider_valueChanged(double value)
{
    // Component 0 is cyan, though the slider is called red; 1 is magenta, 2 yellow and 3 black.
    KelvCmykSliders::store(m_tool, *this, 0, value);
}

void KelvToolRuddySkinWidget::on_greenSlider_valueChanged(double value)
{
    KelvCmykSliders::store(m_tool, *this, 1, value);
}

void KelvToolRuddySkinWidget::on_blueSlider_valueChanged(double value)
{
    KelvCmykSliders::store(m_tool, *this, 2, value);
}

void KelvToolRuddySkinWidget::on_blackSlider_valueChanged(double value)
{
    KelvCmykSliders::store(m_tool, *this, 3, value);
}
