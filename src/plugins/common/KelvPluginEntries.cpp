/*
 * Serves a plug-in's name list and tool creation from one table of entries.
 */
#include "KelvPluginEntries.h"

KelvPluginEntries::KelvPluginEntries(std::initializer_list<Entry> entries)
    : m_entries(entries)
{
}

QStringList *KelvPluginEntries::names()
{
    // Callers share this member list, so a pointer from an earlier call sees the refill.
    m_names.clear();
    for (const Entry &entry : m_entries)
        m_names << QString::fromLatin1(entry.name);
    return &m_names;
}

IKelvTool *KelvPluginEntries::instance(QObject *parent, const QString &name) const
{
    for (const Entry &entry : m_entries) {
        if (name == QLatin1String(entry.name))
            return entry.factory ? entry.factory(parent) : nullptr;
    }
    return nullptr;
}
