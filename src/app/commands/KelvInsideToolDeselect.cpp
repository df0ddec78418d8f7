/*
 * Drops the document's selection and repaints the canvas at once, so its outline does not linger.
 * Without a document or a selection nothing happens, and a missing canvas just skips the repaint.
 */
#include "KelvInsideToolDeselect.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvSelection.h"

KelvInsideToolDeselect::KelvInsideToolDeselect(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE7SE01"), QStringLiteral("Deselect"),
                                  QStringLiteral("Deselect")})
{
}

void KelvInsideToolDeselect::active(KelvContext *context, IKelvUIManager *)
{
    if (!context || !context->hasSelection())
        return;
    context->getSelection()->deselect();
    if (KelvCanvas *canvas = context->getCanvas())
        canvas->repaint();
}
