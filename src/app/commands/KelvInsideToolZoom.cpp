/*
 * Resets the canvas view, in two variants of one command told apart by a flag that also picks the
 * identity.
 */
#include "KelvInsideToolZoom.h"

#include "KelvCanvas.h"
#include "KelvContext.h"

namespace {

KelvInsideToolBase::Identity identityOf(bool actualPixels)
{
    if (actualPixels)
        return {QStringLiteral("6D0CF246-9686-4d15-9918-59DDD994ADP9"), QStringLiteral("Zoom to 100%"),
                QStringLiteral("Zoom to 100%")};
    return {QStringLiteral("6D0CF246-9686-4d15-9918-59DDD994ADP8"), QStringLiteral("Adapt to the screen"),
            QStringLiteral("Adapt to the screen")};
}

} // namespace

// The base is initialised before m_actualPixels, so the identity is taken from the parameter.
KelvInsideToolZoom::KelvInsideToolZoom(QObject *parent, bool actualPixels)
    : KelvInsideToolBase(parent, identityOf(actualPixels))
    , m_actualPixels(actualPixels)
{
}

void KelvInsideToolZoom::active(KelvContext *context, IKelvUIManager *)
{
    KelvCanvas *canvas = context ? context->getCanvas() : nullptr;
    if (!canvas)
        return;
    // Both variants start from actual pixels; moveToCenter then works on the view already reset.
    canvas->resetToActualPixels(true);
    if (!m_actualPixels)
        canvas->moveToCenter(true);
}
