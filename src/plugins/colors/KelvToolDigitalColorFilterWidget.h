#ifndef KELVTOOLDIGITALCOLORFILTERWIDGET_H
#define KELVTOOLDIGITALCOLORFILTERWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <QColor>

#include <array>
#include <memory>

class KelvToolDigitalColorFilter;
class QColorDialog;
class QPushButton;

namespace Ui {
class KelvToolDigitalColorFilterWidgetClass;
}

// The digital colour filter's panel: the transparency (1 to 100), mono, the blend
// method, the number of colours and a button per colour, which shows it and opens a
// colour dialog. Moving through a dialog previews each colour; cancelling it restores
// the colour held before. Only the pairs of the chosen number of colours are shown.
class KelvToolDigitalColorFilterWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    enum ColorRole { Dark, Middle, Bright };

    explicit KelvToolDigitalColorFilterWidget(QWidget *parent = nullptr);
    ~KelvToolDigitalColorFilterWidget() override;

    void setTool(KelvToolDigitalColorFilter *tool) { m_tool = tool; }
    // The controls and colours from the tool, without a preview.
    void updateWidget() override;
    // Two colours, overlay, not mono, dark #ff8080 and bright #ffba75 (the middle colour
    // and the transparency stay), handed to the tool, then one preview.
    void resetControls();
    // Every control and colour to the tool.
    void pushParams();

    QColor color(ColorRole role) const { return m_colors[size_t(role)]; }
    QColorDialog *colorDialog(ColorRole role) const { return m_dialogs[size_t(role)].get(); }

private slots:
    void on_transparentSlider_valueChanged(double value);
    void on_superpositionCombo_currentIndexChanged(int index);
    void on_monoCheck_clicked(bool checked);
    void on_filterCombo_currentIndexChanged(int index);
    void on_darkBtn_clicked();
    void on_middleBtn_clicked();
    void on_brightBtn_clicked();
    // A colour dialog's current colour while the user moves through it.
    void colorDialogChanged(const QColor &color);

private:
    void updateColorButtons();
    void updateFilterType();
    void pickColor(ColorRole role);
    void preview();

    std::unique_ptr<Ui::KelvToolDigitalColorFilterWidgetClass> m_ui;
    KelvToolDigitalColorFilter *m_tool = nullptr;
    std::array<QColor, 3> m_colors;
    std::array<std::unique_ptr<QColorDialog>, 3> m_dialogs;
};

#endif // KELVTOOLDIGITALCOLORFILTERWIDGET_H
