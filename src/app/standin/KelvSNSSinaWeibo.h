#ifndef KELVSNSSINAWEIBO_H
#define KELVSNSSINAWEIBO_H

#include "KelvInsideToolBase.h"

// Stands in for the sharing command of Sina Weibo until the sharing library exists:
// registered under its GUID, it does nothing when started.
class KelvSNSSinaWeibo : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvSNSSinaWeibo(QObject *parent);
};

#endif // KELVSNSSINAWEIBO_H
