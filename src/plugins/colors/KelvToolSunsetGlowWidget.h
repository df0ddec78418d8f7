#ifndef KELVTOOLSUNSETGLOWWIDGET_H
#define KELVTOOLSUNSETGLOWWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolSunsetGlowWidgetClass;
}

// The threshold as a slider 0 to 255 (times 255), the transition and the strength as
// sliders 1 to 100 (times 100).
class KelvToolSunsetGlowWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolSunsetGlowWidget(QWidget *parent = nullptr);
    ~KelvToolSunsetGlowWidget() override;

private:
    std::unique_ptr<Ui::KelvToolSunsetGlowWidgetClass> m_ui;
};

#endif // KELVTOOLSUNSETGLOWWIDGET_H
