#ifndef KELVRAWHISTORYMEMO_H
#define KELVRAWHISTORYMEMO_H

#include "KelvRawGlobal.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class KelvRawContext;

// One step of a raw picture's history: a name and the picture's develop parameters as
// they were when the step ended (the USM threshold is not part of them).
class KELVRAW_EXPORT KelvRawHistoryMemo : public QObject
{
    Q_OBJECT

public:
    // Takes the block of `context`, or of the current raw context for null; without any
    // context the memo has no name and no data.
    KelvRawHistoryMemo(const QString &name, KelvRawContext *context, QObject *parent);

    // Reads the memo's parameters into the block of `context` (the current raw context for
    // null); false without a context or when the block refuses them.
    bool restore(KelvRawContext *context);
    QString getName() const { return m_name; }
    const QByteArray &getData() const { return m_data; }

    // The context meant by an argument that may be null.
    static KelvRawContext *contextOrCurrent(KelvRawContext *context);

private:
    QString m_name;
    QByteArray m_data;
};

#endif // KELVRAWHISTORYMEMO_H
