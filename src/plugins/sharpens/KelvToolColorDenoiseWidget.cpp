/*
 * Builds the colour denoising panel: the generated form in a window that stays on top, with one
 * radius slider.
 */
#include "KelvToolColorDenoiseWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolColorDenoiseWidget.h"

KelvToolColorDenoiseWidget::KelvToolColorDenoiseWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolColorDenoiseWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    KelvControlRange{0.5, 20, 1, 0.1}.applyTo(m_ui->radiusSlider);
    m_ui->radiusSlider->setSuffix(tr("Pixels"));
}

// Defined here because unique_ptr needs the complete form class to delete it.
KelvToolColorDenoiseWidget::~KelvToolColorDenoiseWidget() = default;
