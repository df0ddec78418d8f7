#ifndef KELVTOOLBLURSHARPENWIDGET_H
#define KELVTOOLBLURSHARPENWIDGET_H

#include "KelvToolBrushWidget.h"

// The option bar of the blur and the sharpen brushes: the brush tools' bar with the
// single mode "Normal" and the strength (100 % down to 0 %) where the brushes have
// their opacity. The strength sets the bound tool's paint strength.
class KelvToolBlurSharpenWidget : public KelvToolBrushWidget
{
    Q_OBJECT

public:
    // A start other than 0 shows 50 % rather than 100 %.
    explicit KelvToolBlurSharpenWidget(int start, QWidget *parent = nullptr);

    QComboBox *getStrengthSelect() const { return getOpacitySelect(); }

protected:
    void applyOpacity(float value) override;
};

#endif // KELVTOOLBLURSHARPENWIDGET_H
