/*
 * Supplies the texts and a captioned picture for the step that teaches dragging the canvas.
 */
#include "RightMouseButtonPage.h"

#include <QPixmap>

RightMouseButtonPage::RightMouseButtonPage(QWidget *parent)
    : KelvWizardPracticePage(parent)
{
    // The line break inside the first caption belongs to the translation key, so changing it loses
    // existing translations.
    setUp(tr("Move the canvas to continue"),
          tr("Use <font color='#aa0088'>right button</font> to <font color='#aa0088'>drag</font> the canvas"),
          tr("Move the mouse to the canvas, press down right button, and then move the mouse. After you drag the canvas use right button, the <strong>next</strong> button will be enabled."),
          captioned(QStringLiteral(":/Resources/dragecanvas.png"),
                    {{QPoint(2, 20), tr("Press down right button\nto drag the canvas")},
                     {QPoint(220, 70), tr("Right Button")}}));
}
