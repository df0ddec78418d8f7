#include "KelvInsideToolSelectionFeather.h"

KelvInsideToolSelectionFeather::KelvInsideToolSelectionFeather(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE7SEX3"), QStringLiteral("Feather"),
                                  QStringLiteral("Selection Feathering")})
{
}
