#include "KelvUpdateChecker.h"

KelvUpdateChecker *KelvUpdateChecker::getInstance()
{
    static KelvUpdateChecker *instance = new KelvUpdateChecker; // lives until the process ends
    return instance;
}

void KelvUpdateChecker::check(bool)
{
    ++m_checks;
}
