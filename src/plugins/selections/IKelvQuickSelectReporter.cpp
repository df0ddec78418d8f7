/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "IKelvQuickSelectReporter.h"

IKelvQuickSelectReporter::~IKelvQuickSelectReporter() = default;
