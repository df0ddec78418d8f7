#ifndef KELVTOOLUSMWIDGET_H
#define KELVTOOLUSMWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolUSMWidgetClass;
}

// The unsharp-mask controls: amount 1 to 500 % (one slider step a per cent up to 100 %,
// then one per 10 %), radius 0.01 to 250 pixels on a square-root scale, threshold 0 to
// 255 levels.
class KelvToolUSMWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolUSMWidget(QWidget *parent = nullptr);
    ~KelvToolUSMWidget() override;

    // The slider's scale: a value to its position, and back.
    static double amountConversion(double amount);
    static double amountReverse(double position);
    static double radiusConversion(double radius);
    static double radiusReverse(double position);

private:
    std::unique_ptr<Ui::KelvToolUSMWidgetClass> m_ui;
};

#endif // KELVTOOLUSMWIDGET_H
