#ifndef KELVTOOLSELECTIONCOLORRANGEWIDGET_H
#define KELVTOOLSELECTIONCOLORRANGEWIDGET_H

#include <QIcon>
#include <QWidget>

#include <memory>

class KelvToolColorRangeCanvas;
class KelvToolSelectionColorRange;
class QAbstractButton;
class QSlider;
class QSpinBox;
namespace Ui {
class KelvToolSelectionColorRangeWidgetClass;
}

// The colour range dialog's panel: the tolerance (spin box and slider, 0 … 255), a
// preview of the selection the foreground colour would make or of the picture, and OK
// and Cancel. The mode buttons are kept hidden.
class KelvToolSelectionColorRangeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolSelectionColorRangeWidget(QWidget *parent = nullptr);
    ~KelvToolSelectionColorRangeWidget() override;

    void setTool(KelvToolSelectionColorRange *tool) { m_tool = tool; }
    // Shows the selection thumbnail (or the picture's) in the preview; nothing without
    // a tool.
    void refreshPreview();

    QSpinBox *toleranceSpin() const;
    QSlider *toleranceSlider() const;
    QAbstractButton *okButton() const;
    QAbstractButton *cancelButton() const;
    QAbstractButton *selectionRadio() const;
    QAbstractButton *imageRadio() const;
    KelvToolColorRangeCanvas *previewCanvas() const;

protected:
    void showEvent(QShowEvent *event) override;
    // Escape cancels and Return applies, as in every dialog.
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_toleranceSpin_valueChanged(int value);
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();
    void on_selectionRadio_clicked();
    void on_imageRadio_clicked();

private:
    std::unique_ptr<Ui::KelvToolSelectionColorRangeWidgetClass> m_ui;
    KelvToolSelectionColorRange *m_tool = nullptr;
    QIcon m_newIcon;
    QIcon m_addIcon;
    QIcon m_substractIcon;
    bool m_showSelection = true;
};

#endif // KELVTOOLSELECTIONCOLORRANGEWIDGET_H
