#ifndef KELVTOOLLUMINANCEDENOISEWIDGET_H
#define KELVTOOLLUMINANCEDENOISEWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolLuminanceDenoiseWidgetClass;
}

// The luminance denoiser's radius in pixels and edge tolerance, both in tenths; the
// tool keeps half steps. A change previews while the panel is updating.
class KelvToolLuminanceDenoiseWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolLuminanceDenoiseWidget(QWidget *parent = nullptr);
    ~KelvToolLuminanceDenoiseWidget() override;

private:
    std::unique_ptr<Ui::KelvToolLuminanceDenoiseWidgetClass> m_ui;
};

#endif // KELVTOOLLUMINANCEDENOISEWIDGET_H
