/*
 * Keeps three radio buttons and the diffuse tool's mode in step. A user's click and the click()
 * calls in updateWidget take the same path: the button's slot calls setMode, which stores the mode
 * and renders only while the panel is updating.
 */
#include "KelvToolDiffuseWidget.h"

#include "KelvFilterParams.h"
#include "KelvToolDiffuse.h"
#include "ui_KelvToolDiffuseWidget.h"

KelvToolDiffuseWidget::KelvToolDiffuseWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolDiffuseWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
}

KelvToolDiffuseWidget::~KelvToolDiffuseWidget() = default;

KelvToolDiffuse *KelvToolDiffuseWidget::tool() const
{
    // The cast is unchecked, so the panel's parameters must belong to a KelvToolDiffuse.
    return params() ? static_cast<KelvToolDiffuse *>(params()->tool()) : nullptr;
}

void KelvToolDiffuseWidget::updateWidget()
{
    KelvToolDiffuse *diffuse = tool();
    if (!diffuse)
        return;
    // click() emits clicked, so a branch below runs setMode; with updating off it stores the mode
    // without rendering and leaves the preview to the base call at the end.
    setUpdating(false);
    switch (diffuse->mode()) {
    case KelvToolDiffuse::Darken:
        m_ui->darkenBtn->click();
        break;
    case KelvToolDiffuse::Lighten:
        m_ui->lightenBtn->click();
        break;
    default:
        m_ui->normalBtn->click();
        break;
    }
    KelvFilterParamsWidget::updateWidget();
}

void KelvToolDiffuseWidget::on_normalBtn_clicked()
{
    setMode(KelvToolDiffuse::Normal);
}

void KelvToolDiffuseWidget::on_darkenBtn_clicked()
{
    setMode(KelvToolDiffuse::Darken);
}

void KelvToolDiffuseWidget::on_lightenBtn_clicked()
{
    setMode(KelvToolDiffuse::Lighten);
}

void KelvToolDiffuseWidget::setMode(int mode)
{
    KelvToolDiffuse *diffuse = tool();
    if (!diffuse)
        return;
    diffuse->setMode(mode);
    if (isUpdating())
        diffuse->apply();
}
