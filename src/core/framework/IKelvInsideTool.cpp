/*
 * Passes the parent to IKelvTool and supplies an activation that does nothing.
 */
#include "IKelvInsideTool.h"

IKelvInsideTool::IKelvInsideTool(QObject *parent)
    : IKelvTool(parent)
{
}

void IKelvInsideTool::active(KelvContext *)
{
}
