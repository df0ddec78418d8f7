#ifndef KELVREADIMAGERESIZEWIDGET_H
#define KELVREADIMAGERESIZEWIDGET_H

#include "KelvCoreGlobal.h"

#include <QDialog>
#include <QSize>

class QLineEdit;

// The "Resize Image" question for a picture over the size limits: the user confirms
// or edits the proposed size, whose two sides keep the picture's proportions.
class KELVCORE_EXPORT KelvReadImageResizeWidget : public QDialog
{
    Q_OBJECT

public:
    explicit KelvReadImageResizeWidget(QWidget *parent = nullptr);
    ~KelvReadImageResizeWidget() override;

    // Shows the proposed size for a picture of the incoming size; the edits accept
    // 1 up to the proposed sides.
    void setSizes(QSize incoming, QSize proposed);
    // The typed size: each side at least 1 and at most the given maximum.
    QSize typedSize(QSize maximum) const;

private slots:
    void on_heightEdit_textChanged(QString text);
    void on_widthEdit_textChanged(QString text);
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

private:
    void buildForm();

    QLineEdit *m_widthEdit = nullptr;
    QLineEdit *m_heightEdit = nullptr;
    int m_width = -1;
    int m_height = -1;
    bool m_synchronising = false;
};

#endif // KELVREADIMAGERESIZEWIDGET_H
