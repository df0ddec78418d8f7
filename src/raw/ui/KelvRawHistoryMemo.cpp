/*
 * Stores a context's parameters as bytes and reads them back later. The constructor and restore
 * both go through the context's param handler, so its serializeParams and deserializeParams must
 * agree on the layout.
 */
#include "KelvRawHistoryMemo.h"

#include "KelvRawContext.h"
#include "KelvRawContextManager.h"
#include "KelvRawParamHandler.h"

#include <QDataStream>
#include <QIODevice>

KelvRawHistoryMemo::KelvRawHistoryMemo(const QString &name, KelvRawContext *context, QObject *parent)
    : QObject(parent)
{
    context = contextOrCurrent(context);
    if (!context)
        return;
    m_name = name;
    QDataStream stream(&m_data, QIODevice::WriteOnly);
    context->getParamHandler()->serializeParams(stream);
}

KelvRawContext *KelvRawHistoryMemo::contextOrCurrent(KelvRawContext *context)
{
    return context ? context : KelvRawContextManager::getInstance()->getCurrentContext();
}

bool KelvRawHistoryMemo::restore(KelvRawContext *context)
{
    context = contextOrCurrent(context);
    if (!context)
        return false;
    // A new stream starts at the first byte, so one memo can be restored repeatedly.
    QDataStream stream(m_data);
    return context->getParamHandler()->deserializeParams(stream);
}
