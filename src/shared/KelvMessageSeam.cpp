#include "KelvMessageSeam.h"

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
    QMessageBox box(message.icon, message.title, message.text, message.buttons);
    box.setInformativeText(message.informativeText);
    if (message.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(message.defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

QMessageBox::StandardButton KelvMessageSeam::critical(const QString &title, const QString &text)
{
    Message message;
    message.icon = QMessageBox::Critical;
    message.title = title;
    message.text = text;
    return show(message);
}
