/*
 * Refills the lookup words in memory; sending them to the texture stays separate.
 */
#include "KelvRandomTable.h"

#include "KelvRandom.h"

KelvRandomTable::KelvRandomTable()
    : KelvLookupTexture(kWidth, kHeight)
{
}

void KelvRandomTable::draw()
{
    unsigned *word = words();
    for (int i = 0; i < kWidth * kHeight; ++i)
        word[i] = unsigned(KelvRandom::rand());
}
