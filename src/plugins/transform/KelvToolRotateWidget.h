#ifndef KELVTOOLROTATEWIDGET_H
#define KELVTOOLROTATEWIDGET_H

#include <QWidget>

#include <memory>

class KelvToolRotate;
class QLineEdit;
class QSlider;

namespace Ui {
class KelvToolRotateWidgetClass;
}

// The rotate tool's panel: the angle as a slider and a whole-degree field, Ok and Cancel.
class KelvToolRotateWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolRotateWidget(QWidget *parent = nullptr);
    ~KelvToolRotateWidget() override;

    void setTool(KelvToolRotate *tool);
    QSlider *angleSlider() const;
    QLineEdit *angleEdit() const;

private slots:
    void on_angleSlider_valueChanged(int value);
    void on_angleEdit_textChanged(QString text);
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

private:
    std::unique_ptr<Ui::KelvToolRotateWidgetClass> m_ui;
    KelvToolRotate *m_tool = nullptr;
};

#endif // KELVTOOLROTATEWIDGET_H
