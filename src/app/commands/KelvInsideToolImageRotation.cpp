/*
 * Turns the whole picture by a fixed angle given at construction, which also picks the command's
 * identity. Activation goes on to rotateImage only when there is a layer to turn; that opens a
 * canvas change, turns the layers, then fits the canvas to the result and marks the document as
 * changed.
 */
#include "KelvInsideToolImageRotation.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvImageCommandSupport.h"
#include "KelvLayerManager.h"

namespace {

KelvInsideToolBase::Identity rotationIdentity(int angle)
{
    if (angle == -90)
        return {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE70031"), QStringLiteral("90 Degrees CW"),
                QStringLiteral("Rotate the image")};
    if (angle == 90)
        return {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE70032"), QStringLiteral("90 Degrees CCW"),
                QStringLiteral("Rotate the image")};
    // Any angle other than -90 and 90 ends here, so 180 needs no test of its own.
    return {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE70033"), QStringLiteral("180 Degrees"),
            QStringLiteral("Rotate the image")};
}

} // namespace

KelvInsideToolImageRotation::KelvInsideToolImageRotation(QObject *parent, int angle)
    : KelvInsideToolBase(parent, rotationIdentity(angle))
    , m_angle(angle)
{
}

void KelvInsideToolImageRotation::active(KelvContext *context, IKelvUIManager *)
{
    if (context && context->getLayerManager()->getLayerCount() > 0)
        rotateImage();
}

void KelvInsideToolImageRotation::rotateImage()
{
    KelvContext *document = KelvImageCommandSupport::beginCanvasChange();
    if (!document)
        return;
    KelvCanvas *canvas = document->getCanvas();
    KelvImageCommandSupport::forEachLayerTopDown(document->getLayerManager(),
                                                 [this](KelvLayerBase *layer) { layer->rotate(m_angle); });
    if (canvas) {
        // A quarter turn swaps the sides, so 800 x 600 becomes 600 x 800, while 180 degrees keeps
        // them.
        const bool quarter = m_angle != 180;
        const int width = canvas->getCanvasWidth(), height = canvas->getCanvasHeight();
        canvas->reSizeCanvas(quarter ? height : width, quarter ? width : height, true);
        canvas->moveToCenter(true);
        KelvImageCommandSupport::refreshView(document);
    }
    document->setSaveAble(true);
}
