#ifndef KELVSNSQQWEIBO_H
#define KELVSNSQQWEIBO_H

#include "KelvInsideToolBase.h"

// Stands in for the sharing command of Tencent (QQ) Weibo until the sharing library exists:
// registered under its GUID, it does nothing when started.
class KelvSNSQqWeibo : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvSNSQqWeibo(QObject *parent);
};

#endif // KELVSNSQQWEIBO_H
