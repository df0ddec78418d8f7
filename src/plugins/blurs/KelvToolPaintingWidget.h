#ifndef KELVTOOLPAINTINGWIDGET_H
#define KELVTOOLPAINTINGWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolPaintingWidgetClass;
}

// The oil painting's sampling level (a list of three) and brush radius (1 to 100).
// A change previews while the panel is updating.
class KelvToolPaintingWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolPaintingWidget(QWidget *parent = nullptr);
    ~KelvToolPaintingWidget() override;

private:
    std::unique_ptr<Ui::KelvToolPaintingWidgetClass> m_ui;
};

#endif // KELVTOOLPAINTINGWIDGET_H
