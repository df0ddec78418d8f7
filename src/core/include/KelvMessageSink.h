#ifndef KELVMESSAGESINK_H
#define KELVMESSAGESINK_H

#include "KelvCoreGlobal.h"

#include <QColor>
#include <QMap>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QDialog;
class QWidget;

// Every message box and modal question of the system goes through this one sink,
// so that a test (or a batch run) can answer or record it instead of blocking: message
// boxes, modal dialogs, the file, folder, text, number and colour choosers, and URLs
// handed to the desktop.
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
        // Qt::PlainText for text that came from outside (a server's answer), so that
        // markup in it is shown, not rendered.
        Qt::TextFormat textFormat = Qt::AutoText;
        // Texts of the buttons in place of their standard ones (a handler still answers
        // with the standard button).
        QMap<QMessageBox::StandardButton, QString> buttonTexts = {};
    };

    // The questions answered with a value rather than a button.
    enum QueryKind { OpenFile, OpenFiles, SaveFile, Directory, Text, Number, Color, Url };

    struct Query {
        QueryKind kind = OpenFile;
        QString title;
        // Text and Number: the prompt.
        QString label;
        // File and folder choosers: where they start.
        QString directory;
        // File choosers: the name filters, ";;" between them, and the one chosen at the start.
        QString filter;
        QString selectedFilter;
        // Save chooser: the name a chosen one is written under with the filter chosen (a
        // suffix appended, say). The chooser asks before it replaces a file only for a name
        // written as it stands; the caller asks about one it completes.
        std::function<QString(const QString &chosen, const QString &selectedFilter)> complete;
        // Text: the initial text.
        QString text;
        // Number: initial value, range and decimals (0 for whole numbers).
        double value = 0;
        double minimum = 0;
        double maximum = 0;
        int decimals = 0;
        // Color: the initial colour.
        QColor color;
        // Url: the address to open.
        QUrl url;
        QWidget *parent = nullptr;
    };

    // False when the user cancelled (or the URL could not be opened); the other fields
    // hold the chosen files (or the folder), the filter chosen with them, the text,
    // the number or the colour.
    struct Answer {
        bool accepted = false;
        QStringList files;
        QString selectedFilter;
        QString text;
        double value = 0;
        QColor color;
    };

    using MessageHandler = std::function<QMessageBox::StandardButton(const Message &)>;
    using DialogHandler = std::function<int(QDialog *)>;
    using QueryHandler = std::function<Answer(const Query &)>;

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
    // A message whose text came from outside (a server's words, a file's name): shown as
    // it stands, markup in it neither rendered nor followed as a link, without the
    // characters that would reorder its text or break its lines (KelvPlainText).
    static QMessageBox::StandardButton showAsText(Kind kind, const QString &title, const QString &text,
                                                  QWidget *parent = nullptr);
    static QMessageBox::StandardButton question(
        const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton, QWidget *parent = nullptr);

    // Asks the question (or hands it to the installed handler).
    Answer ask(const Query &query);

    // The toolkit's choosers in the sink's form: an empty result (or a null colour)
    // when cancelled; `ok` and `selectedFilter` are written when given. A file chooser
    // starts on the filter that `selectedFilter` holds.
    static QString getOpenFileName(QWidget *parent, const QString &title, const QString &directory,
                                   const QString &filter, QString *selectedFilter = nullptr);
    static QStringList getOpenFileNames(QWidget *parent, const QString &title, const QString &directory,
                                        const QString &filter);
    static QString getSaveFileName(QWidget *parent, const QString &title, const QString &directory,
                                   const QString &filter, QString *selectedFilter = nullptr);
    static QString getExistingDirectory(QWidget *parent, const QString &title, const QString &directory);
    static QString getText(QWidget *parent, const QString &title, const QString &label,
                           const QString &text = QString(), bool *ok = nullptr);
    static double getNumber(QWidget *parent, const QString &title, const QString &label, double value,
                            double minimum, double maximum, int decimals, bool *ok = nullptr);
    static QColor getColor(const QColor &initial, QWidget *parent = nullptr, const QString &title = QString());
    // Hands the address to the desktop's handler; false when it could not be opened.
    static bool openUrl(const QUrl &url);

    // Replaces the interactive behaviour; an empty handler restores it.
    void setMessageHandler(MessageHandler handler);
    void setDialogHandler(DialogHandler handler);
    void setQueryHandler(QueryHandler handler);

private:
    KelvMessageSink() = default;
    QMessageBox::StandardButton showInteractively(const Message &message) const;
    // The box every message is shown in, placed over the window it belongs to.
    static QMessageBox::StandardButton showBox(const Message &message, QWidget *parent);
    static Answer askInteractively(const Query &query);

    MessageHandler m_messageHandler;
    DialogHandler m_dialogHandler;
    QueryHandler m_queryHandler;
};

#endif // KELVMESSAGESINK_H
