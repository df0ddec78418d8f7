/*
 * Hands its GUID and texts to the base, adding no behaviour.
 */
#include "KelvToolHDR.h"

KelvToolHDR::KelvToolHDR(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("773B3550-5841-4150-9986-60CA3C64F22F"), QStringLiteral("HDR"),
                                  QStringLiteral("HDR")})
{
}
