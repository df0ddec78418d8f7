#ifndef KELVCONTEXTMANAGER_H
#define KELVCONTEXTMANAGER_H

#include "KelvCoreGlobal.h"

#include <QObject>
#include <QVector>

class KelvContext;

// The process-wide list of open documents and the current one. It does not own them.
class KELVCORE_EXPORT KelvContextManager : public QObject
{
    Q_OBJECT

public:
    static KelvContextManager *getInstance();
    ~KelvContextManager() override;

    void addContext(KelvContext *context);
    // Removes the first occurrence; removing the current document leaves none current.
    void removeContext(KelvContext *context);
    int indexOfContext(KelvContext *context) const;
    // An index outside the list changes nothing.
    void setCurrentContext(int index);
    KelvContext *getCurrentContext() const { return m_current; }
    // Lists the document and makes it current.
    void addCurrentContext(KelvContext *context);

signals:
    void contextChanged();

private:
    KelvContextManager() = default;

    QVector<KelvContext *> m_contexts;
    KelvContext *m_current = nullptr;
};

#endif // KELVCONTEXTMANAGER_H
