#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvBatchActionWidget.h"
#include "KelvBatchDialog.h"
#include "KelvBatchDock.h"
#include "KelvBatchInputWidget.h"
#include "KelvChooserAnswer.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvExivTreeView.h"
#include "KelvFullDisk.h"
#include "KelvGLTestContext.h"
#include "KelvProgressIndicator.h"
#include "KelvServerWindows.h"
#include "KelvStartedProgram.h"
#include "KelvTextInk.h"
#include "KelvToolBase.h"
#include "KelvToolHDRWidget.h"
#include "KelvToolManager.h"
#include "KelvToolWidget.h"
#include "KelvUI.h"
#include "KelvWindowUsers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <optional>

#include <exiv2/exiv2.hpp>

namespace {

KelvContext *document()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

QString translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// What the screen shows of an area, in the colours of a widget's own picture.
QImage screenArea(const QRect &area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// What the screen shows of a part of a shown widget, once it shows what the widget draws
// there (a part off the screen never does).
QImage shownOnScreen(QWidget *widget, const QRect &part)
{
    const QImage drawn = widget->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area(widget->mapToGlobal(part.topLeft()), part.size());
    QImage shown;
    const auto painted = [&] { return (shown = screenArea(area)) == drawn; };
    if (!QTest::qWaitFor(painted, 5000))
        qWarning("The screen does not show what the widget draws.");
    return shown;
}

// The window the window manager counts active (_NET_ACTIVE_WINDOW of the root), asked
// over a connection of the test's own; 0 for none.
quint32 managersActiveWindow()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    quint32 active = 0;
    if (!xcb_connection_has_error(connection)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const xcb_atom_t atom = kelvserverwindows::atomNamed(connection, "_NET_ACTIVE_WINDOW");
        const QByteArray value = kelvserverwindows::propertyValue(
            connection, xcb_get_property(connection, 0, root, atom, XCB_ATOM_WINDOW, 0, 1));
        if (value.size() == 4)
            active = *reinterpret_cast<const quint32 *>(value.constData());
    }
    xcb_disconnect(connection);
    return active;
}

// What the screen shows of the title bar of the window's frame: the frame's rows above
// the window, where the X server has them.
QImage titleBarShown(const QWidget *window)
{
    const quint32 id = quint32(window->winId());
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const xcb_window_t frame = xcb_connection_has_error(connection) ? 0 : topLevelOf(connection, id);
    xcb_disconnect(connection);
    const QRect outer = serverGeometry(QString::number(frame));
    const std::optional<QPoint> inner = kelvServerPosition(id);
    if (outer.isEmpty() || !inner || inner->y() <= outer.top())
        return {};
    return screenArea(QRect(outer.left(), outer.top(), outer.width(), inner->y() - outer.top()));
}

// Whether the picture is one colour all over (a frame not drawn yet).
bool oneColour(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != picture.pixel(0, 0))
                return false;
        }
    }
    return true;
}

// The title bar of the window's frame once the window manager has drawn it as the active
// window's: the window it counts active, its bar drawn and the same for a tenth of a
// second (the window manager draws a frame some time after it has changed). Null when
// that does not come.
QImage activeTitleBar(const QWidget *window)
{
    QImage bar;
    QImage last;
    QElapsedTimer unchanged;
    const bool drawn = QTest::qWaitFor(
        [&] {
            const QImage now = managersActiveWindow() == quint32(window->winId()) ? titleBarShown(window) : QImage();
            if (now.isNull() || oneColour(now) || now != last) {
                last = now;
                unchanged.start();
                return false;
            }
            bar = now;
            return unchanged.elapsed() >= 100;
        },
        10000);
    return drawn ? bar : QImage();
}

