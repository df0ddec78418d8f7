#ifndef KELVTOOLWATERMARKSWIDGET_H
#define KELVTOOLWATERMARKSWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvToolWatermarks;

namespace Ui {
class KelvToolWatermarksWidgetClass;
}

// The water amount, the chaos (shown as 1 - chaos / 2; a change redraws the marks),
// thickness, refraction and scale, and the light (two angles in degrees and a
// luminance).
class KelvToolWatermarksWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolWatermarksWidget(QWidget *parent = nullptr);
    ~KelvToolWatermarksWidget() override;

    void updateWidget() override;

private slots:
    void on_chaos_valueChanged(double value);

private:
    KelvToolWatermarks *tool() const;

    std::unique_ptr<Ui::KelvToolWatermarksWidgetClass> m_ui;
};

#endif // KELVTOOLWATERMARKSWIDGET_H
