#include "KelvRawToolNeighborSenstive.h"

KelvRawToolNeighborSenstive::KelvRawToolNeighborSenstive(const QString &name, const QString &guid, QObject *parent)
    : KelvRawTool(name, guid, NeighborSensitive, parent)
{
}
