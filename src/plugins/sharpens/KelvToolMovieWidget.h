#ifndef KELVTOOLMOVIEWIDGET_H
#define KELVTOOLMOVIEWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolMovieWidgetClass;
}

// The movie look's radius 0.01 to 12 pixels, amount 1 to 100 % and style.
class KelvToolMovieWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolMovieWidget(QWidget *parent = nullptr);
    ~KelvToolMovieWidget() override;

private:
    std::unique_ptr<Ui::KelvToolMovieWidgetClass> m_ui;
};

#endif // KELVTOOLMOVIEWIDGET_H
