#ifndef KELVTOOLRADIALBLURWIDGET_H
#define KELVTOOLRADIALBLURWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <QPointF>

#include <memory>

class KelvToolRadialBlur;
class KelvToolRadialBlurCenterWidget;

namespace Ui {
class KelvToolRadialBlurWidgetClass;
}

// The radial blur's amount (1 to 100), its method (spin or zoom) and quality (draft,
// good, best) and the centre square. The amount and the centre preview while the panel
// is updating; a method or quality button previews always.
class KelvToolRadialBlurWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolRadialBlurWidget(QWidget *parent = nullptr);
    ~KelvToolRadialBlurWidget() override;

    // Also the centre square and the method and quality buttons (clicked, so that the
    // tool takes them and builds its program).
    void updateWidget() override;

    KelvToolRadialBlurCenterWidget *centerWidget() const;

private slots:
    void on_amount_valueChanged(double value);
    void on_centerWidget_valueChanged(QPointF center);
    void on_spinBtn_clicked();
    void on_zoomBtn_clicked();
    void on_draftBtn_clicked();
    void on_goodBtn_clicked();
    void on_bestBtn_clicked();

private:
    KelvToolRadialBlur *tool() const;
    void chooseMethod(int method);
    void chooseQuality(int quality);

    std::unique_ptr<Ui::KelvToolRadialBlurWidgetClass> m_ui;
};

#endif // KELVTOOLRADIALBLURWIDGET_H
