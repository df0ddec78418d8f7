#ifndef KELVINPUTDIALOG_H
#define KELVINPUTDIALOG_H

#include "KelvCoreGlobal.h"

#include <QDialog>
#include <QLineEdit>

class QLabel;

// A one-line name input: at most 50 characters, each a word character (a letter, digit
// or mark of any script, or an underscore), a space or a hyphen. Text set by the program
// is not checked, and an empty line can be accepted.
class KELVCORE_EXPORT KelvInputDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxLength = 50;

    explicit KelvInputDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    QString textValue() const;
    // Offers the text, selected: typing replaces it.
    void setTextValue(QString text);
    void setTextEchoMode(QLineEdit::EchoMode mode);
    void setLabelText(QString text);
    QLineEdit *lineEdit() const { return m_lineEdit; }

    // Whether `name` is one the input accepts: 1 to 50 word characters, spaces or hyphens.
    // Such a name never holds a path separator or a dot, so it stays a plain file name.
    static bool isValidName(const QString &name);

    // Runs the dialog modally (through the message sink); the entered text, or a null
    // string when it was cancelled. `ok`, when given, tells whether it was accepted.
    static QString getText(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode mode,
                           const QString &text, bool *ok, Qt::WindowFlags flags = Qt::WindowFlags());

private:
    QLabel *m_label;
    QLineEdit *m_lineEdit;
};

#endif // KELVINPUTDIALOG_H
