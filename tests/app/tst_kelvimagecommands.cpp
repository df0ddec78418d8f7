/*
 * Drives the image, clipboard, layer and selection commands through a real main window and checks
 * the document afterwards. Each test opens a fresh picture through openDocument(), runs a
 * command's active() on the current document, then compares canvas size, layer positions, pixel
 * words, mask bytes and the number of history steps. Dialogs don't block: handlers installed on
 * the message sink answer file and number questions from m_chosenFile and m_radius and record what
 * was asked or reported. initTestCase() must run first, since it sets up the GL context, the
 * action list, the size limits and the shown window that the tests share. init() empties the
 * recorded state before each test row.
 */
#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvDialog.h"
#include "KelvGLTestContext.h"
#include "KelvGlobalSettings.h"
#include "KelvHistory.h"
#include "KelvHistoryMemo.h"
#include "KelvInsideToolCopy.h"
#include "KelvInsideToolCut.h"
#include "KelvInsideToolDelete.h"
#include "KelvInsideToolImageMirror.h"
#include "KelvInsideToolImageRotation.h"
#include "KelvInsideToolImageSize.h"
#include "KelvInsideToolImageSizeWidget.h"
#include "KelvInsideToolOpenAsLayer.h"
#include "KelvInsideToolPaste.h"
#include "KelvInsideToolDeselect.h"
#include "KelvInsideToolSelectAll.h"
#include "KelvInsideToolSelectionDisplay.h"
#include "KelvInsideToolSelectionFeather.h"
#include "KelvInsideToolSelectionInverse.h"
#include "KelvInsideToolTranslator.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "KelvTestDir.h"
#include "KelvTestLayers.h"
#include "KelvTestProfiles.h"
#include "KelvTextLayer.h"
#include "KelvUI.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// Written to actions.xml and read through KelvActionManager. The name "Arrow" has to stay, because
// initTestCase() looks that action up to spy on it.
const char kActions[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Actions>
  <Action name="Arrow" guid="68C28A18-38F6-4DF1-8705-B36032C8B5AC"/>
  <Action name="Open as a Layer" guid="AEF8BDE8-BB8C-49ed-97D8-9F881EAE77F1" type="inside"/>
</Actions>
)";

// Looked up again on each call, so it follows loadFile() and newDocument() to the document that is
// current then. It can be null before the first document opens, which openDocument() checks.
KelvContext *document()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

// Dereferences document() unchecked, so a document must be open before this or canvas() is used.
KelvLayerManager *layers()
{
    return document()->getLayerManager();
}

KelvCanvas *canvas()
{
    return document()->getCanvas();
}

// Size of the image area in pixels as the canvas reports it, not of the widget; paste() uses the
// widget's own width() and height() for the cursor.
QSize canvasSize()
{
    return QSize(canvas()->getCanvasWidth(), canvas()->getCanvasHeight());
}

// The layer's pixel word as the host holds it, after the newest GPU pixels came back.
quint32 pixelAt(KelvLayerBase *base, int x, int y)
{
    // Expects a KelvLayer: for another layer class the cast gives null, and the next line would
    // dereference it.
    auto *layer = qobject_cast<KelvLayer *>(base);
    // Place 1 means the newest pixels are on the GPU. They are read back first, and place 2 then
    // marks the host copy as current, so a second call doesn't transfer again.
    if (layer->getLatestPlace() == 1) {
        layer->fboTextureToHost(true);
        layer->setLatestPlace(2);
    }
    // Four bytes a pixel, rows packed at the layer's own width: on a 2000 wide layer pixel (1999,
    // 0) starts at byte 7996. The qint64 keeps the offset from overflowing int, and memcpy reads
    // the word without alignment or aliasing trouble. x and y are not range-checked.
    quint32 word;
    std::memcpy(&word, layer->getPictureHost()->getData() + (qint64(y) * layer->getWidth() + x) * 4, 4);
    return word;
}

// Installs a selection of the rectangle with every selected mask byte set to value.
KelvSelection *select(const QRect &rect, quint8 value = 255)
{
    // The mask covers the whole canvas, so the rectangle is given in canvas coordinates.
    KelvSelection *selection = kelvTestRectangleSelection(canvasSize().width(), canvasSize().height(), rect);
    // Rows are getPaddedWidth() bytes apart, which may be more than the canvas width, so each row
    // is filled by itself. Nothing clips here: with a value other than 255 the rectangle must lie
    // inside the canvas.
    if (value != 255)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::memset(selection->getMask() + qint64(y) * selection->getPaddedWidth() + rect.left(), value,
                        size_t(rect.width()));
    // The old selection is fetched before it is replaced and deleted after both the document and
    // the canvas point at the new one, so neither is left holding a freed pointer.
    KelvSelection *old = document()->getSelection();
    document()->setSelection(selection);
    canvas()->setSelection(selection);
    delete old;
    // The pointer stays usable until the next select() on this document deletes the selection.
    return selection;
}

} // namespace

