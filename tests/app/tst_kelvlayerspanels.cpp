/*
 * Drives the layers and channels panels and the add-layer dialog through clicks and slots, then
 * compares the document, its undo history and the panels' tables with what each action should have
 * left. The free helpers ask the singletons for the current document and panels at every call, so
 * they follow whichever document was loaded last. initTestCase() lays out the settings, action
 * list and skin pictures before the action manager and main window are first used. Message boxes
 * go to a handler that stores them and returns a preset answer. Apart from the first test, which
 * needs the window's initial empty document, the tests open a document of their own.
 */
#include "IKelvTool.h"
#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvCanvas.h"
#include "KelvChannelsWidget.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvDialog.h"
#include "KelvGLTestContext.h"
#include "KelvGlobalSettings.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvLayerAddWidget.h"
#include "KelvLayerManager.h"
#include "KelvLayerMask.h"
#include "KelvLayersWidget.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvTestDir.h"
#include "KelvTestLayers.h"
#include "KelvTextLayer.h"
#include "KelvToolWidget.h"
#include "KelvUI.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include <cstring>
#include <memory>

namespace {

// The action list handed to the action manager. Its one entry is what m_arrow listens to, so a
// test can tell whether accepting the dialog triggered it.
const char kActions[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Actions>
  <Action name="Arrow" guid="68C28A18-38F6-4DF1-8705-B36032C8B5AC"/>
</Actions>
)";

// Asks the manager each time instead of keeping a pointer, because openDocument() loads another
// file for nearly every test. Layers and canvases fetched through it belong to the document of
// that moment.
KelvContext *document()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

KelvLayerManager *layers()
{
    return document()->getLayerManager();
}

// Tests take this number before an action and compare it afterwards: a rise of one means one undo
// step, and no change means the action was not recorded.
int memoCount()
{
    return document()->getHistory()->getMemoCount();
}

KelvLayersWidget *layersPanel()
{
    return KelvUI::getInstance()->sideBar()->layersWidget();
}

KelvChannelsWidget *channelsPanel()
{
    return KelvUI::getInstance()->sideBar()->channelsWidget();
}

// Keeps the order of the list it is given, so the expected lists in the tests check order as well
// as content.
QStringList names(const QVector<KelvLayerBase *> &list)
{
    QStringList result;
    for (KelvLayerBase *layer : list)
        result << layer->getLayerName();
    return result;
}

// The layer names from the bottom of the stack up.
QStringList stackNames()
{
    return names(layers()->getLayers());
}

// The names come in stack order, not click order: with C selected, Ctrl-clicking A gives A, C.
QStringList selectedNames()
{
    return names(layers()->getSelectedLayers());
}

// Reads the name column from the first row down. The top layer is in row 0, so this is the reverse
// of stackNames(): a stack of A, B, C reads C, B, A.
QStringList tableNames()
{
    QStringList result;
    QTableWidget *table = layersPanel()->layersTable();
    for (int row = 0; row < table->rowCount(); ++row)
        result << table->item(row, 1)->text();
    return result;
}

// Clicks a cell of a table as the user would, with the modifiers held; the click's own
// events carry them, so a later plain click sees none.
void clickCell(QTableWidget *table, int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A row scrolled out of view has a rectangle outside the viewport, and the click would miss
    // it. The name item is used for scrolling because another cell of the row may have no item, as
    // the mask cell of a text layer.
    table->scrollToItem(table->item(row, 1));
    // The rectangle comes from the model index, so a cell without an item can still be clicked.
    const QRect cell = table->visualRect(table->model()->index(row, column));
    // visualRect() is in viewport coordinates, and the viewport is the widget that receives an
    // item view's mouse events.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, cell.center());
}

// Compares the pixels at the picture's own size. Both sides are converted to one format first,
// since images of different formats do not compare equal. A null icon or an unreadable picture
// gives false, so two empty images cannot pass as a match.
bool sameIcon(const QIcon &icon, const QString &file)
{
    const QImage expected(file);
    return !icon.isNull() && !expected.isNull()
           && icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
                  == expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The path is relative to the working directory. initTestCase() links the skin's data into the
// test directory and then makes sure that this path leads to a picture.
QString layerIcon(const char *file)
{
    return QStringLiteral("./data/skin/Metro_Image/icon/layer/") + QLatin1String(file);
}

// Searches the actions attached to the table itself, which are the entries of its context menu.
// The text must match exactly: this menu says "Move down" where the tool bar says "Move Down".
// Returns null when nothing matches.
QAction *contextAction(const QString &text)
{
    for (QAction *action : layersPanel()->layersTable()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Finds the page by its object name and searches all tool bars below it, at any depth. The first
// action with exactly this text wins; null means there is none.
QAction *toolBarAction(const QString &text)
{
    auto *page = KelvUI::getInstance()->sideBar()->findChild<QWidget *>(QStringLiteral("layersWidget"));
    for (QToolBar *bar : page->findChildren<QToolBar *>())
        for (QAction *action : bar->actions())
            if (action->text() == text)
                return action;
    return nullptr;
}

// A tool of the given type that records what the panel calls on it, and wants the
// arrow keys.
class KelvRecordingTool : public IKelvTool
{
public:
    // The type is what toolRebinding() varies: it decides whether activating another layer
    // restarts the tool.
    explicit KelvRecordingTool(const QString &type)
        : IKelvTool(nullptr)
    {
        m_toolType = type;
        // Signs the tool up for arrow keys; arrowKeysToTool() relies on this to have them
        // forwarded.
        registerEvent(QStringLiteral("ARROWS"));
    }
    // Makes itself the current tool again, which undoes the reset in disActive(). After a rebind
    // in the order disActive, active, the document therefore still has this tool.
    void active(KelvContext *context) override
    {
        calls << QStringLiteral("active");
        context->setCurrentTool(this);
    }
    // Clears the current tool, so a rebind that called active() first and this second would leave
    // the document without a tool.
    void disActive() override
    {
        calls << QStringLiteral("disActive");
        document()->setCurrentTool(nullptr);
    }
    void init() override {}
    void release() override {}
    // Records presses and releases alike, so one key click adds two entries. Returning true marks
    // the key as handled; other events go on to the base class.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            calls << QStringLiteral("key %1").arg(static_cast<QKeyEvent *>(event)->key());
            return true;
        }
        return IKelvTool::event(event);
    }

    // The calls in the order they arrived. Tests compare the whole list, so an extra or swapped
    // call fails too.
    QStringList calls;
};

} // namespace

// The layers and channels panels of the right dock and the add-layer dialog, driven with
// the mouse and their slots in the main window on documents of its own.
class TestKelvLayersPanels : public QObject
{
    Q_OBJECT

private:
    // Holds the settings, the action list, the link to the skin and the picture that
    // openDocument() writes. It has to stay for the whole run because each new document is loaded
    // from it.
    std::unique_ptr<KelvTestDir> m_dir;
    // Messages received since init() or openDocument() last emptied the list. Counts in a test
    // therefore start at zero once its document is open.
    QList<KelvMessageSink::Message> m_messages;
    // What the message handler returns for the next messages. A test sets it before the action
    // that asks; init() puts it back to Ok.
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
    // Created once, after the action list is loaded, and cleared in init(), so its count covers
    // the current test alone.
    std::unique_ptr<QSignalSpy> m_arrow;

