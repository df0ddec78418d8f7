#ifndef KELVTOOLREVERSALFILMWIDGET_H
#define KELVTOOLREVERSALFILMWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

class KelvToolReversalFilm;

namespace Ui {
class KelvToolReversalFilmWidgetClass;
}

// The strength as a slider 1 to 100 (times 100); every change previews.
class KelvToolReversalFilmWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolReversalFilmWidget(QWidget *parent = nullptr);
    ~KelvToolReversalFilmWidget() override;

    // The slider from the tool; a moved slider stores and previews as any change does.
    void updateWidget() override;

private slots:
    void on_strengthSlider_valueChanged(double value);

private:
    KelvToolReversalFilm *tool() const;

    std::unique_ptr<Ui::KelvToolReversalFilmWidgetClass> m_ui;
};

#endif // KELVTOOLREVERSALFILMWIDGET_H