// The image commands on a document of the main window: turning, mirroring and resizing
// with their undo step, the image size form, the clipboard commands and opening a
// picture as a layer.
class TestKelvImageCommands : public QObject
{
    Q_OBJECT

private:
    // Holds every file the tests write, from the settings to the pictures; created in
    // initTestCase(), so path() can't be used earlier.
    std::unique_ptr<KelvTestDir> m_dir;
    // Messages the commands reported, in order. Cleared by init() and again at the end of
    // openDocument(), so counts start after the picture is loaded.
    QList<KelvMessageSink::Message> m_messages;
    // The file given to the next file question; empty stands for a cancelled dialog.
    QString m_chosenFile;
    // The feather radius the user gives; NaN for a cancelled dialog.
    double m_radius = 0;
    // Each number question as it was asked, so a test can check its title, range and default, or
    // that none came.
    QList<KelvMessageSink::Query> m_numberQueries;
    // Counts triggers of the "Arrow" action, which is how the tests see that a command switched to
    // the move tool.
    std::unique_ptr<QSignalSpy> m_arrow;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // A document of one opaque picture with a red top-left corner, then the extra
    // layers asked for.
    void openDocument(QSize size)
    {
        // Opaque everywhere, so a later alpha of 0 can come only from the command under test.
        QImage image(size, QImage::Format_ARGB32);
        image.fill(qRgba(20, 40, 60, 255));
        // The 4x4 mark sits in one corner only, which makes the orientation readable after a turn.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                image.setPixel(x, y, qRgba(250, 0, 0, 255));
        // The same file name is overwritten on each call; tests differ only in the size they pass.
        const QString file = path(QStringLiteral("picture.png"));
        QVERIFY(image.save(file));
        if (document())
            document()->setSaveAble(false); // no save prompt
        KelvUI::getInstance()->loadFile(file);
        QCOMPARE(canvasSize(), size);
        // Cleared again after loading, so a later isSaveAble() proves that the command itself
        // marked the document as changed.
        document()->setSaveAble(false);
        m_messages.clear();
    }
    // A second layer of size at position above the background; the background stays active.
    KelvLayerBase *addLayer(QPointF position, QSize size)
    {
        // The manager takes the layer over; the test keeps a plain pointer and doesn't delete it.
        KelvLayer *layer = kelvTestRasterLayer(QStringLiteral("top"), size.width(), size.height(), 3);
        layers()->addLayer(layer, false);
        layer->setPosition(position);
        // Adding a layer can change the active one, so the background at index 0 is chosen
        // explicitly; the new layer is then index 1.
        layers()->setActiveLayer(0);
        return layer;
    }
    // One step back in history. Tests call it once per command to show that a command records a
    // single step.
    void undo() { document()->getHistory()->stepBackward(); }

