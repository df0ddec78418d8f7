#ifndef KELVTOOLSPHERIZEWIDGET_H
#define KELVTOOLSPHERIZEWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvToolSpherize;

namespace Ui {
class KelvToolSpherizeWidgetClass;
}

// The amount, -100 % to 100 % in whole steps, and the pattern: Normal, Horizontal only
// or Vertical only. Choosing another pattern rebuilds the tool's program and previews.
class KelvToolSpherizeWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolSpherizeWidget(QWidget *parent = nullptr);
    ~KelvToolSpherizeWidget() override;

    void updateWidget() override;

private slots:
    void on_patternCBox_currentIndexChanged(int index);

private:
    KelvToolSpherize *tool() const;

    std::unique_ptr<Ui::KelvToolSpherizeWidgetClass> m_ui;
};

#endif // KELVTOOLSPHERIZEWIDGET_H
