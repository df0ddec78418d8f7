/*
 * Turns parameter changes into preview renders without letting a fast slider flood the GPU. A
 * request enters at requestRender, which refreshes the lookup tables unless a neighbourhood tool
 * asked, draws the canvas and then holds off further drawing until the busy timer fires; the
 * notifier later picks up what was held off. Two flags carry this state: m_busy blocks drawing,
 * and m_idle set to false means a request is waiting. Table work is cached around one edited tool,
 * so a drag costs that tool's transform and a composition.
 */
#include "KelvRawRenderControl.h"

#include "KelvRawCanvas.h"
#include "KelvRawColorMappingFilter.h"
#include "KelvRawColorTable.h"
#include "KelvRawToolManager.h"

#include <QTimer>
#include <QtGui/qopengl.h>

namespace {

KelvRawRenderControl *g_renderControl = nullptr;

// The tool as an enabled colour tool, else null.
KelvRawColorMappingFilter *enabledColorTool(KelvRawTool *tool)
{
    if (!tool || tool->getToolKind() != KelvRawTool::ColorMapping || !tool->isEnabled())
        return nullptr;
    return qobject_cast<KelvRawColorMappingFilter *>(tool);
}

} // namespace

KelvRawRenderControl *KelvRawRenderControl::getInstance(QObject *parent)
{
    // The parent counts only on the call that creates the control; later calls ignore it.
    if (!g_renderControl)
        g_renderControl = new KelvRawRenderControl(parent); // owned by its parent
    return g_renderControl;
}

KelvRawRenderControl *KelvRawRenderControl::existingInstance()
{
    return g_renderControl;
}

KelvRawRenderControl::KelvRawRenderControl(QObject *parent)
    : QObject(parent)
    , m_before(new KelvRawColorTable(kTableDimension, this))
    , m_after(new KelvRawColorTable(kTableDimension, this))
    , m_final(new KelvRawColorTable(kTableDimension, this))
    , m_notifier(new QTimer(this))
    , m_busyTimer(new QTimer(this))
{
    connect(m_notifier, &QTimer::timeout, this, &KelvRawRenderControl::onNotifierTimeout);
    connect(m_busyTimer, &QTimer::timeout, this, &KelvRawRenderControl::onBusyTimeout);
    m_notifier->start(kNotifierPeriod);
    m_busyTimer->start(kBusyPeriod);
}

KelvRawRenderControl::~KelvRawRenderControl()
{
    // Without this, existingInstance would hand out a dangling pointer once the parent has deleted
    // the control.
    if (g_renderControl == this)
        g_renderControl = nullptr;
}

void KelvRawRenderControl::requestRender(KelvRawTool *tool)
{
    if (!m_enabled)
        return;
    if (m_busy) {
        // One slot holds the waiting request, so a newer one replaces it.
        m_pendingTool = tool;
        m_idle = false;
        return;
    }
    // The timer repeats, so it is stopped here and restarted after the drawing: the busy period
    // counts from the end of a render, not its start.
    m_busyTimer->stop();
    m_busy = true;
    if (!tool || tool->getToolKind() != KelvRawTool::NeighborSensitive)
        updateTables(tool, false);
    if (KelvRawCanvas *canvas = KelvRawCanvas::existingInstance()) {
        canvas->render();
        canvas->update();
        canvas->updateHistogram();
        // glFinish blocks until the GPU is done, so queued drawing cannot pile up behind the busy
        // period.
        if (canvas->makeCurrent())
            glFinish();
    }
    ++m_renderCount;
    m_idle = true;
    m_busyTimer->start(kBusyPeriod);
}

void KelvRawRenderControl::onBusyTimeout()
{
    m_busy = false;
}

void KelvRawRenderControl::onNotifierTimeout()
{
    // The pending pointer turns null if its tool was destroyed meanwhile; the request then runs as
    // one for no tool.
    if (!m_idle)
        requestRender(m_pendingTool);
}

void KelvRawRenderControl::composeTools(KelvRawColorTable *table, int first, int last)
{
    table->reset();
    const QVector<KelvRawTool *> tools = KelvRawToolManager::getInstance()->getTools();
    last = qMin(last, int(tools.size()));
    for (int i = qMax(first, 0); i < last; ++i) {
        if (KelvRawColorMappingFilter *colorTool = enabledColorTool(tools.at(i)))
            colorTool->applyToTable(table);
    }
}

void KelvRawRenderControl::buildBeforeTable(KelvRawTool *tool)
{
    const int index = int(KelvRawToolManager::getInstance()->getTools().indexOf(tool));
    composeTools(m_before, 0, index); // -1, not listed: nothing
}

void KelvRawRenderControl::buildAfterTable(KelvRawTool *tool)
{
    const QVector<KelvRawTool *> tools = KelvRawToolManager::getInstance()->getTools();
    const int index = int(tools.indexOf(tool));
    // For index 2 of 5 tools the range is 3 and 4, so the edited tool is in neither cached table.
    composeTools(m_after, (index < 0 ? 0 : index) + 1, int(tools.size()));
}

void KelvRawRenderControl::updateTables(KelvRawTool *tool, bool force)
{
    if (!tool) {
        const QVector<KelvRawTool *> tools = KelvRawToolManager::getInstance()->getTools();
        tool = tools.isEmpty() ? nullptr : tools.first();
    }
    // While the same tool is edited, a change to another colour tool reaches the final table only
    // with `force`.
    if (tool != m_currentTool || force) {
        buildBeforeTable(tool);
        buildAfterTable(tool);
        m_currentTool = tool;
    }
    // Starts from a copy so that the cached before table survives for the next edit; the tool must
    // come before the after table to keep chain order.
    m_final->copyFrom(*m_before);
    if (KelvRawColorMappingFilter *colorTool = enabledColorTool(tool))
        colorTool->applyToTable(m_final);
    m_final->composeWith(*m_after);
    m_final->upload();
}

unsigned KelvRawRenderControl::getRgbTableTexture() const
{
    return m_final->getRgbTexture();
}

unsigned KelvRawRenderControl::getHslTableTexture() const
{
    return m_final->getHslTexture();
}

bool KelvRawRenderControl::uploadTables()
{
    return m_final->upload();
}

int KelvRawRenderControl::getChangeFlag() const
{
    return (m_final->isRgbChanged() ? 1 : 0) | (m_final->isHslChanged() ? 2 : 0);
}
