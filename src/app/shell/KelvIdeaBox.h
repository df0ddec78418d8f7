#ifndef KELVIDEABOX_H
#define KELVIDEABOX_H

#include <QDialog>
#include <QString>

class KelvDialog;
class QPushButton;
class QTextEdit;

// Asks whether to send a crash report and takes the user's comment. It runs inside a
// frameless dialog without title buttons; OK or Cancel ends that dialog too.
class KelvIdeaBox : public QDialog
{
    Q_OBJECT

public:
    explicit KelvIdeaBox(QWidget *parent = nullptr);

    // The frameless dialog to run modally.
    KelvDialog *frame() const { return m_frame; }
    QString comment() const { return m_comment; }
    bool isAccepted() const { return m_accepted; }
    QTextEdit *textEdit() const { return m_textEdit; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

public slots:
    void on_ok();
    void on_cancel();

private:
    void buildForm();

    QString m_comment;
    bool m_accepted = false;
    KelvDialog *m_frame = nullptr;
    QTextEdit *m_textEdit = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

#endif // KELVIDEABOX_H
