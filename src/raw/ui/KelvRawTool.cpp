/*
 * Gives develop tools their shared base: identity, access to the current parameter block, the
 * route to the render control and ownership of a panel until a page adopts it. The defaults
 * describe a tool with no panel and no effect, which subclasses override.
 */
#include "KelvRawTool.h"

#include "KelvRawContext.h"
#include "KelvRawContextManager.h"
#include "KelvRawRenderControl.h"
#include "KelvRawToolWidget.h"

KelvRawTool::KelvRawTool(const QString &name, const QString &guid, int toolKind, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_guid(guid)
    , m_toolKind(toolKind)
{
}

KelvRawTool::~KelvRawTool()
{
    // A panel no category widget took is the tool's own.
    if (m_panel && !m_panel->parent())
        delete m_panel.data();
}

QWidget *KelvRawTool::getWidget()
{
    return nullptr;
}

bool KelvRawTool::isEnabled()
{
    return false;
}

void KelvRawTool::requestRender()
{
    // Looks the control up without creating it, so a tool changed before the canvas exists asks
    // for nothing.
    if (KelvRawRenderControl *control = KelvRawRenderControl::existingInstance())
        control->requestRender(this);
}

void KelvRawTool::updateWidget()
{
}

KelvRawParamHandler *KelvRawTool::currentParams()
{
    // Looked up anew on each call, so a result must not be kept across a context switch.
    KelvRawContext *context = KelvRawContextManager::getInstance()->getCurrentContext();
    return context ? context->getParamHandler() : nullptr;
}

void KelvRawTool::setPanel(KelvRawToolWidget *panel)
{
    m_panel = panel;
}

KelvRawToolWidget *KelvRawTool::getPanel() const
{
    return m_panel;
}
