#ifndef KELVTOOLHDR_H
#define KELVTOOLHDR_H

#include "KelvInsideToolBase.h"

// Stands in for the HDR merge command until the HDR library exists: registered under
// its GUID, it does nothing when started.
class KelvToolHDR : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvToolHDR(QObject *parent);
};

#endif // KELVTOOLHDR_H
