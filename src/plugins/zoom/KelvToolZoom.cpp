/*
 * Turns mouse releases on the canvas view into zoom steps, with one class serving both directions
 * through the flag given at construction. active() stores the context, connects the view's signals
 * and sets the cursor; disActive() undoes the connections and cursor and clears the context's
 * current tool. The slots look the view up through the context each time and do nothing when there
 * is none.
 */
#include "KelvToolZoom.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvLayerManager.h"
#include "KelvConfig.h"

KelvToolZoom::KelvToolZoom(QObject *parent, bool zoomIn)
    : IKelvTool(parent)
    , m_zoomIn(zoomIn)
    , m_cursor(KelvConfig::getInstance()->loadCursor(zoomIn ? QStringLiteral("zoom-in.png") : QStringLiteral("zoom-out.png"), Qt::ArrowCursor))
{
    m_name = zoomIn ? QStringLiteral("Zoom In") : QStringLiteral("Zoom Out");
    m_toolType = QStringLiteral("Common");
    m_GUID = zoomIn ? QStringLiteral("282D79E8-5874-4EE0-A929-4964B7F6FB97")
                    : QStringLiteral("282D79E8-5874-4EE0-A929-4964B7F6FB98");
    m_info = m_name; // not translated
    m_version = QStringLiteral("1.0");
    // Keeps the main window's zoom reset away from double clicks on the view.
    registerEvent(QStringLiteral("DOUBLE_CLICK"));
}

KelvCanvas *KelvToolZoom::canvas() const
{
    return m_context ? m_context->getCanvas() : nullptr;
}

void KelvToolZoom::active(KelvContext *context)
{
    // Stored before the checks, so even a refused activation, for example with no layers, leaves
    // the new context in place.
    m_context = context;
    if (!context || context->getLayerManager()->getLayerCount() == 0 || m_active)
        return;
    m_active = true;
    KelvCanvas *view = canvas();
    if (!view)
        return;
    view->setMouseTracking(true);
    connect(view, &KelvCanvas::mouseRelease, this, &KelvToolZoom::onMouseReleased, Qt::UniqueConnection);
    connect(view, &KelvCanvas::mouseEnter, this, &KelvToolZoom::onMouseEntered, Qt::UniqueConnection);
    view->setCursor(m_cursor);
}

void KelvToolZoom::disActive()
{
    if (!m_active)
        return;
    // Cleared before setCurrentTool below, so a call that led back here would return at the guard.
    m_active = false;
    if (KelvCanvas *view = canvas()) {
        disconnect(view, &KelvCanvas::mouseRelease, this, &KelvToolZoom::onMouseReleased);
        disconnect(view, &KelvCanvas::mouseEnter, this, &KelvToolZoom::onMouseEntered);
        view->unsetCursor();
    }
    if (m_context)
        m_context->setCurrentTool(nullptr);
}

void KelvToolZoom::init()
{
}

void KelvToolZoom::release()
{
}

void KelvToolZoom::onMouseReleased(int x, int y)
{
    KelvCanvas *view = canvas();
    // A non-null view implies a non-null context, so m_context can be used here. Clicks in colour
    // picker mode do not zoom.
    if (!view || m_context->isColorPickerMode())
        return;
    if (m_zoomIn)
        view->zoomIn(x, y, true);
    else
        view->zoomOut(x, y, true);
}

void KelvToolZoom::onMouseEntered()
{
    if (KelvCanvas *view = canvas())
        view->setCursor(m_cursor);
}
