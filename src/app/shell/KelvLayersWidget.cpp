#include "KelvLayersWidget.h"

KelvLayersWidget::KelvLayersWidget(QWidget *parent)
    : QWidget(parent)
{
}
