#include "KelvInsideToolSelectAll.h"

KelvInsideToolSelectAll::KelvInsideToolSelectAll(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE7SX35"), QStringLiteral("SelectAll"),
                                  QStringLiteral("Select All")})
{
}
