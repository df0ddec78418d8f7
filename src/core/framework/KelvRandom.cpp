#include "KelvRandom.h"

namespace {

thread_local unsigned long long t_state = 1;

} // namespace

// The linear congruential generator the C standard gives as its example of rand().
int KelvRandom::rand()
{
    t_state = (t_state * 1103515245ull + 12345ull) & 0xFFFFFFFFull;
    return int((t_state >> 16) & unsigned(kMax));
}

void KelvRandom::srand(unsigned seed)
{
    t_state = seed;
}
