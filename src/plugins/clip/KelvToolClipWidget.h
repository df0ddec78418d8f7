#ifndef KELVTOOLCLIPWIDGET_H
#define KELVTOOLCLIPWIDGET_H

#include <QWidget>

#include <memory>

class KelvToolClip;
class QLineEdit;

namespace Ui {
class KelvToolClipWidgetClass;
}

// The crop tool's option bar: the proportion, the rectangle's corner and size as fields
// (only what the user types reaches the tool), Ok and Cancel.
class KelvToolClipWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolClipWidget(QWidget *parent = nullptr);
    ~KelvToolClipWidget() override;

    void setTool(KelvToolClip *tool);
    QLineEdit *startXEdit() const;
    QLineEdit *startYEdit() const;
    QLineEdit *widthEdit() const;
    QLineEdit *heightEdit() const;

private slots:
    void on_propSelect_currentIndexChanged(int index);

private:
    std::unique_ptr<Ui::KelvToolClipWidgetClass> m_ui;
    KelvToolClip *m_tool = nullptr;
};

#endif // KELVTOOLCLIPWIDGET_H
