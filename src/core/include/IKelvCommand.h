#ifndef IKELVCOMMAND_H
#define IKELVCOMMAND_H

#include "KelvCoreGlobal.h"

#include <QObject>
#include <QString>

class KelvContext;

// A command that acts on a document.
class KELVCORE_EXPORT IKelvCommand : public QObject
{
    Q_OBJECT

public:
    explicit IKelvCommand(QObject *parent = nullptr);
    ~IKelvCommand() override;

    virtual void execute(KelvContext *context) = 0;

protected:
    QString m_name;
};

#endif // IKELVCOMMAND_H
