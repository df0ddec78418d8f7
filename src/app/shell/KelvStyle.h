#ifndef KELVSTYLE_H
#define KELVSTYLE_H

#include <QProxyStyle>

// The application style: Fusion, except that a tool button's menu opens after 200 ms
// of pressing (the group buttons of the radio tool bar).
class KelvStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static constexpr int kToolButtonPopupDelay = 200;

    KelvStyle();

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

#endif // KELVSTYLE_H
