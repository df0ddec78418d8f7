/*
 * Passes the ColorMapping kind to the tool base and leaves every table unchanged.
 */
#include "KelvRawColorMappingFilter.h"

KelvRawColorMappingFilter::KelvRawColorMappingFilter(const QString &name, const QString &guid, QObject *parent)
    : KelvRawTool(name, guid, ColorMapping, parent)
{
}

void KelvRawColorMappingFilter::applyToTable(KelvRawColorTable *)
{
}