// The title as the window manager draws it whole in the frame of an active window far
// wider than it: the columns of the middle half of its title bar, clear of the frame's
// icon and buttons, that differ from the bar's ground there.
QImage wholeTitleDrawn(const QString &title)
{
    QWidget wide;
    wide.setWindowTitle(title);
    wide.resize(1200, 60);
    wide.show();
    if (!QTest::qWaitForWindowExposed(&wide) || !kelvActivate(&wide))
        return {};
    const QImage bar = activeTitleBar(&wide);
    const int ground = bar.width() / 4;
    int left = bar.width();
    int right = -1;
    for (int x = ground; x < bar.width() * 3 / 4; ++x) {
        for (int y = 0; y < bar.height(); ++y) {
            if (bar.pixel(x, y) != bar.pixel(ground, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right < left ? QImage() : bar.copy(left, 0, right - left + 1, bar.height());
}

// Whether the title bar shows the title as drawn whole: its pixels somewhere in the bar,
// each colour within a little.
bool barShowsTitle(const QImage &bar, const QImage &title)
{
    if (title.isNull() || bar.height() != title.height())
        return false;
    const auto near = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) <= 8 && qAbs(qGreen(a) - qGreen(b)) <= 8 && qAbs(qBlue(a) - qBlue(b)) <= 8;
    };
    for (int x = 0; x + title.width() <= bar.width(); ++x) {
        bool same = true;
        for (int y = 0; same && y < title.height(); ++y) {
            for (int i = 0; same && i < title.width(); ++i)
                same = near(bar.pixel(x + i, y), title.pixel(i, y));
        }
        if (same)
            return true;
    }
    return false;
}

// The text a user gets from the label by selecting all of it with the mouse (the X
// server's selection).
QString selectedWithTheMouse(QLabel *label)
{
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseMove(label, QPoint(label->width() / 2, label->height() / 2));
    QTest::mouseMove(label, QPoint(label->width() - 1, label->height() - 1));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 1, label->height() - 1));
    return QGuiApplication::clipboard()->text(QClipboard::Selection);
}

