/*
 * Passes the parent to QObject, which deletes the command along with it.
 */
#include "IKelvCommand.h"

IKelvCommand::IKelvCommand(QObject *parent)
    : QObject(parent)
{
}

IKelvCommand::~IKelvCommand() = default;
