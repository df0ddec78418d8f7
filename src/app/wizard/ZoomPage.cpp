/*
 * Supplies the texts and a captioned picture for the step that teaches zooming.
 */
#include "ZoomPage.h"

#include <QPixmap>

ZoomPage::ZoomPage(QWidget *parent)
    : KelvWizardPracticePage(parent)
{
    // The source strings are the translation keys, so even a changed space, such as the leading
    // one below, loses existing translations.
    setUp(tr("Zoom in/out the canvas to continue"),
          tr("Use <font color='#aa0088'>mouse wheel</font> to <font color='#aa0088'>zoom</font> in or zoom out the canvas."),
          tr(" Move the mouse to the canvas, and wheel the mouse. After you wheel on the canvas, the <strong>next</strong> button will be enabled."),
          captioned(QStringLiteral(":/Resources/Zoom.png"),
                    {{QPoint(120, 25), tr("Zoom In")},
                     {QPoint(50, 100), tr("Zoom Out")},
                     {QPoint(220, 45), tr("Wheel")}}));
}
