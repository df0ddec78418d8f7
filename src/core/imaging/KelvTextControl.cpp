/*
 * Edits a QTextDocument on behalf of a host that passes its events to processEvent and paints
 * through drawContents. The key, mouse and input method handlers work on one shared cursor,
 * m_cursor, and finish with cursorChanged, which announces a new character format and asks for a
 * repaint. The interaction flags decide which handlers react. The caret's blink is a separate
 * state, driven by a timer that showCursor and hideCursor control.
 */
#include "KelvTextControl.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// MoveAnchor in the mode drops the selection as the cursor moves; KeepAnchor extends it.
struct KeyMove {
    QKeySequence::StandardKey key;
    QTextCursor::MoveOperation operation;
    QTextCursor::MoveMode mode;
};

// Both navigateByKey and wantsKey read this table, so a row added here is handled and also kept
// from the window's shortcuts.
const KeyMove kKeyMoves[] = {
    {QKeySequence::MoveToNextChar, QTextCursor::Right, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousChar, QTextCursor::Left, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToNextWord, QTextCursor::WordRight, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousWord, QTextCursor::WordLeft, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToNextLine, QTextCursor::Down, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousLine, QTextCursor::Up, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToStartOfLine, QTextCursor::StartOfLine, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToEndOfLine, QTextCursor::EndOfLine, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToStartOfBlock, QTextCursor::StartOfBlock, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToEndOfBlock, QTextCursor::EndOfBlock, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToStartOfDocument, QTextCursor::Start, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToEndOfDocument, QTextCursor::End, QTextCursor::MoveAnchor},
    {QKeySequence::SelectNextChar, QTextCursor::Right, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousChar, QTextCursor::Left, QTextCursor::KeepAnchor},
    {QKeySequence::SelectNextWord, QTextCursor::WordRight, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousWord, QTextCursor::WordLeft, QTextCursor::KeepAnchor},
    {QKeySequence::SelectNextLine, QTextCursor::Down, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousLine, QTextCursor::Up, QTextCursor::KeepAnchor},
    {QKeySequence::SelectStartOfLine, QTextCursor::StartOfLine, QTextCursor::KeepAnchor},
    {QKeySequence::SelectEndOfLine, QTextCursor::EndOfLine, QTextCursor::KeepAnchor},
    {QKeySequence::SelectStartOfBlock, QTextCursor::StartOfBlock, QTextCursor::KeepAnchor},
    {QKeySequence::SelectEndOfBlock, QTextCursor::EndOfBlock, QTextCursor::KeepAnchor},
    {QKeySequence::SelectStartOfDocument, QTextCursor::Start, QTextCursor::KeepAnchor},
    {QKeySequence::SelectEndOfDocument, QTextCursor::End, QTextCursor::KeepAnchor},
};

// Standard keys handled besides the moves.
const QKeySequence::StandardKey kEditKeys[] = {
    QKeySequence::SelectAll,     QKeySequence::Copy,        QKeySequence::Cut,
    QKeySequence::Paste,         QKeySequence::Undo,        QKeySequence::Redo,
    QKeySequence::Delete,        QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
    QKeySequence::InsertParagraphSeparator, QKeySequence::InsertLineSeparator,
};

// Shift is tolerated, but Ctrl or Alt with Backspace is left to the standard keys that delete
// words.
bool isBackspace(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier);
}

// Only the first character is judged. Tab is named because isPrint refuses it, while control
// characters such as Escape are not taken as text.
bool isTypedText(const QKeyEvent *event)
{
    const QString text = event->text();
    return !text.isEmpty() && (text.at(0).isPrint() || text.at(0) == u'\t');
}

} // namespace

KelvTextControl::KelvTextControl(QTextDocument *document)
    : QObject(nullptr)
    , m_document(document)
    , m_cursor(document)
{
    // The document's signal also covers changes made past this control, such as setHtml on the
    // document itself.
    connect(m_document, &QTextDocument::contentsChanged, this, [this] {
        emit textChanged();
        cursorChanged();
    });
    // Gives cursorChanged a format to compare with, so that its first call announces only a real
    // change.
    m_lastCharFormat = m_cursor.charFormat();
}

KelvTextControl::~KelvTextControl() = default;

void KelvTextControl::setTextInteractionFlags(Qt::TextInteractionFlags flags)
{
    m_flags = flags;
}

void KelvTextControl::setTextCursor(const QTextCursor &cursor)
{
    // A cursor of another document is refused, since later edits through m_cursor would change the
    // wrong text.
    if (cursor.document() != m_document)
        return;
    m_cursor = cursor;
    cursorChanged();
}

void KelvTextControl::mergeCurrentCharFormat(const QTextCharFormat &modifier)
{
    // Without a selection this changes the format that the next typed text will take.
    m_cursor.mergeCharFormat(modifier);
    cursorChanged();
}

