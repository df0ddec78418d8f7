/*
 * Swaps whole stored outlines in and out of the polygon tool rather than replaying edits.
 */
#include "KelvLassoPolygonCommand.h"

#include "KelvSelectionPath.h"
#include "KelvToolLassoPolygon.h"

KelvLassoPolygonCommand::KelvLassoPolygonCommand(KelvToolLassoPolygon *tool, KelvSelectionPath *before)
    : m_tool(tool)
    , m_before(before)
    , m_after(tool->getPath())
{
}

// Defined here because deleting the paths needs the complete KelvSelectionPath.
KelvLassoPolygonCommand::~KelvLassoPolygonCommand() = default;

void KelvLassoPolygonCommand::undo()
{
    m_tool->setPath(m_before.get());
}

void KelvLassoPolygonCommand::redo()
{
    m_tool->setPath(m_after.get());
}
