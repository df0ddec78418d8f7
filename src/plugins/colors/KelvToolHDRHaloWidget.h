/*
 * Declares the HDR/HALO panel, which owns its generated form through a pointer.
 */
#ifndef KELVTOOLHDRHALOWIDGET_H
#define KELVTOOLHDRHALOWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolHDRHaloWidgetClass;
}

// The strength, 0 to 100 on its slider.
class KelvToolHDRHaloWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolHDRHaloWidget(QWidget *parent = nullptr);
    // Defined in the .cpp, where the Ui class is complete, because unique_ptr needs the full type
    // to delete it.
    ~KelvToolHDRHaloWidget() override;

private:
    std::unique_ptr<Ui::KelvToolHDRHaloWidgetClass> m_ui;
};

#endif // KELVTOOLHDRHALOWIDGET_H
