#ifndef KELVTESTTOOL_H
#define KELVTESTTOOL_H

#include "IKelvTool.h"

#include <QDataStream>

// A plain tool for tests: its fields are set from outside, activation simply takes,
// and it counts the calls of its slot and writes one integer as its parameters.
class KelvTestTool : public IKelvTool
{
    Q_OBJECT

public:
    explicit KelvTestTool(const QString &type = QString(), const QString &guid = QString(),
                          const QString &name = QString(), QObject *parent = nullptr)
        : IKelvTool(parent)
    {
        if (!type.isEmpty())
            m_toolType = type;
        m_GUID = guid;
        m_name = name;
        m_info = name + QStringLiteral(" info");
    }

    void active(KelvContext *context) override
    {
        m_context = context;
        m_active = true;
    }
    void disActive() override { m_active = false; }
    void init() override {}
    void release() override {}

    void serializeParams(QDataStream &stream) { stream << qint32(param); }

    int pings = 0;
    qint32 param = 0;

public slots:
    void ping() { ++pings; }
};

#endif // KELVTESTTOOL_H
