/*
 * Scales the picture to a size asked for in a form that stays hidden between uses. Activation only
 * shows the form with the current canvas size and returns; on OK the form calls applyImageSize,
 * which reads the new size and filter back from it and scales canvas and layers by the same
 * factors.
 */
#include "KelvInsideToolImageSize.h"

#include "KelvCanvas.h"
#include "KelvCommandSupport.h"
#include "KelvContext.h"
#include "KelvDialog.h"
#include "KelvImageCommandSupport.h"
#include "KelvInsideToolImageSizeWidget.h"
#include "KelvLayerManager.h"

KelvInsideToolImageSize::KelvInsideToolImageSize(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE70001"), QStringLiteral("Image Size"),
                                  QStringLiteral("Resize the image")})
    , m_form(std::make_unique<KelvInsideToolImageSizeWidget>())
{
    m_form->setTool(this);
    m_dialog = std::make_unique<KelvDialog>(m_form.get(), KelvTitleWidget::TitleButtonFlag(4), true);
    m_dialog->hide();
}

// A dialog that is the form's Qt parent would delete it as a child, and m_form would then delete
// it again.
KelvInsideToolImageSize::~KelvInsideToolImageSize()
{
    // The form goes first, then the dialog that framed it.
    m_form.reset();
}

void KelvInsideToolImageSize::active(KelvContext *context, IKelvUIManager *)
{
    if (!context || context->getLayerManager()->getLayerCount() == 0 || !context->getCanvas())
        return;
    m_form->show();
    m_dialog->show(true);
    m_form->setImageSize(context->getCanvas()->getCanvasWidth(), context->getCanvas()->getCanvasHeight());
}

void KelvInsideToolImageSize::applyImageSize()
{
    KelvContext *document = KelvImageCommandSupport::beginCanvasChange();
    if (!document || !document->getCanvas())
        return;
    KelvCanvas *canvas = document->getCanvas();
    const int width = m_form->getNewWidth(), height = m_form->getNewHeight();
    // The factors need the old canvas size, so they are taken before reSizeCanvas: 800 x 600 to
    // 400 x 300 gives 0.5 for both, and a layer at (100, 40) moves to (50, 20).
    const double sx = double(width) / canvas->getCanvasWidth(), sy = double(height) / canvas->getCanvasHeight();
    const int filter = m_form->getResizeFilter();
    canvas->reSizeCanvas(width, height, true);
    KelvImageCommandSupport::forEachLayerTopDown(document->getLayerManager(), [=](KelvLayerBase *layer) {
        // resize takes no filter argument, so the layer is given it first.
        layer->setresizefilter(filter);
        layer->setPosition(QPointF(layer->getPosition().x() * sx, layer->getPosition().y() * sy));
        layer->resize(sx, sy);
    });
    canvas->setEditingTextLayer(nullptr);
    canvas->moveToCenter(true);
    KelvImageCommandSupport::refreshView(document);
    KelvCommandSupport::refreshHistogram(document);
    document->setSaveAble(true);
}
