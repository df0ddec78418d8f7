#include "KelvStyle.h"

#include <QStyleFactory>

KelvStyle::KelvStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int KelvStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolButton_PopupDelay)
        return kToolButtonPopupDelay;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
