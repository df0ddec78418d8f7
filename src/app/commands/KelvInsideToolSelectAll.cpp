/*
 * Runs selectAll on the document's selection and repaints the canvas at once; without a selection
 * nothing happens, and without a canvas the selection still changes but no repaint follows.
 */
#include "KelvInsideToolSelectAll.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvSelection.h"

KelvInsideToolSelectAll::KelvInsideToolSelectAll(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE7SX35"), QStringLiteral("SelectAll"),
                                  QStringLiteral("Select All")})
{
}

void KelvInsideToolSelectAll::active(KelvContext *context, IKelvUIManager *)
{
    if (!context || !context->getSelection())
        return;
    context->getSelection()->selectAll();
    if (KelvCanvas *canvas = context->getCanvas())
        canvas->repaint();
}
