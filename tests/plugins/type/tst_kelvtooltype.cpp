/*
 * Checks a text tool by handing it hand-made mouse, key and context menu events through its
 * event() method, then reading back the layers, the undo history, the edited text and the option
 * bar. Tests that need a document begin with openDocument, which puts a new tool on a 400 x 300
 * image. Test points are image coordinates; view turns them into the view coordinates that the
 * events carry. Which layer is being edited is state of the canvas, so a test can read it there or
 * set it directly. That state decides what a press does: outside the text it drags the edited
 * layer, and with nothing edited it picks or creates one.
 */
#include "KelvContext.h"
#include "KelvFilterFixture.h"
#include "KelvHistory.h"
#include "KelvPluginEntryPoints.h"
#include "KelvTextControl.h"
#include "KelvTextLayer.h"
#include "KelvToolType.h"
#include "KelvToolTypeWidget.h"
#include "KelvTypeSizeComboBox.h"

#include <QColorDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>

#include <memory>

// The text tool on a 400 x 300 document: layers created, picked and dragged by the
// mouse, keys routed to the edited text, the format memory, and the option bar.
class TestKelvToolType : public KelvFilterTestCase
{
    Q_OBJECT

private:
    // Null until openDocument runs and again after cleanup, so the event helpers may only be used
    // in a test that has opened a document.
    std::unique_ptr<KelvToolType> m_tool;

    KelvCanvas *canvas() { return KelvFilterFixture::canvas(); }
    KelvLayerManager *layers() { return m_fixture->document()->getLayerManager(); }
    KelvHistory *history() { return m_fixture->document()->getHistory(); }

    // The scale counts image pixels per view pixel: 0.5 is a view at 200 %, where 20 view pixels
    // cover 10 image pixels.
    void openDocument(float scale = 1)
    {
        m_fixture->open(KelvGLTest::patternImage(400, 300));
        canvas()->setWindowSize(QRect(0, 0, 400, 300));
        canvas()->moveToCenter(true);
        canvas()->setScale(scale, true); // after centring, which fits a large view back
        m_tool = std::make_unique<KelvToolType>(nullptr);
        m_tool->active(m_fixture->document());
    }

    QPointF view(QPointF image) { return canvas()->canvasCoordtoUI(image); }
    // Takes a view point, unlike click, which takes an image point and converts it. Passing
    // Qt::NoButton with a move makes it a hover; the default button makes it a drag.
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        // Qt reports the buttons still down after the event, so a release carries none, while a
        // press or a dragging move carries its button.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, canvas()->mapToGlobal(at), button == Qt::NoButton ? Qt::NoButton : button, held,
                          Qt::NoModifier);
        m_tool->event(&event);
    }
    void click(QPointF image, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, view(image), button);
        mouse(QEvent::MouseButtonRelease, view(image), button);
    }
    // Sends the press only, with no matching release. Text is inserted from the `text` argument,
    // so keys meant to type something must supply it.
    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = QString())
    {
        QKeyEvent event(QEvent::KeyPress, code, modifiers, text);
        m_tool->event(&event);
    }
    // One event for each QChar, so a character outside the basic plane would arrive as two halves.
    void type(const QString &text)
    {
        for (QChar c : text)
            key(0, Qt::NoModifier, QString(c));
    }
    // Null when no text is being edited; tests use that to see that editing has ended.
    KelvTextLayer *edited() { return canvas()->getEditingTextLayer(); }
    // Counts hidden text layers too, but not the image's own layer, so the result differs from
    // getLayerCount().
    int textLayerCount()
    {
        int count = 0;
        for (KelvLayerBase *layer : layers()->getLayerList())
            count += qobject_cast<KelvTextLayer *>(layer) ? 1 : 0;
        return count;
    }
    // A text layer holding `text` added to the document at image point `at`.
    KelvTextLayer *addText(const QString &text, QPointF at)
    {
        auto *layer = new KelvTextLayer(QStringLiteral("text"));
        QFont font(QStringLiteral("DejaVu Sans"));
        // A pixel size keeps the glyph height independent of the screen's resolution; the tests
        // click at fixed offsets of 10 to 20 pixels into the text and rely on hitting it.
        font.setPixelSize(30);
        layer->getDoc()->setDefaultFont(font);
        layer->getDoc()->setPlainText(text);
        layer->setPosition(at);
        layers()->addLayer(layer, false);
        return layer;
    }
    // Undo and redo every step, checking no step shows a text layer.
    void walkHistoryWithoutTextLayers()
    {
        // A failing QCOMPARE returns from this helper only. The failure is recorded, but the
        // calling test runs on.
        while (history()->isUndoAble()) {
            history()->stepBackward();
            // Checked after every single step, because a text layer that shows up in the middle of
            // the history would be missed by comparing only its two ends.
            QCOMPARE(textLayerCount(), 0);
        }
        while (history()->isRedoAble()) {
            history()->stepForward();
            QCOMPARE(textLayerCount(), 0);
        }
    }

