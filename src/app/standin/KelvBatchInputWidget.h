#ifndef KELVBATCHINPUTWIDGET_H
#define KELVBATCHINPUTWIDGET_H

#include <QWidget>

// Stands in for the batch dialog's list of input pictures until it is built: the list
// asks the main window to open a picture through loadPicture.
class KelvBatchInputWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvBatchInputWidget(QWidget *parent = nullptr);

signals:
    void loadPicture(QString fileName);
};

#endif // KELVBATCHINPUTWIDGET_H
