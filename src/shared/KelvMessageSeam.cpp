/*
 * Builds and runs plain-text message boxes, or hands their content to an installed handler
 * instead. Both ways pass through cleaned(), so a handler sees the same texts a box would show.
 */
#include "KelvMessageSeam.h"

#include "KelvPlainText.h"

#include <QLabel>

KelvMessageSeam::Handler &KelvMessageSeam::handler()
{
    // Made on first use, so a handler can be installed at any point of the start.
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
        return handler()(cleaned(message));
    // The temporary owner keeps the box alive until exec() returns.
    return QMessageBox::StandardButton(box(message)->exec());
}

KelvMessageSeam::Message KelvMessageSeam::cleaned(const Message &message)
{
    Message clean = message;
    clean.title = KelvPlainText::oneLine(message.title);
    clean.text = KelvPlainText::lines(message.text);
    clean.informativeText = KelvPlainText::lines(message.informativeText);
    return clean;
}

std::unique_ptr<QMessageBox> KelvMessageSeam::box(const Message &message)
{
    const Message clean = cleaned(message);
    auto shown = std::make_unique<QMessageBox>(clean.icon, clean.title, clean.text, clean.buttons);
    shown->setTextFormat(Qt::PlainText);
    // Must come before the loop below: the box makes the informative label only here, and
    // findChildren() would miss it.
    shown->setInformativeText(clean.informativeText);
    // The box sets only its main text's format; the informative text has a label of its own.
    for (QLabel *label : shown->findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    // With NoButton the box picks its own default.
    if (clean.defaultButton != QMessageBox::NoButton)
        shown->setDefaultButton(clean.defaultButton);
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
