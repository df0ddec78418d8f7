#ifndef KELVTOOLSTAINEDGLASSWIDGET_H
#define KELVTOOLSTAINEDGLASSWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <QColor>
#include <QColorDialog>

#include <memory>

class KelvToolStainedGlass;

namespace Ui {
class KelvToolStainedGlassWidgetClass;
}

// The stained glass controls: unit size 1 to 100, alpha 0 % to 100 % and border
// thickness 5 % to 30 %, in tenths, and a button in the border colour that opens a
// colour dialog. The preview follows the dialog's colour as it changes; a cancelled
// dialog puts the colour from before back.
class KelvToolStainedGlassWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolStainedGlassWidget(QWidget *parent = nullptr);
    ~KelvToolStainedGlassWidget() override;

    // Also paints the button in the tool's border colour.
    void updateWidget() override;

    // The dialog's colour as it changes: into the tool (previewed while updating) and
    // onto the button; the colour the panel keeps stays.
    void on_colorDialog_colorSelected(const QColor &color);

    QColorDialog *colorDialog() const { return m_colorDialog.get(); }

private slots:
    void on_borderColorBtn_clicked();

private:
    KelvToolStainedGlass *tool() const;
    void showColor(const QColor &color);

    std::unique_ptr<Ui::KelvToolStainedGlassWidgetClass> m_ui;
    QColor m_color{Qt::white};
    std::unique_ptr<QColorDialog> m_colorDialog;
};

#endif // KELVTOOLSTAINEDGLASSWIDGET_H
