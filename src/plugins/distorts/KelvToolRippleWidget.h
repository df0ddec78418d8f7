#ifndef KELVTOOLRIPPLEWIDGET_H
#define KELVTOOLRIPPLEWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <QPointF>

#include <memory>

class KelvToolRipple;

namespace Ui {
class KelvToolRippleWidgetClass;
}

// The rings (amplitude, offset, density, refraction, decay), the light (two angles in
// degrees and a luminance) and the centre picker. Showing the tool's values puts the
// picker's marker on the centre and gives the tool the centre the marker shows.
class KelvToolRippleWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolRippleWidget(QWidget *parent = nullptr);
    ~KelvToolRippleWidget() override;

    void updateWidget() override;

private slots:
    void on_centerWidget_valueChanged(QPointF center);

private:
    KelvToolRipple *tool() const;

    std::unique_ptr<Ui::KelvToolRippleWidgetClass> m_ui;
};

#endif // KELVTOOLRIPPLEWIDGET_H
