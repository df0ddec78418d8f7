#ifndef KELVLAYERSWIDGET_H
#define KELVLAYERSWIDGET_H

#include <QWidget>

// The layers panel of the side bar. For now an empty page that the main window can
// lock and unlock; the layer list itself is not built yet.
class KelvLayersWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvLayersWidget(QWidget *parent = nullptr);
};

#endif // KELVLAYERSWIDGET_H
