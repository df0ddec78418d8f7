#ifndef KELVTOOLERASERWIDGET_H
#define KELVTOOLERASERWIDGET_H

#include "KelvToolBrushWidget.h"

// The eraser's option bar: the brush tools' bar with the eraser modes ("Brush",
// "Pencil", "Block") in the mode list. Choosing a mode only sets the tool's mode.
class KelvToolEraserWidget : public KelvToolBrushWidget
{
    Q_OBJECT

public:
    explicit KelvToolEraserWidget(QWidget *parent = nullptr);
};

#endif // KELVTOOLERASERWIDGET_H
