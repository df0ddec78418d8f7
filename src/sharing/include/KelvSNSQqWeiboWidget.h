/*
 * Declares a compose form that owns its generated Ui class and inherits its behaviour.
 */
#ifndef KELVSNSQQWEIBOWIDGET_H
#define KELVSNSQQWEIBOWIDGET_H

#include "KelvSNSWeiboWidget.h"

#include <memory>

namespace Ui {
class KelvSNSQqWeiboWidgetClass;
}

// The Tencent (QQ) compose form.
class KELVSNS_EXPORT KelvSNSQqWeiboWidget : public KelvSNSWeiboWidget
{
    Q_OBJECT

public:
    explicit KelvSNSQqWeiboWidget(QWidget *parent = nullptr);
    // Needs a definition where the Ui class is complete, or unique_ptr cannot delete it.
    ~KelvSNSQqWeiboWidget() override;

private:
    std::unique_ptr<Ui::KelvSNSQqWeiboWidgetClass> ui;
};

#endif // KELVSNSQQWEIBOWIDGET_H
