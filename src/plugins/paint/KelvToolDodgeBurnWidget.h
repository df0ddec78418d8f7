#ifndef KELVTOOLDODGEBURNWIDGET_H
#define KELVTOOLDODGEBURNWIDGET_H

#include "KelvToolBrushWidget.h"

// The option bar of the dodge and the burn tools: the brush tools' bar with the tonal
// range ("Shadows", "Midtones", "Highlights") where the brushes have their mode, and the
// exposure (100 down to 0, no unit) where they have their opacity. The exposure is the
// shown number divided by 100.
class KelvToolDodgeBurnWidget : public KelvToolBrushWidget
{
    Q_OBJECT

public:
    explicit KelvToolDodgeBurnWidget(QWidget *parent = nullptr);

    QComboBox *getRangeSelect() const { return getModeSelect(); }
    QComboBox *getExposureSelect() const { return getOpacitySelect(); }

    // "Shadows", "Midtones" and "Highlights", translated, in the order of the ranges.
    static QStringList getRangeNames();

protected:
    void applyOpacity(float value) override;
    void applyMode(int index) override;
    // The range list is filled again, keeping the chosen range.
    void retranslate() override;
};

#endif // KELVTOOLDODGEBURNWIDGET_H
