#ifndef KELVTOOLSTAINEDGLASSWIDGET_H
#define KELVTOOLSTAINEDGLASSWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvColorButtonDialog;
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

private:
    KelvToolStainedGlass *tool() const;

    std::unique_ptr<Ui::KelvToolStainedGlassWidgetClass> m_ui;
    KelvColorButtonDialog *m_borderColor; // a child
};

#endif // KELVTOOLSTAINEDGLASSWIDGET_H