    // A document of one opaque grey layer named A.
    void openDocument(QSize size)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(qRgba(90, 90, 90, 255));
        const QString file = m_dir->filePath(QStringLiteral("picture.png"));
        QVERIFY(image.save(file));
        // The document still open from the test before may carry changes, and replacing it could
        // then ask about saving.
        if (document())
            document()->setSaveAble(false); // no save prompt
        KelvUI::getInstance()->loadFile(file);
        // A failed check in a helper returns from the helper alone. The calling test runs on,
        // though the failure is still recorded.
        QCOMPARE(layers()->getLayerCount(), 1);
        layers()->getLayer(0)->setLayerName(QStringLiteral("A"));
        // Cleared once more after the renaming, so that a set flag later in the test comes from
        // what the test did. addThroughDialog() depends on this.
        document()->setSaveAble(false);
        m_messages.clear();
        showPage(layersPanel());
    }
    // Layers A, B and C from the bottom up; C is active and the only one selected.
    void openThreeLayers()
    {
        openDocument(QSize(64, 48));
        addRaster(QStringLiteral("B"));
        addRaster(QStringLiteral("C"));
    }
    // The layer is 32x24 inside a document that is usually 64x48, so a result that took the
    // document's size instead of the layer's is noticed. It is added on top and becomes the active
    // layer.
    KelvLayer *addRaster(const QString &name, int seed = 5)
    {
        KelvLayer *layer = kelvTestRasterLayer(name, 32, 24, seed);
        layers()->addLayer(layer, false);
        return layer;
    }
    // Searches from the bottom up and returns the first match. The result is null when no layer
    // has the name, and also when the one found is not a KelvLayer.
    KelvLayer *layerNamed(const QString &name)
    {
        for (KelvLayerBase *layer : layers()->getLayers())
            if (layer->getLayerName() == name)
                return qobject_cast<KelvLayer *>(layer);
        return nullptr;
    }
    void showPage(QWidget *panel)
    {
        QStackedWidget *stack = KelvUI::getInstance()->sideBar()->bottomStack();
        // setCurrentWidget() needs a direct page of the stack. The layers panel lies inside such a
        // page, so its parent is passed, while the channels panel is a page itself.
        stack->setCurrentWidget(panel == layersPanel() ? panel->parentWidget() : panel);
        QVERIFY(QTest::qWaitForWindowExposed(panel));
    }
    // The dialog is the window to show, hide or close; the form inside it holds the fields, the
    // buttons and the onAddApply signal.
    QWidget *addDialog() { return layersPanel()->layerAddDialog(); }
    KelvLayerAddWidget *addForm() { return layersPanel()->layerAddWidget(); }
    QLineEdit *field(const char *name) { return addForm()->findChild<QLineEdit *>(QLatin1String(name)); }
    // Looks the button up by object name: "okBtn" accepts the form and "pushButton" is the one
    // that cancels.
    QPushButton *button(const char *name) { return addForm()->findChild<QPushButton *>(QLatin1String(name)); }
    // Opens the dialog and accepts it with the name, size and contents given.
    void addThroughDialog(const QString &name, const QString &width, const QString &height, int contents)
    {
        layersPanel()->addLayer();
        QVERIFY(addDialog()->isVisible());
        // A null string keeps what the dialog filled in by itself, while an empty one is still
        // entered and clears the field.
        if (!name.isNull())
            field("nameEdit")->setText(name);
        // setText() does not hold back text that the field's validator would reject during typing.
        // Sizes such as 65 in a 64 wide document thus reach the check behind the OK button.
        if (!width.isNull())
            field("widthEdit")->setText(width);
        if (!height.isNull())
            field("heightEdit")->setText(height);
        // The index of the contents choice: 0 gives a layer of zero bytes and 1 a white one, as
        // the test addThroughDialog() confirms.
        addForm()->findChild<QComboBox *>(QStringLiteral("colorSelect"))->setCurrentIndex(contents);
        QTest::mouseClick(button("okBtn"), Qt::LeftButton);
    }
    // A selected row reports one item for each selected cell. Collecting row numbers in a set
    // reduces them to one entry a row.
    QSet<int> highlightedChannelRows()
    {
        QSet<int> rows;
        QTableWidget *table = channelsPanel()->channelsTable();
        for (QTableWidgetItem *item : table->selectedItems())
            rows << item->row();
        return rows;
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_dir = std::make_unique<KelvTestDir>();
        // English and the Metro skin are what the expected texts and icon paths rest on, so this
        // has to be in place before the main window is created.
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\nStyle=Metro\n"));
        QVERIFY(m_dir->write(QStringLiteral("actions.xml"), kActions));
        // The skin's pictures, so the panels' icons can be compared with them.
        QVERIFY(QFile::link(qEnvironmentVariable("KELV_APP_DIR") + QStringLiteral("/data"),
                            m_dir->filePath(QStringLiteral("data"))));
        // A symbolic link can be created even if its target does not exist, so the test looks for
        // a picture behind the link as well.
        QVERIFY(QFile::exists(layerIcon("eye.png")));
        // This first call passes the path of the action list. The later calls take no argument and
        // get the same manager, so it has to come before anything that asks for an action.
        KelvActionManager::getInstance(m_dir->filePath(QStringLiteral("actions.xml")));
        m_arrow = std::make_unique<QSignalSpy>(KelvActionManager::getInstance()->getActionByName("Arrow"),
                                               &QAction::triggered);
        // Answers in place of a message box, which would otherwise wait for a user and stall the
        // run. The handler captures this object and must be removed before the object goes away.
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message;
            return m_answer;
        });
        KelvUI *ui = KelvUI::getInstance();
        ui->resize(1200, 900);
        ui->show();
        // Clicks are sent to positions inside the panels, so the window has to be shown and laid
        // out before the first test.
        QVERIFY(QTest::qWaitForWindowExposed(ui));
    }
    // Qt Test calls this before each test function and before each row of its data, so rows do not
    // see one another's messages or answers.
    void init()
    {
        m_messages.clear();
        m_answer = QMessageBox::Ok;
        m_arrow->clear();
        // eyeToggle() expects a histogram update while that panel is hidden, so the hidden state
        // is set explicitly.
        KelvGlobalSettings::getInstance()->setHistogramVisible(false);
    }
    // Also runs after a failed test, whose remaining lines were skipped.
    void cleanup()
    {
        // The dialog is modal. Left open by refusedSizes() or by a failed check, it would keep
        // input from the main window in the next test.
        addDialog()->hide();
        // Some tests make a tool on the stack current. If a check returns early, their own reset
        // is skipped and the document would keep a pointer to a tool that is gone.
        if (document() && document()->getCurrentTool())
            document()->setCurrentTool(nullptr);
    }
    void cleanupTestCase()
    {
        // The sink is a singleton and the handler refers to this test object, so it is replaced by
        // an empty one while the object still exists.
        KelvMessageSink::getInstance()->setMessageHandler({});
    }

    // The first document of the main window has no layers: the panel reads as a new
    // layer would, adding one explains why not, and the channels panel ignores clicks.
    void documentWithoutLayers()
    {
        // Has to stay the first test: Qt Test runs the slots in the order of their declaration,
        // and the later ones load a picture.
        QCOMPARE(layers()->getLayerCount(), 0);
        showPage(layersPanel());
        QCOMPARE(layersPanel()->opacitySpin()->text(), QStringLiteral("100%"));
        saveShot(KelvUI::getInstance()->sideBar()->bottomStack()->grab().toImage(),
                 QStringLiteral("layers-panel-empty.png"));
        layersPanel()->addLayer();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QStringLiteral("Error"));
        QCOMPARE(m_messages[0].text, QStringLiteral("You should open/new a document before create a new layer."));
        QVERIFY(!addDialog()->isVisible());
        QCOMPARE(layers()->getLayerCount(), 0);

        showPage(channelsPanel());
        // With layers present, the click on Red's name leaves 1 as current and visible channel, as
        // channelClicks() shows. Here both must stay at 7.
        clickCell(channelsPanel()->channelsTable(), 1, 1);
        clickCell(channelsPanel()->channelsTable(), 2, 0);
        QCOMPARE(document()->getCurrentChannel(), 7);
        QCOMPARE(document()->getVisibleChannel(), 7);
        QCOMPARE(channelsPanel()->selectedRow(), 0);
    }

    // The table lists the stack top first; the name of a row activates its layer and
    // the context menu follows the clicked layer.
    void tableAndActivation()
    {
        openThreeLayers();
        QCOMPARE(tableNames(), QStringList({"C", "B", "A"}));
        QTableWidget *table = layersPanel()->layersTable();
        // C was added last and is active, so row 0 has the "current" picture and A in row 2 the
        // plain one.
        QVERIFY(sameIcon(table->item(0, 1)->icon(), layerIcon("pixels-current.png")));
        QVERIFY(sameIcon(table->item(2, 1)->icon(), layerIcon("pixels.png")));
        QVERIFY(sameIcon(table->item(1, 0)->icon(), layerIcon("eye.png")));
        const int memos = memoCount();

        clickCell(table, 2, 1);
        QCOMPARE(layers()->getActiveLayer()->getLayerName(), QStringLiteral("A"));
        QCOMPARE(selectedNames(), QStringList({"A"}));
        QVERIFY(sameIcon(table->item(2, 1)->icon(), layerIcon("pixels-current.png")));
        QVERIFY(table->item(2, 1)->isSelected());
        QVERIFY(!table->item(0, 1)->isSelected());
        QCOMPARE(memoCount(), memos);

        struct Expect {
            int row;
            bool up, down;
        };
        // Row 2 is A at the bottom, which can go up but not down. Row 0 is C at the top, the
        // reverse, and B in row 1 can go both ways.
        for (Expect expect : {Expect{2, true, false}, Expect{0, false, true}, Expect{1, true, true}}) {
            clickCell(table, expect.row, 1);
            QCOMPARE(contextAction("Move Up")->isEnabled(), expect.up);
            QCOMPARE(contextAction("Move down")->isEnabled(), expect.down);
            QVERIFY(contextAction("Delete")->isEnabled());
            QVERIFY(!contextAction("Pixelate Text Layer")->isEnabled());
            QVERIFY(contextAction("Create Layer Mask")->isEnabled());
            QVERIFY(!contextAction("Remove Layer Mask")->isEnabled());
        }
        // With this policy Qt builds the context menu from the widget's own actions, the same list
        // contextAction() searches.
        QCOMPARE(table->contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    // An eye toggles only its layer's visibility and recounts the histogram, even with
    // the histogram panel hidden; active layer, selection and history stay.
    void eyeToggle()
    {
        openThreeLayers();
        QTableWidget *table = layersPanel()->layersTable();
        // Attached after the layers were added, so updates caused by building the document are not
        // counted.
        QSignalSpy histogram(document()->getCanvas(), &KelvCanvas::histogramUpdated);
        const int memos = memoCount();
        clickCell(table, 1, 0);
        QVERIFY(!layerNamed("B")->isVisible());
        QVERIFY(layerNamed("A")->isVisible() && layerNamed("C")->isVisible());
        // A hidden layer keeps its eye cell but shows no icon in it.
        QVERIFY(table->item(1, 0)->icon().isNull());
        QCOMPARE(layers()->getActiveLayer()->getLayerName(), QStringLiteral("C"));
        QCOMPARE(selectedNames(), QStringList({"C"}));
        QVERIFY(table->item(0, 1)->isSelected());
        QVERIFY(!table->item(1, 1)->isSelected());
        QCOMPARE(memoCount(), memos);
        QCOMPARE(histogram.count(), 1);

        clickCell(table, 1, 0);
        QVERIFY(layerNamed("B")->isVisible());
        QVERIFY(sameIcon(table->item(1, 0)->icon(), layerIcon("eye.png")));
    }

    void ctrlClick_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("selected");
        // Rows: 0 is C (active, the only one selected), 1 is B, 2 is A.
        QTest::newRow("only selected stays") << QList<int>{0} << QStringList{"C"};
        // Rows 0 and 2 are the top and the bottom, and the expected names are in stack order,
        // hence A before C.
        QTest::newRow("another joins") << QList<int>{2} << QStringList{"A", "C"};
        QTest::newRow("and leaves again") << QList<int>{2, 2} << QStringList{"C"};
        QTest::newRow("three") << QList<int>{1, 2} << QStringList{"A", "B", "C"};
        // B joins first, giving B and C; then C may leave because B remains. C is still the active
        // layer afterwards, though no longer selected.
        QTest::newRow("active may leave a pair") << QList<int>{1, 0} << QStringList{"B"};
    }
    // Ctrl-click toggles a layer's mark, never the last one, and never activates.
    void ctrlClick()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, selected);
        openThreeLayers();
        for (int row : rows)
            clickCell(layersPanel()->layersTable(), row, 1, Qt::ControlModifier);
        QCOMPARE(selectedNames(), selected);
        // Holds for every data row: the active layer is independent of the marks, even when it has
        // lost its own.
        QCOMPARE(layers()->getActiveLayer()->getLayerName(), QStringLiteral("C"));
        QTableWidget *table = layersPanel()->layersTable();
        // The highlight in the table must match the selection in the document row by row, for the
        // unselected rows too.
        for (int row = 0; row < 3; ++row)
            QCOMPARE(table->item(row, 1)->isSelected(), selected.contains(tableNames()[row]));
    }

    // The mask cell turns mask editing on and the name cell off; a text layer has no
    // mask cell; the context menu follows.
    void maskAndNameCells()
    {
        openThreeLayers();
        layerNamed("B")->createLayerMask();
        auto *text = new KelvTextLayer(QString());
        text->setText(QStringLiteral("words"));
        text->setNameFixed(true);
        layers()->addLayer(text, false);
        text->setLayerName(QStringLiteral("T"));
        QTableWidget *table = layersPanel()->layersTable();
        QCOMPARE(tableNames(), QStringList({"T", "C", "B", "A"}));
        // The third column has three states: no item for a text layer, an item without text for a
        // raster layer without a mask, and "Mask" for one that has it.
        QVERIFY(!table->item(0, 2));
        QVERIFY(sameIcon(table->item(0, 1)->icon(), layerIcon("text-current.png")));
        QVERIFY(table->item(1, 2)->text().isEmpty());
        QCOMPARE(table->item(2, 2)->text(), QStringLiteral("Mask"));
        QVERIFY(sameIcon(table->item(2, 2)->icon(), layerIcon("mask.png")));

        clickCell(table, 0, 1);
        QVERIFY(contextAction("Pixelate Text Layer")->isEnabled());
        QVERIFY(!contextAction("Create Layer Mask")->isEnabled());
        QVERIFY(!contextAction("Remove Layer Mask")->isEnabled());

        // B is not active yet, so this single click has to both activate it and turn its mask
        // editing on.
        clickCell(table, 2, 2);
        KelvLayer *b = layerNamed("B");
        QCOMPARE(layers()->getActiveLayer(), b);
        QVERIFY(b->isEdittingMask());
        // Either the mask or the name cell has the "current" picture, depending on which of the
        // two is being edited.
        QVERIFY(sameIcon(table->item(2, 2)->icon(), layerIcon("mask-current.png")));
        QVERIFY(sameIcon(table->item(2, 1)->icon(), layerIcon("pixels.png")));
        QVERIFY(!contextAction("Create Layer Mask")->isEnabled());
        QVERIFY(contextAction("Remove Layer Mask")->isEnabled());

        clickCell(table, 2, 1);
        QVERIFY(!b->isEdittingMask());
        QVERIFY(sameIcon(table->item(2, 1)->icon(), layerIcon("pixels-current.png")));

        // A mask cell without a mask activates nothing.
        clickCell(table, 1, 2);
        QCOMPARE(layers()->getActiveLayer(), b);

        // The name cell click above left mask editing off, so the first call turns it on and the
        // second turns it off again.
        layersPanel()->switchLayerOrMask();
        QVERIFY(b->isEdittingMask());
        layersPanel()->switchLayerOrMask();
        QVERIFY(!b->isEdittingMask());
    }

    void toolRebinding_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("calls");
        // The tool is stopped before it is started again, and the recorded list is compared in
        // that order.
        const QStringList rebound{"disActive", "active"};
        QTest::newRow("painting") << "Painting" << rebound;
        QTest::newRow("tools") << "Tools" << rebound;
        QTest::newRow("text") << "Text" << rebound;
        QTest::newRow("filter") << "Filter" << QStringList();
        QTest::newRow("selection") << "Selection" << QStringList();
    }
    // Activating another layer hands painting, general and text tools the new layer;
    // other tools are left alone. Clicking an eye rebinds nothing.
    void toolRebinding()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, calls);
        openThreeLayers();
        KelvRecordingTool tool(type);
        document()->setCurrentTool(&tool);
        // The first click hides C and the second shows it again. Neither may touch the tool, and
        // the document is back as it was.
        clickCell(layersPanel()->layersTable(), 0, 0);
        clickCell(layersPanel()->layersTable(), 0, 0);
        QVERIFY(tool.calls.isEmpty());
        clickCell(layersPanel()->layersTable(), 1, 1);
        QCOMPARE(tool.calls, calls);
        QCOMPARE(layers()->getActiveLayer()->getLayerName(), QStringLiteral("B"));
        // True for all types: a rebound tool made itself current again in active(), and the others
        // were not touched.
        QCOMPARE(document()->getCurrentTool(), &tool);
        // The tool lives on the stack of this function, so the document must let go of it before
        // the function ends.
        document()->setCurrentTool(nullptr);
    }

    // The arrow keys reach a current tool that asked for them; other keys do not.
    void arrowKeysToTool()
    {
        openThreeLayers();
        KelvRecordingTool tool(QStringLiteral("Tools"));
        document()->setCurrentTool(&tool);
        QTest::keyClick(layersPanel(), Qt::Key_Left);
        QTest::keyClick(layersPanel(), Qt::Key_A);
        // One key click is a press and a release, so Left appears twice. The A key adds nothing.
        QCOMPARE(tool.calls, QStringList({QStringLiteral("key %1").arg(int(Qt::Key_Left)),
                                          QStringLiteral("key %1").arg(int(Qt::Key_Left))}));
        document()->setCurrentTool(nullptr);
    }

    // Refreshing shows the active layer's values without writing them back; the user's
    // choices set them without an undo step.
    void opacityAndBlendMode()
    {
        openThreeLayers();
        KelvLayer *c = layerNamed("C");
        // 55.5 percent cannot be shown in whole percent. The field reads 56, and if a refresh
        // wrote that back the layer would end up at 0.56 instead of 0.555.
        c->setAlpha(0.555f);
        c->setBlendMode(80);
        layersPanel()->updateTable();
        QCOMPARE(c->getAlpha(), 0.555f);
        QCOMPARE(c->getBlendMode(), 80);
        QCOMPARE(layersPanel()->opacitySpin()->value(), 56.0);
        QCOMPARE(layersPanel()->blendModeSelect()->currentText(), QStringLiteral("Screen"));

        const int memos = memoCount();
        layersPanel()->opacitySpin()->setValue(40);
        QCOMPARE(c->getAlpha(), 0.4f);
        QComboBox *modes = layersPanel()->blendModeSelect();
        modes->setCurrentIndex(modes->findText(QStringLiteral("Multiply")));
        QCOMPARE(c->getBlendMode(), 30);
        QCOMPARE(memoCount(), memos);

        // 25 modes in five groups.
        QCOMPARE(modes->count(), 30);
        // The 30 entries less these 5 separators leave 25 modes, in runs of 2, 7, 3, 7, 2 and 4.
        for (int separator : {2, 10, 14, 22, 25})
            QCOMPARE(modes->itemData(separator, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("separator"));
        QCOMPARE(modes->itemText(29), QStringLiteral("Luminosity"));
        // The entry's data is the mode's number, which differs from its position in the list:
        // Luminosity is entry 29 with number 240.
        QCOMPARE(modes->itemData(29).toInt(), 240);
    }

    // A hidden, masked Sky at 0.4 in Screen mode is copied above itself as "Sky copy":
    // visible, active, with its opacity, mode, pixels, mask bytes and mask flags.
    void duplicateRaster()
    {
        openDocument(QSize(64, 48));
        KelvLayer *sky = addRaster(QStringLiteral("Sky"), 17);
        // A layer above Sky shows that the copy goes directly above its source and not to the top
        // of the stack.
        addRaster(QStringLiteral("Top"));
        // Index 1 is Sky, counted from the bottom where A is 0. Duplicate works on the active
        // layer, and adding Top had taken that role away from Sky.
        layers()->setActiveLayer(1);
        sky->setVisible(false);
        sky->setAlpha(0.4f);
        sky->setBlendMode(80);
        sky->setPosition(QPointF(3, 4));
        sky->createLayerMask();
        KelvLayerMask *mask = sky->getLayerMask();
        // The product wraps at 256, so byte 37 gets 259 - 256 = 3. Neighbouring bytes differ, and
        // a blank or shifted copy of the mask would not match.
        for (qint64 i = 0; i < mask->byteSize(); ++i)
            mask->getData()[i] = quint8(i * 7);
        mask->update();
        sky->setEdittingMask(true);
        sky->setLayerMaskLocked(true);
        sky->setLayerMaskPosition(QPointF(2, 1));
        sky->setLayerMaskVisible(true);
        // Taken after all the preparation, so that the rise by one below belongs to the
        // duplication alone.
        const int memos = memoCount();

        contextAction("Duplicate")->trigger();
        QCOMPARE(stackNames(), QStringList({"A", "Sky", "Sky copy", "Top"}));
        auto *copy = layerNamed("Sky copy");
        QCOMPARE(layers()->getActiveLayer(), copy);
        QVERIFY(copy->isVisible());
        QCOMPARE(copy->getAlpha(), 0.4f);
        QCOMPARE(copy->getBlendMode(), 80);
        QCOMPARE(copy->getPosition(), QPointF(3, 4));
        // The copy needs a buffer of its own. Equal bytes alone would also be found if both layers
        // shared one, and painting on one would then change the other.
        QVERIFY(copy->getPictureHost() != sky->getPictureHost());
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(copy->getPictureHost()->getData()),
                            int(copy->getPictureHost()->byteSize())),
                 QByteArray(reinterpret_cast<const char *>(sky->getPictureHost()->getData()),
                            int(sky->getPictureHost()->byteSize())));
        KelvLayerMask *copiedMask = copy->getLayerMask();
        QVERIFY(copiedMask && copiedMask != mask);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(copiedMask->getData()), int(copiedMask->byteSize())),
                 QByteArray(reinterpret_cast<const char *>(mask->getData()), int(mask->byteSize())));
        QVERIFY(copy->isEdittingMask());
        QVERIFY(copy->isLayerMaskLocked());
        QCOMPARE(copy->getLayerMaskPosition(), QPointF(2, 1));
        QVERIFY(copy->isLayerMaskVisible());
        QCOMPARE(memoCount(), memos + 1);
        QCOMPARE(tableNames(), QStringList({"Top", "Sky copy", "Sky", "A"}));

        // A single step back removes the copy and leaves the source in its place.
        document()->getHistory()->stepBackward();
        QCOMPARE(stackNames(), QStringList({"A", "Sky", "Top"}));
    }

    // A text layer is copied with its text, font and direction.
    void duplicateText()
    {
        openDocument(QSize(64, 48));
        auto *text = new KelvTextLayer(QString());
        text->setText(QStringLiteral("hello"));
        text->setHtml(QStringLiteral("<b>hello</b>"));
        QFont font(QStringLiteral("DejaVu Sans"), 31);
        text->setFont(font);
        text->setDirection(90);
        text->setVertical(true);
        layers()->addLayer(text, false);
        text->setLayerName(QStringLiteral("Words"));
        layersPanel()->createLayerWithCopy();
        auto *copy = qobject_cast<KelvTextLayer *>(layers()->getActiveLayer());
        QVERIFY(copy && copy != text);
        QCOMPARE(copy->getLayerName(), QStringLiteral("Words copy"));
        QCOMPARE(copy->getText(), QStringLiteral("hello"));
        // Compared with the source layer and not with the string set above, so the form in which a
        // layer keeps its markup does not matter.
        QCOMPARE(copy->getHtml(), text->getHtml());
        QCOMPARE(copy->getFont(), font);
        QCOMPARE(copy->getDirection(), 90);
        QVERIFY(copy->isVertical());
    }

    // Create Layer Mask: all 255, mask editing, white and black colours, one undo step;
    // Remove Layer Mask while the mask is the current channel goes back to all channels.
    void createAndRemoveMask()
    {
        openThreeLayers();
        KelvLayer *c = layerNamed("C");
        KelvCanvas *canvas = document()->getCanvas();
        // Red and blue are neither of the colours expected later, so white and black below prove
        // that creating the mask changed them.
        canvas->setFgColor(Qt::red);
        canvas->setBgColor(Qt::blue);
        QSignalSpy channelsAsked(layersPanel(), &KelvLayersWidget::requestChannelsWidgetUpdate);
        const int memos = memoCount();
        toolBarAction(QStringLiteral("Create Layer Mask"))->trigger();
        QVERIFY(c->hasLayerMask());
        KelvLayerMask *mask = c->getLayerMask();
        // The mask has the layer's size, 32x24, not the document's 64x48.
        QCOMPARE(QSize(mask->getWidth(), mask->getHeight()), QSize(32, 24));
        QVERIFY(std::all_of(mask->getData(), mask->getData() + mask->byteSize(), [](quint8 b) { return b == 255; }));
        QVERIFY(c->isEdittingMask());
        QVERIFY(!c->isLayerMaskVisible());
        QCOMPARE(canvas->getBgColor(), QColor(Qt::white));
        QCOMPARE(canvas->getFgColor(), QColor(Qt::black));
        QCOMPARE(memoCount(), memos + 1);
        // How often the panel asks for the update is left open; it has to ask at least once.
        QVERIFY(channelsAsked.count() >= 1);
        // Four rows for the composite and the three colours, plus one for the mask.
        QCOMPARE(channelsPanel()->channelsTable()->rowCount(), 5);
        QCOMPARE(layersPanel()->layersTable()->item(0, 2)->text(), QStringLiteral("Mask"));

        document()->getHistory()->stepBackward();
        QVERIFY(!c->hasLayerMask());

        // A mask again, edited through the channels panel, then removed.
        layersPanel()->createLayerMask();
        // Channel 0 stands for the mask, the value that a click on the mask row leaves as current
        // in channelMaskRow().
        document()->setCurrentChannel(0);
        document()->setVisibleChannel(0);
        // Counted after the second mask was created, so the rise by one belongs to its removal.
        const int before = memoCount();
        clickCell(layersPanel()->layersTable(), 0, 1); // the context menu follows the clicked layer
        contextAction("Remove Layer Mask")->trigger();
        QVERIFY(!c->hasLayerMask());
        // With the mask gone, channel 0 would refer to nothing, so both values have to return to
        // 7, all colours.
        QCOMPARE(document()->getCurrentChannel(), 7);
        QCOMPARE(document()->getVisibleChannel(), 7);
        QCOMPARE(memoCount(), before + 1);
        QVERIFY(layersPanel()->layersTable()->item(0, 2)->text().isEmpty());
        document()->getHistory()->stepBackward();
        QVERIFY(c->hasLayerMask());
    }

    // Move Up and Move down through the tool bar: a step even where nothing moves.
    void moveLayers()
    {
        openThreeLayers();
        int memos = memoCount();
        // C is already on top. The order stays the same, and yet a step is recorded.
        toolBarAction(QStringLiteral("Move Up"))->trigger();
        QCOMPARE(stackNames(), QStringList({"A", "B", "C"}));
        // Incrementing inside the comparison keeps the expected number in step with the history
        // for the next check.
        QCOMPARE(memoCount(), ++memos);
        toolBarAction(QStringLiteral("Move Down"))->trigger();
        QCOMPARE(stackNames(), QStringList({"A", "C", "B"}));
        QCOMPARE(tableNames(), QStringList({"B", "C", "A"}));
        QCOMPARE(memoCount(), ++memos);
        // C is active in A, C, B. The first move gives C, A, B; the second finds C at the bottom
        // and changes nothing, but both are recorded.
        contextAction("Move down")->trigger();
        contextAction("Move down")->trigger();
        QCOMPARE(stackNames(), QStringList({"C", "A", "B"}));
        QCOMPARE(memoCount(), memos + 2);
    }

    // Delete asks first; No keeps both layers and records nothing.
    void deleteAsks()
    {
        openDocument(QSize(64, 48));
        addRaster(QStringLiteral("B"));
        const int memos = memoCount();
        // Set before the action is triggered, because the handler answers immediately while the
        // action is still running.
        m_answer = QMessageBox::No;
        toolBarAction(QStringLiteral("Delete Layer"))->trigger();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QStringLiteral("Alert"));
        QVERIFY(m_messages[0].text.startsWith(QStringLiteral("Do you really want to delete current layer?")));
        QCOMPARE(m_messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(m_messages[0].defaultButton, QMessageBox::Yes);
        QCOMPARE(stackNames(), QStringList({"A", "B"}));
        QCOMPARE(memoCount(), memos);

        m_answer = QMessageBox::Yes;
        contextAction("Delete")->trigger();
        QCOMPARE(stackNames(), QStringList({"A"}));
        QCOMPARE(memoCount(), memos + 1);

        // The last layer is never deleted, and nobody is asked.
        layersPanel()->deleteCurrentLayer();
        QCOMPARE(stackNames(), QStringList({"A"}));
        // One question was answered with No and one with Yes. The attempt on the last layer adds
        // no third.
        QCOMPARE(m_messages.size(), 2);
    }

    // The dialog on a 3000x2000 document: filled and limited to the document's size.
    void addDialogLimits()
    {
        openDocument(QSize(3000, 2000));
        toolBarAction(QStringLiteral("New Layer"))->trigger();
        QVERIFY(addDialog()->isVisible());
        QVERIFY(addDialog()->isModal());
        QCOMPARE(field("nameEdit")->text(), QStringLiteral("default name"));
        // Both fields start at the document's size, and the validators below accept 1 up to that
        // size.
        QCOMPARE(field("widthEdit")->text(), QStringLiteral("3000"));
        QCOMPARE(field("heightEdit")->text(), QStringLiteral("2000"));
        const auto *width = qobject_cast<const QIntValidator *>(field("widthEdit")->validator());
        const auto *height = qobject_cast<const QIntValidator *>(field("heightEdit")->validator());
        QVERIFY(width && height);
        QCOMPARE(width->bottom(), 1);
        QCOMPARE(width->top(), 3000);
        QCOMPARE(height->bottom(), 1);
        QCOMPARE(height->top(), 2000);
        QCOMPARE(addForm()->layerWidth(), 3000);
        QCOMPARE(addForm()->layerHeight(), 2000);
        saveShot(addDialog()->grab().toImage(), QStringLiteral("add-layer-dialog.png"));
        // Reopening makes fresh validators rather than piling them up.
        layersPanel()->addLayer();
        // Validators are children of their field, so one left over from the first opening would
        // make this two.
        QCOMPARE(field("widthEdit")->findChildren<QValidator *>().size(), 1);
        QTest::mouseClick(button("pushButton"), Qt::LeftButton);
        QVERIFY(!addDialog()->isVisible());
        QCOMPARE(layers()->getLayerCount(), 1);
    }

    // Ok names the layer after its permanent index or keeps the typed name, fills it,
    // and starts the move tool; the contents choice persists.
    void addThroughDialog()
    {
        openDocument(QSize(64, 48));
        // Read before the layer is added, because the automatic name uses the index that is next
        // at that moment.
        const int next = layers()->getNextPermanentIndex();
        // The name field is left at "default name". On OK that text is not used; the layer is
        // called "layer" and its index.
        addThroughDialog(QString(), QStringLiteral("20"), QStringLiteral("10"), 1);
        QVERIFY(!addDialog()->isVisible());
        KelvLayerBase *added = layers()->getActiveLayer();
        QCOMPARE(added->getLayerName(), QStringLiteral("layer %1").arg(next));
        QCOMPARE(QSize(added->getWidth(), added->getHeight()), QSize(20, 10));
        const uchar *pixels = added->getPictureHost()->getData();
        // White and opaque means that all four bytes of a pixel are 255, here 20 x 10 x 4 = 800
        // bytes.
        QVERIFY(std::all_of(pixels, pixels + 20 * 10 * 4, [](uchar b) { return b == 255; }));
        QCOMPARE(added->getAlpha(), 1.0f);
        // The spy was cleared in init(), so this one trigger comes from accepting the dialog.
        QCOMPARE(m_arrow->count(), 1);
        // openDocument() cleared the flag, so adding the layer has set it.
        QVERIFY(document()->isSaveAble());
        QCOMPARE(layersPanel()->layersTable()->item(0, 1)->text(), QStringLiteral("layer %1").arg(next));

        layersPanel()->addLayer();
        QCOMPARE(addForm()->findChild<QComboBox *>(QStringLiteral("colorSelect"))->currentText(),
                 QStringLiteral("White"));
        QCOMPARE(addForm()->fillColor(), QColor(255, 255, 255, 255));
        QTest::mouseClick(button("pushButton"), Qt::LeftButton);

        // Width and height are left as the dialog filled them, so the layer covers the whole 64x48
        // document.
        addThroughDialog(QStringLiteral("Clouds"), QString(), QString(), 0);
        added = layers()->getActiveLayer();
        QCOMPARE(added->getLayerName(), QStringLiteral("Clouds"));
        QCOMPARE(QSize(added->getWidth(), added->getHeight()), QSize(64, 48));
        pixels = added->getPictureHost()->getData();
        QVERIFY(std::all_of(pixels, pixels + 64 * 48 * 4, [](uchar b) { return b == 0; }));
        QCOMPARE(stackNames().size(), 3);
    }

    void refusedSizes_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::newRow("zero width") << "0" << "10";
        QTest::newRow("zero height") << "10" << "0";
        QTest::newRow("empty") << "" << "10";
        // The document is 64 wide, so 65 is the smallest width that is too large.
        QTest::newRow("past the document") << "65" << "10";
    }
    // A size outside 1..document is refused with a message; the dialog stays open and
    // the document keeps its layers.
    void refusedSizes()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        openDocument(QSize(64, 48));
        QSignalSpy applied(addForm(), &KelvLayerAddWidget::onAddApply);
        const int memos = memoCount();
        addThroughDialog(QStringLiteral("x"), width, height, 0);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QStringLiteral("Error"));
        // The dialog stays open for a correction; cleanup() hides it before the next row.
        QVERIFY(addDialog()->isVisible());
        QCOMPARE(applied.count(), 0);
        QCOMPARE(layers()->getLayerCount(), 1);
        QCOMPARE(memoCount(), memos);
    }

    // Cancel and the title's close button create nothing.
    void cancelCreatesNothing()
    {
        openDocument(QSize(64, 48));
        QSignalSpy applied(addForm(), &KelvLayerAddWidget::onAddApply);
        layersPanel()->addLayer();
        QTest::mouseClick(button("pushButton"), Qt::LeftButton);
        QVERIFY(!addDialog()->isVisible());
        layersPanel()->addLayer();
        QVERIFY(addDialog()->close());
        QVERIFY(!addDialog()->isVisible());
        QCOMPARE(applied.count(), 0);
        QCOMPARE(layers()->getLayerCount(), 1);
        // The move tool belongs to accepting the dialog and must not start when it is cancelled or
        // closed.
        QCOMPARE(m_arrow->count(), 0);
    }

    void channelClicks_data()
    {
        QTest::addColumn<QList<QPoint>>("clicks"); // (row, column)
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("visible");
        QTest::addColumn<QSet<int>>("highlighted");
        // While the composite is current, its row and the three colour rows are highlighted
        // together.
        const QSet<int> colours{0, 1, 2, 3};
        QTest::newRow("none") << QList<QPoint>{} << 7 << 7 << colours;
        QTest::newRow("red name") << QList<QPoint>{{1, 1}} << 1 << 1 << QSet<int>{1};
        // The colours are bits: red 1, green 2, blue 4, all 7. Taking green from the visible set
        // gives 7 - 2 = 5, while the current channel stays 7.
        QTest::newRow("green eye") << QList<QPoint>{{2, 0}} << 7 << 5 << colours;
        QTest::newRow("green eye twice") << QList<QPoint>{{2, 0}, {2, 0}} << 7 << 7 << colours;
        QTest::newRow("composite eye keeps all") << QList<QPoint>{{0, 0}} << 7 << 7 << colours;
        // Blue's name makes 4 the current and visible value. Turning off its eye would leave 0, so
        // the click has no effect.
        QTest::newRow("last eye stays") << QList<QPoint>{{3, 1}, {3, 0}} << 4 << 4 << QSet<int>{3};
        // Red's bit joins the visible set, 4 + 1 = 5. The highlight follows the current channel,
        // which is still blue.
        QTest::newRow("blue then red eye") << QList<QPoint>{{3, 1}, {1, 0}} << 4 << 5 << QSet<int>{3};
        QTest::newRow("back to composite") << QList<QPoint>{{1, 1}, {0, 1}} << 7 << 7 << colours;
    }
    // Names choose the current and visible channels, eyes toggle visibility; the
    // visible set never empties.
    void channelClicks()
    {
        QFETCH(QList<QPoint>, clicks);
        QFETCH(int, current);
        QFETCH(int, visible);
        QFETCH(QSet<int>, highlighted);
        openThreeLayers();
        document()->setCurrentChannel(7);
        document()->setVisibleChannel(7);
        KelvChannelsWidget *panel = channelsPanel();
        showPage(panel);
        clickCell(panel->channelsTable(), 0, 1); // starts from the composite row
        // The points hold a table position, with x as the row and y as the column.
        for (QPoint click : clicks)
            clickCell(panel->channelsTable(), click.x(), click.y());
        QCOMPARE(document()->getCurrentChannel(), current);
        QCOMPARE(document()->getVisibleChannel(), visible);
        QCOMPARE(highlightedChannelRows(), highlighted);
        for (int row = 0; row < 4; ++row) {
            const int bits = KelvChannelsWidget::channelBits[row];
            // An eye needs all bits of its row. With 5 visible, red and blue have one, green does
            // not, and neither does the composite, as 5 & 7 is not 7.
            QCOMPARE(!panel->channelsTable()->item(row, 0)->icon().isNull(), (visible & bits) == bits);
        }
    }

    // The mask row exists only for a masked raster layer: its name edits the mask, its
    // eye shows it; a colour row turns both off; removing the mask leaves no highlight.
    void channelMaskRow()
    {
        openThreeLayers();
        KelvChannelsWidget *panel = channelsPanel();
        QTableWidget *table = panel->channelsTable();
        showPage(panel);
        QCOMPARE(table->rowCount(), 4);
        KelvLayer *c = layerNamed("C");
        layersPanel()->createLayerMask();
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->item(4, 1)->text(), QStringLiteral("Layer Mask"));
        // The new row appears without a highlight; it takes a click on its name to select it.
        QVERIFY(!table->item(4, 1)->isSelected());

        KelvCanvas *canvas = document()->getCanvas();
        // A colour other than black, so the check after the click on the mask row shows that the
        // click set it.
        canvas->setFgColor(Qt::red);
        clickCell(table, 1, 1); // Red: mask editing off
        QVERIFY(!c->isEdittingMask());
        clickCell(table, 4, 1);
        QVERIFY(c->isEdittingMask());
        // Editing the mask is expressed as current channel 0, meaning none of the colour bits.
        QCOMPARE(document()->getCurrentChannel(), 0);
        QCOMPARE(canvas->getFgColor(), QColor(Qt::black));
        QCOMPARE(canvas->getBgColor(), QColor(Qt::white));
        QCOMPARE(panel->selectedRow(), 4);
        QCOMPARE(highlightedChannelRows(), QSet<int>{4});

        clickCell(table, 4, 0);
        QVERIFY(c->isLayerMaskVisible());
        QVERIFY(!table->item(4, 0)->icon().isNull());
        clickCell(table, 2, 0); // any colour-row click hides the mask and stops editing it
        QVERIFY(!c->isLayerMaskVisible());
        QVERIFY(!c->isEdittingMask());

        // Selects the mask row again, so that the row removed next is the highlighted one.
        clickCell(table, 4, 1);
        layersPanel()->removeLayerMask();
        QCOMPARE(table->rowCount(), 4);
        QVERIFY(highlightedChannelRows().isEmpty());

        // A text layer has no mask row.
        auto *text = new KelvTextLayer(QString());
        text->setText(QStringLiteral("t"));
        layers()->addLayer(text, false);
        QCOMPARE(table->rowCount(), 4);
        // No check follows. The colour row's handling also turns mask editing off, and here it
        // runs with an active layer that has no mask row.
        clickCell(table, 0, 1);
    }

    // The panels in the dock, for looking at.
    void screenshots()
    {
        openThreeLayers();
        layerNamed("B")->createLayerMask();
        layerNamed("A")->setVisible(false);
        // Visibility and mask were changed on the layers directly, so the table is refreshed
        // before it is grabbed.
        layersPanel()->updateTable();
        QWidget *bottom = KelvUI::getInstance()->sideBar()->bottomStack();
        saveShot(bottom->grab().toImage(), QStringLiteral("layers-panel.png"));
        showPage(channelsPanel());
        clickCell(channelsPanel()->channelsTable(), 0, 1);
        saveShot(bottom->grab().toImage(), QStringLiteral("channels-panel.png"));
        saveShot(KelvUI::getInstance()->sideBar()->grab().toImage(), QStringLiteral("dock.png"));
        QVERIFY(!bottom->grab().isNull());
    }
};

// The test class is declared in this source file and not in a header, so the generated moc code
// has to be included after it.
QTEST_MAIN(TestKelvLayersPanels)
#include "tst_kelvlayerspanels.moc"