private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one. It
    // hides the base class's slot of the same name, so that one has to be called explicitly.
    void cleanup()
    {
        // The document is closed while the tool still exists; the tool goes next and the base
        // class cleans up last.
        if (m_fixture)
            m_fixture->close();
        m_tool.reset();
        KelvFixtureTestCase::cleanup();
    }

    void pluginEntryPoints()
    {
        KelvPluginEntryPoints plugin{QStringLiteral(KELV_TYPE_PLUGIN)};
        // Must succeed before any entry point is used; on failure the message shows the library
        // loader's own error text.
        QVERIFY2(plugin.load(), qPrintable(plugin.library.errorString()));
        QCOMPARE(*plugin.names(), QStringList{"Text Tool"});
        // Declared after the plugin, so it is destroyed first, and whatever is parented to it is
        // deleted while the plugin object still exists.
        QObject parent;
        // The lookup by name is case-sensitive: the lower-case name yields null.
        QVERIFY(!plugin.instance(&parent, QStringLiteral("text tool")));
        IKelvTool *tool = plugin.instance(&parent, QStringLiteral("Text Tool"));
        QVERIFY(tool);
        QCOMPARE((QStringList{tool->getName(), tool->getToolType(), tool->getGUID(), tool->getVersion()}),
                 (QStringList{"Text Tool", "Text", "013E239C-AEAA-4488-B4A0-3149D55AC6A4", "1.0"}));
        QVERIFY(tool->eventRegistered(QStringLiteral("DOUBLE_CLICK")));
        QVERIFY(tool->getWidget() && tool->getWidget()->isHidden());
        QTranslator *german = plugin.setInternational(QStringLiteral("de_DE"));
        QVERIFY(german);
        // Nothing here installs the translator, so finding the German text proves that
        // setInternational already did.
        QCOMPARE(QCoreApplication::translate("KelvToolTypeWidgetClass", "Size:"), QStringLiteral("Größe:"));
        // An installed translator acts on the whole application; left in place, it would translate
        // the texts of later tests.
        QCoreApplication::removeTranslator(german);
        QVERIFY(!plugin.setInternational(QStringLiteral("xx_XX")));
    }

    void clickCreatesALayerAtTheTruncatedPoint_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPointF>("position");
        // Rounding would give (121, 81), so this row tells truncation from rounding.
        QTest::newRow("left") << QPointF(120.7, 80.6) << Qt::LeftButton << QPointF(120, 80);
        // Truncation goes toward zero: -10.5 becomes -10, where rounding down would give -11.
        QTest::newRow("left of the image") << QPointF(-10.5, 20.2) << Qt::LeftButton << QPointF(-10, 20);
        QTest::newRow("right, at the release") << QPointF(50.2, 60.6) << Qt::RightButton << QPointF(50, 60);
    }
    void clickCreatesALayerAtTheTruncatedPoint()
    {
        QFETCH(QPointF, at);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPointF, position);
        openDocument(0.5); // 200 %: view points land on half pixels
        const int before = layers()->getLayerCount();
        click(at, button);
        QCOMPARE(layers()->getLayerCount(), before + 1);
        QVERIFY(edited());
        // The new layer has to become the active layer as well as the edited one.
        QCOMPARE(layers()->getActiveLayer(), edited());
        QCOMPARE(edited()->getPosition(), position);
    }

    void blankLayersLeaveNoTraceInTheHistory()
    {
        openDocument();
        const int before = layers()->getLayerCount();
        click(QPointF(50, 50));
        QVERIFY(edited());
        // Ends editing of the first blank layer. Without this, the next click would fall outside
        // an edited text and drag it instead of creating a second layer.
        m_tool->panel()->okButton()->click();
        QVERIFY(!edited());
        click(QPointF(200, 200));
        // Both blank layers are still there: ending the edit does not remove one, leaving the tool
        // does.
        QCOMPARE(layers()->getLayerCount(), before + 2);
        m_tool->disActive();
        QCOMPARE(layers()->getLayerCount(), before);
        walkHistoryWithoutTextLayers();
        QCOMPARE(layers()->getLayerCount(), before);
    }

    void typedLayersStay()
    {
        openDocument();
        click(QPointF(50, 50));
        // The counterpart of the blank layers: two typed characters are enough for the layer to
        // survive leaving the tool.
        type(QStringLiteral("hi"));
        m_tool->disActive();
        QCOMPARE(textLayerCount(), 1);
    }

    // Choosing the tool, pointing and clicking into a text, and leaving the tool change
    // nothing; typed text and a text dragged elsewhere do.
    void onlyEditsMarkTheDocument()
    {
        openDocument();
        KelvTextLayer *text = addText(QStringLiteral("words"), QPointF(60, 60));
        // The tool is left and entered again with the flag cleared in between, so a set flag after
        // active() could only come from the activation.
        m_tool->disActive();
        KelvContext *document = m_fixture->document();
        document->setSaveAble(false);
        m_tool->active(document);
        QVERIFY(!document->isSaveAble());
        const QPointF inside = view(QPointF(75, 75));
        // A precondition: hitTest takes whole view coordinates, and the click below must land on
        // the text to pick it rather than create a layer.
        QVERIFY(text->hitTest(int(inside.x()), int(inside.y())));
        // Hovering, before and after the click, must not count as an edit.
        mouse(QEvent::MouseMove, inside + QPointF(40, 40), Qt::NoButton);
        click(QPointF(75, 75));
        QCOMPARE(edited(), text);
        mouse(QEvent::MouseMove, inside + QPointF(5, 5), Qt::NoButton);
        QVERIFY(!document->isSaveAble());
        type(QStringLiteral("x"));
        QVERIFY(document->isSaveAble());

        document->setSaveAble(false);
        const QPointF outside = view(QPointF(300, 250));
        // With a text being edited, a press outside it starts a drag. The press alone must leave
        // the flag clear; only the movement sets it.
        mouse(QEvent::MouseButtonPress, outside);
        QVERIFY(m_tool->isDragging());
        QVERIFY(!document->isSaveAble());
        mouse(QEvent::MouseMove, outside + QPointF(10, 0));
        mouse(QEvent::MouseButtonRelease, outside + QPointF(10, 0));
        QVERIFY(document->isSaveAble());

        document->setSaveAble(false);
        // The layer holds text, so leaving the tool removes nothing and the document stays
        // unchanged.
        m_tool->disActive();
        QVERIFY(!document->isSaveAble());
        QCOMPARE(textLayerCount(), 1);
    }

    void secondClickOutsideDragsWithoutAStep_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QSizeF>("stretch");
        // The rows vary the view scale and the layer's own rotation and stretch. The expected
        // shift depends on the view scale alone, so a drag must not be turned or stretched along
        // with the text.
        QTest::newRow("plain") << 1.0f << 0 << QSizeF(1, 1);
        QTest::newRow("turned 90") << 1.0f << 90 << QSizeF(1, 1);
        QTest::newRow("text scaled 2x") << 1.0f << 0 << QSizeF(2, 2);
        QTest::newRow("view at 200 %") << 0.5f << 90 << QSizeF(1, 1);
    }
    void secondClickOutsideDragsWithoutAStep()
    {
        QFETCH(float, scale);
        QFETCH(int, direction);
        QFETCH(QSizeF, stretch);
        openDocument(scale);
        KelvTextLayer *text = addText(QStringLiteral("drag"), QPointF(60, 60));
        text->setDirection(direction);
        text->setTextScale(stretch);
        // Editing is set directly on the canvas, with no picking click, so the first press below
        // already starts the drag.
        canvas()->setEditingTextLayer(text);
        const int count = layers()->getLayerCount();
        const int steps = history()->getMemoCount();
        const QPointF start = view(QPointF(300, 250));
        // A precondition: a press on the text itself would not test the drag.
        QVERIFY(!text->hitTest(int(start.x()), int(start.y())));
        mouse(QEvent::MouseButtonPress, start);
        QVERIFY(m_tool->isDragging());
        mouse(QEvent::MouseMove, start + QPointF(10, 0));
        // The second move is 20 pixels from the start, not 20 more. Adding up both distances from
        // the start would give 30 and fail, and the release at the same point must add nothing.
        mouse(QEvent::MouseMove, start + QPointF(20, 0));
        mouse(QEvent::MouseButtonRelease, start + QPointF(20, 0));
        // At scale 1 the 20 view pixels move x from 60 to 80; at scale 0.5 they cover 10 image
        // pixels, giving 70.
        QCOMPARE(text->getPosition(), QPointF(60 + 20 * scale, 60));
        QCOMPARE(layers()->getLayerCount(), count);
        // The count was taken after the layer was added, so this compares the drag alone.
        QCOMPARE(history()->getMemoCount(), steps);
        QCOMPARE(edited(), text);
    }

    void pressPicksTheHighestVisibleTextLayer()
    {
        openDocument();
        KelvTextLayer *low = addText(QStringLiteral("low layer"), QPointF(40, 40));
        KelvTextLayer *high = addText(QStringLiteral("high layer"), QPointF(50, 45));
        // Added last, so it lies above the other two and would win the pick if visibility were not
        // considered.
        KelvTextLayer *hidden = addText(QStringLiteral("hidden layer"), QPointF(45, 42));
        hidden->setVisible(false);
        // Preconditions on the stacking: a larger index is higher, so the order from the top is
        // hidden, high, low.
        QVERIFY(layers()->getLayerIndex(hidden) > layers()->getLayerIndex(high));
        QVERIFY(layers()->getLayerIndex(high) > layers()->getLayerIndex(low));
        const int count = layers()->getLayerCount();
        // The point lies right of and below the origins of all three layers, (40, 40), (50, 45)
        // and (45, 42), so stacking and visibility have to decide.
        click(QPointF(60, 55));
        QCOMPARE(edited(), high);
        QCOMPARE(layers()->getActiveLayer(), high);
        // An unchanged count shows that a layer was picked and none created.
        QCOMPARE(layers()->getLayerCount(), count);
    }

    void hiddenLayerIsNeverPicked()
    {
        openDocument();
        KelvTextLayer *hidden = addText(QStringLiteral("hidden"), QPointF(40, 40));
        hidden->setVisible(false);
        // With no text being edited, the click is free to pick or create instead of starting a
        // drag.
        canvas()->setEditingTextLayer(nullptr);
        const int count = layers()->getLayerCount();
        click(QPointF(50, 50));
        QVERIFY(edited() != hidden);
        // The hidden text counts as empty space, so the click creates a new layer on top of it.
        QCOMPARE(layers()->getLayerCount(), count + 1);
    }

    void keysReachTheControlButCtrlReturnEndsEditing()
    {
        openDocument();
        click(QPointF(50, 50));
        KelvTextLayer *text = edited();
        type(QStringLiteral("a"));
        key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        // A plain Return is passed on to the text and splits it into two blocks, "a" and an empty
        // one.
        QCOMPARE(text->getDoc()->blockCount(), 2);
        // Ctrl+Shift+Return is not the ending shortcut: editing goes on, and the comparison with
        // "a\nb" below shows that it adds no line either.
        key(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("\r"));
        QCOMPARE(edited(), text);
        type(QStringLiteral("b"));
        QCOMPARE(text->getText(), QStringLiteral("a\nb"));
        key(Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\r"));
        QVERIFY(!edited());
        // The shortcut itself must leave no line break behind in the text.
        QCOMPARE(text->getText(), QStringLiteral("a\nb"));
    }

    void rightPressIsIgnoredWhileEditing()
    {
        openDocument();
        click(QPointF(50, 50));
        KelvTextLayer *text = edited();
        const int count = layers()->getLayerCount();
        // A left press at this point would start a drag, and with nothing edited a right click
        // would create a layer; here neither may happen.
        click(QPointF(250, 250), Qt::RightButton);
        QCOMPARE(layers()->getLayerCount(), count);
        QCOMPARE(edited(), text);
        QCOMPARE(text->getPosition(), QPointF(50, 50));
    }

    void contextMenuIsIgnoredWhileEditing()
    {
        openDocument();
        // Qt events start out accepted, so this one staying accepted means the tool did not ignore
        // it. The second check needs an event of its own, as the flag stays with the event.
        QContextMenuEvent before(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        m_tool->event(&before);
        QVERIFY(before.isAccepted());
        click(QPointF(50, 50));
        QContextMenuEvent during(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        m_tool->event(&during);
        QVERIFY(!during.isAccepted());
    }

    void emptiedTextKeepsTheFirstCharactersFormat()
    {
        openDocument();
        KelvToolTypeWidget *bar = m_tool->panel();
        // Set before any layer exists, so the new layer has to take bold and the colour from the
        // state of the bar.
        bar->boldButton()->setChecked(true);
        bar->setColorButton(QColor(200, 10, 10));
        click(QPointF(50, 50));
        KelvTextLayer *text = edited();
        type(QStringLiteral("x"));
        key(Qt::Key_Backspace);
        // An empty document has no character left to carry the format, so "y" can only be bold and
        // red if the format was remembered.
        QVERIFY(text->getText().isEmpty());
        type(QStringLiteral("y"));
        QTextCursor cursor(text->getDoc());
        // A cursor reports the format of the character before it, so position 1 reads the first
        // character.
        cursor.setPosition(1);
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(200, 10, 10));
    }
    void sizeBoxTakesAtMostThreeDigits()
    {
        KelvToolTypeWidget bar;
        const QValidator *validator = bar.sizeSelect()->validator();
        QVERIFY(validator);
        const QStringList cases{QStringLiteral("7"), QStringLiteral("123"), QStringLiteral("1234"), QStringLiteral("1a")};
        // Paired with `cases` by index. A fourth digit is Invalid rather than Intermediate, so the
        // box refuses it at the keystroke.
        const QList<QValidator::State> states{QValidator::Acceptable, QValidator::Acceptable, QValidator::Invalid,
                                              QValidator::Invalid};
        for (int i = 0; i < cases.size(); ++i) {
            QString text = cases[i];
            int at = 0;
            QCOMPARE(validator->validate(text, at), states[i]);
        }
        // Counted from zero: a new bar starts on the tenth size of its list, and an entry inserted
        // before it would shift this number.
        QCOMPARE(bar.sizeSelect()->currentIndex(), 9);
    }

    void sizeChosenOnASelectedWord()
    {
        openDocument();
        canvas()->show();
        KelvToolTypeWidget *bar = m_tool->panel();
        bar->show();
        bar->activateWindow();
        // A widget has keyboard focus only in the active window, so the focus checks below would
        // fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(bar));
        click(QPointF(50, 50));
        KelvTextLayer *text = edited();
        type(QStringLiteral("word"));
        QTextCursor all(text->getDoc());
        all.select(QTextCursor::Document);
        // The cursor built above is a separate object on the same document; its selection takes
        // effect only once it is handed to the text control.
        text->getTextControl()->setTextCursor(all);

        // Typed: the size applies and the keys stay in the box.
        KelvTypeSizeComboBox *sizes = bar->sizeSelect();
        sizes->setFocus();
        QTRY_VERIFY(sizes->hasFocus());
        // Selected so that the typed digits replace the current size instead of extending it.
        sizes->lineEdit()->selectAll();
        // The digits arrive one at a time: if focus jumped to the canvas after the "3", the "0"
        // would end up in the text.
        QTest::keyClicks(sizes, QStringLiteral("30"));
        QVERIFY(sizes->hasFocus());
        QTextCursor first(text->getDoc());
        first.setPosition(2);
        QCOMPARE(first.charFormat().fontPointSize(), 30.0);

        // Picked with the mouse (no key for over a second): the canvas gets the keys back.
        canvas()->clearFocus();
        // The time since the last key tells a typed size from a picked one, so the test waits
        // until the typing above no longer counts.
        QTRY_VERIFY(sizes->msecsSinceLastKey() > 1000);
        // Stands in for the mouse: it changes the entry without a key event.
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("24")));
        first = QTextCursor(text->getDoc());
        first.setPosition(2);
        QCOMPARE(first.charFormat().fontPointSize(), 24.0);
        // focusWidget() names the widget that was last given focus, even if the canvas's window is
        // not active; hasFocus() would need an active window. The focus was cleared above so that
        // an earlier one cannot satisfy this.
        QCOMPARE(canvas()->focusWidget(), canvas());
        QCOMPARE(bar->currentFont().pointSize(), 24);
    }

    void barFollowsTheCaret()
    {
        openDocument();
        click(QPointF(50, 50));
        KelvTextLayer *text = edited();
        type(QStringLiteral("plain "));
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        bold.setFontItalic(true);
        // With no selection, the merged format applies to what is typed next, so "plain " keeps
        // its own.
        text->getTextControl()->mergeCurrentCharFormat(bold);
        type(QStringLiteral("bold"));
        KelvToolTypeWidget *bar = m_tool->panel();
        QVERIFY(bar->boldButton()->isChecked());
        QVERIFY(bar->italicButton()->isChecked());
        QTextCursor cursor(text->getDoc());
        // Position 2 lies inside the six characters of "plain ", so both buttons must go off
        // again.
        cursor.setPosition(2);
        text->getTextControl()->setTextCursor(cursor);
        QVERIFY(!bar->boldButton()->isChecked());
        QVERIFY(!bar->italicButton()->isChecked());
    }

    void okEndsEditingLikeCtrlReturn()
    {
        openDocument();
        click(QPointF(50, 50));
        type(QStringLiteral("ok"));
        QVERIFY(edited());
        m_tool->panel()->okButton()->click();
        QVERIFY(!edited());
        // The layer has text, so ending the edit keeps it.
        QCOMPARE(textLayerCount(), 1);
    }

    void colourDialogAndForegroundColour()
    {
        openDocument();
        KelvToolTypeWidget *bar = m_tool->panel();
        click(QPointF(50, 50));
        KelvTextLayer *text = edited();
        type(QStringLiteral("ab"));
        QTextCursor all(text->getDoc());
        all.select(QTextCursor::Document);
        text->getTextControl()->setTextCursor(all);
        const QString style = bar->colorButton()->styleSheet();
        // Reads the character before `position`: 1 gives "a" and 2 gives "b".
        auto colourAt = [text](int position) {
            QTextCursor cursor(text->getDoc());
            cursor.setPosition(position);
            return cursor.charFormat().foreground().color();
        };
        const QColor before = colourAt(1);

        // Cancelled: nothing changes.
        KelvMessageSink::getInstance()->setDialogHandler([](QDialog *dialog) {
            // The handler plays the user: it chooses a colour and returns the dialog's result. The
            // cast relies on the colour button opening a QColorDialog.
            static_cast<QColorDialog *>(dialog)->setCurrentColor(QColor(1, 2, 3));
            return int(QDialog::Rejected);
        });
        bar->colorButton()->click();
        QCOMPARE(colourAt(1), before);
        QCOMPARE(bar->colorButton()->styleSheet(), style);
        // The bar still reports its starting black, so the colour chosen in the rejected dialog
        // was not taken over.
        QCOMPARE(bar->currentColor(), QColor(Qt::black));

        // Accepted: the selection and the button take the colour.
        KelvMessageSink::getInstance()->setDialogHandler([](QDialog *dialog) {
            static_cast<QColorDialog *>(dialog)->setCurrentColor(QColor(10, 200, 30));
            return int(QDialog::Accepted);
        });
        bar->colorButton()->click();
        // The handler sits on a shared instance and would outlive this test, so it is emptied
        // again.
        KelvMessageSink::getInstance()->setDialogHandler({});
        QCOMPARE(colourAt(1), QColor(10, 200, 30));
        // In hexadecimal, 10, 200 and 30 are 0a, c8 and 1e.
        QVERIFY(bar->colorButton()->styleSheet().contains(QStringLiteral("#0ac81e")));

        // The main window's foreground colour, while the tool is active.
        all.select(QTextCursor::Document);
        text->getTextControl()->setTextCursor(all);
        // Changes the canvas, not the bar: the tool has to carry the colour to the selected text
        // and to the button.
        canvas()->setFgColor(QColor(0, 0, 255));
        QCOMPARE(colourAt(2), QColor(0, 0, 255));
        QCOMPARE(bar->currentColor(), QColor(0, 0, 255));
        QVERIFY(bar->colorButton()->styleSheet().contains(QStringLiteral("#0000ff")));
    }

    void barWithoutEditedTextOnlySetsTheNextLayer()
    {
        openDocument();
        KelvToolTypeWidget *bar = m_tool->panel();
        // click() toggles the button and emits clicked as a user would. No text is being edited,
        // so the choice can only show in the layer created afterwards.
        bar->italicButton()->click();
        bar->underlineButton()->click();
        click(QPointF(50, 50));
        type(QStringLiteral("n"));
        QTextCursor cursor(edited()->getDoc());
        cursor.setPosition(1);
        QVERIFY(cursor.charFormat().fontItalic());
        QVERIFY(cursor.charFormat().fontUnderline());
    }

    // Not a check: writes the bar and formatted text on the canvas for a person to look at.
    void screenshots()
    {
        // The folder has to exist already, since saving an image does not create directories.
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("KELV_SCREENSHOT_DIR is not set");
        openDocument();
        KelvToolTypeWidget *bar = m_tool->panel();
        bar->show();
        bar->boldButton()->click();
        bar->setColorButton(QColor(220, 40, 40));
        bar->sizeSelect()->setCurrentIndex(bar->sizeSelect()->findText(QStringLiteral("36")));
        bar->grab().save(folder + QStringLiteral("/typebar.png"));
        click(QPointF(40, 60));
        type(QStringLiteral("Kelvari text"));
        canvas()->show();
        canvas()->resize(400, 300);
        // The order matters: the text layers are rendered first, then the canvas is composed, and
        // only then is its picture taken.
        m_tool->renderAllTextLayers();
        canvas()->Render(nullptr);
        QImage editing = canvas()->toQimage();
        {
            // The block ends the painter before the image is saved; an image should not be used
            // while a painter is still active on it.
            QPainter painter(&editing); // the edited text and caret, as the view draws them
            edited()->editRender(&painter);
        }
        editing.save(folder + QStringLiteral("/typecanvas.png"));
        // Editing ends before the second picture, so it shows the text as the canvas holds it,
        // with no caret painted over it.
        m_tool->exitEdit();
        canvas()->toQimage().save(folder + QStringLiteral("/typecanvas-done.png"));
    }
};

// Supplies main() with the application object that the widgets need. The class is declared in a
// .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestKelvToolType)
#include "tst_kelvtooltype.moc"
