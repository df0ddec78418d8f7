#ifndef KELVMESSAGESEAM_H
#define KELVMESSAGESEAM_H

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>

// The message boxes of a program that links none of the system's libraries, in one
// place, so that a test can answer or record them instead of blocking. Their texts are
// plain text: they carry what servers said (reasons, paths from a list), and markup in
// them is shown, never rendered or followed as a link; the characters that would reorder
// or break their lines are taken out (KelvPlainText).
class KelvMessageSeam
{
public:
    struct Message {
        QMessageBox::Icon icon = QMessageBox::Information;
        QString title;
        QString text;
        QString informativeText;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };
    using Handler = std::function<QMessageBox::StandardButton(const Message &)>;

    // Shows the message with no parent (or hands it to the handler) and returns the button chosen.
    static QMessageBox::StandardButton show(const Message &message);
    // The box that show() runs for the message, not yet shown.
    static std::unique_ptr<QMessageBox> box(const Message &message);
    static QMessageBox::StandardButton critical(const QString &title, const QString &text);
    // An empty handler restores the message boxes.
    static void setHandler(Handler handler);

private:
    static Handler &handler();
    // The message with its texts made fit for the box.
    static Message cleaned(const Message &message);
};

#endif // KELVMESSAGESEAM_H
