#include "KelvMessageSink.h"

#include "KelvFileDialog.h"
#include "KelvFrameTitle.h"
#include "KelvKeyboardOwner.h"
#include "KelvLog.h"
#include "KelvPlainText.h"
#include "KelvWindowGeometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace {

// The least width at which the window manager's frame shows the window's whole title.
int titleBarWidth(const QWidget *window)
{
    return KelvFrameTitle::windowWidth(window, window->windowTitle());
}

// An input dialog's layout holds it at its contents' least size: its label's least width
// covers the label's own text and, within the layout's margins, the title.
void fitTitle(QInputDialog *dialog)
{
    auto *label = dialog->findChild<QLabel *>();
    if (!label)
        return;
    int needed = titleBarWidth(dialog);
    if (const QLayout *layout = dialog->layout())
        needed -= layout->contentsMargins().left() + layout->contentsMargins().right();
    label->setMinimumWidth(qMax(label->minimumSizeHint().width(), needed));
}

// The width past which the toolkit wraps a message box's text, on the screen.
int boxWrapWidth(const QScreen *screen)
{
    return qMin(screen->availableGeometry().width() / 2, 500);
}

// The width the toolkit never lets a message box pass, on the screen.
int boxWidest(const QScreen *screen)
{
    const int width = screen->availableGeometry().width();
    return width <= 1024 ? width : qMin(width - 480, 1000);
}

// Where a line may break inside a run of letters that has none of its own.
constexpr QChar kBreakInRun(0x200b);

// The text with a break allowed after each letter of every run between the places where
// a line may break that is wider than `widest`.
QString withBreaksInLongRuns(const QString &text, const QFontMetrics &metrics, int widest)
{
    QString shown;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype end = lines.toNextBoundary(); end > start; start = end, end = lines.toNextBoundary()) {
        const QString run = text.mid(start, end - start);
        if (metrics.horizontalAdvance(run) <= widest) {
            shown += run;
            continue;
        }
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, run);
        qsizetype from = 0;
        for (qsizetype to = letters.toNextBoundary(); to > from; from = to, to = letters.toNextBoundary()) {
            shown += run.mid(from, to - from);
            if (to < run.size())
                shown += kBreakInRun;
        }
    }
    return shown + text.mid(start);
}

// A message box that opens centred over the window it belongs to, its parent's, else the
// main window's, as the frameless dialogs do; in the middle of the screen when no such
// window shows (a later start's alert). The toolkit would centre it over where the
// window system last said that window stood, which for a frameless dialog just placed
// under a window manager may still be the screen's top-left corner, and would leave room
// above for a frame besides.
class CentredBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        if (!event->spontaneous()) {
            breakLongRuns();
            fitTitle();
        }
        QMessageBox::showEvent(event); // sized for its text and title
        // Placed before the window system maps it.
        if (event->spontaneous() || KelvWindowGeometry::placeOver(this, KelvKeyboardOwner::windowOf(parentWidget())))
            return;
        const QRect screen = KelvWindowGeometry::availableArea();
        move(KelvWindowGeometry::centredOver(screen, size(), screen));
    }

    void changeEvent(QEvent *event) override
    {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::FontChange)
            fitTitle();
    }

private:
    // The toolkit wraps the text only where a line may break: a run with no break (a long
    // file name) wider than the box would run past its edge, its end unseen. Such a run
    // is shown with a break allowed after each of its letters; the text the user copies
    // stays the text as it is.
    void breakLongRuns()
    {
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        const QString text = label ? label->text() : QString();
        const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
        if (!plain || text.contains(kBreakInRun) || !screen())
            return;
        const QString shown = withBreaksInLongRuns(text, label->fontMetrics(), boxWrapWidth(screen()));
        if (shown == text)
            return;
        label->setText(shown);
        QClipboard *clipboard = QGuiApplication::clipboard();
        connect(clipboard, &QClipboard::changed, this, [clipboard](QClipboard::Mode mode) {
            const bool ours = mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
            const QString copied = clipboard->text(mode);
            if (ours && copied.contains(kBreakInRun))
                clipboard->setText(QString(copied).remove(kBreakInRun), mode);
        });
    }

    // The toolkit sizes the box for its text (wrapped past a width of its own) and its
    // contents' least width, and leaves room for the title only in its own plain face
    // without the frame's buttons. The row of buttons is given the width the frame needs
    // for the whole title, so that the toolkit sizes the box to it, with the height its
    // text takes at that width, each time it sizes the box again: a box widened after the
    // toolkit sized it would be sized again, and once shown, moved where the window system
    // last said it stood, which under a window manager that has just framed it may be the
    // screen's top-left corner.
    void fitTitle()
    {
        auto *buttons = findChild<QDialogButtonBox *>();
        const QLayout *grid = layout();
        if (!buttons || !grid)
            return;
        // No wider than the toolkit lets a box grow: past that it would cut the buttons.
        const int widest = screen() ? boxWidest(screen()) : titleBarWidth(this);
        const QMargins margins = grid->contentsMargins();
        buttons->setMinimumWidth(qMax(0, qMin(titleBarWidth(this), widest) - margins.left() - margins.right()));
    }
};

} // namespace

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

