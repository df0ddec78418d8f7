#include "KelvStyle.h"

#include <QPainter>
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

QPixmap KelvStyle::generatedIconPixmap(QIcon::Mode iconMode, const QPixmap &pixmap, const QStyleOption *option) const
{
    // Fusion greys a disabled icon towards the light window colour: a light glyph on the
    // dark skin would stay as bright as a live one.
    if (iconMode != QIcon::Disabled || pixmap.isNull())
        return QProxyStyle::generatedIconPixmap(iconMode, pixmap, option);
    QPixmap faded(pixmap.size());
    faded.setDevicePixelRatio(pixmap.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(kDisabledIconOpacity);
    painter.drawPixmap(0, 0, pixmap);
    return faded;
}
