#ifndef KELVTOOLSOFTENSKINWIDGET_H
#define KELVTOOLSOFTENSKINWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolSoftenSkinWidgetClass;
}

// The skin softening radius, 0.1 to 40 pixels on a parabolic scale, the strength 0.01 to
// 0.25 and the whitening 0.01 to 0.2.
class KelvToolSoftenSkinWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolSoftenSkinWidget(QWidget *parent = nullptr);
    ~KelvToolSoftenSkinWidget() override;

    // The radius slider's scale: a value to its position, and back.
    static double radiusConversion(double radius);
    static double radiusReverse(double position);

private:
    std::unique_ptr<Ui::KelvToolSoftenSkinWidgetClass> m_ui;
};

#endif // KELVTOOLSOFTENSKINWIDGET_H
