/*
 * Inverts the context's selection and redraws the canvas.
 */
#include "KelvInsideToolSelectionInverse.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvSelection.h"

KelvInsideToolSelectionInverse::KelvInsideToolSelectionInverse(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE7SE02"), QStringLiteral("Inverse"),
                                  QStringLiteral("Selection Inverse")})
{
}

void KelvInsideToolSelectionInverse::active(KelvContext *context, IKelvUIManager *)
{
    // With no selection the command does nothing, rather than selecting everything.
    if (!context || !context->hasSelection())
        return;
    context->getSelection()->inverse();
    // Rendered after the inversion so that the new state is drawn; a missing canvas skips only the
    // redraw.
    if (KelvCanvas *canvas = context->getCanvas())
        canvas->Render(context);
}
