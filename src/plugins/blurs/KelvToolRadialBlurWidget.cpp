/*
 * Links the radial blur's controls and its centre square to the tool. The slots named on_..._...
 * are connected by setupUi through their names. User input goes to the tool and, where the sketch
 * depends on it, to the square as well; updateWidget goes the other way and clicks the buttons in
 * code, so that the tool takes its method and quality along the same path as from the user.
 */
#include "KelvToolRadialBlurWidget.h"

#include "KelvControlRange.h"
#include "KelvFilterParams.h"
#include "KelvToolRadialBlur.h"
#include "KelvToolRadialBlurCenterWidget.h"
#include "ui_KelvToolRadialBlurWidget.h"

KelvToolRadialBlurWidget::KelvToolRadialBlurWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolRadialBlurWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{1, 100, 0, 1}.applyTo(m_ui->amount);
}

KelvToolRadialBlurWidget::~KelvToolRadialBlurWidget() = default;

KelvToolRadialBlurCenterWidget *KelvToolRadialBlurWidget::centerWidget() const
{
    return m_ui->centerWidget;
}

// Null until the panel has parameters; the unchecked cast relies on them belonging to a radial
// blur.
KelvToolRadialBlur *KelvToolRadialBlurWidget::tool() const
{
    return params() ? static_cast<KelvToolRadialBlur *>(params()->tool()) : nullptr;
}

void KelvToolRadialBlurWidget::updateWidget()
{
    KelvToolRadialBlur *blur = tool();
    if (!blur)
        return;
    setUpdating(false);
    // The tool holds fractions and the square wants pixels: 0.5 becomes 80, with any remainder cut
    // off.
    const QPointF center = blur->blurCenter() * double(KelvToolRadialBlurCenterWidget::kSide);
    m_ui->centerWidget->setCenter(QPoint(int(center.x()), int(center.y())));
    m_ui->centerWidget->setAmount(int(blur->amount()));
    m_ui->centerWidget->setMethod(blur->method());
    // A click emits clicked even when the button is already down, so chooseMethod runs and the
    // tool builds its program every time.
    if (blur->method() == KelvToolRadialBlur::Spin)
        m_ui->spinBtn->click();
    else if (blur->method() == KelvToolRadialBlur::Zoom)
        m_ui->zoomBtn->click();
    QRadioButton *qualities[] = {m_ui->bestBtn, m_ui->goodBtn, m_ui->draftBtn};
    // A quality outside 1 to 3 would index past the array, so the buttons are then left as they
    // are.
    if (blur->quality() >= 1 && blur->quality() <= 3)
        qualities[blur->quality() - 1]->click();
    // The amount, then one preview with the flag set again.
    KelvFilterParamsWidget::updateWidget();
}

void KelvToolRadialBlurWidget::on_amount_valueChanged(double value)
{
    // The tool takes the amount through its declared control.
    m_ui->centerWidget->setAmount(int(value));
}

void KelvToolRadialBlurWidget::on_centerWidget_valueChanged(QPointF center)
{
    KelvToolRadialBlur *blur = tool();
    if (!blur)
        return;
    // The centre is stored in any case; the updating flag holds back only the render.
    blur->setBlurCenter(center);
    if (isUpdating())
        blur->apply();
}

// The tool must have the new method, and with it the new program, before it is applied. Unlike a
// change of centre, this applies whatever the updating flag says, and so does chooseQuality.
void KelvToolRadialBlurWidget::chooseMethod(int method)
{
    m_ui->centerWidget->setMethod(method);
    if (KelvToolRadialBlur *blur = tool()) {
        blur->setMethod(method);
        blur->apply();
    }
}

void KelvToolRadialBlurWidget::chooseQuality(int quality)
{
    if (KelvToolRadialBlur *blur = tool()) {
        blur->setQuality(quality);
        blur->apply();
    }
}

void KelvToolRadialBlurWidget::on_spinBtn_clicked()
{
    chooseMethod(KelvToolRadialBlur::Spin);
}

void KelvToolRadialBlurWidget::on_zoomBtn_clicked()
{
    chooseMethod(KelvToolRadialBlur::Zoom);
}

void KelvToolRadialBlurWidget::on_draftBtn_clicked()
{
    chooseQuality(3);
}

void KelvToolRadialBlurWidget::on_goodBtn_clicked()
{
    chooseQuality(2);
}

void KelvToolRadialBlurWidget::on_bestBtn_clicked()
{
    chooseQuality(1);
}
