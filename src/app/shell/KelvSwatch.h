#ifndef KELVSWATCH_H
#define KELVSWATCH_H

#include <QWidget>

class KelvSwatchWidget;
class QScrollArea;

// The swatch panel of the right dock: the swatch grid in a scroll area that follows the
// panel's size.
class KelvSwatch : public QWidget
{
    Q_OBJECT

public:
    explicit KelvSwatch(QWidget *parent = nullptr);

    KelvSwatchWidget *swatchWidget() const { return m_swatches; }
    QScrollArea *scrollArea() const { return m_area; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    KelvSwatchWidget *m_swatches = nullptr;
    QScrollArea *m_area = nullptr;
};

#endif // KELVSWATCH_H
