#ifndef KELVTOOLMEDIANWIDGET_H
#define KELVTOOLMEDIANWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolMedianWidgetClass;
}

class KelvToolMedian;

// The median's radius slider with its value beside it, and the luma and chroma boxes.
// Every change goes to the tool and renders. A refresh shows nothing: the controls keep
// what the user last set, whatever values were loaded since.
class KelvToolMedianWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolMedianWidget(QWidget *parent = nullptr);
    ~KelvToolMedianWidget() override;

    void updateWidget() override {}
    // Radius 2, both parts checked; each change reaches the tool.
    void showDefaults();

private slots:
    void on_radius_valueChanged(int value);
    void on_luma_stateChanged(int state);
    void on_chroma_stateChanged(int state);
    void on_radiusEdit_textEdited(const QString &text);

private:
    KelvToolMedian *tool() const;

    std::unique_ptr<Ui::KelvToolMedianWidgetClass> m_ui;
};

#endif // KELVTOOLMEDIANWIDGET_H
