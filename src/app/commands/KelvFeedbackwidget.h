#ifndef KELVFEEDBACKWIDGET_H
#define KELVFEEDBACKWIDGET_H

#include <QWidget>

class KelvDialog;
class QLabel;
class QPushButton;
class QTextEdit;

// The feedback form: a text box with OK and Cancel, framed by a modal dialog of its own.
// The dialog is deleted with the form.
class KelvFeedbackwidget : public QWidget
{
    Q_OBJECT

public:
    explicit KelvFeedbackwidget(QWidget *parent = nullptr);
    ~KelvFeedbackwidget() override;

    // Shows the form and runs its dialog modally until OK, Cancel or Escape.
    virtual void execDialog();
    // Hides the dialog, which ends its modal run.
    virtual void closeDialog();
    bool isAccepted() const { return m_accepted; }
    QString getText() const { return m_text; }
    KelvDialog *dialog() const { return m_dialog; }

private slots:
    void on_ok();
    void on_cancel();

private:
    void buildForm();

    QLabel *m_titleLabel = nullptr;
    QTextEdit *m_textEdit = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    KelvDialog *m_dialog = nullptr; // owned; the form lives inside it
    QString m_text;
    bool m_accepted = false;
};

#endif // KELVFEEDBACKWIDGET_H
