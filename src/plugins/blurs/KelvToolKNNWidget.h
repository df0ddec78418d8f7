#ifndef KELVTOOLKNNWIDGET_H
#define KELVTOOLKNNWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolKNNWidgetClass;
}

// The KNN denoiser's search radius, similarity threshold and blend factor. Every change
// previews.
class KelvToolKNNWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolKNNWidget(QWidget *parent = nullptr);
    ~KelvToolKNNWidget() override;

private:
    std::unique_ptr<Ui::KelvToolKNNWidgetClass> m_ui;
};

#endif // KELVTOOLKNNWIDGET_H
