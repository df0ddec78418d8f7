#ifndef KELVTOOLTRANSFORMWIDGET_H
#define KELVTOOLTRANSFORMWIDGET_H

#include <QWidget>

#include <memory>

class KelvToolTransform;

namespace Ui {
class KelvToolTransformWidgetClass;
}

// The free transform's panel: Ok asks to apply what was dragged, Cancel drops it.
class KelvToolTransformWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolTransformWidget(QWidget *parent = nullptr);
    ~KelvToolTransformWidget() override;

    void setTool(KelvToolTransform *tool);

private slots:
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

private:
    std::unique_ptr<Ui::KelvToolTransformWidgetClass> m_ui;
    KelvToolTransform *m_tool = nullptr;
};

#endif // KELVTOOLTRANSFORMWIDGET_H
