/*
 * Turns a click into a mask of similar pixels and combines it with the selection. A press that
 * updateCursor() answers with true starts a drag of the selection; a release drops that drag or,
 * without one, passes its canvas point to selectAt(). There the area is grown in a buffer the size
 * of the layer's picture and handed to addMask() together with the layer's position. The checks
 * and the allocation come before the first change to the selection.
 */
#include "KelvToolMagicSelection.h"

#include "KelvAlgorithmGrow.h"
#include "KelvCanvas.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMemory.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "KelvToolMagicSelectWidget.h"

#include <algorithm>

KelvToolMagicSelection::KelvToolMagicSelection(QObject *parent)
    : KelvToolSelectionBase(parent)
{
    m_name = QStringLiteral("Magic Select Tool");
    m_GUID = QStringLiteral("95EDCB73-6A06-4479-BC81-893395270524");
    m_version = QStringLiteral("1.0");
    m_info = QStringLiteral("This tool is to make selection");
    m_cursor = KelvConfig::getInstance()->loadCursor(QStringLiteral("tool-fuzzy-select.png"));

    m_thresholdWidget = new KelvToolMagicSelectWidget;
    m_container = makeBar(m_thresholdWidget);
    m_thresholdWidget->setTool(this); // after the form's "32", which matches the default
}

KelvToolMagicSelection::~KelvToolMagicSelection()
{
    // With a parent the container is that parent's to delete, and the QPointer is null once it has
    // gone.
    if (m_container && !m_container->parent())
        delete m_container; // and the two panels in it
}

QWidget *KelvToolMagicSelection::getWidget()
{
    return m_container;
}

void KelvToolMagicSelection::active(KelvContext *context)
{
    if (!hasLayers(context))
        return;
    KelvToolSelectionBase::active(context);
    if (m_container)
        m_container->show();
}

void KelvToolMagicSelection::disActive()
{
    KelvToolSelectionBase::disActive();
    if (m_container)
        m_container->hide();
}

void KelvToolMagicSelection::onMousePressed(int x, int y)
{
    if (updateCursor(x, y))
        startDragSelection(x, y);
}

void KelvToolMagicSelection::onMouseMoved(int x, int y)
{
    if (m_dragging)
        dragSelection(x, y);
    else
        updateCursor(x, y);
}

void KelvToolMagicSelection::onMouseReleased(int x, int y)
{
    if (m_context && m_context->isColorPickerMode())
        return;
    if (m_dragging) {
        dropSelection(x, y);
        return;
    }
    if (KelvCanvas *view = canvas())
        selectAt(view->uiToCanvasCoord(x, y, false));
}

bool KelvToolMagicSelection::selectAt(QPointF p)
{
    KelvSelection *current = selection();
    KelvCanvas *view = canvas();
    // The cast gives null for a layer of another kind, which ends the call below like a missing
    // layer.
    auto *layer = m_context ? dynamic_cast<KelvLayer *>(m_context->getLayerManager()->getActiveLayer()) : nullptr;
    if (!current || !view || !layer || !layer->getPictureHost())
        return false;
    // Grow on what the user sees.
    layer->readBackIfNewer();
    // On a canvas 100 pixels wide x runs from 0 to 99.
    if (p.x() < 0 || p.y() < 0 || p.x() > view->getCanvasWidth() - 1 || p.y() > view->getCanvasHeight() - 1)
        return false;
    KelvPictureHost *picture = layer->getPictureHost();
    const int width = picture->getWidth(), height = picture->getHeight();
    // The clamps below need width - 1 and height - 1 to be 0 or more.
    if (width <= 0 || height <= 0)
        return false;
    // Taken before the selection changes: when the memory cannot be had, the allocator
    // has told the user and the selection stays as it was.
    unsigned char *area = KelvMemory::getInstance()->alloc(qint64(width) * height);
    if (!area)
        return false;
    // One byte for each pixel of the picture, not of the canvas, cleared so that pixels the growth
    // does not reach stay unselected. The size is multiplied in 64 bits, as 50000 x 50000 exceeds
    // an int.
    KelvMemory::kelvMemset(area, 0, size_t(qint64(width) * height));
    if (current->mode == KelvSelection::New)
        current->clear(); // forgets the outlines; the mask below replaces the rest
    const QPointF position = layer->getPosition();
    // From canvas to layer coordinates, then to the nearest pixel: for a layer at x = 100 that is
    // 50 wide, a click at 130 gives 30, one at 80 gives 0 and one at 200 gives 49.
    const int seedX = int(std::clamp(p.x() - position.x(), 0.0, double(width - 1)));
    const int seedY = int(std::clamp(p.y() - position.y(), 0.0, double(height - 1)));
    KelvAlgorithmGrow::grow(picture, area, m_threshold, seedX, seedY);
    current->addMask(area, width, height, int(position.x()), int(position.y()));
    KelvMemory::getInstance()->release(area);
    view->update();
    return true;
}

void KelvToolMagicSelection::onMouseEntered()
{
    showToolCursor();
}
