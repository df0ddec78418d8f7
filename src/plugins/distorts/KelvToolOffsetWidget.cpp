/*
 * Sets up the offset panel and handles its two radio buttons by hand, leaving the shifts to the
 * base class. A click goes through setMode to the tool and, while updates are on, to apply;
 * updateWidget checks the button for the tool's mode.
 */
#include "KelvToolOffsetWidget.h"

#include "KelvControlRange.h"
#include "KelvFilterParams.h"
#include "KelvToolOffset.h"
#include "ui_KelvToolOffsetWidget.h"

KelvToolOffsetWidget::KelvToolOffsetWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolOffsetWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    // A step of 0.1 % moves the picture by 0.001 of its width or height.
    for (SliderAndSpinBox *control : {m_ui->horizental, m_ui->vertical})
        KelvControlRange{-100, 100, 1, 0.1, "%"}.applyTo(control);
}

KelvToolOffsetWidget::~KelvToolOffsetWidget() = default;

KelvToolOffset *KelvToolOffsetWidget::tool() const
{
    return params() ? static_cast<KelvToolOffset *>(params()->tool()) : nullptr;
}

void KelvToolOffsetWidget::updateWidget()
{
    if (KelvToolOffset *offset = tool())
        (offset->mode() != KelvToolOffset::Wrap ? m_ui->clampBtn : m_ui->wrapBtn)->setChecked(true);
    KelvFilterParamsWidget::updateWidget();
}

void KelvToolOffsetWidget::on_wrapBtn_clicked()
{
    setMode(KelvToolOffset::Wrap);
}

void KelvToolOffsetWidget::on_clampBtn_clicked()
{
    setMode(KelvToolOffset::Clamp);
}

void KelvToolOffsetWidget::setMode(int mode)
{
    KelvToolOffset *offset = tool();
    if (!offset)
        return;
    // Stored even while updates are off, and before apply, so that the render uses the new mode.
    offset->setMode(mode);
    if (isUpdating())
        offset->apply();
}
