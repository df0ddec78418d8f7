/*
 * Sets up the generated form, then puts limits on its two controls; the ranges come after setupUi
 * because that call creates the controls they apply to.
 */
#include "KelvToolMotionBlurWidget.h"

#include "KelvControlRange.h"
#include "ui_KelvToolMotionBlurWidget.h"

KelvToolMotionBlurWidget::KelvToolMotionBlurWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolMotionBlurWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{0, 180, 0, 1}.applyTo(m_ui->angle);
    KelvControlRange{1, 999, 0, 1}.applyTo(m_ui->radius);
}

KelvToolMotionBlurWidget::~KelvToolMotionBlurWidget() = default;
