#ifndef KELVSNSQQWEIBO_H
#define KELVSNSQQWEIBO_H

#include "KelvSNSWeiboTool.h"

// Shares the current picture to Tencent (QQ) Weibo.
class KELVSNS_EXPORT KelvSNSQqWeibo : public KelvSNSWeiboTool
{
    Q_OBJECT

public:
    explicit KelvSNSQqWeibo(QObject *parent);

    static const KelvSNSService &qqService();

protected:
    KelvSNSWeiboTool *createOtherTool() const override;
};

#endif // KELVSNSQQWEIBO_H
