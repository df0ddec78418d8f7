#ifndef KELVBATCHPANEL_H
#define KELVBATCHPANEL_H

#include <QWidget>

// The base of the batch dock, dialog and step panels: it paints its background through
// the style's widget primitive, so that the style sheet's rules for these plain widgets
// take effect.
class KelvBatchPanel : public QWidget
{
    Q_OBJECT

public:
    explicit KelvBatchPanel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // KELVBATCHPANEL_H