bool KelvTextControl::event(QEvent *event)
{
    return QObject::event(event);
}

void KelvTextControl::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_blinkTimer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_cursorOn = !m_cursorOn;
    emit updateRequest();
}

// The offset is added to mouse positions to bring them into the document's coordinates, which
// hitPosition expects.
void KelvTextControl::processEvent(QEvent *event, const QPointF &coordinateOffset, QWidget *)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        keyPress(static_cast<QKeyEvent *>(event));
        break;
    case QEvent::ShortcutOverride:
        // Keys the text uses must not trigger the window's shortcuts.
        event->setAccepted(wantsKey(static_cast<QKeyEvent *>(event)));
        break;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        mousePress(mouse, mouse->position() + coordinateOffset);
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        mouseMove(mouse, mouse->position() + coordinateOffset);
        break;
    }
    case QEvent::MouseButtonRelease:
        // Releasing another button does not end a drag made with the left one.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_mousePressed = false;
        break;
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        mouseDoubleClick(mouse, mouse->position() + coordinateOffset);
        break;
    }
    case QEvent::InputMethod:
        inputMethod(static_cast<QInputMethodEvent *>(event));
        break;
    case QEvent::FocusIn:
        showCursor();
        break;
    case QEvent::FocusOut:
        hideCursor();
        break;
    default:
        break;
    }
}

void KelvTextControl::keyPress(QKeyEvent *event)
{
    if (!(m_flags & (Qt::TextSelectableByKeyboard | Qt::TextEditable))) {
        event->ignore();
        return;
    }
    // Moving, selecting and copying come first and also work in text that is only selectable;
    // editing is tried only when none of them took the key. An ignored event is left for others to
    // handle.
    if (!navigateByKey(event) && !(editable() && editByKey(event))) {
        event->ignore();
        return;
    }
    event->accept();
    showCursor();
    cursorChanged();
}

bool KelvTextControl::navigateByKey(QKeyEvent *event)
{
    if (event->matches(QKeySequence::SelectAll)) {
        m_cursor.select(QTextCursor::Document);
        return true;
    }
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return true;
    }
    for (const KeyMove &move : kKeyMoves) {
        if (event->matches(move.key)) {
            m_cursor.movePosition(move.operation, move.mode);
            return true;
        }
    }
    return false;
}

// Commands are tested before typed text, so the event's text is inserted only when no command
// claims the key. False makes keyPress ignore the event.
bool KelvTextControl::editByKey(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo)) {
        // Passing the cursor lets the document move it to the place of the undone change.
        m_document->undo(&m_cursor);
    } else if (event->matches(QKeySequence::Redo)) {
        m_document->redo(&m_cursor);
    } else if (event->matches(QKeySequence::Cut)) {
        // Without a selection neither call does anything, yet the key still counts as handled.
        copy();
        m_cursor.removeSelectedText();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (isBackspace(event)) {
        m_cursor.deletePreviousChar();
    } else if (event->matches(QKeySequence::Delete)) {
        m_cursor.deleteChar();
    } else if (event->matches(QKeySequence::DeleteStartOfWord) || event->matches(QKeySequence::DeleteEndOfWord)) {
        // An existing selection is removed as it is. Otherwise the cursor first selects up to the
        // word boundary: in "red blue" with the caret at the end, DeleteStartOfWord selects
        // positions 4 to 8 and leaves "red ".
        if (!m_cursor.hasSelection())
            m_cursor.movePosition(event->matches(QKeySequence::DeleteStartOfWord) ? QTextCursor::PreviousWord
                                                                                  : QTextCursor::NextWord,
                                  QTextCursor::KeepAnchor);
        m_cursor.removeSelectedText();
    } else if (event->matches(QKeySequence::InsertParagraphSeparator)) {
        m_cursor.insertBlock();
    } else if (event->matches(QKeySequence::InsertLineSeparator)) {
        // The separator breaks the line inside the same block, so paragraph formatting carries on.
        m_cursor.insertText(QString(QChar::LineSeparator));
    } else if (isTypedText(event)) {
        m_cursor.insertText(event->text());
    } else {
        return false;
    }
    return true;
}

// Answers, without changing anything, whether keyPress would take the key. The two must stay in
// step: a key accepted here but not handled there would be lost to the window's shortcuts for
// nothing.
bool KelvTextControl::wantsKey(QKeyEvent *event) const
{
    if (!(m_flags & (Qt::TextSelectableByKeyboard | Qt::TextEditable)))
        return false;
    for (const KeyMove &move : kKeyMoves) {
        if (event->matches(move.key))
            return true;
    }
    // Text that can only be selected leaves typing, deleting and pasting keys to the window.
    if (!editable())
        return event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy);
    for (QKeySequence::StandardKey key : kEditKeys) {
        if (event->matches(key))
            return true;
    }
    return isBackspace(event) || isTypedText(event);
}

