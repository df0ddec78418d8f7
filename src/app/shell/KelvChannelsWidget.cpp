#include "KelvChannelsWidget.h"

KelvChannelsWidget::KelvChannelsWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("channelsWidget"));
}
