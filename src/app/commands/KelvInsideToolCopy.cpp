/*
 * Puts the active layer's selected pixels on the system clipboard and leaves the document's
 * history alone. When preparation fails, the rectangle is empty or no pixels are selected, the
 * clipboard keeps its content.
 */
#include "KelvInsideToolCopy.h"

#include "KelvClipboardSelection.h"

#include <QClipboard>
#include <QGuiApplication>

KelvInsideToolCopy::KelvInsideToolCopy(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("AEF8BDE8-BB8C-49ED-97D8-9F881EAE1985"), QStringLiteral("Copy"),
                                  QStringLiteral("Copy")})
{
}

void KelvInsideToolCopy::active(KelvContext *context, IKelvUIManager *)
{
    KelvClipboardSelection selected;
    if (!selected.prepare(context) || selected.rect().isEmpty() || !selected.hasPixels())
        return;
    QGuiApplication::clipboard()->setImage(selected.copy(), QClipboard::Clipboard);
}
