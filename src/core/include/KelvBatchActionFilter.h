#ifndef KELVBATCHACTIONFILTER_H
#define KELVBATCHACTIONFILTER_H

#include "KelvBatchAction.h"

#include <QByteArray>

// A recorded filter application: the GUID of the tool and the parameter bytes that
// only that tool reads back.
class KELVCORE_EXPORT KelvBatchActionFilter : public KelvBatchAction
{
public:
    KelvBatchActionFilter();

    QString getGuid() const { return m_guid; }
    void setGuid(QString guid) { m_guid = guid; }
    // The action's own bytes; the pointer stays valid as long as the action.
    QByteArray *getParamByteArray() { return &m_params; }
    const QByteArray *getParamByteArray() const { return &m_params; }
    // Takes the bytes over: they are copied in and the given array is deleted.
    // Null stands for null bytes.
    void setParamByteArray(QByteArray *bytes);

private:
    QString m_guid;
    QByteArray m_params;
};

// The body of a filter action in the batch file (the record writes the leading type).
KELVCORE_EXPORT QDataStream &operator<<(QDataStream &stream, const KelvBatchActionFilter *action);
// Reads a body into a new action that the caller owns; null when the stream fails.
KELVCORE_EXPORT QDataStream &operator>>(QDataStream &stream, KelvBatchActionFilter **action);

#endif // KELVBATCHACTIONFILTER_H
