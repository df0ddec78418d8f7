#include "KelvInsideToolAbout.h"

KelvInsideToolAbout::KelvInsideToolAbout(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("6D0CF246-9686-4d15-9918-59DDD994A401"), QStringLiteral("About"),
                                  QStringLiteral("About")})
{
}
