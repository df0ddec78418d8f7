/*
 * Only passes its GUID and texts to KelvInsideToolBase, adding no behaviour.
 */
#include "KelvSNSQqWeibo.h"

KelvSNSQqWeibo::KelvSNSQqWeibo(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("773BA550-5811-4150-9386-61XA3C94F26Q"), QStringLiteral("SNSBlog"),
                                  QStringLiteral("SNSBlog")})
{
}
