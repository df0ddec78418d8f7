#ifndef KELVCOMMANDMARCO_H
#define KELVCOMMANDMARCO_H

#include "IKelvCommand.h"

#include <QList>

// A composite command: runs its commands in the order they were added. It does not
// own them.
class KELVCORE_EXPORT KelvCommandMarco : public IKelvCommand
{
    Q_OBJECT

public:
    KelvCommandMarco();

    // Duplicates and null are kept as given; null entries are passed over when run.
    void addCommand(IKelvCommand *command);
    // Commands added while it runs wait for the next call.
    void execute(KelvContext *context) override;

private:
    QList<IKelvCommand *> m_commands;
};

#endif // KELVCOMMANDMARCO_H