// Writes Exif tags into the JPEG, one of them under the longest key the Exif page lists.
bool writeExif(const QString &path)
{
    try {
        auto image = Exiv2::ImageFactory::open(path.toStdString());
        Exiv2::ExifData exif;
        exif["Exif.Image.Make"] = "KelvTestCam";
        exif["Exif.Photo.ComponentsConfiguration"] = "1 2 3 0";
        image->setExifData(exif);
        image->writeMetadata();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// A photo's Exif tags of one group whose names end alike or differ only inside, beside a
// value long enough that the key column gets no more than its share of the dock.
bool writeExposureExif(const QString &path)
{
    try {
        auto image = Exiv2::ImageFactory::open(path.toStdString());
        Exiv2::ExifData exif;
        exif["Exif.Image.Make"] = "KelvTestCam";
        exif["Exif.Image.ImageDescription"] = "Sunset over the harbour, seen from the pier with the whole family";
        exif["Exif.Photo.ExposureProgram"] = uint16_t(2);
        exif["Exif.Photo.ExposureMode"] = uint16_t(0);
        exif["Exif.Photo.MeteringMode"] = uint16_t(5);
        exif["Exif.Photo.WhiteBalance"] = uint16_t(0);
        exif["Exif.Photo.PixelXDimension"] = uint32_t(240);
        exif["Exif.Photo.PixelYDimension"] = uint32_t(176);
        exif["Exif.Photo.FocalPlaneXResolution"] = Exiv2::Rational(4000, 1);
        exif["Exif.Photo.FocalPlaneYResolution"] = Exiv2::Rational(4000, 1);
        exif["Exif.Photo.FocalPlaneResolutionUnit"] = uint16_t(2);
        image->setExifData(exif);
        image->writeMetadata();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// The Exif page's rows of the tag's whole key.
QList<QTreeWidgetItem *> exifRows(QTreeWidget *tags, const QString &key)
{
    QList<QTreeWidgetItem *> rows;
    for (QTreeWidgetItemIterator row(tags); *row; ++row) {
        if ((*row)->data(0, KelvExivTreeView::kKeyRole).toString() == key)
            rows << *row;
    }
    return rows;
}

// A filter with presets.
const QString kBrightContrast = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632004");

const QStringList kLanguages = {QStringLiteral("en"),    QStringLiteral("de_DE"), QStringLiteral("es_ES"),
                                QStringLiteral("fr_FR"), QStringLiteral("ja_JP"), QStringLiteral("ko_KR"),
                                QStringLiteral("zh_CN"), QStringLiteral("zh_TW")};

} // namespace

// Texts as the screen shows them, in the program started as a user starts it, in the
// language of KELV_TEST_LANGUAGE (English when unset), under the window manager that
// KELV_TEST_WINDOW_MANAGER names (none when unset): the message boxes a user meets show
// their whole texts inside the screen, the busy indicator its whole text in every
// language, the filter presets' buttons their whole signs. Each is read from the drawn
// pixels: its ink against that of its text drawn whole.
class TestKelvDrawnTexts : public QObject
{
    Q_OBJECT

private:
    enum Box { QuitQuestion, ReplaceQuestion, PresetNameTaken, FailedSave, FailedLoad, DamagedPreset };
    enum Titled { HdrTime, PdfReplaceQuestion };

    // What a message box showed.
    struct Look {
        QString text; // as the user gets it, all of it selected with the mouse
        double shown = -1; // the share of its text's ink on the screen
        bool labelInBox = false;
        bool boxOnScreen = false;
    };

    QString shotName(const QString &what) const
    {
        const QString manager = qEnvironmentVariable("KELV_TEST_WINDOW_MANAGER", QStringLiteral("bare"));
        return QStringLiteral("drawn-%1-%2-%3.png").arg(m_language, manager, what);
    }

    void activateWindow() { QVERIFY(kelvActivate(m_program.outerWindow())); }

    // Inverts the picture with Ctrl+I typed as the window system delivers it.
    void changePicture()
    {
        activateWindow();
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+i")));
        QTRY_VERIFY(document()->isSaveAble());
    }

    // Once the command has run to its end: no modal window is left.
    static void waitForQuiet()
    {
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTest::qWait(200); // anything the command still posted
        QVERIFY(!QApplication::activeModalWidget());
    }

    // An answer that looks at the box as the screen shows it, then answers with `then`.
    MessageBoxUser::Answer lookThen(Look *look, const MessageBoxUser::Answer &then, const QString &shot)
    {
        return [this, look, then, shot](QMessageBox *box) {
            m_fullDisk.reset(); // the screenshot needs room
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            if (label) {
                const QImage shown = shownOnScreen(box, label->geometry());
                saveShot(screenArea(box->frameGeometry().adjusted(-40, -40, 40, 40)), shotName(shot));
                look->text = selectedWithTheMouse(label);
                look->shown = kelvShownShareOfText(shown, look->text, label->font(), label);
                look->labelInBox = box->rect().contains(label->geometry());
                look->boxOnScreen = box->screen()->geometry().contains(box->frameGeometry());
            }
            then(box);
        };
    }

    // Ctrl+Q on a changed picture: the save question, answered Cancel.
    void quitQuestion(Look *look, QString *expected, const QString &shot)
    {
        changePicture();
        m_boxes.answers = {lookThen(look, MessageBoxUser::click(QMessageBox::Cancel), shot)};
        activateWindow();
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+q")));
        QTRY_VERIFY(m_boxes.answers.isEmpty());
        waitForQuiet();
        QVERIFY(document()->isSaveAble());
        *expected = translated("KelvUI", "This document has been modified. Save it? ");
    }

    // Save As with a name of a file that exists typed whole in the chooser: the chooser's
    // question, answered No.
    void replaceQuestion(Look *look, QString *expected, const QString &shot)
    {
        QVERIFY(writeQuadrantJpeg(QDir(m_folder).filePath(QStringLiteral("victim.jpg"))));
        const QString victim = QStringLiteral("victim.jpg");
        WindowUser chooser(kelvIsFileChooser, [&victim](QWidget *window) { kelvTypeJpegName(window, victim); });
        m_boxes.answers = {lookThen(look, MessageBoxUser::click(QMessageBox::No), shot)};
        activateWindow();
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+shift+s")));
        QTRY_COMPARE(chooser.used, 1);
        QTRY_VERIFY(m_boxes.answers.isEmpty());
        waitForQuiet();
        *expected = translated("QFileDialog", "%1 already exists.\nDo you want to replace it?").arg(victim);
    }

    // Ctrl+S of the changed picture, deep in folders of long names, on a full disk.
    void failedSave(Look *look, QString *expected, const QString &shot)
    {
        if (!document()->isSaveAble())
            changePicture();
        WindowUser options(kelvIsJpegOptions, [this](QWidget *window) {
            m_fullDisk.emplace(256);
            kelvClickButton(window, "okBtn");
        });
        m_boxes.answers = {lookThen(look, MessageBoxUser::click(QMessageBox::Ok), shot)};
        activateWindow();
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+s")));
        QTRY_COMPARE(options.used, 1);
        QTRY_VERIFY(m_boxes.answers.isEmpty());
        waitForQuiet();
        m_fullDisk.reset();
        *expected = translated("KelvInsideToolSave",
                               "Failed to save %1, please check the folder and the free disk space.")
                        .arg(QDir::toNativeSeparators(m_picture));
    }

    // Open (a changed picture given up) of a picture in the picture's folder that cannot be
    // read, its path typed in the real chooser, a name of 246 letters with no place to break.
    void failedLoad(Look *look, QString *expected, const QString &shot)
    {
        const QString run = QStringLiteral("SunsetOverTheHarbourWithTheWholeFamily").repeated(7).left(242);
        const QString broken = QDir(m_folder).filePath(run + QStringLiteral(".png"));
        QCOMPARE(QFileInfo(broken).fileName().size(), 246);
        QVERIFY(writeFile(broken, "no picture at all\n"));
        if (document()->isSaveAble())
            m_boxes.answers = {MessageBoxUser::click(QMessageBox::Discard)};
        m_boxes.answers << lookThen(look, MessageBoxUser::click(QMessageBox::Ok), shot);
        WindowUser chooser(kelvIsFileChooser, [&](QWidget *window) { kelvTypeInChooser(window, broken); });
        activateWindow();
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+o")));
        QTRY_COMPARE(chooser.used, 1);
        QTRY_VERIFY(m_boxes.answers.isEmpty());
        waitForQuiet();
        *expected = translated("KelvUI", "Failed to load %1").arg(broken);
    }

    // Merge to HDR, from its key, of three exposures selected in the picture wall, and OK
    // clicked in its form: the box that tells the merge's time.
    void hdrTime(const MessageBoxUser::Answer &look, QString *expected)
    {
        if (document()->isSaveAble())
            m_boxes.answers = {MessageBoxUser::click(QMessageBox::Discard)};
        kelvSelectAllInWall(m_exposures.path(), 3);
        activateWindow();
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+shift+h")));
        QTRY_VERIFY(kelvHdrForm() && kelvHdrForm()->isVisible());
        QTRY_COMPARE(kelvHdrForm()->findChild<QListWidget *>(QStringLiteral("fileList"))->count(), 3);
        QTRY_VERIFY(m_boxes.answers.isEmpty());
        auto *ok = kelvHdrForm()->findChild<QPushButton *>(QStringLiteral("okBtn"));
        QVERIFY(ok && ok->isEnabled());
        QVERIFY(QTest::qWaitForWindowExposed(kelvHdrForm()));
        m_boxes.answers = {look};
        QVERIFY(kelvServerClick(ok, ok->rect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(m_boxes.answers.isEmpty(), 60000);
        waitForQuiet();
        *expected = translated("KelvToolHDRWidgetClass", "Merge to HDR");
    }

    // Save As PDF from the File menu, with the whole path of a PDF that exists typed in the
    // chooser: the question before it is replaced, answered No; the chooser then goes with
    // Escape.
    void pdfReplaceQuestion(const MessageBoxUser::Answer &look, QString *expected)
    {
        const QString old = QDir(m_folder).filePath(QStringLiteral("old.pdf"));
        const QByteArray before = "%PDF-1.4 the old document\n";
        QVERIFY(writeFile(old, before));
        WindowUser chooser(kelvIsFileChooser, [&](QWidget *window) {
            kelvTypeInChooser(window, old);
            QTest::keyClick(window, Qt::Key_Escape);
        });
        m_boxes.answers = {look};
        QAction *pdf = KelvActionManager::getInstance()->getAction(QStringLiteral("CD556497-37E3-4ba5-A468-D5CF05BF857C"));
        QVERIFY(pdf && pdf->isEnabled());
        activateWindow();
        QVERIFY(kelvChooseFromMenu(KelvUI::getInstance()->mainMenuBar(), pdf));
        QTRY_COMPARE(chooser.used, 1);
        QTRY_VERIFY(m_boxes.answers.isEmpty());
        waitForQuiet();
        QFile file(old);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        *expected = translated("KelvInsideToolSaveAsPdf", "Save as a PDF Document");
    }

    // Batch (a changed picture given up), the picture added in step 1, then in step 2 Load
    // From File of an empty preset beside the picture, its path typed in the real chooser;
    // the batch is cancelled afterwards.
    void damagedPreset(Look *look, QString *expected, const QString &shot)
    {
        const QString preset = QDir(m_folder).filePath(QStringLiteral("holiday pictures by the sea.kba"));
        QVERIFY(writeFile(preset, {}));
        if (document()->isSaveAble())
            m_boxes.answers = {MessageBoxUser::click(QMessageBox::Discard)};
        QAction *batch = KelvActionManager::getInstance()->getActionByName(QStringLiteral("Batch"));
        QVERIFY(batch && batch->isEnabled());
        batch->trigger();
        KelvBatchDialog *dialog = KelvUI::getInstance()->batchPanel()->getBatchDialog();
        QTRY_VERIFY(dialog->isVisible());
        answerChoosersWith(KelvMessageSink::OpenFiles, {m_picture});
        kelvClickButton(dialog->getInputWidget(), "addFileBtn");
        KelvMessageSink::getInstance()->setQueryHandler({});
        kelvClickButton(dialog, "nextBtn");
        KelvBatchActionWidget *actions = dialog->getActionWidget();
        QTRY_VERIFY(actions->isVisible());

        WindowUser chooser(kelvIsFileChooser, [&](QWidget *window) { kelvTypeInChooser(window, preset); });
        m_boxes.answers = {lookThen(look, MessageBoxUser::key(Qt::Key_Return), shot)};
        kelvClickButton(actions, "loadFromBtn");
        QTRY_COMPARE(chooser.used, 1);
        QTRY_VERIFY(m_boxes.answers.isEmpty());
        waitForQuiet();
        kelvClickButton(dialog, "cancelBtn");
        QTRY_VERIFY(!dialog->isVisible());
        *expected = translated("KelvBatchActionWidget",
                               "The action preset \"%1\" is damaged or empty: it holds no action that could be read. "
                               "The selected actions stay as they were.")
                        .arg(QFileInfo(preset).fileName());
    }

    // The brightness and contrast filter started from its action, with its presets open.
    KelvToolBase *openPresets()
    {
        auto *tool = qobject_cast<KelvToolBase *>(KelvToolManager::getInstance()->getTool(kBrightContrast));
        QAction *action = KelvActionManager::getInstance()->getAction(kBrightContrast);
        if (!tool || !action || !action->isEnabled())
            return nullptr;
        action->trigger();
        QWidget *presets = tool->getPresetsWidget();
        if (!presets || !QTest::qWaitFor([presets] { return presets->isVisible(); }))
            return nullptr;
        QPushButton *save = presetButton(tool, "+");
        if (!save->isVisible()) {
            const QList<QPushButton *> buttons = presets->findChildren<QPushButton *>();
            const auto open = std::find_if(buttons.cbegin(), buttons.cend(), [](QPushButton *button) {
                return button->isVisible(); // "Presets>>>", alone while they are closed
            });
            if (open == buttons.cend())
                return nullptr;
            QTest::mouseClick(*open, Qt::LeftButton);
        }
        if (!QTest::qWaitFor([save] { return save->isVisible(); }) || !QTest::qWaitForWindowExposed(save->window()))
            return nullptr;
        return tool;
    }

    static QPushButton *presetButton(KelvToolBase *tool, const char *sign)
    {
        for (QPushButton *button : tool->getPresetsWidget()->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String(sign))
                return button;
        }
        return nullptr;
    }

    // The filter presets' "+" clicked, then in the name dialog the name of a preset saved
    // before typed with Return: the question, answered No; the name dialog that comes again
    // is cancelled.
    void presetNameTaken(Look *look, QString *expected, const QString &shot)
    {
        KelvToolBase *tool = openPresets();
        QVERIFY(tool);
        const QString name = QStringLiteral("alpha");
        int named = 0;
        WindowUser naming(kelvIsNameInput, [&](QWidget *window) {
            if (named++ == 2) {
                qobject_cast<QDialog *>(window)->reject();
                return;
            }
            kelvTypeName(window, name);
        });
        QTest::mouseClick(presetButton(tool, "+"), Qt::LeftButton);
        QTRY_COMPARE(naming.used, 1);
        waitForQuiet();
        m_boxes.answers = {lookThen(look, MessageBoxUser::click(QMessageBox::No), shot)};
        QTest::mouseClick(presetButton(tool, "+"), Qt::LeftButton);
        QTRY_COMPARE(naming.used, 3);
        QTRY_VERIFY(m_boxes.answers.isEmpty());
        waitForQuiet();
        kelvClickButton(tool->getWidget(), "cancelBtn");
        *expected = translated("KelvToolBase", "\"%1\" already exists, overwrite it?").arg(name);
    }

    QString m_language;
    QTemporaryDir m_pictures;
    QTemporaryDir m_exposures;
    QString m_folder; // the picture's folder, deep and of long names
    QString m_picture;
    QProcess m_windowManager;
    KelvStartedProgram m_program;
    MessageBoxUser m_boxes;
    std::optional<KelvFullDisk> m_fullDisk;

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        const QString manager = qEnvironmentVariable("KELV_TEST_WINDOW_MANAGER");
        if (!manager.isEmpty()) {
            m_windowManager.start(manager, {});
            QVERIFY2(m_windowManager.waitForStarted(), qPrintable(manager));
            QTRY_VERIFY_WITH_TIMEOUT(kelvServerHasWindowManager(), 10000);
        }
        m_language = qEnvironmentVariable("KELV_TEST_LANGUAGE", QStringLiteral("en"));
        m_folder = m_pictures.filePath(QStringLiteral("Pictures of the summer holidays/At the seaside with the whole "
                                                      "family/Sunsets over the harbour"));
        m_picture = QDir(m_folder).filePath(QStringLiteral("four.jpg"));
        QVERIFY(writeQuadrantJpeg(m_picture));
        QVERIFY(writeExif(m_picture));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(writeQuadrantJpeg(m_exposures.filePath(QStringLiteral("exposure%1.jpg").arg(i))));
        QVERIFY(m_program.start(qEnvironmentVariable("KELV_APP_DIR"), m_language, QStringLiteral("Metro"), m_picture));
        QVERIFY(QTest::qWaitForWindowExposed(m_program.outerWindow()));
        QCOMPARE(document()->getFileName(), m_picture);
    }

    void cleanupTestCase()
    {
        m_fullDisk.reset();
        KelvMessageSink::getInstance()->setQueryHandler({});
        if (m_windowManager.state() != QProcess::NotRunning) {
            m_windowManager.terminate();
            m_windowManager.waitForFinished();
        }
    }

    // The busy indicator of the benchmark with its first text in each language the program
    // offers, and with a text wider than the screen: the whole text shows below the spokes,
    // and the indicator stays within the screen.
    void busyTextShowsWhole_data()
    {
        QTest::addColumn<QString>("text");
        for (const QString &language : kLanguages) {
            QTranslator translator;
            const QString file = QStringLiteral(":/KelvUI/Resources/kelvui_") + language + QStringLiteral(".qm");
            QVERIFY(language == QLatin1String("en") || translator.load(file));
            const char *source = "Initializing Benchmark...";
            const QString text = translator.translate("KelvBenchmarkLite", source);
            QTest::newRow(qPrintable(language)) << (text.isEmpty() ? QString::fromLatin1(source) : text);
        }
        QStringList words;
        for (int i = 0; i < 30; ++i)
            words << QStringLiteral("Apply:Gaussian Blur");
        QTest::newRow("wider than the screen") << words.join(QLatin1Char(' '));
    }

    void busyTextShowsWhole()
    {
        QFETCH(QString, text);
        KelvProgressIndicator indicator;
        indicator.startAnimation();
        indicator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&indicator));
        const QPoint centre = indicator.geometry().center();
        indicator.setInfo(text);
        // The spokes reach 69 pixels down; the text is drawn 20 pixels tall below them.
        const QImage drawn = indicator.grab().toImage();
        const QImage below = drawn.copy(0, 70, drawn.width(), drawn.height() - 70);
        QFont font = indicator.font();
        font.setPixelSize(20);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        saveShot(drawn, shotName(QStringLiteral("busy-") + tag));
        const double shown = kelvShownShareOfText(below, text, font, &indicator);
        QVERIFY2(shown >= kKelvWholeTextInk, qPrintable(QStringLiteral("%1 of \"%2\" shown in %3 by %4 px")
                                              .arg(shown)
                                              .arg(text)
                                              .arg(indicator.width())
                                              .arg(indicator.height())));
        // Within the screen; centred where it was unless as wide as the screen.
        const QRect screen = indicator.screen()->availableGeometry();
        QVERIFY(screen.contains(indicator.geometry()));
        if (indicator.width() < screen.width())
            QVERIFY2((indicator.geometry().center() - centre).manhattanLength() <= 2, "moved off its place");
        indicator.stopAnimation();
    }

    // The "+" and "-" buttons of a filter's presets, once the presets are open, show their
    // whole signs in the skin.
    void presetButtonsShowTheirSigns()
    {
        KelvToolBase *tool = openPresets();
        QVERIFY(tool);
        for (QPushButton *sign : {presetButton(tool, "+"), presetButton(tool, "-")}) {
            // Inside the button's one-pixel border.
            const QImage shown = shownOnScreen(sign, sign->rect().adjusted(1, 1, -1, -1));
            const bool plus = sign->text() == QLatin1String("+");
            saveShot(shown.scaled(shown.size() * 8), shotName(plus ? QStringLiteral("plus") : QStringLiteral("minus")));
            const double share = kelvShownShareOfText(shown, sign->text(), sign->font(), sign);
            QVERIFY2(share >= kKelvWholeTextInk, qPrintable(QStringLiteral("\"%1\": %2 of its ink in %3 by %4 px")
                                                                .arg(sign->text())
                                                                .arg(share)
                                                                .arg(sign->width())
                                                                .arg(sign->height())));
        }
        QWidget *presets = tool->getPresetsWidget();
        const QRect panel(presets->mapToGlobal(QPoint(0, 0)), presets->size());
        saveShot(screenArea(panel.adjusted(-20, -20, 20, 20)), shotName(QStringLiteral("presets")));
        kelvClickButton(tool->getWidget(), "cancelBtn");
        QTRY_VERIFY(!presets->isVisible());
    }

    // A photo opened with Open, its path typed in the chooser, whose Exif tags of one group
    // end alike (ExposureMode, MeteringMode) or differ only inside (PixelXDimension,
    // PixelYDimension) beside a long value: on the Exif page, opened with its button, no
    // two rows of a group read alike on the screen, and a row names its tag under the
    // group's header without repeating it.
    void exifRowsReadApart()
    {
        const QString photo = QDir(m_folder).filePath(QStringLiteral("exposures.jpg"));
        QVERIFY(writeQuadrantJpeg(photo));
        QVERIFY(writeExposureExif(photo));
        KelvToolWidget *dock = KelvUI::getInstance()->sideBar();
        QWidget *page = dock->sidebarPage(QStringLiteral("Exif"));
        auto *tags = page ? page->findChild<QTreeWidget *>() : nullptr;
        QVERIFY(tags);
        const QList<QAction *> pages = dock->sidebarButtons()->actions();
        // The tools' page shows while the photo opens; the Exif page is looked at after.
        QWidget *tools = dock->sidebarButtons()->widgetForAction(pages.first());
        activateWindow();
        QVERIFY(kelvServerClick(tools, tools->rect().center()));
        QTRY_VERIFY(!tags->isVisible());
        if (document()->isSaveAble())
            m_boxes.answers = {MessageBoxUser::click(QMessageBox::Discard)};
        WindowUser chooser(kelvIsFileChooser, [&](QWidget *window) { kelvTypeInChooser(window, photo); });
        activateWindow();
        QVERIFY(kelvServerKeys(QStringLiteral("ctrl+o")));
        QTRY_COMPARE(chooser.used, 1);
        waitForQuiet();
        QCOMPARE(document()->getFileName(), photo);

        QWidget *button = dock->sidebarButtons()->widgetForAction(pages.last());
        activateWindow();
        QVERIFY(kelvServerClick(button, button->rect().center()));
        QTRY_VERIFY(tags->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(tags->window()));
        const QList<QTreeWidgetItem *> exposure = exifRows(tags, QStringLiteral("Exif.Photo.ExposureMode"));
        QCOMPARE(exposure.size(), 1);
        QCOMPARE(exposure.first()->text(0), QStringLiteral("ExposureMode"));
        QCOMPARE(exposure.first()->parent()->text(0), QStringLiteral("Exif.Photo"));

        for (int group = 0; group < tags->topLevelItemCount(); ++group) {
            QTreeWidgetItem *header = tags->topLevelItem(group);
            QMap<QString, QImage> shown; // each key's cell as the screen shows it
            for (int row = 0; row < header->childCount(); ++row) {
                const QModelIndex cell = tags->indexFromItem(header->child(row), 0);
                tags->scrollTo(cell);
                const QRect area = tags->visualRect(cell).intersected(tags->viewport()->rect());
                QVERIFY(!area.isEmpty());
                // Every row at the same place, so that only its text tells it.
                shown.insert(cell.data(KelvExivTreeView::kKeyRole).toString(),
                             shownOnScreen(tags->viewport(), area).copy(0, 0, area.width(), area.height()));
            }
            QCOMPARE(shown.size(), header->childCount());
            for (auto one = shown.cbegin(); one != shown.cend(); ++one) {
                for (auto other = std::next(one); other != shown.cend(); ++other)
                    QVERIFY2(one.value() != other.value(),
                             qPrintable(QStringLiteral("%1 and %2 read alike").arg(one.key(), other.key())));
            }
        }
        saveShot(screenArea(QRect(dock->mapToGlobal(QPoint(0, 0)), dock->size())), shotName(QStringLiteral("exif-rows")));
        KelvUI::getInstance()->loadFile(m_picture);
        QCOMPARE(document()->getFileName(), m_picture);
    }

    // The Exif page of the side bar, opened with its button, shows the picture's tags with
    // their values beside their keys within the dock's width, though a key is long.
    void exifValuesShowInTheDock()
    {
        KelvToolWidget *dock = KelvUI::getInstance()->sideBar();
        QWidget *page = dock->sidebarPage(QStringLiteral("Exif"));
        auto *tags = page ? page->findChild<QTreeWidget *>() : nullptr;
        QVERIFY(tags);
        QWidget *button = dock->sidebarButtons()->widgetForAction(dock->sidebarButtons()->actions().last());
        activateWindow();
        QVERIFY(kelvServerClick(button, button->rect().center()));
        QTRY_VERIFY(tags->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(tags->window()));
        const QList<QTreeWidgetItem *> rows = exifRows(tags, QStringLiteral("Exif.Image.Make"));
        QCOMPARE(rows.size(), 1);
        QVERIFY(!exifRows(tags, QStringLiteral("Exif.Photo.ComponentsConfiguration")).isEmpty());
        const QRect cell = tags->visualRect(tags->indexFromItem(rows.first(), 1)).intersected(tags->viewport()->rect());
        const QString what = QStringLiteral("value cell %1,%2 %3x%4 in a view %5 wide")
                                 .arg(cell.x()).arg(cell.y()).arg(cell.width()).arg(cell.height())
                                 .arg(tags->viewport()->width());
        QVERIFY2(!cell.isEmpty(), qPrintable(what));
        const QImage shown = shownOnScreen(tags->viewport(), cell);
        saveShot(screenArea(QRect(dock->mapToGlobal(QPoint(0, 0)), dock->size())), shotName(QStringLiteral("exif")));
        const double share = kelvShownShareOfText(shown, rows.first()->text(1), tags->font(), tags->viewport());
        QVERIFY2(share >= kKelvWholeTextInk, qPrintable(QStringLiteral("%1 of \"%2\", %3").arg(share).arg(rows.first()->text(1), what)));
    }

    // The boxes a user meets, each as the user comes to it, show their whole texts inside
    // the box, and the box within the screen. The batch comes last: it gives up the picture.
    void boxShowsItsWholeText_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("quit question") << int(QuitQuestion);
        QTest::newRow("replace question") << int(ReplaceQuestion);
        QTest::newRow("preset name taken") << int(PresetNameTaken);
        QTest::newRow("failed save, long path") << int(FailedSave);
        QTest::newRow("failed load, long name") << int(FailedLoad);
        QTest::newRow("damaged preset") << int(DamagedPreset);
    }

    void boxShowsItsWholeText()
    {
        QFETCH(int, box);
        QString shot = QStringLiteral("box-") + QString::fromLatin1(QTest::currentDataTag());
        shot.replace(QRegularExpression(QStringLiteral("[^a-z]+")), QStringLiteral("-"));
        using Reach = void (TestKelvDrawnTexts::*)(Look *, QString *, const QString &);
        static const Reach reach[] = {&TestKelvDrawnTexts::quitQuestion, &TestKelvDrawnTexts::replaceQuestion,
                                      &TestKelvDrawnTexts::presetNameTaken, &TestKelvDrawnTexts::failedSave,
                                      &TestKelvDrawnTexts::failedLoad, &TestKelvDrawnTexts::damagedPreset};
        Look look;
        QString expected;
        (this->*reach[box])(&look, &expected, shot);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(look.text, expected);
        const QString what = QStringLiteral("%1 of the ink of \"%2\"").arg(look.shown).arg(look.text);
        QVERIFY2(look.labelInBox, qPrintable(what));
        QVERIFY2(look.boxOnScreen, qPrintable(what));
        QVERIFY2(look.shown >= kKelvWholeTextInk, qPrintable(what));
    }

    // Under a window manager, the boxes with the longest titles, each as the user comes to
    // it, show their whole titles in the frame the window manager draws: the title bar
    // grabbed from the screen holds the title as it draws it in a wide window.
    void frameShowsWholeTitle_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("HDR time") << int(HdrTime);
        QTest::newRow("PDF replace question") << int(PdfReplaceQuestion);
    }

    void frameShowsWholeTitle()
    {
        if (qEnvironmentVariableIsEmpty("KELV_TEST_WINDOW_MANAGER"))
            QSKIP("No window manager draws a frame.");
        QFETCH(int, box);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        QString title;
        QImage bar;
        const auto look = [&](const MessageBoxUser::Answer &then) {
            return [&, then](QMessageBox *shown) {
                title = shown->windowTitle();
                bar = activeTitleBar(shown);
                saveShot(screenArea(shown->frameGeometry().adjusted(-40, -40, 40, 40)),
                         shotName(QStringLiteral("frame-") + tag));
                then(shown);
            };
        };
        QString expected;
        if (box == HdrTime)
            hdrTime(look(MessageBoxUser::key(Qt::Key_Return)), &expected);
        else
            pdfReplaceQuestion(look(MessageBoxUser::click(QMessageBox::No)), &expected);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(title, expected);
        QVERIFY2(!bar.isNull(), "The window manager drew no title bar of the active box.");
        const QImage whole = wholeTitleDrawn(title);
        QVERIFY2(!whole.isNull(), "The window manager drew no title in a wide window.");
        saveShot(bar.scaled(bar.size() * 3), shotName(QStringLiteral("frame-bar-") + tag));
        saveShot(whole.scaled(whole.size() * 3), shotName(QStringLiteral("frame-whole-") + tag));
        QVERIFY2(barShowsTitle(bar, whole), qPrintable(QStringLiteral("\"%1\" is cut in a title bar %2 wide")
                                                        .arg(title).arg(bar.width())));
    }
};

KELV_SHARED_GL_TEST_MAIN(TestKelvDrawnTexts)
#include "tst_kelvdrawntexts.moc"
