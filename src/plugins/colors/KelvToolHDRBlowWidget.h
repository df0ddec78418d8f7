/*
 * Declares the HDR/BLOW panel, which owns its generated form through a pointer.
 */
#ifndef KELVTOOLHDRBLOWWIDGET_H
#define KELVTOOLHDRBLOWWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolHDRBlowWidgetClass;
}

// The strength, 0 to 100 on its slider.
class KelvToolHDRBlowWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolHDRBlowWidget(QWidget *parent = nullptr);
    // Defined in the .cpp, where the Ui class is complete, because unique_ptr needs the full type
    // to delete it.
    ~KelvToolHDRBlowWidget() override;

private:
    std::unique_ptr<Ui::KelvToolHDRBlowWidgetClass> m_ui;
};

#endif // KELVTOOLHDRBLOWWIDGET_H
