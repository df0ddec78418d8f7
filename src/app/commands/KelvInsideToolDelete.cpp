#include "KelvInsideToolDelete.h"

KelvInsideToolDelete::KelvInsideToolDelete(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("AEF8BDE8-BB8C-49ED-97D8-9F881EAE1987"), QStringLiteral("Delete"),
                                  QStringLiteral("Delete")})
{
}
