#ifndef KELVBATCHACTION_H
#define KELVBATCHACTION_H

#include "KelvCoreGlobal.h"

#include <QString>

class QDataStream;

// One recorded step of a batch. The type field names the kind: 0 filter, 1 resize,
// 2 rotation, 3 logo, 4 text; the batch file writes each kind's body after it.
class KELVCORE_EXPORT KelvBatchAction
{
public:
    enum Type { Filter = 0, Resize = 1, Rotation = 2, Logo = 3, Text = 4 };

    KelvBatchAction() = default;
    KelvBatchAction(const KelvBatchAction &) = default;
    KelvBatchAction &operator=(const KelvBatchAction &) = default;
    // Virtual so that the owner releases every kind whole, whatever its type field says.
    virtual ~KelvBatchAction();

    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    QString getName() const { return m_name; }
    void setName(QString name) { m_name = name; }

    // The start of every kind's body in the batch file: name, then type.
    void writeHead(QDataStream &stream) const;
    // Reads the start of a body; a type other than kind marks the stream corrupt.
    bool readHead(QDataStream &stream, int kind);

protected:
    explicit KelvBatchAction(int type)
        : m_type(type)
    {
    }

private:
    int m_type = Filter;
    QString m_name;
};

#endif // KELVBATCHACTION_H
