#ifndef KELVSTYLE_H
#define KELVSTYLE_H

#include <QProxyStyle>

// The application style: Fusion, except that a tool button's menu opens after 200 ms
// of pressing (the group buttons of the radio tool bar), and that a disabled icon is its
// picture faded, which shows on the dark skin's ground as on the light one.
class KelvStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static constexpr int kToolButtonPopupDelay = 200;
    static constexpr double kDisabledIconOpacity = 0.35;

    KelvStyle();

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    QPixmap generatedIconPixmap(QIcon::Mode iconMode, const QPixmap &pixmap,
                                const QStyleOption *option) const override;
};

#endif // KELVSTYLE_H
