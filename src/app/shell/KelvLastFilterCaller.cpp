#include "KelvLastFilterCaller.h"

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
