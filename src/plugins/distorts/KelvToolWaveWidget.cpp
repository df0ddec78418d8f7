/*
 * Sets up the panel for the waves and their light: the form is built first, then each control gets
 * its range, and last the spin boxes are aligned.
 */
#include "KelvToolWaveWidget.h"

#include "KelvControlRange.h"
#include "KelvDistortLight.h"
#include "ui_KelvToolWaveWidget.h"

KelvToolWaveWidget::KelvToolWaveWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolWaveWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{0, 2, 2, 0.01}.applyTo(m_ui->amplitude);
    // In degrees; the tool's parameter turns 180 into pi.
    KelvControlRange{0, 180, 0, 1}.applyTo(m_ui->angle);
    KelvControlRange{0, 1, 2, 0.01}.applyTo(m_ui->offset);
    KelvControlRange{0.1, 10, 1, 0.1}.applyTo(m_ui->density);
    KelvControlRange{0, 1, 2, 0.01}.applyTo(m_ui->refraction);
    KelvDistortLight::setUpControls(m_ui->anglexy, m_ui->anglez, m_ui->luminance);
    // The deduced initializer_list needs one pointer type, so a control of another class cannot
    // simply be added.
    const auto controls = {m_ui->amplitude, m_ui->angle, m_ui->offset, m_ui->density, m_ui->refraction,
                           m_ui->anglexy, m_ui->anglez, m_ui->luminance};
    KelvControlRange::alignSpinBoxes(controls, controls, 8);
}

KelvToolWaveWidget::~KelvToolWaveWidget() = default;
