/*
 * Sends each control change of the median panel straight to the tool and renders, whether or not
 * the panel is updating. Typed text moves the slider first, and the slider's slot then updates the
 * field and the tool, so both inputs share one path.
 */
#include "KelvToolMedianWidget.h"

#include "KelvFilterParams.h"
#include "KelvToolMedian.h"
#include "ui_KelvToolMedianWidget.h"

KelvToolMedianWidget::KelvToolMedianWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolMedianWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
}

KelvToolMedianWidget::~KelvToolMedianWidget() = default;

void KelvToolMedianWidget::showDefaults()
{
    // Each setter signals only on a real change: from radius 4 with both boxes checked, just the
    // radius renders.
    m_ui->radius->setValue(2);
    m_ui->luma->setChecked(true);
    m_ui->chroma->setChecked(true);
}

KelvToolMedian *KelvToolMedianWidget::tool() const
{
    return params() ? qobject_cast<KelvToolMedian *>(params()->tool()) : nullptr;
}

void KelvToolMedianWidget::on_radius_valueChanged(int value)
{
    // setText emits no textEdited, so this does not loop back through on_radiusEdit_textEdited.
    m_ui->radiusEdit->setText(QString::number(value));
    if (KelvToolMedian *median = tool()) {
        median->setRadius(value);
        median->apply();
    }
}

void KelvToolMedianWidget::on_luma_stateChanged(int state)
{
    if (KelvToolMedian *median = tool()) {
        median->setLuma(state != 0);
        median->apply();
    }
}

void KelvToolMedianWidget::on_chroma_stateChanged(int state)
{
    if (KelvToolMedian *median = tool()) {
        median->setChroma(state != 0);
        median->apply();
    }
}

void KelvToolMedianWidget::on_radiusEdit_textEdited(const QString &text)
{
    // Text that is not a number counts as 0, which the slider brings into its own range.
    m_ui->radius->setValue(text.toInt());
}
