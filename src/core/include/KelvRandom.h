#ifndef KELVRANDOM_H
#define KELVRANDOM_H

#include "KelvCoreGlobal.h"

// The project's pseudo-random numbers, with the contract of the C library's rand():
// values 0 to 32767, the sequence fixed by srand(seed), and a thread that never seeded
// starting as if seeded with 1. Each thread has a state of its own, so workers never
// disturb the sequence of the GUI thread, and the sequence is the same on every
// platform.
class KELVCORE_EXPORT KelvRandom
{
public:
    static constexpr int kMax = 32767;

    // The next value of the calling thread's sequence.
    static int rand();
    // Restarts the calling thread's sequence.
    static void srand(unsigned seed);
};

#endif // KELVRANDOM_H
