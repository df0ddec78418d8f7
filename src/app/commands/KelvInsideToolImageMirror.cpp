/*
 * Flips a whole document by flipping its layers one after another, horizontally or vertically as
 * chosen at construction. One class thus serves two commands, told apart by the identity that
 * mirrorIdentity picks.
 */
#include "KelvInsideToolImageMirror.h"

#include "KelvContext.h"
#include "KelvImageCommandSupport.h"
#include "KelvLayerManager.h"

namespace {

KelvInsideToolBase::Identity mirrorIdentity(bool horizontal)
{
    if (horizontal)
        return {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE70041"), QStringLiteral("Flip Canvas Horizontal"),
                QStringLiteral("Flip the image")};
    return {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE70042"), QStringLiteral("Flip Canvas Vertical"),
            QStringLiteral("Flip the image")};
}

} // namespace

KelvInsideToolImageMirror::KelvInsideToolImageMirror(QObject *parent, bool horizontal)
    : KelvInsideToolBase(parent, mirrorIdentity(horizontal))
    , m_horizontal(horizontal)
{
}

void KelvInsideToolImageMirror::active(KelvContext *context, IKelvUIManager *)
{
    if (context && context->getLayerManager()->getLayerCount() > 0)
        flipImage();
}

void KelvInsideToolImageMirror::flipImage()
{
    // Records the undo step, so it has to come before the first flip.
    KelvContext *document = KelvImageCommandSupport::beginCanvasChange();
    if (!document)
        return;
    // Each layer is active while it is flipped, and the walk restores the user's active layer
    // before the view is refreshed.
    KelvImageCommandSupport::forEachLayerTopDown(document->getLayerManager(),
                                                 [this](KelvLayerBase *layer) { layer->flip(m_horizontal); });
    KelvImageCommandSupport::refreshView(document);
    document->setSaveAble(true);
}