QMessageBox::StandardButton KelvMessageSink::showBox(const Message &message, QWidget *parent)
{
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Critical,
                                              QMessageBox::Question};
    CentredBox box(icons[message.kind], message.title, message.text, message.buttons, parent);
    box.setTextFormat(message.textFormat);
    // The default asked for, else the first button that accepts, as in the toolkit's own boxes.
    QAbstractButton *preset = box.button(message.defaultButton);
    const QList<QAbstractButton *> buttons = box.buttons();
    for (auto button = buttons.cbegin(); !preset && button != buttons.cend(); ++button) {
        if (box.buttonRole(*button) == QMessageBox::AcceptRole)
            preset = *button;
    }
    if (auto *push = qobject_cast<QPushButton *>(preset))
        box.setDefaultButton(push);
    for (auto text = message.buttonTexts.cbegin(); text != message.buttonTexts.cend(); ++text) {
        if (QAbstractButton *button = box.button(text.key())) {
            button->setText(text.value());
            button->setIcon(QIcon()); // the standard button's icon would say something else
        }
    }
    const int result = box.exec();
    KelvKeyboardOwner::takeBack(parent);
    return box.clickedButton() ? box.standardButton(box.clickedButton()) : QMessageBox::StandardButton(result);
}

int KelvMessageSink::execDialog(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    if (m_dialogHandler)
        return m_dialogHandler(dialog);
    // A dialog without a parent hands the keyboard back to the window it was asked from.
    const QPointer<QWidget> owner = dialog->parentWidget() ? dialog->parentWidget() : KelvKeyboardOwner::askingWindow();
    const int result = dialog->exec();
    KelvKeyboardOwner::takeBack(owner);
    return result;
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
    QWidget *parent = message.parent ? message.parent : KelvKeyboardOwner::askingWindow();
    // A box over a window that is not shown would open where that window would be (the
    // screen's top-left while the program starts): it is centred on the screen instead.
    if (parent && !parent->window()->isVisible())
        parent = nullptr;
    return showBox(message, parent);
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

QMessageBox::StandardButton KelvMessageSink::showAsText(Kind kind, const QString &title, const QString &text,
                                                        QWidget *parent)
{
    Message message;
    message.kind = kind;
    message.title = KelvPlainText::oneLine(title);
    message.text = KelvPlainText::lines(text);
    message.parent = parent;
    message.textFormat = Qt::PlainText;
    return getInstance()->show(message);
}

QMessageBox::StandardButton KelvMessageSink::question(const QString &title, const QString &text,
                                                      QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton defaultButton,
                                                      QWidget *parent)
{
    return showKind(Question, title, text, buttons, defaultButton, parent);
}

KelvMessageSink::Answer KelvMessageSink::ask(const Query &query)
{
    if (m_queryHandler)
        return m_queryHandler(query);
    return askInteractively(query);
}

KelvMessageSink::Answer KelvMessageSink::askInteractively(const Query &query)
{
    Answer answer;
    if (query.kind == Url) {
        answer.accepted = QDesktopServices::openUrl(query.url);
        return answer;
    }
    // Without a widget application there is nobody to ask: the question counts as cancelled.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        KelvLog::Instance()->LogEx(1, 0, "%s: not asked\n", query.title.toLocal8Bit().constData());
        return answer;
    }
    QWidget *parent = query.parent ? query.parent : KelvKeyboardOwner::askingWindow();
    // Every chooser runs as a dialog of the sink's, so that a handler sees it too.
    KelvMessageSink *sink = getInstance();
    switch (query.kind) {
    case Text: {
        QInputDialog dialog(parent);
        dialog.setWindowTitle(query.title);
        dialog.setLabelText(query.label);
        fitTitle(&dialog);
        dialog.setTextValue(query.text);
        answer.accepted = sink->execDialog(&dialog) == QDialog::Accepted;
        answer.text = dialog.textValue();
        return answer;
    }
    case Number: {
        QInputDialog dialog(parent);
        dialog.setWindowTitle(query.title);
        dialog.setLabelText(query.label);
        dialog.setInputMode(QInputDialog::DoubleInput);
        fitTitle(&dialog);
        dialog.setDoubleRange(query.minimum, query.maximum);
        dialog.setDoubleDecimals(query.decimals);
        dialog.setDoubleValue(query.value);
        answer.accepted = sink->execDialog(&dialog) == QDialog::Accepted;
        answer.value = dialog.doubleValue();
        return answer;
    }
    case Color: {
        QColorDialog dialog(parent);
        if (!query.title.isEmpty()) // else the toolkit's own title
            dialog.setWindowTitle(query.title);
        dialog.setCurrentColor(query.color);
        if (sink->execDialog(&dialog) == QDialog::Accepted)
            answer.color = dialog.selectedColor();
        answer.accepted = answer.color.isValid();
        return answer;
    }
    case Url:
        return answer;
    case OpenFile:
    case OpenFiles:
    case SaveFile:
    case Directory:
        break;
    }
    KelvFileDialog dialog(parent, query.title, query.directory, query.kind == Directory ? QString() : query.filter);
    if (query.kind == SaveFile) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setCompletion(query.complete);
    }
    if (query.kind == OpenFile)
        dialog.setFileMode(QFileDialog::ExistingFile);
    else if (query.kind == OpenFiles)
        dialog.setFileMode(QFileDialog::ExistingFiles);
    else if (query.kind == Directory) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    }
    if (!query.selectedFilter.isEmpty())
        dialog.selectNameFilter(query.selectedFilter);
    if (sink->execDialog(&dialog) == QDialog::Accepted) {
        answer.files = dialog.selectedFiles();
        answer.selectedFilter = dialog.selectedNameFilter();
    } else {
        answer.selectedFilter = query.selectedFilter;
    }
    answer.files.removeAll(QString());
    answer.accepted = !answer.files.isEmpty();
    return answer;
}

