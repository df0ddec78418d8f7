/*
 * Feeds synthetic key, mouse and focus events to a text control that has no widget around it, then
 * checks the document, the cursor, the emitted signals and the painted pixels. Typing goes through
 * play(), which splits a script into single sendKey() calls; mouse tests take their points from
 * boundary() so that they follow the real glyph positions. The control edits a QTextDocument
 * created outside it, so the tests can look at the text directly or change it behind the control's
 * back. Drawing is judged by counting dark or highlighted pixels, not by comparing pictures.
 */
#include "KelvTextControl.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Sends only the press, no release. An event with empty text stands for a key that produces no
// character, such as an arrow.
void sendKey(KelvTextControl &control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString &text = QString())
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    control.processEvent(&event);
}

// Plays a script: plain characters are typed, {Name} presses a named key.
void play(KelvTextControl &control, const QString &script)
{
    static const QHash<QString, QPair<int, Qt::KeyboardModifiers>> keys = {
        {"Left", {Qt::Key_Left, Qt::NoModifier}},
        {"Right", {Qt::Key_Right, Qt::NoModifier}},
        {"ShiftLeft", {Qt::Key_Left, Qt::ShiftModifier}},
        {"Home", {Qt::Key_Home, Qt::NoModifier}},
        {"End", {Qt::Key_End, Qt::NoModifier}},
        {"Backspace", {Qt::Key_Backspace, Qt::NoModifier}},
        {"CtrlBackspace", {Qt::Key_Backspace, Qt::ControlModifier}},
        {"Delete", {Qt::Key_Delete, Qt::NoModifier}},
        {"Return", {Qt::Key_Return, Qt::NoModifier}},
        {"ShiftReturn", {Qt::Key_Return, Qt::ShiftModifier}},
        {"SelectAll", {Qt::Key_A, Qt::ControlModifier}},
        {"Undo", {Qt::Key_Z, Qt::ControlModifier}},
        {"Copy", {Qt::Key_C, Qt::ControlModifier}},
        {"Paste", {Qt::Key_V, Qt::ControlModifier}},
    };
    // For "{Left}X" the brace at 0 finds its end at 5, the name between them is looked up, and the
    // loop goes on at 6 with the X.
    for (int i = 0; i < script.size(); ++i) {
        if (script.at(i) == u'{') {
            const int end = script.indexOf(u'}', i);
            const auto key = keys.value(script.mid(i + 1, end - i - 1));
            // An unknown name yields a default pair with key 0. A failing QVERIFY in a helper
            // leaves only the helper: the test is marked as failed, but its caller runs on.
            QVERIFY(key.first != 0);
            sendKey(control, key.first, key.second);
            i = end;
            continue;
        }
        const QChar c = script.at(i);
        // Qt's codes for letter keys equal the upper-case character, so 'a' is sent as Key_A with
        // the text "a". No Shift is set for capitals; the text carries the case.
        sendKey(control, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }
}

// The parent owns the document, so with the test object as parent it outlives the control that a
// test puts on the stack.
QTextDocument *newDocument(QObject *parent, const QString &text = QString())
{
    auto *document = new QTextDocument(parent);
    document->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    document->setPlainText(text);
    return document;
}

// Where the character boundary `position` of the first line lies, in document coordinates.
QPointF boundary(QTextDocument *document, int position)
{
    const QTextBlock block = document->firstBlock();
    const QPointF origin = document->documentLayout()->blockBoundingRect(block).topLeft(); // lays it out
    const QTextLine line = block.layout()->lineAt(0);
    // cursorToX() and the line's y are relative to the block, hence the added origin. Half the
    // line height keeps the point well away from the line's upper and lower edges.
    return origin + QPointF(line.cursorToX(position), line.y() + line.height() / 2);
}

// `buttons` is the state once the event has happened, so a release passes Qt::NoButton while a
// drag keeps passing Qt::LeftButton.
void sendMouse(KelvTextControl &control, QEvent::Type type, QPointF position, Qt::MouseButtons buttons,
               const QPointF &offset)
{
    // The caller's coordinates: the document point less the offset the control adds.
    QMouseEvent event(type, position - offset, position - offset, Qt::LeftButton, buttons, Qt::NoModifier);
    control.processEvent(&event, offset);
}

// The mask drops alpha, so only red, green and blue have to match, and they must match exactly.
// Each comparison adds 0 or 1.
int countColour(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    }
    return count;
}

// On the white background of draw() a faintly antialiased edge stays above 128 and is not counted.
int countDark(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128;
    }
    return count;
}

// Paints at the document's own origin, on white, so that anything dark comes from the text or the
// cursor.
QImage draw(KelvTextControl &control)
{
    QImage image(200, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    control.drawContents(&painter);
    return image;
}

} // namespace

