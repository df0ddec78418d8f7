#ifndef KELVTOOLNLMWIDGET_H
#define KELVTOOLNLMWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolNLMWidgetClass;
}

// The non-local-means denoiser's radius (whole pixels), threshold and blend factor.
// Every change previews.
class KelvToolNLMWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolNLMWidget(QWidget *parent = nullptr);
    ~KelvToolNLMWidget() override;

private:
    std::unique_ptr<Ui::KelvToolNLMWidgetClass> m_ui;
};

#endif // KELVTOOLNLMWIDGET_H