namespace {

KelvMessageSink::Query chooserQuery(KelvMessageSink::QueryKind kind, QWidget *parent, const QString &title,
                                    const QString &directory, const QString &filter = QString())
{
    KelvMessageSink::Query query;
    query.kind = kind;
    query.parent = parent;
    query.title = title;
    query.directory = directory;
    query.filter = filter;
    return query;
}

// A file chooser's question that starts on the filter held in `selectedFilter`, when given.
KelvMessageSink::Query fileQuery(KelvMessageSink::QueryKind kind, QWidget *parent, const QString &title,
                                 const QString &directory, const QString &filter, const QString *selectedFilter)
{
    KelvMessageSink::Query query = chooserQuery(kind, parent, title, directory, filter);
    if (selectedFilter)
        query.selectedFilter = *selectedFilter;
    return query;
}

// The first chosen file, and the filter chosen with it when asked for; empty when cancelled.
QString firstFile(const KelvMessageSink::Answer &answer, QString *selectedFilter)
{
    if (selectedFilter)
        *selectedFilter = answer.selectedFilter;
    return answer.accepted ? answer.files.value(0) : QString();
}

} // namespace

QString KelvMessageSink::getOpenFileName(QWidget *parent, const QString &title, const QString &directory,
                                         const QString &filter, QString *selectedFilter)
{
    return firstFile(getInstance()->ask(fileQuery(OpenFile, parent, title, directory, filter, selectedFilter)),
                     selectedFilter);
}

QStringList KelvMessageSink::getOpenFileNames(QWidget *parent, const QString &title, const QString &directory,
                                              const QString &filter)
{
    const Answer answer = getInstance()->ask(chooserQuery(OpenFiles, parent, title, directory, filter));
    return answer.accepted ? answer.files : QStringList();
}

QString KelvMessageSink::getSaveFileName(QWidget *parent, const QString &title, const QString &directory,
                                         const QString &filter, QString *selectedFilter)
{
    return firstFile(getInstance()->ask(fileQuery(SaveFile, parent, title, directory, filter, selectedFilter)),
                     selectedFilter);
}

QString KelvMessageSink::getExistingDirectory(QWidget *parent, const QString &title, const QString &directory)
{
    return firstFile(getInstance()->ask(chooserQuery(Directory, parent, title, directory)), nullptr);
}

QString KelvMessageSink::getText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                                 bool *ok)
{
    Query query = chooserQuery(Text, parent, title, QString());
    query.label = label;
    query.text = text;
    const Answer answer = getInstance()->ask(query);
    if (ok)
        *ok = answer.accepted;
    return answer.accepted ? answer.text : QString();
}

double KelvMessageSink::getNumber(QWidget *parent, const QString &title, const QString &label, double value,
                                  double minimum, double maximum, int decimals, bool *ok)
{
    Query query = chooserQuery(Number, parent, title, QString());
    query.label = label;
    query.value = value;
    query.minimum = minimum;
    query.maximum = maximum;
    query.decimals = decimals;
    const Answer answer = getInstance()->ask(query);
    if (ok)
        *ok = answer.accepted;
    return answer.accepted ? answer.value : value;
}

QColor KelvMessageSink::getColor(const QColor &initial, QWidget *parent, const QString &title)
{
    Query query = chooserQuery(Color, parent, title, QString());
    query.color = initial;
    const Answer answer = getInstance()->ask(query);
    return answer.accepted ? answer.color : QColor();
}

bool KelvMessageSink::openUrl(const QUrl &url)
{
    Query query;
    query.kind = Url;
    query.url = url;
    return getInstance()->ask(query).accepted;
}

void KelvMessageSink::setMessageHandler(MessageHandler handler)
{
    m_messageHandler = std::move(handler);
}

void KelvMessageSink::setDialogHandler(DialogHandler handler)
{
    m_dialogHandler = std::move(handler);
}

void KelvMessageSink::setQueryHandler(QueryHandler handler)
{
    m_queryHandler = std::move(handler);
}
