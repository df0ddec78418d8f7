#ifndef KELVRAWCONTEXTMANAGER_H
#define KELVRAWCONTEXTMANAGER_H

#include "KelvRawGlobal.h"

#include <QObject>
#include <QVector>

class KelvRawContext;

// The process-wide list of raw contexts and the current one, on which the canvas, the tools
// and the panels work. It does not own the contexts. GUI thread only.
class KELVRAW_EXPORT KelvRawContextManager : public QObject
{
    Q_OBJECT

public:
    static KelvRawContextManager *getInstance();

    // Appends, also a context already listed.
    void addContext(KelvRawContext *context);
    // The first position of the context, or -1.
    int indexOf(KelvRawContext *context) const;
    // Makes the entry current (an index outside the list or a null entry changes nothing)
    // and emits contextChanged.
    void setCurrentContext(int index);
    // Removes the first entry of the context and clears the current context when it was
    // that one, listed or not; deletes nothing.
    void removeContext(KelvRawContext *context);
    KelvRawContext *getCurrentContext() const { return m_current; }
    const QVector<KelvRawContext *> &getContexts() const { return m_contexts; }

signals:
    void contextChanged();

private:
    KelvRawContextManager() = default;

    QVector<KelvRawContext *> m_contexts;
    KelvRawContext *m_current = nullptr;
};

#endif // KELVRAWCONTEXTMANAGER_H
