#include "KelvInsideToolCopy.h"

KelvInsideToolCopy::KelvInsideToolCopy(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("AEF8BDE8-BB8C-49ED-97D8-9F881EAE1985"), QStringLiteral("Copy"),
                                  QStringLiteral("Copy")})
{
}
