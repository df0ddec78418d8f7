#include "KelvInsideToolCut.h"

KelvInsideToolCut::KelvInsideToolCut(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("AEF8BDE8-BB8C-49ED-97D8-9F881EAE1986"), QStringLiteral("Cut"),
                                  QStringLiteral("Cut")})
{
}
