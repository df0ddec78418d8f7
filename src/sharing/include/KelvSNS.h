#ifndef KELVSNS_H
#define KELVSNS_H

#include "KelvSNSGlobal.h"

// The library's exported marker class; it has no members and nothing uses it.
class KELVSNS_EXPORT KelvSNS
{
public:
    KelvSNS();
};

#endif // KELVSNS_H