class TestKelvTextControl : public QObject
{
    Q_OBJECT

private slots:
    // Expected positions count a paragraph or line separator as one character, so "ab", a
    // separator and "cd" end at 5.
    void keysEdit_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::newRow("typing") << "hello" << "hello" << 5;
        QTest::newRow("insert after moving left") << "hello{Left}{Left}X" << "helXlo" << 4;
        // The cursor goes from 2 to 0, then to 1; the X lands between the letters and leaves it at
        // 2.
        QTest::newRow("left then right") << "ab{Left}{Left}{Right}X" << "aXb" << 2;
        QTest::newRow("backspace") << "hello{Backspace}{Backspace}" << "hel" << 3;
        QTest::newRow("delete at line start") << "hello{Home}{Delete}" << "ello" << 0;
        QTest::newRow("end after home") << "ab{Home}{End}c" << "abc" << 3;
        QTest::newRow("new paragraph") << "ab{Return}cd" << QString("ab") + QChar::ParagraphSeparator + "cd" << 5;
        QTest::newRow("line separator") << "ab{ShiftReturn}cd" << QString("ab") + QChar::LineSeparator + "cd" << 5;
        // Shift+Left twice selects from 5 back to 3, the "lo", which the X then replaces.
        QTest::newRow("typing replaces the selection") << "hello{ShiftLeft}{ShiftLeft}X" << "helX" << 4;
        QTest::newRow("select all and type") << "hello world{SelectAll}Z" << "Z" << 1;
        QTest::newRow("delete a word backwards") << "one two{CtrlBackspace}" << "one " << 4;
        // Letters typed in a row form one undo step, so a single undo empties the document.
        QTest::newRow("undo the typing") << "abc{Undo}" << "" << 0;
        // {End} drops the selection before pasting. Without it the paste would replace "ab" with
        // itself and the text would stay "ab".
        QTest::newRow("copy and paste") << "ab{SelectAll}{Copy}{End}{Paste}" << "abab" << 4;
    }
    void keysEdit()
    {
        QFETCH(QString, script);
        QFETCH(QString, text);
        QFETCH(int, position);
        QTextDocument *document = newDocument(this);
        KelvTextControl control(document);
        QSignalSpy changed(&control, &KelvTextControl::textChanged);
        play(control, script);
        // The raw text keeps the separator characters, where toPlainText() would turn both kinds
        // into a newline and hide which one was inserted.
        QCOMPARE(document->toRawText(), text);
        QCOMPARE(control.textCursor().position(), position);
        QVERIFY(!changed.isEmpty());
    }

    // Each row gives the interaction flags, one key, whether it should be accepted, and the text
    // that should remain of "abc".
    void keysAreAcceptedOnlyWhenUsed_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("result");
        const int editor = Qt::TextEditorInteraction;
        const int readOnly = Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse;
        QTest::newRow("letter") << editor << int(Qt::Key_X) << 0 << "x" << true << "axbc";
        QTest::newRow("delete") << editor << int(Qt::Key_Delete) << 0 << "" << true << "ac";
        QTest::newRow("function key") << editor << int(Qt::Key_F5) << 0 << "" << false << "abc";
        // Ctrl+K arrives with a control character as its text. Non-empty text alone must therefore
        // not make the control insert it.
        QTest::newRow("unbound control key") << editor << int(Qt::Key_K) << int(Qt::ControlModifier) << "\x0b"
                                             << false << "abc";
        QTest::newRow("read-only letter") << readOnly << int(Qt::Key_X) << 0 << "x" << false << "abc";
        QTest::newRow("read-only delete") << readOnly << int(Qt::Key_Delete) << 0 << "" << false << "abc";
        // Moving the cursor changes no text, so selection by keyboard is enough for the control to
        // use the arrow key.
        QTest::newRow("read-only move") << readOnly << int(Qt::Key_Right) << 0 << "" << true << "abc";
        QTest::newRow("no interaction") << int(Qt::NoTextInteraction) << int(Qt::Key_Right) << 0 << "" << false
                                        << "abc";
    }
    void keysAreAcceptedOnlyWhenUsed()
    {
        QFETCH(int, flags);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, result);
        QTextDocument *document = newDocument(this, "abc");
        KelvTextControl control(document);
        control.setTextInteractionFlags(Qt::TextInteractionFlags(flags));
        QTextCursor cursor(document);
        // Between "a" and "b": a typed x gives "axbc", and Delete removes the b and gives "ac".
        cursor.setPosition(1);
        control.setTextCursor(cursor);

        // The shortcut question and the key itself get the same answer.
        QKeyEvent shortcut(QEvent::ShortcutOverride, key, Qt::KeyboardModifiers(modifiers), text);
        // Qt events start out accepted. Without this the test could not tell an event the control
        // used from one it left alone.
        shortcut.ignore();
        control.processEvent(&shortcut);
        QCOMPARE(shortcut.isAccepted(), accepted);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        press.ignore();
        control.processEvent(&press);
        QCOMPARE(press.isAccepted(), accepted);
        // Checked after both events, so it also shows that the shortcut question did not edit:
        // "axxbc" would mean the letter went in twice.
        QCOMPARE(document->toPlainText(), result);
    }

    void mouseMovesCursorAndSelects()
    {
        QTextDocument *document = newDocument(this, "hello world");
        KelvTextControl control(document);
        // With this offset the document point (100, 10) is sent as (400, -30), so a control that
        // forgot to add it would miss the text.
        const QPointF offset(-300, 40); // the caller's origin sits elsewhere

        sendMouse(control, QEvent::MouseButtonPress, boundary(document, 6), Qt::LeftButton, offset);
        QCOMPARE(control.textCursor().position(), 6);
        // Dragging from 6, before the "w", to 11, the end of the text, selects "world".
        sendMouse(control, QEvent::MouseMove, boundary(document, 11), Qt::LeftButton, offset);
        sendMouse(control, QEvent::MouseButtonRelease, boundary(document, 11), Qt::NoButton, offset);
        QCOMPARE(control.textCursor().selectedText(), QStringLiteral("world"));
        // A move after the release selects nothing more.
        sendMouse(control, QEvent::MouseMove, boundary(document, 2), Qt::NoButton, offset);
        QCOMPARE(control.textCursor().selectedText(), QStringLiteral("world"));

        // The middle of the "e", clear of the word's edges, so the double click falls plainly
        // inside "hello".
        const QPointF inHello = (boundary(document, 1) + boundary(document, 2)) / 2;
        sendMouse(control, QEvent::MouseButtonDblClick, inHello, Qt::LeftButton, offset);
        QCOMPARE(control.textCursor().selectedText(), QStringLiteral("hello"));

        // Far outside the text the nearest position is taken.
        sendMouse(control, QEvent::MouseButtonPress, QPointF(5000, 5), Qt::LeftButton, offset);
        QCOMPARE(control.textCursor().position(), 11);
    }

    void formatMergesIntoTypedTextAndSelection()
    {
        QTextDocument *document = newDocument(this, "ab");
        KelvTextControl control(document);
        QSignalSpy formatChanged(&control, &KelvTextControl::currentCharFormatChanged);
        QTextCursor cursor(document);
        cursor.movePosition(QTextCursor::End);
        control.setTextCursor(cursor);

        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        // Nothing is selected, so the format applies to what is typed next. The existing "ab" must
        // stay as it was.
        control.mergeCurrentCharFormat(bold);
        QCOMPARE(formatChanged.size(), 1);
        QCOMPARE(formatChanged.last().first().value<QTextCharFormat>().fontWeight(), int(QFont::Bold));
        play(control, "c");
        QTextCursor probe(document);
        // A cursor reports the format of the character before it: position 3 looks at the new "c",
        // position 1 at the "a".
        probe.setPosition(3);
        QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
        probe.setPosition(1);
        QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Normal));

        // With a selection the selected characters take the format.
        QTextCharFormat italic;
        italic.setFontItalic(true);
        cursor.setPosition(0);
        cursor.setPosition(1, QTextCursor::KeepAnchor);
        control.setTextCursor(cursor);
        control.mergeCurrentCharFormat(italic);
        // Position 1 looks at the selected "a", position 2 at the "b" just outside the selection.
        probe.setPosition(1);
        QVERIFY(probe.charFormat().fontItalic());
        probe.setPosition(2);
        QVERIFY(!probe.charFormat().fontItalic());
    }

    void drawsCursorAndSelection()
    {
        QTextDocument *document = newDocument(this);
        KelvTextControl control(document);
        // An empty document shows only the cursor, until the focus leaves.
        QVERIFY(countDark(draw(control)) > 0);
        // Focus decides whether the cursor is painted, and with no text in the document it is the
        // only dark thing there.
        QFocusEvent out(QEvent::FocusOut);
        control.processEvent(&out);
        QCOMPARE(countDark(draw(control)), 0);
        QFocusEvent in(QEvent::FocusIn);
        control.processEvent(&in);
        QVERIFY(countDark(draw(control)) > 0);

        play(control, "hello{ShiftLeft}{ShiftLeft}");
        // The selection is expected in the application palette's highlight colour, so the colour
        // is read from there and not fixed here.
        const QRgb highlight = QGuiApplication::palette().color(QPalette::Highlight).rgb();
        QVERIFY(countColour(draw(control), highlight) > 20);
        // Moving without Shift drops the selection. A count of 0 also shows that nothing else in
        // the picture has the highlight colour.
        play(control, "{End}");
        QCOMPARE(countColour(draw(control), highlight), 0);
    }

    void updateRequestsFollowEdits()
    {
        QTextDocument *document = newDocument(this);
        KelvTextControl control(document);
        QSignalSpy updates(&control, &KelvTextControl::updateRequest);
        play(control, "a");
        QVERIFY(!updates.isEmpty());
        // The document changed from outside still reports as a text change.
        QSignalSpy changed(&control, &KelvTextControl::textChanged);
        // This goes past the control. The spy was made after the typing, so the count of one
        // belongs to this change alone.
        document->setPlainText("xyz");
        QCOMPARE(changed.size(), 1);
    }
};

// This main function creates the application object that the fonts, the palette and the clipboard
// used above depend on.
QTEST_MAIN(TestKelvTextControl)
#include "tst_kelvtextcontrol.moc"
