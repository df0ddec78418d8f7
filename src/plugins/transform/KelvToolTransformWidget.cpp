/*
 * Passes the two buttons on to the tool; setupUi() connects the slots by name, so they must match
 * the button names in the form.
 */
#include "KelvToolTransformWidget.h"

#include "KelvToolTransform.h"
#include "ui_KelvToolTransformWidget.h"

KelvToolTransformWidget::KelvToolTransformWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolTransformWidgetClass>())
{
    m_ui->setupUi(this);
}

KelvToolTransformWidget::~KelvToolTransformWidget() = default;

void KelvToolTransformWidget::setTool(KelvToolTransform *tool)
{
    m_tool = tool;
}

void KelvToolTransformWidget::on_okBtn_clicked()
{
    if (m_tool)
        m_tool->disActive();
}

void KelvToolTransformWidget::on_cancelBtn_clicked()
{
    if (!m_tool)
        return;
    // Cleared before leaving, because disActive() asks its question while this is set.
    m_tool->setNeedApply(false);
    m_tool->disActive();
}
