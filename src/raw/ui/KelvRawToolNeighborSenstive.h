#ifndef KELVRAWTOOLNEIGHBORSENSTIVE_H
#define KELVRAWTOOLNEIGHBORSENSTIVE_H

#include "KelvRawTool.h"

// A develop tool that runs passes of its own over the picture's neighbourhood. It never
// touches the lookup tables: a render for it reuses the tables as they are.
class KELVRAW_EXPORT KelvRawToolNeighborSenstive : public KelvRawTool
{
    Q_OBJECT

protected:
    KelvRawToolNeighborSenstive(const QString &name, const QString &guid, QObject *parent);
};

#endif // KELVRAWTOOLNEIGHBORSENSTIVE_H
