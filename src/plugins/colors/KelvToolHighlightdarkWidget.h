#ifndef KELVTOOLHIGHLIGHTDARKWIDGET_H
#define KELVTOOLHIGHLIGHTDARKWIDGET_H

#include "KelvFilterParamsWidget.h"

#include <memory>

namespace Ui {
class KelvToolHighlightdarkWidgetClass;
}

// Highlight and shadow detail as sliders 0 to 100 (the amounts times 100).
class KelvToolHighlightdarkWidget : public KelvFilterParamsWidget
{
    Q_OBJECT

public:
    explicit KelvToolHighlightdarkWidget(QWidget *parent = nullptr);
    ~KelvToolHighlightdarkWidget() override;
private:
    std::unique_ptr<Ui::KelvToolHighlightdarkWidgetClass> m_ui;
};

#endif // KELVTOOLHIGHLIGHTDARKWIDGET_H
