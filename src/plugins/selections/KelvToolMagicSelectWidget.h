#ifndef KELVTOOLMAGICSELECTWIDGET_H
#define KELVTOOLMAGICSELECTWIDGET_H

#include <QWidget>

#include <memory>

class KelvToolMagicSelection;
class QLineEdit;
namespace Ui {
class KelvToolMagicSelectWidgetClass;
}

// The magic wand's panel: the colour threshold, a whole number from 0 to 255; an empty
// text counts as 0.
class KelvToolMagicSelectWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolMagicSelectWidget(QWidget *parent = nullptr);
    ~KelvToolMagicSelectWidget() override;

    // The tool the edit sets; texts typed before it is set change nothing.
    void setTool(KelvToolMagicSelection *tool) { m_tool = tool; }
    QLineEdit *thresholdEdit() const;

private slots:
    void on_thresholdEdit_textChanged(const QString &text);

private:
    std::unique_ptr<Ui::KelvToolMagicSelectWidgetClass> m_ui;
    KelvToolMagicSelection *m_tool = nullptr;
};

#endif // KELVTOOLMAGICSELECTWIDGET_H
