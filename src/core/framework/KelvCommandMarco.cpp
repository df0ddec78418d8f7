/*
 * Runs its commands in the order they were added, all on the same context.
 */
#include "KelvCommandMarco.h"

KelvCommandMarco::KelvCommandMarco()
    : IKelvCommand(nullptr)
{
}

void KelvCommandMarco::addCommand(IKelvCommand *command)
{
    m_commands.append(command);
}

void KelvCommandMarco::execute(KelvContext *context)
{
    // Works on a copy, so a command that adds to this list while running does not disturb the
    // loop.
    const QList<IKelvCommand *> commands = m_commands;
    for (IKelvCommand *command : commands) {
        if (command)
            command->execute(context);
    }
}
