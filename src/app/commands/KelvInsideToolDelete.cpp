/*
 * Clears the active layer's selected pixels without touching the clipboard. The pending memo is
 * pushed before the selection is prepared, so earlier work comes before the deletion in the
 * history.
 */
#include "KelvInsideToolDelete.h"

#include "KelvClipboardSelection.h"
#include "KelvImageCommandSupport.h"

KelvInsideToolDelete::KelvInsideToolDelete(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("AEF8BDE8-BB8C-49ED-97D8-9F881EAE1987"), QStringLiteral("Delete"),
                                  QStringLiteral("Delete")})
{
}

void KelvInsideToolDelete::active(KelvContext *context, IKelvUIManager *)
{
    if (context)
        KelvImageCommandSupport::pushPendingMemo(context);
    KelvClipboardSelection selected;
    if (!selected.prepare(context) || !selected.hasPixels())
        return;
    selected.clear(true);
}
