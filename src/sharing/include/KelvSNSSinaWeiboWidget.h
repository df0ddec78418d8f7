#ifndef KELVSNSSINAWEIBOWIDGET_H
#define KELVSNSSINAWEIBOWIDGET_H

#include "KelvSNSWeiboWidget.h"

#include <memory>

namespace Ui {
class KelvSNSSinaWeiboWidgetClass;
}

// The Sina compose form; it also offers to follow the product's account.
class KELVSNS_EXPORT KelvSNSSinaWeiboWidget : public KelvSNSWeiboWidget
{
    Q_OBJECT

public:
    explicit KelvSNSSinaWeiboWidget(QWidget *parent = nullptr);
    ~KelvSNSSinaWeiboWidget() override;

protected:
    void beforePublish() override;

private:
    std::unique_ptr<Ui::KelvSNSSinaWeiboWidgetClass> ui;
};

#endif // KELVSNSSINAWEIBOWIDGET_H
