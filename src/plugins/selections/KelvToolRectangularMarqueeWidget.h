#ifndef KELVTOOLRECTANGULARMARQUEEWIDGET_H
#define KELVTOOLRECTANGULARMARQUEEWIDGET_H

#include <QWidget>

#include <memory>

class KelvToolRectangularMarquee;
class QLineEdit;
class QPushButton;
namespace Ui {
class KelvToolRectangularMarqueeWidgetClass;
}

// The rectangle marquee's numeric panel: start point, width and height of the box in
// whole canvas pixels, and Ok. The tool it serves connects to the controls.
class KelvToolRectangularMarqueeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvToolRectangularMarqueeWidget(KelvToolRectangularMarquee *tool, QWidget *parent = nullptr);
    ~KelvToolRectangularMarqueeWidget() override;

    QLineEdit *startXEdit() const;
    QLineEdit *startYEdit() const;
    QLineEdit *widthEdit() const;
    QLineEdit *heightEdit() const;
    QPushButton *okButton() const;
    KelvToolRectangularMarquee *tool() const { return m_tool; }

    // Integers 0 … width on X and W, 0 … height on Y and H.
    void setLimits(int width, int height);

private:
    std::unique_ptr<Ui::KelvToolRectangularMarqueeWidgetClass> m_ui;
    KelvToolRectangularMarquee *m_tool;
};

#endif // KELVTOOLRECTANGULARMARQUEEWIDGET_H
