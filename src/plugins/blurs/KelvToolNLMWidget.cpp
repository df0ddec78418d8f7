/*
 * Builds the denoiser's panel from its form, then sets the ranges of its three controls and aligns
 * their spin boxes.
 */
#include "KelvToolNLMWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolNLMWidget.h"

KelvToolNLMWidget::KelvToolNLMWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolNLMWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{1, 5, 0, 1}.applyTo(m_ui->radius);
    // The lower end of 0.01 keeps the threshold above zero, since the tool divides by it twice.
    KelvControlRange{0.01, 1.0, 2, 0.01}.applyTo(m_ui->treshold);
    KelvControlRange{0.01, 0.33, 2, 0.01}.applyTo(m_ui->lerp);
    const auto controls = {m_ui->radius, m_ui->treshold, m_ui->lerp};
    KelvControlRange::alignSpinBoxes(controls, controls, 8);
}

KelvToolNLMWidget::~KelvToolNLMWidget() = default;
