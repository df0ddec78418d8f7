#ifndef KELVTOOLBUCKETWIDGET_H
#define KELVTOOLBUCKETWIDGET_H

#include <QWidget>

#include <memory>

class KelvToolBucket;
class QComboBox;
class QLineEdit;
namespace Ui {
class KelvToolBucketWidgetClass;
}

// The bucket fill's option bar: the opacity (100 % down to 0 %) and the threshold
// (0 to 255; an empty field reads 0). Without a bound tool the controls call nothing.
class KelvToolBucketWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolBucketWidget(QWidget *parent = nullptr);
    ~KelvToolBucketWidget() override;

    void bindTool(KelvToolBucket *tool) { m_tool = tool; }
    KelvToolBucket *getTool() const { return m_tool; }
    QComboBox *getOpacitySelect() const;
    QLineEdit *getThresholdEdit() const;

private slots:
    void on_opacitySelect_currentIndexChanged(int index);
    void on_thresholdEdit_textChanged(const QString &text);

private:
    std::unique_ptr<Ui::KelvToolBucketWidgetClass> m_ui;
    KelvToolBucket *m_tool = nullptr;
};

#endif // KELVTOOLBUCKETWIDGET_H
