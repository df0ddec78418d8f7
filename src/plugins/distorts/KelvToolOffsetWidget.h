#ifndef KELVTOOLOFFSETWIDGET_H
#define KELVTOOLOFFSETWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvToolOffset;

namespace Ui {
class KelvToolOffsetWidgetClass;
}

// The offset controls: horizontal and vertical -100 % to 100 % in tenths, and the
// radio buttons "Wrap" and "Clamp" for the edges.
class KelvToolOffsetWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolOffsetWidget(QWidget *parent = nullptr);
    ~KelvToolOffsetWidget() override;

    // Also checks "Clamp" for any mode but 0, "Wrap" otherwise (checking emits no click).
    void updateWidget() override;

private slots:
    void on_wrapBtn_clicked();
    void on_clampBtn_clicked();

private:
    KelvToolOffset *tool() const;
    void setMode(int mode);

    std::unique_ptr<Ui::KelvToolOffsetWidgetClass> m_ui;
};

#endif // KELVTOOLOFFSETWIDGET_H
