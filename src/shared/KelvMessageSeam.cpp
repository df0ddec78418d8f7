#include "KelvMessageSeam.h"

#include <QLabel>

KelvMessageSeam::Handler &KelvMessageSeam::handler()
{
    static Handler installed;
    return installed;
}

void KelvMessageSeam::setHandler(Handler handler)
{
    KelvMessageSeam::handler() = std::move(handler);
}

QMessageBox::StandardButton KelvMessageSeam::show(const Message &message)
{
    if (handler())
        return handler()(message);
    return QMessageBox::StandardButton(box(message)->exec());
}

std::unique_ptr<QMessageBox> KelvMessageSeam::box(const Message &message)
{
    auto shown = std::make_unique<QMessageBox>(message.icon, message.title, message.text, message.buttons);
    shown->setTextFormat(Qt::PlainText);
    shown->setInformativeText(message.informativeText);
    // The box sets only its main text's format; the informative text has a label of its own.
    for (QLabel *label : shown->findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    if (message.defaultButton != QMessageBox::NoButton)
        shown->setDefaultButton(message.defaultButton);
    return shown;
}

QMessageBox::StandardButton KelvMessageSeam::critical(const QString &title, const QString &text)
{
    Message message;
    message.icon = QMessageBox::Critical;
    message.title = title;
    message.text = text;
    return show(message);
}
