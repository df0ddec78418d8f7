#include "KelvInsideToolSelectionInverse.h"

KelvInsideToolSelectionInverse::KelvInsideToolSelectionInverse(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE7SE02"), QStringLiteral("Inverse"),
                                  QStringLiteral("Selection Inverse")})
{
}
