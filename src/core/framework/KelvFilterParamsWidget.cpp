/*
 * Ties a panel's buttons to its tool and its controls to the parameters given to setParams();
 * until then updateWidget() does nothing.
 */
#include "KelvFilterParamsWidget.h"

#include "KelvFilterParams.h"
#include "KelvToolBase.h"

#include <QAbstractButton>

KelvFilterParamsWidget::KelvFilterParamsWidget(QWidget *parent)
    : KelvFilterWidget(parent)
{
}

bool KelvFilterParamsWidget::setParams(KelvFilterParams *params)
{
    m_params = params;
    KelvToolBase *tool = params->tool();
    // A button the panel lacks is skipped. The tool is the connection's context, so the connection
    // ends when the tool is destroyed.
    const auto bind = [this, tool](const char *name, void (KelvToolBase::*action)()) {
        if (auto *button = findChild<QAbstractButton *>(QLatin1String(name)))
            connect(button, &QAbstractButton::clicked, tool, [tool, action] { (tool->*action)(); });
    };
    bind("okBtn", &KelvToolBase::ok);
    bind("resetBtn", &KelvToolBase::reset);
    bind("cancelBtn", &KelvToolBase::cancel);
    return params->attach(this);
}

void KelvFilterParamsWidget::updateWidget()
{
    if (m_params)
        m_params->updatePanel();
}
