/*
 * Builds the brush bar with the eraser's mode names.
 */
#include "KelvToolEraserWidget.h"

#include "KelvEraserPainter.h"

KelvToolEraserWidget::KelvToolEraserWidget(QWidget *parent)
    : KelvToolBrushWidget(KelvEraserPainter::getModeNames(), false, parent)
{
}
