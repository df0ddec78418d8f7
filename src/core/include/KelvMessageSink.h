#ifndef KELVMESSAGESINK_H
#define KELVMESSAGESINK_H

#include "KelvCoreGlobal.h"

#include <QMessageBox>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

// Every message box and modal question of the system goes through this one sink,
// so that a test (or a batch run) can answer or record it instead of blocking.
class KELVCORE_EXPORT KelvMessageSink
{
public:
    enum Kind { Information, Warning, Critical, Question };

    struct Message {
        Kind kind = Information;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QWidget *parent = nullptr;
    };

    using MessageHandler = std::function<QMessageBox::StandardButton(const Message &)>;
    using DialogHandler = std::function<int(QDialog *)>;

    static KelvMessageSink *getInstance();

    // Shows a message (or hands it to the installed handler) and returns the button chosen.
    QMessageBox::StandardButton show(const Message &message);
    // Runs a modal dialog (or hands it to the installed handler) and returns its result code.
    int execDialog(QDialog *dialog);

    static QMessageBox::StandardButton information(const QString &title, const QString &text,
                                                   QWidget *parent = nullptr);
    static QMessageBox::StandardButton warning(const QString &title, const QString &text,
                                               QWidget *parent = nullptr);
    static QMessageBox::StandardButton critical(const QString &title, const QString &text,
                                                QWidget *parent = nullptr);
    static QMessageBox::StandardButton question(
        const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton, QWidget *parent = nullptr);

    // Replaces the interactive behaviour; an empty handler restores it.
    void setMessageHandler(MessageHandler handler);
    void setDialogHandler(DialogHandler handler);

private:
    KelvMessageSink() = default;
    QMessageBox::StandardButton showInteractively(const Message &message) const;

    MessageHandler m_messageHandler;
    DialogHandler m_dialogHandler;
};

#endif // KELVMESSAGESINK_H
