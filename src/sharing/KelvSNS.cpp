/*
 * Defines the default constructor, which has no steps of its own.
 */
#include "KelvSNS.h"

KelvSNS::KelvSNS() = default;
