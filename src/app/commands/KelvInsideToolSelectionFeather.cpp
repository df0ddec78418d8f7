/*
 * Asks the user for a radius and feathers the context's selection with it.
 */
#include "KelvInsideToolSelectionFeather.h"

#include "KelvContext.h"
#include "KelvMessageSink.h"
#include "KelvSelection.h"

KelvInsideToolSelectionFeather::KelvInsideToolSelectionFeather(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE7SEX3"), QStringLiteral("Feather"),
                                  QStringLiteral("Selection Feathering")})
{
}

void KelvInsideToolSelectionFeather::active(KelvContext *context, IKelvUIManager *)
{
    // Checked before the dialog, so nobody is asked for a radius with nothing to feather.
    if (!context || !context->hasSelection())
        return;
    bool ok = false;
    const double radius = KelvMessageSink::getNumber(nullptr, tr("Feathering Radius"), tr("Please input the radius:"),
                                                     10, 1, 250, 1, &ok);
    // ok starts false, so the selection changes only if getNumber sets it.
    if (ok)
        context->getSelection()->feather(float(radius));
}
