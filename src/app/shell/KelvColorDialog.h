#ifndef KELVCOLORDIALOG_H
#define KELVCOLORDIALOG_H

#include <QColorDialog>

class QLineEdit;

// The colour dialog of the colour picker, with a hexadecimal entry "#rrggbb" that also
// takes the short form "#rgb". While it shows, the main window is locked for the picker.
class KelvColorDialog : public QColorDialog
{
    Q_OBJECT

public:
    explicit KelvColorDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    QLineEdit *hexEntry() const { return m_entry; }

public slots:
    void onCurrentColorChanged(QColor color);
    void onTextEdited(QString text);
    void onTextEditFinished();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_entry = nullptr;
    // Off while the entry itself changes the colour, so that it keeps what was typed.
    bool m_echo = true;
};

#endif // KELVCOLORDIALOG_H
