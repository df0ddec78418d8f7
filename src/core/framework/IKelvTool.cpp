/*
 * Keeps a tool's basic state and its registered event names, with do-nothing defaults for undo,
 * redo and event handling.
 */
#include "IKelvTool.h"

IKelvTool::IKelvTool(QObject *parent)
    : QObject(parent)
    , m_toolType(QStringLiteral("Undefined"))
    , m_parent(parent)
{
}

IKelvTool::~IKelvTool() = default;

void IKelvTool::registerEvent(QString name)
{
    // Upper-cased here and in eventRegistered(), so a name registered as "Paint" is found as
    // "PAINT".
    m_registeredEvents.append(name.toUpper());
}

QWidget *IKelvTool::getWidget()
{
    return nullptr;
}

void IKelvTool::toolUndo()
{
}

void IKelvTool::toolRedo()
{
}

void IKelvTool::afterUndo()
{
}

bool IKelvTool::isActive()
{
    return m_active;
}

bool IKelvTool::eventRegistered(QString name)
{
    return m_registeredEvents.contains(name.toUpper());
}

void IKelvTool::processEvent(QString)
{
}
