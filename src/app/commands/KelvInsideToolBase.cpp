/*
 * Stores the identity a derived command passes in and gives the virtual calls empty bodies, so
 * that a command overrides only what it needs.
 */
#include "KelvInsideToolBase.h"

KelvInsideToolBase::KelvInsideToolBase(QObject *parent, const Identity &identity)
    : IKelvInsideTool(parent)
{
    m_GUID = identity.guid;
    m_name = identity.name;
    m_toolType = QStringLiteral("inside");
    m_info = identity.info;
    m_version = QStringLiteral("1.0");
}

void KelvInsideToolBase::active(KelvContext *, IKelvUIManager *)
{
}

void KelvInsideToolBase::disActive()
{
}

void KelvInsideToolBase::init()
{
}

void KelvInsideToolBase::release()
{
}
