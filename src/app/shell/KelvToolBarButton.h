#ifndef KELVTOOLBARBUTTON_H
#define KELVTOOLBARBUTTON_H

#include <QToolButton>

// A button of the radio tool bar: a right press opens its pop-up menu at once, a left
// press only when held. The bar decides which button is checked: a change of a group
// button's current tool (its enabled state following the shared action) leaves it as is.
class KelvToolBarButton : public QToolButton
{
    Q_OBJECT

public:
    explicit KelvToolBarButton(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void actionEvent(QActionEvent *event) override;
};

#endif // KELVTOOLBARBUTTON_H
