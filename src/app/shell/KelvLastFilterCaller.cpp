/*
 * Keeps one filter tool with a copy of its parameter bytes and applies it again on request.
 * record() replaces the earlier recording, and replay() uses it on whichever document is current
 * then.
 */
#include "KelvLastFilterCaller.h"

#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvToolBase.h"

KelvLastFilterCaller::KelvLastFilterCaller(QObject *parent)
    : QObject(parent)
{
}

void KelvLastFilterCaller::record(KelvToolBase *tool)
{
    if (!tool)
        return;
    m_tool = tool;
    m_params = tool->paramBytes();
}

KelvToolBase *KelvLastFilterCaller::recordedTool() const
{
    return m_tool;
}

bool KelvLastFilterCaller::replay()
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    // A filter without parameters (Invert, Auto Contrast ...) writes no bytes: the tool
    // alone is the recording.
    if (!document || !m_tool)
        return false;
    if (IKelvTool *current = document->getCurrentTool()) {
        current->disActive();
        document->setCurrentTool(nullptr);
    }
    // The tool may have been given other values since record(), so the stored bytes go back in
    // before it applies.
    m_tool->readParamBytes(m_params);
    m_tool->applyEntire(false);
    return true;
}
