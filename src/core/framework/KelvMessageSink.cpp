#include "KelvMessageSink.h"

#include "KelvGlobalSettings.h"
#include "KelvLog.h"

#include <QApplication>
#include <QDialog>

KelvMessageSink *KelvMessageSink::getInstance()
{
    static KelvMessageSink instance;
    return &instance;
}

QMessageBox::StandardButton KelvMessageSink::show(const Message &message)
{
    if (m_messageHandler)
        return m_messageHandler(message);
    return showInteractively(message);
}

int KelvMessageSink::execDialog(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    if (m_dialogHandler)
        return m_dialogHandler(dialog);
    return dialog->exec();
}

QMessageBox::StandardButton KelvMessageSink::showInteractively(const Message &message) const
{
    // Without a widget application there is nobody to ask: log it and take the default.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        const QByteArray line = (message.title + QStringLiteral(": ") + message.text).toLocal8Bit();
        KelvLog::Instance()->LogEx(1, 0, "%s\n", line.constData());
        if (message.defaultButton != QMessageBox::NoButton)
            return message.defaultButton;
        return QMessageBox::NoButton;
    }
    QWidget *parent = message.parent ? message.parent : KelvGlobalSettings::getInstance()->getUI();
    switch (message.kind) {
    case Information:
        return QMessageBox::information(parent, message.title, message.text, message.buttons,
                                        message.defaultButton);
    case Warning:
        return QMessageBox::warning(parent, message.title, message.text, message.buttons,
                                    message.defaultButton);
    case Critical:
        return QMessageBox::critical(parent, message.title, message.text, message.buttons,
                                     message.defaultButton);
    case Question:
        break;
    }
    return QMessageBox::question(parent, message.title, message.text, message.buttons,
                                 message.defaultButton);
}

static QMessageBox::StandardButton showKind(KelvMessageSink::Kind kind, const QString &title,
                                            const QString &text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton,
                                            QWidget *parent)
{
    KelvMessageSink::Message message;
    message.kind = kind;
    message.title = title;
    message.text = text;
    message.buttons = buttons;
    message.defaultButton = defaultButton;
    message.parent = parent;
    return KelvMessageSink::getInstance()->show(message);
}

QMessageBox::StandardButton KelvMessageSink::information(const QString &title, const QString &text,
                                                         QWidget *parent)
{
    return showKind(Information, title, text, QMessageBox::Ok, QMessageBox::NoButton, parent);
}

QMessageBox::StandardButton KelvMessageSink::warning(const QString &title, const QString &text,
                                                     QWidget *parent)
{
    return showKind(Warning, title, text, QMessageBox::Ok, QMessageBox::NoButton, parent);
}

QMessageBox::StandardButton KelvMessageSink::critical(const QString &title, const QString &text,
                                                      QWidget *parent)
{
    return showKind(Critical, title, text, QMessageBox::Ok, QMessageBox::NoButton, parent);
}

QMessageBox::StandardButton KelvMessageSink::question(const QString &title, const QString &text,
                                                      QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton defaultButton,
                                                      QWidget *parent)
{
    return showKind(Question, title, text, buttons, defaultButton, parent);
}

void KelvMessageSink::setMessageHandler(MessageHandler handler)
{
    m_messageHandler = std::move(handler);
}

void KelvMessageSink::setDialogHandler(DialogHandler handler)
{
    m_dialogHandler = std::move(handler);
}
