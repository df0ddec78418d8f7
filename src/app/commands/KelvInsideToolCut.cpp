/*
 * Moves the active layer's selected pixels to the clipboard. The pending memo is pushed first, so
 * earlier work stays a separate step before the cut.
 */
#include "KelvInsideToolCut.h"

#include "KelvClipboardSelection.h"
#include "KelvImageCommandSupport.h"

#include <QClipboard>
#include <QGuiApplication>

KelvInsideToolCut::KelvInsideToolCut(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("AEF8BDE8-BB8C-49ED-97D8-9F881EAE1986"), QStringLiteral("Cut"),
                                  QStringLiteral("Cut")})
{
}

void KelvInsideToolCut::active(KelvContext *context, IKelvUIManager *)
{
    if (context)
        KelvImageCommandSupport::pushPendingMemo(context);
    KelvClipboardSelection selected;
    if (!selected.prepare(context) || selected.rect().isEmpty() || !selected.hasPixels())
        return;
    // Copied before clear makes the pixels transparent; the other way round the clipboard would
    // receive the emptied area.
    const QImage image = selected.copy();
    selected.clear(false);
    QGuiApplication::clipboard()->setImage(image, QClipboard::Clipboard);
}