int KelvTextControl::hitPosition(const QPointF &position) const
{
    // FuzzyHit gives the nearest position for a point beside the text; a result of -1 becomes 0,
    // which setPosition can use.
    return qMax(0, m_document->documentLayout()->hitTest(position, Qt::FuzzyHit));
}

void KelvTextControl::mousePress(QMouseEvent *event, const QPointF &position)
{
    // Editable text takes the click even when mouse selection is off, as the caret still has to be
    // placed.
    if (event->button() != Qt::LeftButton || !(m_flags & (Qt::TextSelectableByMouse | Qt::TextEditable))) {
        event->ignore();
        return;
    }
    // Shift keeps the old anchor, so the selection grows to the clicked point.
    const bool extend = (event->modifiers() & Qt::ShiftModifier) && (m_flags & Qt::TextSelectableByMouse);
    m_cursor.setPosition(hitPosition(position), extend ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    m_mousePressed = true;
    showCursor();
    cursorChanged();
}

void KelvTextControl::mouseMove(QMouseEvent *event, const QPointF &position)
{
    // Testing the held buttons as well as m_mousePressed stops the selection from following the
    // mouse when the release went elsewhere.
    if (!m_mousePressed || !(event->buttons() & Qt::LeftButton) || !(m_flags & Qt::TextSelectableByMouse))
        return;
    m_cursor.setPosition(hitPosition(position), QTextCursor::KeepAnchor);
    cursorChanged();
}

// m_mousePressed is not set here, so moving the mouse with the second click still held leaves the
// selected word alone.
void KelvTextControl::mouseDoubleClick(QMouseEvent *event, const QPointF &position)
{
    if (event->button() != Qt::LeftButton || !(m_flags & Qt::TextSelectableByMouse))
        return;
    m_cursor.setPosition(hitPosition(position));
    m_cursor.select(QTextCursor::WordUnderCursor);
    cursorChanged();
}

void KelvTextControl::inputMethod(QInputMethodEvent *event)
{
    // Only committed text enters the document; an event that carries just a composition in
    // progress changes nothing.
    if (!editable() || event->commitString().isEmpty())
        return;
    m_cursor.insertText(event->commitString());
    showCursor();
    cursorChanged();
}

void KelvTextControl::copy()
{
    if (!m_cursor.hasSelection())
        return;
    // The HTML form lets paste keep the formatting, the plain form serves programs that take only
    // text.
    const QTextDocumentFragment fragment(m_cursor);
    auto data = new QMimeData; // the clipboard takes it
    data->setText(fragment.toPlainText());
    data->setHtml(fragment.toHtml());
    QGuiApplication::clipboard()->setMimeData(data);
}

void KelvTextControl::paste()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    // HTML is preferred because it carries formatting; content with neither form leaves the
    // document unchanged.
    if (data->hasHtml())
        m_cursor.insertFragment(QTextDocumentFragment::fromHtml(data->html(), m_document));
    else if (data->hasText())
        m_cursor.insertText(data->text());
}

// Starting again with the caret on keeps it visible for a full half period after each key or
// click. A flash time of 1000 toggles it every 500 ms; below 2 the half would be 0 or less, so the
// caret stays on without blinking.
void KelvTextControl::showCursor()
{
    m_cursorOn = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (flashTime >= 2)
        m_blinkTimer.start(flashTime / 2, this);
    else
        m_blinkTimer.stop();
    emit updateRequest();
}

void KelvTextControl::hideCursor()
{
    m_blinkTimer.stop();
    m_cursorOn = false;
    emit updateRequest();
}

// One edit can come here twice, through the document's signal and from the handler. The comparison
// keeps the format from being announced again, while the repaint is requested each time.
void KelvTextControl::cursorChanged()
{
    const QTextCharFormat format = m_cursor.charFormat();
    if (format != m_lastCharFormat) {
        m_lastCharFormat = format;
        emit currentCharFormatChanged(format);
    }
    emit updateRequest();
}

void KelvTextControl::drawContents(QPainter *painter, const QRectF &clip)
{
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = QGuiApplication::palette();
    // The context draws no caret unless a position is set, so the off phase of the blink simply
    // leaves it out.
    if (m_cursorOn && (m_flags & (Qt::TextEditable | Qt::TextSelectableByKeyboard)))
        context.cursorPosition = m_cursor.position();
    if (m_cursor.hasSelection()) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = m_cursor;
        selection.format.setBackground(context.palette.brush(QPalette::Highlight));
        selection.format.setForeground(context.palette.brush(QPalette::HighlightedText));
        context.selections.append(selection);
    }
    // Saving and restoring keeps the clip from leaking into the caller's painter; an invalid clip
    // means no clipping.
    painter->save();
    if (clip.isValid()) {
        painter->setClipRect(clip);
        context.clip = clip;
    }
    m_document->documentLayout()->draw(painter, context);
    painter->restore();
}
