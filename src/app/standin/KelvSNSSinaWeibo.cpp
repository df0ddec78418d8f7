/*
 * Differs from the QQ Weibo command only in its class and GUID.
 */
#include "KelvSNSSinaWeibo.h"

KelvSNSSinaWeibo::KelvSNSSinaWeibo(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("773BA550-5811-4150-9386-60CA3C94F26P"), QStringLiteral("SNSBlog"),
                                  QStringLiteral("SNSBlog")})
{
}
