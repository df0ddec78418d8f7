#ifndef KELVTOOLADDNOISEWIDGET_H
#define KELVTOOLADDNOISEWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolAddNoiseWidgetClass;
}

class KelvToolAddNoise;

// The noise amount in percent (1 to 400), its distribution and the "Mono" box. A change
// previews while the panel is updating. A refresh shows the tool's values without
// touching the updating flag and renders nothing by itself.
class KelvToolAddNoiseWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolAddNoiseWidget(QWidget *parent = nullptr);
    ~KelvToolAddNoiseWidget() override;

    void updateWidget() override;

private slots:
    void on_average_clicked();
    void on_gaussian_clicked();

private:
    KelvToolAddNoise *tool() const;
    void setDistribution(int distribution);

    std::unique_ptr<Ui::KelvToolAddNoiseWidgetClass> m_ui;
};

#endif // KELVTOOLADDNOISEWIDGET_H