    // Questions are answered from the test's radius and file, and recorded.
    void answerQuestions()
    {
        // The handler captures this and reads the members when a question comes, so a test can
        // change m_radius or m_chosenFile after it is installed. featherTitleWhole() removes it
        // for a while and calls this function to put it back.
        KelvMessageSink::getInstance()->setQueryHandler([this](const KelvMessageSink::Query &query) {
            KelvMessageSink::Answer answer;
            if (query.kind == KelvMessageSink::Number) {
                m_numberQueries << query;
                // NaN has to be tested with isnan(), since it compares unequal even to itself.
                answer.accepted = !std::isnan(m_radius);
                answer.value = m_radius;
                return answer;
            }
            // Any kind of question other than Number is treated as a file choice.
            answer.accepted = !m_chosenFile.isEmpty();
            if (answer.accepted)
                answer.files << m_chosenFile;
            return answer;
        });
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_dir = std::make_unique<KelvTestDir>();
        // The settings and action files are written before the singletons below are first asked
        // for, so they exist when those are created.
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\nStyle=Metro\n"));
        QVERIFY(m_dir->write(QStringLiteral("actions.xml"), kActions));
        // The path is passed on this first call; the later calls go without one and get the same
        // manager.
        KelvActionManager::getInstance(path(QStringLiteral("actions.xml")));
        m_arrow = std::make_unique<QSignalSpy>(KelvActionManager::getInstance()->getActionByName("Arrow"),
                                               &QAction::triggered);
        // These limits supply the expected numbers further down: sides up to 7200, and 40 * 1024 *
        // 1024 = 41943040 pixels in the size message.
        KelvGlobalSettings::getInstance()->setImageLimitSize(QSize(7200, 7200));
        KelvGlobalSettings::getInstance()->setImageLimitPixel(40);
        // Answering Ok right here keeps a message box from opening and waiting for a user.
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message;
            return QMessageBox::Ok;
        });
        answerQuestions();
        KelvUI *ui = KelvUI::getInstance();
        ui->resize(1024, 700);
        ui->show();
        // Paste maps widget positions to the screen and the shortcut test needs an active window,
        // so the window has to be really up first.
        QVERIFY(QTest::qWaitForWindowExposed(ui));
    }
    void init()
    {
        // m_radius is not reset here; a test that lets a radius question through sets it
        // beforehand.
        m_messages.clear();
        m_chosenFile.clear();
        m_numberQueries.clear();
        m_arrow->clear();
    }
    void cleanupTestCase()
    {
        // Both handlers capture this, so they are taken out while the test object still exists.
        KelvMessageSink::getInstance()->setMessageHandler({});
        KelvMessageSink::getInstance()->setQueryHandler({});
    }

    // "90 Degrees CW" turns 3000x2000 into 2000x3000 with the top-left corner at the
    // top right; one undo brings back size and pixels.
    void rotateClockwise()
    {
        openDocument(QSize(3000, 2000));
        // Taken from the layer before the turn, so the later comparisons don't depend on how the
        // host orders its colour bytes.
        const quint32 red = pixelAt(layers()->getLayer(0), 0, 0);
        KelvInsideToolImageRotation clockwise(nullptr, -90);
        clockwise.active(document(), nullptr);
        QCOMPARE(canvasSize(), QSize(2000, 3000));
        KelvLayerBase *layer = layers()->getLayer(0);
        QCOMPARE(QSize(layer->getWidth(), layer->getHeight()), QSize(2000, 3000));
        // A clockwise turn moves (x, y) to (oldHeight - 1 - y, x), so (0, 0) goes to (1999, 0).
        // The new (0, 0) was the bottom-left pixel, which is not red.
        QCOMPARE(pixelAt(layer, 1999, 0), red);
        QVERIFY(pixelAt(layer, 0, 0) != red);
        QVERIFY(document()->isSaveAble());
        QCOMPARE(document()->getHistory()->getMemos().last()->getName(), QStringLiteral("Canvas Change"));

        undo();
        QCOMPARE(canvasSize(), QSize(3000, 2000));
        // The layer is fetched from the manager again instead of reusing the pointer from before
        // the undo.
        QCOMPARE(pixelAt(layers()->getLayer(0), 0, 0), red);
    }

    // value is the angle for "rotate", with -90 clockwise and 90 counter-clockwise; for "flip" it
    // is 1 for horizontal and 0 for vertical.
    void turnsAndFlips_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("value");
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QPointF>("position");
        // Positions follow from a 200x100 layer at (100, 50). 180 degrees: 1000-100-200 = 700 and
        // 800-50-100 = 650. Clockwise: x = 800-50-100 = 650, y = 100. Counter-clockwise: x = 50, y
        // = 1000-100-200 = 700. A flip changes one of the two coordinates.
        QTest::newRow("180") << "rotate" << 180 << QSize(1000, 800) << QPointF(700, 650);
        QTest::newRow("CW") << "rotate" << -90 << QSize(800, 1000) << QPointF(650, 100);
        QTest::newRow("CCW") << "rotate" << 90 << QSize(800, 1000) << QPointF(50, 700);
        QTest::newRow("horizontal") << "flip" << 1 << QSize(1000, 800) << QPointF(700, 50);
        QTest::newRow("vertical") << "flip" << 0 << QSize(1000, 800) << QPointF(100, 650);
    }
    // A 200x100 layer at (100, 50) on 1000x800; the active layer and the selection stay,
    // one undo restores every layer and the canvas.
    void turnsAndFlips()
    {
        QFETCH(QString, command);
        QFETCH(int, value);
        // This local hides the helper canvas() for the rest of the slot; canvasSize() still
        // reaches the helper.
        QFETCH(QSize, canvas);
        QFETCH(QPointF, position);
        openDocument(QSize(1000, 800));
        KelvLayerBase *top = addLayer(QPointF(100, 50), QSize(200, 100));
        KelvLayerBase *background = layers()->getLayer(0);
        select(QRect(10, 20, 30, 40));
        // Kept as a copy, to compare with the box after the command.
        const QRectF box = document()->getSelection()->boundBox();
        std::unique_ptr<KelvInsideToolBase> tool;
        if (command == QLatin1String("rotate"))
            tool = std::make_unique<KelvInsideToolImageRotation>(nullptr, value);
        else
            tool = std::make_unique<KelvInsideToolImageMirror>(nullptr, value != 0);
        // Counted after the layer and the selection are in place, so the difference of one belongs
        // to the command alone.
        const int memos = document()->getHistory()->getMemoCount();
        tool->active(document(), nullptr);
        QCOMPARE(canvasSize(), canvas);
        QCOMPARE(top->getPosition(), position);
        QCOMPARE(layers()->getActiveLayer(), background);
        QCOMPARE(document()->getHistory()->getMemoCount(), memos + 1);
        if (command == QLatin1String("flip"))
            QCOMPARE(document()->getSelection()->boundBox(), box);

        undo();
        QCOMPARE(canvasSize(), QSize(1000, 800));
        // Fetched anew after the undo; index 1 is the layer that addLayer() put above the
        // background.
        top = layers()->getLayer(1);
        QCOMPARE(top->getPosition(), QPointF(100, 50));
        QCOMPARE(QSize(top->getWidth(), top->getHeight()), QSize(200, 100));
    }

    // The form on a 1000x500 canvas, driven by keys, then applied: positions halve.
    void imageSizeForm()
    {
        openDocument(QSize(1000, 500));
        KelvLayerBase *top = addLayer(QPointF(100, 50), QSize(200, 100));
        KelvInsideToolImageSize command(nullptr);
        KelvInsideToolImageSizeWidget *form = command.getForm();
        // Finds a field by its object name and returns null if the form no longer has one of that
        // name, so these names are part of what the test relies on.
        auto edit = [form](const char *name) { return form->findChild<QLineEdit *>(QLatin1String(name)); };
        // Selecting everything first makes the keys replace the old text. Real key events pass the
        // validator and emit textEdited, which setText() would not do.
        auto type = [&](const char *name, const QString &text) {
            QLineEdit *line = edit(name);
            line->selectAll();
            QTest::keyClicks(line, text);
        };
        // active() returns with the dialog still open, which lets the test type into it and read
        // it back.
        command.active(document(), nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(command.getDialog()));
        QCOMPARE(edit("widthEdit")->text(), QStringLiteral("1000"));
        QCOMPARE(edit("heightEdit")->text(), QStringLiteral("500"));
        QCOMPARE(edit("sResolutionEdit")->text(), QStringLiteral("72"));
        // 1000 pixels at 72 ppi are 1000 / 72 * 2.54 = 35.28 cm, and 500 pixels are 17.64 cm.
        QCOMPARE(edit("sWidthEdit")->text(), QStringLiteral("35.28"));
        QCOMPARE(edit("sHeightEdit")->text(), QStringLiteral("17.64"));
        QCOMPARE(form->getResizeFilter(), 2);
        saveShot(command.getDialog()->grab().toImage(), QStringLiteral("imagesize.png"));

        type("widthEdit", QStringLiteral("500"));
        // With proportions linked, half the width halves the height. The print size follows at an
        // unchanged resolution: 250 / 72 * 2.54 = 8.82 cm.
        QCOMPARE(edit("heightEdit")->text(), QStringLiteral("250"));
        QCOMPARE(edit("sWidthEdit")->text(), QStringLiteral("17.64"));
        QCOMPARE(edit("sHeightEdit")->text(), QStringLiteral("8.82"));

        // Percent mode: the bounds follow the old size.
        QTest::mouseClick(form->findChild<QRadioButton *>("percentRadio"), Qt::LeftButton);
        // The 500 pixels typed above, shown against the old width: 500 / 1000 = 50 %.
        QCOMPARE(edit("widthEdit")->text(), QStringLiteral("50.00"));
        QCOMPARE(edit("heightEdit")->text(), QStringLiteral("50.00"));
        auto *bounds = qobject_cast<const QDoubleValidator *>(edit("widthEdit")->validator());
        QVERIFY(bounds);
        // The pixel limits of 4 and 7200 as shares of the old 1000 pixel width: 4 / 1000 = 0.4 %
        // and 7200 / 1000 = 720 %.
        QCOMPARE(bounds->bottom(), 0.4);
        QCOMPARE(bounds->top(), 720.0);
        QTest::mouseClick(form->findChild<QRadioButton *>("pixelRadio"), Qt::LeftButton);
        QCOMPARE(edit("widthEdit")->text(), QStringLiteral("500"));

        // Return in a field applies the form just as OK would, and closes it.
        QTest::keyClick(edit("widthEdit"), Qt::Key_Return);
        QVERIFY(!command.getDialog()->isVisible());
        QCOMPARE(canvasSize(), QSize(500, 250));
        // Layers scale with the canvas: the position (100, 50) and the size 200x100 are both
        // halved. The layer also takes over the filter chosen in the form.
        QCOMPARE(top->getPosition(), QPointF(50, 25));
        QCOMPARE(QSize(top->getWidth(), top->getHeight()), QSize(100, 50));
        QCOMPARE(top->getResizeFilter(), 2);
        undo();
        QCOMPARE(canvasSize(), QSize(1000, 500));
    }

    // Resolution, linked units, the two messages and what an opening keeps.
    void imageSizeFields()
    {
        openDocument(QSize(1000, 500));
        KelvInsideToolImageSize command(nullptr);
        KelvInsideToolImageSizeWidget *form = command.getForm();
        auto edit = [form](const char *name) { return form->findChild<QLineEdit *>(QLatin1String(name)); };
        auto type = [&](const char *name, const QString &text) {
            QLineEdit *line = edit(name);
            line->selectAll();
            QTest::keyClicks(line, text);
        };
        auto *widthUnit = form->findChild<QComboBox *>("sWidthUnit");
        auto *heightUnit = form->findChild<QComboBox *>("sHeightUnit");
        command.active(document(), nullptr);

        // Doubling the resolution keeps the print size and so doubles the pixels: 1000 * 144 / 72
        // = 2000.
        type("sResolutionEdit", QStringLiteral("144"));
        QCOMPARE(form->getNewWidth(), 2000);
        QCOMPARE(form->getNewHeight(), 1000);

        // The two unit boxes are linked both ways, so the change is made once from each side.
        widthUnit->setCurrentIndex(1);
        QCOMPARE(heightUnit->currentIndex(), 1);
        heightUnit->setCurrentIndex(3);
        QCOMPARE(widthUnit->currentIndex(), 3);

        // Sides out of range, then a size over the pixel limit: the form stays open.
        command.active(document(), nullptr);
        // Below the minimum side of 4, so OK must report and leave the dialog open. The width to
        // start from is 1000 again, since active() reloaded the fields.
        type("widthEdit", QStringLiteral("3"));
        QTest::mouseClick(form->findChild<QPushButton *>("okBtn"), Qt::LeftButton);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QStringLiteral("Error"));
        QCOMPARE(m_messages[0].text,
                 QStringLiteral("Width should be 4 to 7200 pixels, height should be 4 to 7200 pixels"));
        QVERIFY(command.getDialog()->isVisible());
        // The link is switched off so that both sides can be 7200. Each is allowed by itself, but
        // 7200 * 7200 = 51840000 exceeds the limit of 41943040, so the second message is reached.
        form->findChild<QCheckBox *>("constrainProportionCheck")->click();
        type("widthEdit", QStringLiteral("7200"));
        type("heightEdit", QStringLiteral("7200"));
        QTest::keyClick(edit("heightEdit"), Qt::Key_Enter);
        QCOMPARE(m_messages.size(), 2);
        QCOMPARE(m_messages[1].text, QStringLiteral("Resizing to more than 41943040 pixels is not supported!"));
        QCOMPARE(canvasSize(), QSize(1000, 500));

        // Escape changes nothing; the next opening shows the canvas again at 72 ppi in
        // cm, keeping algorithm, mode and proportion flag.
        form->findChild<QComboBox *>("algorithmSelect")->setCurrentIndex(4);
        QTest::mouseClick(form->findChild<QRadioButton *>("percentRadio"), Qt::LeftButton);
        QTest::keyClick(edit("widthEdit"), Qt::Key_Escape);
        QVERIFY(!command.getDialog()->isVisible());
        QCOMPARE(canvasSize(), QSize(1000, 500));
        command.active(document(), nullptr);
        // Percent mode survived the closing while the value went back to the whole canvas. The
        // unit is index 2 again, although index 3 was chosen before.
        QCOMPARE(edit("widthEdit")->text(), QStringLiteral("100.00"));
        QCOMPARE(edit("sResolutionEdit")->text(), QStringLiteral("72"));
        QCOMPARE(widthUnit->currentIndex(), 2);
        QCOMPARE(edit("sWidthEdit")->text(), QStringLiteral("35.28"));
        QCOMPARE(form->getResizeFilter(), 4);
        QVERIFY(!form->findChild<QCheckBox *>("constrainProportionCheck")->isChecked());
        QVERIFY(form->findChild<QRadioButton *>("percentRadio")->isChecked());
        // The last active() left the dialog open; it is hidden so that it doesn't stay over the
        // window in later tests.
        command.getDialog()->hide();
    }

    // Copy with a half-selected mask, Cut of a full rectangle and its undo, Delete
    // leaving mask 0 alone, and the two refusals.
    void clipboardCommands()
    {
        openDocument(QSize(40, 30));
        KelvLayerBase *layer = layers()->getLayer(0);
        // (12, 12) lies inside the rectangle used below and outside the red corner, so it has the
        // plain fill colour.
        const quint32 before = pixelAt(layer, 12, 12);
        QClipboard *clipboard = QGuiApplication::clipboard();

        select(QRect(10, 10, 5, 4), 128);
        // The command is a temporary that is gone after this statement, so its work has to be
        // finished when active() returns.
        KelvInsideToolCopy(nullptr).active(document(), nullptr);
        QImage copied = clipboard->image();
        QCOMPARE(copied.size(), QSize(5, 4));
        // The clipboard picture has the size of the selection box, and the mask scales alpha:
        // 128/255 of an opaque 255.
        QCOMPARE(qAlpha(copied.pixel(2, 2)), int(128 / 255.0 * 255));
        QCOMPARE(pixelAt(layer, 12, 12), before); // Copy changes nothing

        select(QRect(10, 10, 5, 4));
        const int memos = document()->getHistory()->getMemoCount();
        KelvInsideToolCut(nullptr).active(document(), nullptr);
        copied = clipboard->image().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(copied.pixel(2, 2), QRgb(before));
        // x runs from 10 to 14 in the selection, so 12 is cut to transparent while 9, outside the
        // left edge, keeps its alpha.
        QCOMPARE(qAlpha(pixelAt(layer, 12, 12)), 0);
        QCOMPARE(qAlpha(pixelAt(layer, 9, 12)), 255);
        QCOMPARE(document()->getHistory()->getMemoCount(), memos + 1);
        QVERIFY(document()->isSaveAble());
        undo();
        for (int y = 10; y < 14; ++y)
            for (int x = 10; x < 15; ++x)
                QCOMPARE(pixelAt(layer, x, y), before);

        KelvSelection *selection = select(QRect(10, 10, 5, 4));
        // Punches a one-pixel hole at (11, 11) into the mask, inside the selection box, to show
        // that Delete goes by the mask and not by the box.
        selection->getMask()[qint64(11) * selection->getPaddedWidth() + 11] = 0;
        KelvInsideToolDelete(nullptr).active(document(), nullptr);
        QCOMPARE(qAlpha(pixelAt(layer, 12, 12)), 0);
        QCOMPARE(pixelAt(layer, 11, 11), before);
        QVERIFY(m_messages.isEmpty());

        // A selection box ending on the canvas's right edge.
        select(QRect(30, 0, 10, 30));
        KelvInsideToolCopy(nullptr).active(document(), nullptr);
        // 30 + 10 = 40 is exactly the canvas width, so the last column must neither be dropped nor
        // read past.
        QCOMPARE(clipboard->image().size(), QSize(10, 30));

        select(QRect());
        // Clears the newly installed selection, so Copy finds nothing selected and refuses with a
        // message.
        document()->getSelection()->clear();
        KelvInsideToolCopy(nullptr).active(document(), nullptr);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, QStringLiteral("You have to make a selection before this operation."));

        auto *text = new KelvTextLayer(QStringLiteral("words"));
        text->setText(QStringLiteral("words"));
        // Unlike the helper addLayer(), nothing resets the active layer here, so Delete meets the
        // text layer and refuses it.
        layers()->addLayer(text, false);
        select(QRect(0, 0, 5, 5));
        KelvInsideToolDelete(nullptr).active(document(), nullptr);
        QCOMPARE(m_messages.size(), 2);
        QCOMPARE(m_messages[1].text,
                 QStringLiteral("Text layer not supported. Please choose an image layer on the layer manager."));
    }

    // Paste beyond the bottom-right of a 1000x800 canvas: a 500x400 picture lands at
    // (500, 400), named by its permanent index; text is not shifted. Both clear the
    // selection and switch to the move tool.
    void paste()
    {
        openDocument(QSize(1000, 800));
        QImage picture(500, 400, QImage::Format_ARGB32);
        picture.fill(qRgba(1, 2, 3, 255));
        QGuiApplication::clipboard()->setImage(picture);
        // 50 pixels past the widget's bottom-right corner, turned into screen coordinates. Both
        // pastes below take their place from this cursor position.
        QCursor::setPos(canvas()->mapToGlobal(QPoint(canvas()->width() + 50, canvas()->height() + 50)));
        select(QRect(0, 0, 10, 10));
        KelvInsideToolPaste(nullptr).active(document(), nullptr);
        QCOMPARE(layers()->getLayerCount(), 2);
        KelvLayerBase *pasted = layers()->getActiveLayer();
        // The point is held to the canvas corner (1000, 800), and the picture is moved back by its
        // own size: 1000-500 = 500 and 800-400 = 400.
        QCOMPARE(pasted->getPosition(), QPointF(500, 400));
        QCOMPARE(pasted->getLayerName(), QStringLiteral("layer %1").arg(pasted->getPermanentIndex()));
        QCOMPARE(pixelAt(pasted, 7, 7), quint32(qRgba(1, 2, 3, 255)));
        QVERIFY(!document()->hasSelection());
        QCOMPARE(m_arrow->count(), 1);
        undo();
        QCOMPARE(layers()->getLayerCount(), 1);

        QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
        KelvInsideToolPaste(nullptr).active(document(), nullptr);
        QCOMPARE(layers()->getActiveLayer()->getType(), 1);
        // The same cursor without the shift: text keeps the corner itself as its position.
        QCOMPARE(layers()->getActiveLayer()->getPosition(), QPointF(1000, 800));
        QCOMPARE(m_arrow->count(), 2);
    }

    // A picture file as a layer above the active one, named after the file; one undo
    // removes it; a document without layers records no step; failures say so.
    void openAsLayer()
    {
        openDocument(QSize(60, 40));
        // The space matters: the layer name expected below is "001", without the "img" before it
        // and without the extension.
        m_chosenFile = path(QStringLiteral("img 001.png"));
        QVERIFY(QImage(QSize(16, 8), QImage::Format_ARGB32).save(m_chosenFile));
        // One command object serves all the cases below, so a failed or cancelled run must not
        // spoil the next one.
        KelvInsideToolOpenAsLayer command(nullptr);
        command.active(document(), nullptr);
        QCOMPARE(layers()->getLayerCount(), 2);
        QCOMPARE(layers()->getActiveLayer()->getLayerName(), QStringLiteral("001"));
        QCOMPARE(layers()->getLayerIndex(layers()->getActiveLayer()), 1);
        QCOMPARE(layers()->getActiveLayer()->getPosition(), QPointF(0, 0));
        QCOMPARE(m_arrow->count(), 1);
        QVERIFY(document()->isSaveAble());
        undo();
        QCOMPARE(layers()->getLayerCount(), 1);

        // Text under a .png name, so choosing the file succeeds and decoding it fails; the layer
        // count must stay at 1 with a single message.
        const QString broken = path(QStringLiteral("broken.png"));
        QVERIFY(m_dir->write(QStringLiteral("broken.png"), "not a picture"));
        m_chosenFile = broken;
        command.active(document(), nullptr);
        QCOMPARE(layers()->getLayerCount(), 1);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text,
                 QStringLiteral("Failed to load ") + broken + QStringLiteral(", unknown image format, please check it."));

        // A raw file the raw module cannot decode: its own message, not a second one.
        m_messages.clear();
        m_chosenFile = path(QStringLiteral("broken.nef"));
        QVERIFY(m_dir->write(QStringLiteral("broken.nef"), "not a raw file"));
        command.active(document(), nullptr);
        QCOMPARE(layers()->getLayerCount(), 1);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages[0].text.startsWith(m_chosenFile));

        m_chosenFile.clear(); // cancelled
        command.active(document(), nullptr);
        QCOMPARE(layers()->getLayerCount(), 1);

        // In a document without layers the picture becomes the first layer, and the history stays
        // empty.
        KelvUI::getInstance()->newDocument();
        QCOMPARE(layers()->getLayerCount(), 0);
        m_chosenFile = path(QStringLiteral("img 001.png"));
        command.active(document(), nullptr);
        QCOMPARE(layers()->getLayerCount(), 1);
        QCOMPARE(document()->getHistory()->getMemoCount(), 0);
    }

    // Ctrl+Shift+O with a picture that embeds a wide-gamut ICC profile: the new layer
    // holds its colours in sRGB, as Little CMS converts them.
    void openAsLayerConvertsColours_data() { KelvTestProfiles::profileRows(); }
    void openAsLayerConvertsColours()
    {
        // Filled by KelvTestProfiles::profileRows(), one row for each profile; the bytes are
        // embedded in the PNG written below.
        QFETCH(QByteArray, profile);
        openDocument(QSize(60, 40));
        const QImage picture = KelvTestProfiles::colourful();
        QVERIFY(m_dir->write(QStringLiteral("wide.png"), KelvTestProfiles::png(picture, profile)));
        m_chosenFile = path(QStringLiteral("wide.png"));
        KelvUI *ui = KelvUI::getInstance();
        // Shortcuts fire only in the active window, so the key press has to wait for activation.
        ui->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ui));
        // Goes through the window's shortcut instead of calling active(), and so covers the
        // action's wiring too; the file question is still answered from m_chosenFile.
        QTest::keyClick(ui, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(layers()->getLayerCount(), 2);
        auto *layer = qobject_cast<KelvLayer *>(layers()->getActiveLayer());
        // Empty when the layer agrees with the reference conversion; otherwise its text becomes
        // the failure message.
        const QString mismatch =
            KelvTestProfiles::conversionMismatch(KelvTestProfiles::layerImage(layer), picture, profile);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        undo();
    }

    void feather_data()
    {
        QTest::addColumn<double>("radius");
        // NaN makes the query handler report the dialog as cancelled.
        QTest::newRow("cancelled") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("radius 4.5") << 4.5;
    }
    // Feather asks for a radius of 1 to 250 with one decimal, 10 at first; a cancelled
    // dialog keeps the selection byte for byte, a radius softens its edge.
    void feather()
    {
        QFETCH(double, radius);
        openDocument(QSize(64, 48));
        KelvInsideToolSelectionFeather command(nullptr);
        command.active(document(), nullptr);
        QVERIFY(m_numberQueries.isEmpty()); // nothing selected: no question

        KelvSelection *selection = select(QRect(16, 12, 24, 20));
        // A deep copy of all 48 mask rows at the padded width. It has to be taken now, because the
        // mask is read again through the same selection object after the command.
        const QByteArray before(reinterpret_cast<const char *>(selection->getMask()),
                                selection->getPaddedWidth() * 48);
        m_radius = radius;
        command.active(document(), nullptr);
        QCOMPARE(m_numberQueries.size(), 1);
        const KelvMessageSink::Query &query = m_numberQueries.first();
        QCOMPARE(query.title, QStringLiteral("Feathering Radius"));
        QCOMPARE(query.label, QStringLiteral("Please input the radius:"));
        QCOMPARE(query.value, 10.0);
        QCOMPARE(query.minimum, 1.0);
        QCOMPARE(query.maximum, 250.0);
        QCOMPARE(query.decimals, 1);
        const QByteArray after(reinterpret_cast<const char *>(selection->getMask()), before.size());
        if (std::isnan(radius)) {
            QCOMPARE(after, before);
        } else {
            // (16, 12) is the top-left pixel of the selected rectangle, fully selected before; a
            // value strictly between 0 and 255 shows a softened edge. The quint8 cast is needed
            // because char may be signed, which would turn 200 into -56.
            const int edge = quint8(after.at(12 * selection->getPaddedWidth() + 16));
            QVERIFY2(edge > 0 && edge < 255, qPrintable(QString::number(edge)));
        }
    }

    void featherTitleWhole_data()
    {
        QTest::addColumn<QString>("language");
        // The language codes serve both as row names and as the argument for loading the
        // translation.
        for (const char *language : {"en", "de_DE", "es_ES", "fr_FR", "ja_JP", "ko_KR", "zh_CN", "zh_TW"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    // The feather question's window is wide enough for the window system to write its
    // whole title beside its frame's icon and buttons, in every language.
    void featherTitleWhole()
    {
        QFETCH(QString, language);
        // English is the source text and needs no translator. For the others the pointer keeps the
        // translation alive until reset() below, and the check after it fails if one could not be
        // loaded.
        std::unique_ptr<QTranslator> translator(language == QLatin1String("en") ? nullptr
                                                                                 : loadInsideToolsTranslator(language));
        QCOMPARE(translator != nullptr, language != QLatin1String("en"));
        openDocument(QSize(64, 48));
        select(QRect(16, 12, 24, 20));
        KelvMessageSink *sink = KelvMessageSink::getInstance();
        sink->setQueryHandler({}); // the real question
        QString title;
        int width = 0;
        // Stands in for running the dialog: it shows it, measures it with its frame and returns
        // Rejected, so the selection is not feathered. If the window is never exposed, title stays
        // empty and the check below fails.
        sink->setDialogHandler([&](QDialog *dialog) {
            dialog->show();
            if (QTest::qWaitForWindowExposed(dialog)) {
                title = dialog->windowTitle();
                width = dialog->frameGeometry().width();
                saveShot(dialog->grab().toImage(), QStringLiteral("feather-%1.png").arg(language));
            }
            return int(QDialog::Rejected);
        });
        KelvInsideToolSelectionFeather(nullptr).active(document(), nullptr);
        // Everything is put back before the first check that follows. A failing QVERIFY leaves the
        // slot at once, and the sink would otherwise keep a handler that refers to locals of this
        // function.
        sink->setDialogHandler({});
        answerQuestions();
        translator.reset();
        QVERIFY(!title.isEmpty());
        // Equal for English and different for each other language, which shows that the
        // translation reached the dialog.
        QCOMPARE(title == QLatin1String("Feathering Radius"), language == QLatin1String("en"));
        // A title bar's font is bold; its icon and three buttons take about 100 pixels.
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int needed = QFontMetrics(bold).horizontalAdvance(title) + 100;
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("\"%1\": %2 px of %3 px").arg(title).arg(width).arg(needed)));
    }

    // Select All selects every pixel and a feather keeps it so; Inverse then leaves no
    // selection, and a second Inverse or a Deselect changes nothing.
    void selectAllInverseDeselect()
    {
        openDocument(QSize(40, 30));
        select(QRect(4, 4, 8, 8));
        KelvInsideToolDeselect deselect(nullptr);
        deselect.active(document(), nullptr);
        QVERIFY(!document()->hasSelection());

        KelvInsideToolSelectAll selectAll(nullptr);
        selectAll.active(document(), nullptr);
        QVERIFY(document()->hasSelection());
        // A radius as large as the canvas is high, so the blur reaches past the borders from every
        // pixel; the area outside must not count as unselected.
        m_radius = 30;
        KelvInsideToolSelectionFeather(nullptr).active(document(), nullptr);
        KelvSelection *selection = document()->getSelection();
        // Nine samples: the corners, the middles of the sides and the centre, where an edge effect
        // would show first.
        for (int y : {0, 15, 29})
            for (int x : {0, 20, 39})
                QCOMPARE(int(selection->getMask()[y * selection->getPaddedWidth() + x]), 255);

        KelvInsideToolSelectionInverse inverse(nullptr);
        inverse.active(document(), nullptr);
        QVERIFY(!document()->hasSelection());
        // The mask after the first Inverse. The second Inverse must not turn an empty selection
        // into a full one, which the byte comparison at the end would reveal.
        const QByteArray none(reinterpret_cast<const char *>(selection->getMask()), selection->getPaddedWidth() * 30);
        inverse.active(document(), nullptr);
        deselect.active(document(), nullptr);
        QVERIFY(!document()->hasSelection());
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(selection->getMask()), none.size()), none);
    }

    void displayModes_data()
    {
        // ants and mask are the two flags a mode must leave on the selection.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("ants");
        QTest::addColumn<bool>("mask");
        QTest::newRow("marching ants only") << 0 << true << false;
        QTest::newRow("mask only") << 1 << false << true;
        QTest::newRow("both") << 2 << true << true;
    }
    // A display mode holds for the current document; a new one shows marching ants only.
    void displayModes()
    {
        QFETCH(int, mode);
        QFETCH(bool, ants);
        QFETCH(bool, mask);
        openDocument(QSize(16, 16));
        // From every mode, the same flags.
        for (int other : {0, 1, 2}) {
            // Starting from each of the three modes, the chosen one included, shows that a mode
            // sets both flags and doesn't merely switch one on.
            KelvInsideToolSelectionDisplay(nullptr, other).active(document(), nullptr);
            KelvInsideToolSelectionDisplay(nullptr, mode).active(document(), nullptr);
            QCOMPARE(document()->getSelection()->getDisplayMarchingAnts(), ants);
            QCOMPARE(document()->getSelection()->getDisplayMask(), mask);
        }
        // The new document has a selection of its own, so document() is asked again and the
        // defaults are checked whatever mode the row has set.
        KelvUI::getInstance()->newDocument();
        QVERIFY(document()->getSelection()->getDisplayMarchingAnts());
        QVERIFY(!document()->getSelection()->getDisplayMask());
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// afterwards because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestKelvImageCommands)
#include "tst_kelvimagecommands.moc"
