#ifndef KELVTOOLNEGATIVEWIDGET_H
#define KELVTOOLNEGATIVEWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvToolNegative;

namespace Ui {
class KelvToolNegativeWidgetClass;
}

// The highlight and shadow details as sliders 0 to 100 (the weights times 100). A slider
// change previews only while the panel's own updating flag is on, which it is from the
// first resetSliders on.
class KelvToolNegativeWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolNegativeWidget(QWidget *parent = nullptr);
    ~KelvToolNegativeWidget() override;

    // The sliders from the tool; every flag stays as it is.
    void updateWidget() override;
    // Both sliders to 50 with the flag off, then one preview.
    void resetSliders();
    bool isPanelUpdating() const { return m_panelUpdating; }

private slots:
    void on_highSlider_valueChanged(double value);
    void on_lowSlider_valueChanged(double value);

private:
    KelvToolNegative *tool() const;
    void previewIfUpdating();

    std::unique_ptr<Ui::KelvToolNegativeWidgetClass> m_ui;
    bool m_panelUpdating = false;
};

#endif // KELVTOOLNEGATIVEWIDGET_H
