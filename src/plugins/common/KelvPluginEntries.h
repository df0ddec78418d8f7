#ifndef KELVPLUGINENTRIES_H
#define KELVPLUGINENTRIES_H

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

class IKelvTool;
class QObject;

// The instance names of a tool plug-in and the tools they make, behind the plug-in's
// getInstanceNames() and getInstance(). A name listed without a factory (a tool not
// built yet) gives no tool.
class KelvPluginEntries
{
public:
    using Factory = IKelvTool *(*)(QObject *parent);
    struct Entry {
        const char *name;
        Factory factory;
    };

    template <class Tool>
    static IKelvTool *make(QObject *parent)
    {
        return new Tool(parent);
    }

    KelvPluginEntries(std::initializer_list<Entry> entries);

    // The one list of the plug-in, emptied and refilled in order at every call.
    QStringList *names();
    // A new tool for exactly that name (case-sensitive), owned by the caller; else null.
    IKelvTool *instance(QObject *parent, const QString &name) const;

private:
    std::vector<Entry> m_entries;
    QStringList m_names;
};

#endif // KELVPLUGINENTRIES_H
