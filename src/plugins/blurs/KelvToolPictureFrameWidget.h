#ifndef KELVTOOLPICTUREFRAMEWIDGET_H
#define KELVTOOLPICTUREFRAMEWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvColorButtonDialog;
class KelvToolPictureFrame;

namespace Ui {
class KelvToolPictureFrameWidgetClass;
}

// The classical frame's controls: border width 0 to 100 and the two edge lines 0 to 10
// (thousandths of the picture's width), three colour buttons each with its own colour
// dialog that previews live, the relief check box and the light angle (-180 to 180
// degrees), which is enabled only while the box is ticked.
class KelvToolPictureFrameWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    enum ColorButton { Border, InnerEdge, OuterEdge };

    explicit KelvToolPictureFrameWidget(QWidget *parent = nullptr);
    ~KelvToolPictureFrameWidget() override;

    // Also the check box, the light angle's enabled state and the colour buttons.
    void updateWidget() override;

    KelvColorButtonDialog *colorButton(ColorButton which) const { return m_colors[which]; }

private slots:
    void on_stereoeffect_stateChanged(int state);

private:
    KelvToolPictureFrame *tool() const;
    void enableLightAngle(bool enabled);
    // The colour button of the tool's colour `which`.
    KelvColorButtonDialog *makeColorButton(ColorButton which, const QColor &initial);

    std::unique_ptr<Ui::KelvToolPictureFrameWidgetClass> m_ui;
    KelvColorButtonDialog *m_colors[3] = {}; // children
};

#endif // KELVTOOLPICTUREFRAMEWIDGET_H
