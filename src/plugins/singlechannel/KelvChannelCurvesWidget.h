#ifndef KELVCHANNELCURVESWIDGET_H
#define KELVCHANNELCURVESWIDGET_H

#include "KelvFilterWidget.h"

#include <memory>

class KelvChannelCurves;
class KelvChannelCurvesDisplay;

namespace Ui {
class KelvChannelCurvesWidgetClass;
}

// The Mask Curves panel: the curve editor with OK, Reset and Cancel.
class KelvChannelCurvesWidget : public KelvFilterWidget
{
    Q_OBJECT

public:
    explicit KelvChannelCurvesWidget(QWidget *parent = nullptr);
    ~KelvChannelCurvesWidget() override;

    // The editor works on the tool's key points and table.
    void setTool(KelvChannelCurves *tool);
    KelvChannelCurvesDisplay *display() const { return m_display; }

private slots:
    void on_okButton_clicked();
    void on_resetButton_clicked();
    void on_cancelButton_clicked();

private:
    std::unique_ptr<Ui::KelvChannelCurvesWidgetClass> m_ui;
    KelvChannelCurvesDisplay *m_display = nullptr; // a child
    KelvChannelCurves *m_tool = nullptr;
};

#endif // KELVCHANNELCURVESWIDGET_H
