#include "KelvInsideToolDeselect.h"

KelvInsideToolDeselect::KelvInsideToolDeselect(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE7SE01"), QStringLiteral("Deselect"),
                                  QStringLiteral("Deselect")})
{
}
