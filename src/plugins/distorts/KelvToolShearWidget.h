#ifndef KELVTOOLSHEARWIDGET_H
#define KELVTOOLSHEARWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvToolShear;
class KelvToolShearCurveWidget;

namespace Ui {
class KelvToolShearWidgetClass;
}

// The curve editor, how the uncovered areas are filled ("Wrap Around" or "Repeat Edge
// Pixels") and the buttons OK, Defaults and Cancel.
class KelvToolShearWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolShearWidget(QWidget *parent = nullptr);
    ~KelvToolShearWidget() override;

    // Hands the tool's curve and table to the editor.
    void setTool(KelvToolShear *tool);
    KelvToolShearCurveWidget *curveEditor() const;
    void updateWidget() override;

private slots:
    void on_defaultBtn_clicked();
    void on_wrapBtn_toggled(bool checked);
    void on_repeatBtn_toggled(bool checked);

private:
    void chooseType(int type);

    std::unique_ptr<Ui::KelvToolShearWidgetClass> m_ui;
    KelvToolShear *m_tool = nullptr;
};

#endif // KELVTOOLSHEARWIDGET_H
