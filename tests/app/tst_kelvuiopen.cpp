/*
 * Drives the main window's file opening end to end, on one real window and its singletons shared
 * by the tests. Handlers put in the message sink stand in for message boxes, file choosers and
 * dialogs: they record what was asked and give the answer the running test prepared. A typical
 * test writes a file to the test folder, calls loadFile, open or reload, then compares the current
 * document, canvas, settings and recorded messages. Since loadFile asks about a changed document,
 * tests clear that mark before they end, and the settings and handlers they swap are put back.
 */
#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTestContext.h"
#include "KelvGLTexture2D.h"
#include "KelvGlobalSettings.h"
#include "KelvGpuManager.h"
#include "KelvKvdFile.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvPictureWall.h"
#include "KelvRaw.h"
#include "KelvRawUI.h"
#include "KelvSelection.h"
#include "KelvTestDir.h"
#include "KelvTestDngWriter.h"
#include "KelvTestJpeg.h"
#include "KelvTextLayer.h"
#include "KelvTitleWidget.h"
#include "KelvToolWidget.h"
#include "KelvUI.h"
#include "KelvWidget.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// The actions opening looks up by name, one or two of each state group.
const char kActions[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Actions>
  <Action name="New" guid="{OPEN-NEW}"/>
  <Action name="Open" guid="{OPEN-OPEN}"/>
  <Action name="Save" guid="3D4282B6-32E0-425a-A358-56653768C1C2"/>
  <Action name="Reload" guid="{OPEN-RELOAD}"/>
  <Action name="Undo" guid="04B3C1FD-4688-46a1-98D2-16506D887B55"/>
  <Action name="Redo" guid="0FF5F210-8068-468a-819B-DEBD576EB1B8"/>
  <Action name="Copy" guid="{OPEN-COPY}"/>
  <Action name="Clip" guid="{OPEN-CLIP}"/>
  <Action name="Select All" guid="{OPEN-SELECT-ALL}"/>
  <Action name="Inverse" guid="{OPEN-INVERSE}"/>
</Actions>
)";

// The state group of each named action above, as opening sets them.
const QStringList kGroupActions = {"Save", "Undo", "Copy", "Clip", "Select All", "Inverse"};

// The path comes in by value, so the caller's string keeps its slashes: "/t/four.JPG" gives
// "\t\four.JPG". Tests load the result and expect the document's name, or the error text, to have
// forward slashes again.
QString backslashed(QString path)
{
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// The names come sorted, as QDir does by default, so a list taken before a load and one taken
// after it compare equal when no copy was left behind. It looks in the folder initTestCase set
// through TMPDIR.
QStringList temporaryCopies()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("kelvari_temp_*")}, QDir::Files);
}

} // namespace

// The window, the current document and the files on disk carry over from one test to the next;
// init resets just the recorded messages and prepared answers. A test that marks a document as
// changed therefore clears the mark itself, or the next loadFile would ask the save question and
// add a message.
class TestKelvUIOpen : public QObject
{
    Q_OBJECT

private:
    // Made in initTestCase and kept for the whole run, so a file one test writes is still there
    // for later ones. path() dereferences it and can't be used earlier.
    std::unique_ptr<KelvTestDir> m_dir;
    // The framed window around the KelvUI instance. Screenshots and the centring check of a
    // message box measure this frame, not the inner window.
    KelvWidget *m_outer = nullptr;
    QList<KelvMessageSink::Message> m_messages;
    // What the message handler returns for a message, whichever buttons it offers. A test sets it
    // just before the load that should ask, and init puts it back to Ok.
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
    QString m_chosenFile;
    // Counts file questions of any kind, refused ones too.
    int m_fileQueries = 0;

    // The parts of a document the range tests craft.
    enum Part { RasterBlend, TextBlend, CurrentChannel, VisibleChannel };

    static KelvUI *window() { return KelvUI::getInstance(); }
    // Looked up afresh on each call, because a load replaces the current document. A pointer kept
    // across a load may dangle, so tests hold a QPointer, or compare the bare address without
    // following it, where the document may have gone.
    static KelvContext *document() { return KelvContextManager::getInstance()->getCurrentContext(); }
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Returns a copy of the layer's bytes, which stays valid after the document is replaced. The
    // index must name an existing layer, as nothing here checks for null.
    static QByteArray layerPixels(int index = 0)
    {
        KelvPictureHost *host = document()->getLayerManager()->getLayer(index)->getPictureHost();
        return QByteArray(reinterpret_cast<const char *>(host->getData()), qsizetype(host->byteSize()));
    }
    // Four bytes a pixel leave no padding at the row ends, so the result lines up byte for byte
    // with a layer's memory: a 240 x 176 picture gives 168960 bytes.
    static QByteArray imageBytes(const QImage &image)
    {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        return QByteArray(reinterpret_cast<const char *>(argb.constBits()), qsizetype(argb.sizeInBytes()));
    }
    // The document as the view composited it, row 0 at the top of the visible part.
    static QImage composite(KelvCanvas *canvas)
    {
        // The picture's size has to be worked out the way the canvas sizes its buffer, rounding
        // up: a visible width of 100 at scale 3 gives 34 columns, not 33. The copy below takes its
        // length from this size, so the raw data must hold at least that many bytes.
        const QRectF visible = canvas->getVisibleRect();
        const double f = canvas->getFboScale();
        const unsigned char *bytes = canvas->getCanvasRawData();
        if (!bytes)
            return QImage();
        QImage image(int(std::ceil(visible.width() / f)), int(std::ceil(visible.height() / f)), QImage::Format_ARGB32);
        memcpy(image.bits(), bytes, size_t(image.sizeInBytes()));
        return image;
    }
    // Keyed by name, so two maps compare equal whatever the order the actions were listed in. Each
    // name in kGroupActions must also stand in kActions, since the action found is used without a
    // null check.
    static QMap<QString, bool> groupStates()
    {
        QMap<QString, bool> states;
        for (const QString &name : kGroupActions)
            states[name] = KelvActionManager::getInstance()->getActionByName(name)->isEnabled();
        return states;
    }
    // A linear DNG of that size in the test folder; empty when it could not be written.
    QString linearDng(const QString &name, QSize size) const
    {
        KelvTestDngWriter writer;
        writer.width = size.width();
        writer.height = size.height();
        writer.layout = KelvTestDngWriter::Linear;
        // The null string on failure lets callers stop with one QVERIFY on isEmpty before they try
        // to load the file.
        return writer.write(path(name)) ? path(name) : QString();
    }
    // A document of one named picture that tests can mark as changed.
    void openFresh(const QString &name = QStringLiteral("four.png"))
    {
        // Only the size matters here; the pixels are left unset and no test reads them. 24 x 16 is
        // also the size of the layer and preview that the document tests add, so a change here
        // must be made there too.
        QVERIFY(QImage(QSize(24, 16), QImage::Format_ARGB32).save(path(name)));
        window()->loadFile(path(name));
        QCOMPARE(document()->getFileName(), path(name));
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_dir = std::make_unique<KelvTestDir>();
        // A temporary folder of its own: the raw copies other tests make meanwhile in the
        // shared one would count as copies left behind here.
        const QString temporary = path(QStringLiteral("tmp"));
        // The folder must exist before the comparison below, because canonicalPath gives an empty
        // string for a path that does not exist.
        QVERIFY(QDir().mkpath(temporary));
        // Set before the window is built, so that temporary files made from here on land in the
        // test's own folder. The next line proves that Qt took the value.
        qputenv("TMPDIR", QFile::encodeName(temporary));
        QCOMPARE(QDir::tempPath(), QDir(temporary).canonicalPath());
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\nStyle=Metro\n"));
        QVERIFY(m_dir->write(QStringLiteral("actions.xml"), kActions));
        // The calls elsewhere in this test pass no path, so this one has to come first, and before
        // window() builds the interface that looks its actions up.
        KelvActionManager::getInstance(path(QStringLiteral("actions.xml")));
        // No box appears: the message is noted and the prepared answer goes straight back, so
        // loadFile runs through without waiting for a user.
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message;
            return m_answer;
        });
        KelvMessageSink::getInstance()->setQueryHandler([this](const KelvMessageSink::Query &query) {
            ++m_fileQueries;
            KelvMessageSink::Answer answer;
            // Any question other than opening a file is refused even when a file is prepared. The
            // savePrompt row without a suffix counts on that: Save asks for a name, gets a
            // refusal, and the changed document stays.
            answer.accepted = query.kind == KelvMessageSink::OpenFile && !m_chosenFile.isEmpty();
            if (answer.accepted)
                answer.files << m_chosenFile;
            return answer;
        });
        KelvUI *ui = window();
        m_outer = new KelvWidget(ui, ui->mainMenuBar(), KelvTitleWidget::TitleButtonFlag(15));
        m_outer->resize(1024, 700);
        m_outer->show();
        // Grabbing the screen and measuring the frame need a window that is really showing, so the
        // run stops here if it never appears.
        QVERIFY(QTest::qWaitForWindowExposed(m_outer));
    }
    // QTest calls this before each test function and again before each data row, so a row never
    // sees the messages of the row before.
    void init()
    {
        m_messages.clear();
        m_answer = QMessageBox::Ok;
        m_chosenFile.clear();
        m_fileQueries = 0;
    }
    void cleanupTestCase()
    {
        // Both handlers capture this object, while the sink is a singleton that can outlive it.
        // Empty functions drop those captures.
        KelvMessageSink::getInstance()->setMessageHandler({});
        KelvMessageSink::getInstance()->setQueryHandler({});
    }

    // The kind follows from the text after the last dot of the last path part, whatever its case;
    // the paths need not exist. So "backup.kvd.png" is a picture and "a.kvd.jpg" a JPEG, although
    // both contain ".kvd". A raw suffix has no kind of its own and counts as a picture.
    void fileKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("jpg") << "/p/a.jpg" << int(KelvUI::JpegFile);
        QTest::newRow("JPG") << "/p/a.JPG" << int(KelvUI::JpegFile);
        QTest::newRow("jpeg") << "/p/a.JpEg" << int(KelvUI::JpegFile);
        QTest::newRow("kvd") << "/p/a.kvd" << int(KelvUI::DocumentFile);
        QTest::newRow("KVD") << "/p/a.KVD" << int(KelvUI::DocumentFile);
        QTest::newRow("backup.kvd.png") << "/p/backup.kvd.png" << int(KelvUI::PictureFile);
        QTest::newRow("kvd.jpg") << "/p/a.kvd.jpg" << int(KelvUI::JpegFile);
        QTest::newRow("png") << "/p/a.png" << int(KelvUI::PictureFile);
        QTest::newRow("raw") << "/p/a.DNG" << int(KelvUI::PictureFile);
        QTest::newRow("no dot") << "/p/picture" << int(KelvUI::NoFile);
        // A dot in a folder name must not pass for a suffix, with either kind of slash. Cutting at
        // the last dot of the whole path would read "d/picture" as the suffix here.
        QTest::newRow("dot only in a folder") << "/p.d/picture" << int(KelvUI::NoFile);
        QTest::newRow("backslashes") << "C:\\pictures.d\\b.KVD" << int(KelvUI::DocumentFile);
        QTest::newRow("backslashes, no dot") << "C:\\pictures.d\\b" << int(KelvUI::NoFile);
    }
    void fileKinds()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        // Compared as integers because the data column holds int, which spares registering the
        // enum as a metatype.
        QCOMPARE(int(KelvUI::fileKind(name)), kind);
    }

    // A JPEG named with backslashes and a capital suffix opens through the codec with
    // the toolkit's pixels, as one layer; the window follows.
    void opensJpeg()
    {
        const QString file = path(QStringLiteral("four.JPG"));
        QVERIFY(writeQuadrantJpeg(file));
        QSignalSpy opened(window(), &KelvUI::fileOpened);
        // A QPointer turns null when its object is deleted, so the check after the load proves
        // that the old document was freed and not merely replaced as the current one.
        QPointer<KelvContext> before = document();
        window()->loadFile(backslashed(file));
        QVERIFY(before.isNull()); // exactly one document is left
        QVERIFY(document());
        QCOMPARE(document()->getFileName(), file);
        QVERIFY(!document()->isSaveAble());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 1);
        QCOMPARE(document()->getLayerManager()->getLayer(0)->getLayerName(), QStringLiteral("layer 0"));
        // The codec's pixels must equal those of Qt's own reader exactly, not nearly, although
        // JPEG is lossy.
        QCOMPARE(layerPixels(), imageBytes(QImage(file)));
        QCOMPARE(window()->getCanvas()->getCanvasWidth(), 240);
        QCOMPARE(window()->getCanvas()->getCanvasHeight(), 176);
        // The selection object exists at the document's size even though nothing is selected,
        // which the next line checks separately.
        QCOMPARE(document()->getSelection()->getWidth(), 240);
        QVERIFY(!document()->hasSelection());

        // From here on the rest of the window is checked: the picture wall moves to the file's
        // folder, the full path is stored for the next Open, and the file heads the recent list.
        QCOMPARE(window()->pictureWall()->getCurrentDir(), m_dir->path());
        QCOMPARE(QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName())
                     .value(QStringLiteral("open path"))
                     .toString(),
                 file);
        QCOMPARE(KelvGlobalSettings::getInstance()->getRecentFiles().value(0), file);
        // Save is on although the document is unchanged. Inverse is off here but on after opening
        // a saved document, so the two expected maps are not interchangeable.
        const QMap<QString, bool> states{{"Save", true},  {"Undo", false},      {"Copy", false},
                                         {"Clip", true},  {"Select All", true}, {"Inverse", false}};
        QCOMPARE(groupStates(), states);
        QCOMPARE(window()->sideBar()->previewImage().size(), QSize(90, 108));
        QCOMPARE(window()->sideBar()->previewPage(), QStringLiteral("Color Effects"));
        QVERIFY(m_messages.isEmpty());
        // What the view shows: the four quadrants, centred.
        KelvCanvas *canvas = window()->getCanvas();
        // Colour 0 must lie left of colour 1 and above colour 2, which catches a view that is
        // mirrored or upside down. At full size a quadrant of the 240 x 176 picture has 120 x 88 =
        // 10560 pixels, so asking for more than 1000 leaves room for a view drawn smaller and for
        // blurred edges.
        const QList<QColor> colours = quadrantColours();
        const QImage view = composite(canvas);
        QVERIFY(findColour(view, colours[0]).count > 1000);
        QVERIFY(findColour(view, colours[0]).centre.x() < findColour(view, colours[1]).centre.x());
        QVERIFY(findColour(view, colours[0]).centre.y() < findColour(view, colours[2]).centre.y());
        saveShot(view, QStringLiteral("kelvui-open-jpeg-view.png"));
        saveShot(m_outer->screen()->grabWindow(m_outer->winId()).toImage(), QStringLiteral("kelvui-open-jpeg.png"));
    }

    // What the codec does not give goes to the toolkit: a PNG named .jpg and a CMYK JPEG
    // still read, a JPEG over the size limit is offered for shrinking (refused here,
    // silently).
    void jpegFallsBackToTheToolkit()
    {
        const QString disguised = path(QStringLiteral("png-inside.jpg"));
        // The format is named because QImage would otherwise choose it by the suffix and write a
        // real JPEG.
        QVERIFY(QImage(QSize(30, 20), QImage::Format_ARGB32).save(disguised, "PNG"));
        window()->loadFile(disguised);
        QCOMPARE(document()->getFileName(), disguised);
        QCOMPARE(window()->getCanvas()->getCanvasWidth(), 30);
        // Four channels: the toolkit's reader converts them.
        QVERIFY(m_dir->write(QStringLiteral("cmyk.jpg"), kelvTestCmykJpeg(12, 9)));
        window()->loadFile(path(QStringLiteral("cmyk.jpg")));
        QCOMPARE(document()->getFileName(), path(QStringLiteral("cmyk.jpg")));
        QCOMPARE(window()->getCanvas()->getCanvasWidth(), 12);
        QCOMPARE(layerPixels(), imageBytes(QImage(path(QStringLiteral("cmyk.jpg")))));

        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        // The settings object is shared with later tests, so the old limit is kept and put back
        // after the load.
        const QSize limit = settings->getImageLimitSize();
        settings->setImageLimitSize(QSize(100, 100));
        const QString big = path(QStringLiteral("big.jpg"));
        QVERIFY(writeQuadrantJpeg(big, QSize(240, 176)));
        // Answers any dialog with a refusal, which here is the offer to shrink: 240 x 176 is over
        // the limit of 100 x 100 on both sides.
        KelvMessageSink::getInstance()->setDialogHandler([](QDialog *) { return int(QDialog::Rejected); });
        window()->loadFile(big);
        // The handler and the limit go back before the checks, because a failing check returns
        // from the test at once and would leave them in place for the tests that follow.
        KelvMessageSink::getInstance()->setDialogHandler({});
        settings->setImageLimitSize(limit);
        QVERIFY(document()->getFileName() != big);
        // Refusing leaves an empty document, not the CMYK picture that was open before.
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 0);
        QVERIFY(m_messages.isEmpty());
    }

    // An unreadable picture leaves the empty document and says so; while a batch is
    // applied it is only logged and the document stays.
    void unreadablePicture()
    {
        QVERIFY(m_dir->write(QStringLiteral("broken.png"), "no picture here"));
        window()->loadFile(path(QStringLiteral("broken.png")));
        // Outside a batch the previous document is already gone when reading fails, so what
        // remains has no layers.
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 0);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QStringLiteral("Error"));
        QCOMPARE(m_messages[0].text, QStringLiteral("Failed to load ") + path(QStringLiteral("broken.png")));

        openFresh();
        m_messages.clear();
        KelvContext *batchDocument = document();
        batchDocument->setApplyingBatch(true);
        window()->loadFile(path(QStringLiteral("broken.png")));
        // This comparison comes before the flag is cleared through the same pointer. If the load
        // had replaced the document, the test would stop here and not touch a freed object.
        QCOMPARE(document(), batchDocument);
        batchDocument->setApplyingBatch(false);
        QVERIFY(m_messages.isEmpty());
    }

    // A raw file opens marked unsaved through the develop module, with its dialog unless
    // batching; the batching flag survives the new document. A cancelled dialog opens
    // nothing and says nothing.
    void rawFiles()
    {
        const QString raw = linearDng(QStringLiteral("shot.DNG"), QSize(40, 30));
        QVERIFY(!raw.isEmpty());
        int dialogs = 0;
        bool open = true;
        // Stands in for running the dialog. It captures the two locals by reference, so a test can
        // switch from opening to cancelling between loads, and it has to be removed before the
        // function returns.
        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *dialog) {
            ++dialogs;
            auto *develop = qobject_cast<KelvRawUI *>(dialog);
            if (develop && open)
                develop->onOpenBtnClicked();
            else if (develop)
                develop->reject();
            return int(open ? QDialog::Accepted : QDialog::Rejected);
        });
        m_messages.clear();
        window()->loadFile(raw);
        QCOMPARE(dialogs, 1);
        QCOMPARE(document()->getFileName(), raw);
        QVERIFY(document()->isSaveAble());
        const int developedWidth = window()->getCanvas()->getCanvasWidth(); // less the sensor's margins
        // The margins cut from the 40 columns are not fixed here, so the width is only bounded.
        // The batch load below must then give exactly the same width, which ties the path without
        // a dialog to the one with it.
        QVERIFY(developedWidth > 20 && developedWidth <= 40);
        QVERIFY(!KelvRaw::getInstance()->hasConvertedPicture()); // handed over already

        // A raw document opens marked as changed. Without this the next load would ask the save
        // question, and the check that no message came would fail.
        document()->setSaveAble(false);
        open = false;
        window()->loadFile(raw);
        QCOMPARE(dialogs, 2);
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 0);
        QVERIFY(m_messages.isEmpty());
        open = true;

        // Set on the empty document that the cancelled dialog left. The load replaces that
        // document, so finding the flag afterwards shows that it was carried over to the new one.
        document()->setBatching(true);
        window()->loadFile(raw);
        QVERIFY(document()->isBatching());
        QCOMPARE(dialogs, 2);
        QCOMPARE(window()->getCanvas()->getCanvasWidth(), developedWidth);
        document()->setBatching(false);
        document()->setSaveAble(false);
        KelvMessageSink::getInstance()->setDialogHandler({});

        // On Intel graphics a private copy is read and removed, through the picture reader
        // (here a picture the toolkit reads whatever its name).
        const QString readable = path(QStringLiteral("readable.DNG"));
        // PNG data under a raw name: opening it shows that the picture reader was used, not the
        // raw developer.
        QVERIFY(QImage(QSize(20, 10), QImage::Format_ARGB32).save(readable, "PNG"));
        const QStringList copiesBefore = temporaryCopies();
        // Pretends the graphics card is Intel's for this one load, so the copying path runs on any
        // machine. The empty string below ends the pretence before the checks can stop the test.
        KelvGpuManager::getInstance()->setVendorOverride(QStringLiteral("Intel Open Source Technology Center"));
        window()->loadFile(readable);
        KelvGpuManager::getInstance()->setVendorOverride(QString());
        QCOMPARE(document()->getFileName(), readable);
        QCOMPARE(window()->getCanvas()->getCanvasHeight(), 10);
        QCOMPARE(temporaryCopies(), copiesBefore);
        document()->setSaveAble(false);
    }

    // A raw picture larger than the image size limit opens cut to its top-left part, and
    // the user is warned of both sizes (the log alone would reach no one): once the
    // develop dialog is up, centred over it; opened without the dialog, centred over the
    // main window. The real box, answered as it shows.
    void rawCutIsTold_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::newRow("develop dialog") << false;
        QTest::newRow("opened directly") << true;
    }
    void rawCutIsTold()
    {
        QFETCH(bool, direct);
        const QString raw = linearDng(QStringLiteral("wide.DNG"), QSize(64, 40));
        QVERIFY(!raw.isEmpty());
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        const QSize limit = settings->getImageLimitSize();
        // Smaller than the 64 x 40 raw on both sides, even after its margins are taken off, so
        // both width and height get cut.
        settings->setImageLimitSize(QSize(32, 24));
        settings->setRawDirectOpen(direct);
        struct Box {
            QMessageBox::Icon icon;
            QString title, text;
            QRect frame;
        };
        QList<Box> told;
        // The real message box blocks inside its own event loop until it is answered. The timer
        // keeps firing in that loop, and that is how the box gets recorded and closed while
        // loadFile is still waiting.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            // The modal widget may be absent or another dialog at a given tick, so ticks that find
            // no message box do nothing.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // Everything is copied before accept closes the box, as its place on the screen
                // can't be read reliably afterwards.
                told << Box{box->icon(), box->windowTitle(), box->text(), box->frameGeometry()};
                saveShot(box->grab().toImage(), QStringLiteral("raw-cut-%1.png").arg(direct ? "window" : "develop"));
                box->accept();
            }
        });
        answer.start(20);
        // With no handler the sink shows the real box, which this test needs in order to measure
        // where it appears.
        KelvMessageSink::getInstance()->setMessageHandler({});
        QRect develop;
        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *dialog) {
            if (auto *raw = qobject_cast<KelvRawUI *>(dialog)) {
                raw->prepareToShow();
                raw->show();
                // Waiting runs the event loop, so the warning can come up over the visible dialog
                // and the timer can answer it. If no warning comes the wait times out, the
                // rectangle stays empty, and the count of recorded boxes below fails the test.
                if (QTest::qWaitForWindowExposed(raw) && QTest::qWaitFor([&] { return !told.isEmpty(); }))
                    develop = raw->frameGeometry();
                raw->onOpenBtnClicked();
                raw->hide();
            }
            return int(QDialog::Accepted);
        });
        window()->loadFile(raw);
        KelvMessageSink::getInstance()->setDialogHandler({});
        // The same recording handler as in initTestCase. Later tests read m_messages, so it has to
        // be back before any check here can end the test.
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message;
            return m_answer;
        });
        settings->setImageLimitSize(limit);
        settings->setRawDirectOpen(false);
        document()->setSaveAble(false); // the next test opens without a question
        QCOMPARE(document()->getFileName(), raw);
        QCOMPARE(window()->getCanvas()->getCanvasWidth(), 32);
        QCOMPARE(window()->getCanvas()->getCanvasHeight(), 24);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].icon, QMessageBox::Warning);
        QCOMPARE(told[0].title, QStringLiteral("Picture Too Large"));
        // Anchored at both ends, so the whole text must fit the pattern. The three groups take the
        // file name, the full width and the full height; the cut size 32 x 24 is written out, as
        // it equals the limit set above.
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^(.*) is (\\d+) x (\\d+) pixels, more than the image size limit allows: "
                                              "only its top-left 32 x 24 pixels are opened\\.$"))
                .match(told[0].text);
        QVERIFY2(match.hasMatch(), qPrintable(told[0].text));
        QCOMPARE(match.captured(1), raw);
        // The whole developed picture, less the sensor's margins.
        QVERIFY(match.captured(2).toInt() > 32 && match.captured(2).toInt() <= 64);
        // Margins make the full height uncertain, but it must be more than the limit of 24, or
        // nothing would have been cut there, and at most the 40 rows written.
        QVERIFY(match.captured(3).toInt() > 24 && match.captured(3).toInt() <= 40);
        const QPoint centre = direct ? m_outer->frameGeometry().center() : develop.center();
        const QPoint at = told[0].frame.center();
        // The distance is the horizontal and vertical offsets added together: 40 and 20 off makes
        // 60 and passes, 40 and 30 makes 70 and fails. An exact match is not asked for, since the
        // desktop may shift a window a little.
        QVERIFY2((at - centre).manhattanLength() <= 64, qPrintable(QStringLiteral("box at %1, %2; over %3, %4")
                                                                       .arg(at.x())
                                                                       .arg(at.y())
                                                                       .arg(centre.x())
                                                                       .arg(centre.y())));
    }

    // Changes are asked about first: Cancel and an unsuccessful Save keep the document,
    // a successful Save and Discard open.
    void savePrompt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opens");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << "four.png" << false;
        // Without a suffix Save asks for a name, and the question is cancelled.
        QTest::newRow("save leaves changes") << int(QMessageBox::Save) << "four" << false;
        // The name has a suffix and the file does not exist yet, so the save needs no further
        // question and finding the file afterwards proves that it was written.
        QTest::newRow("save") << int(QMessageBox::Save) << "saved.png" << true;
        QTest::newRow("discard") << int(QMessageBox::Discard) << "four.png" << true;
    }
    void savePrompt()
    {
        QFETCH(int, answer);
        QFETCH(QString, name);
        QFETCH(bool, opens);
        openFresh();
        KelvContext *changed = document();
        // Renames the document in memory only; no file of that name is made here. In the Save rows
        // the file can then exist only if saving wrote it.
        changed->setFileName(path(name));
        changed->setSaveAble(true);
        const QString next = path(QStringLiteral("next.png"));
        QVERIFY(QImage(QSize(5, 5), QImage::Format_ARGB32).save(next));
        m_answer = QMessageBox::StandardButton(answer);
        window()->loadFile(next);
        // Just the one question in each row: neither a successful save nor a cancelled one adds a
        // message of its own.
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QStringLiteral("Alert"));
        QCOMPARE(m_messages[0].text, QStringLiteral("This document has been modified. Save it? "));
        QCOMPARE(m_messages[0].defaultButton, QMessageBox::Save);
        QCOMPARE(document()->getFileName(), opens ? next : path(name));
        if (answer == QMessageBox::Save)
            QCOMPARE(QFileInfo::exists(path(name)), opens);
        // The same object must stay, not a reopened copy that happens to have the same name.
        if (!opens)
            QCOMPARE(document(), changed);
        // Rows that keep the document leave it marked as changed, and the openFresh of the next
        // row would then be asked about it.
        document()->setSaveAble(false);
    }

    // A saved document opens with its layers and canvas, sets the groups for a document,
    // and emits no fileOpened; each refusal names the file and keeps the open document.
    void opensDocuments()
    {
        openFresh();
        auto *extra = new KelvLayer(QStringLiteral("second"));
        auto *host = new KelvPictureHost(24, 16, 4);
        // One byte value throughout makes the layer easy to recognise after the round trip: 24 x
        // 16 x 4 = 1536 bytes of 77 are expected back from layer 1.
        memset(host->getData(), 77, size_t(host->byteSize()));
        extra->setKelvPictureHost(host);
        document()->getLayerManager()->addLayer(extra, false);
        const QString file = path(QStringLiteral("doc.KVD"));
        QVERIFY(KelvKvdFile::write(file, document(), QImage(24, 16, QImage::Format_ARGB32), 2));

        // Another picture is opened in between, so the name, layers and canvas checked below can
        // come only from loading the saved document.
        openFresh(QStringLiteral("other.png"));
        // Created after openFresh, so that opening the PNG is not counted and zero signals refers
        // to the document alone.
        QSignalSpy opened(window(), &KelvUI::fileOpened);
        QPointer<KelvContext> before = document();
        window()->loadFile(file);
        QVERIFY(before.isNull());
        QCOMPARE(document()->getFileName(), file);
        QCOMPARE(document()->getLayerManager()->getLayerCount(), 2);
        QCOMPARE(layerPixels(1), QByteArray(24 * 16 * 4, char(77)));
        QCOMPARE(window()->getCanvas()->getCanvasWidth(), 24);
        // Compares pointers: the canvas must work on the new document's selection object, not on
        // that of the freed one.
        QCOMPARE(window()->getCanvas()->getSelection(), document()->getSelection());
        QCOMPARE(opened.size(), 0);
        const QMap<QString, bool> states{{"Save", true},  {"Undo", false},      {"Copy", false},
                                         {"Clip", true},  {"Select All", true}, {"Inverse", true}};
        QCOMPARE(groupStates(), states);
        QCOMPARE(KelvGlobalSettings::getInstance()->getRecentFiles().value(0), file);

        const QByteArray saved = m_dir->read(QStringLiteral("doc.KVD"));
        // QByteArray copies on write, so changing a byte here leaves the saved bytes whole for the
        // truncated case below.
        QByteArray newer = saved;
        newer[7] = 3;
        // Three kinds of damage, each with its own text: content that is no document at all, a
        // changed byte 7 that makes the file count as one from a higher version, and a file that
        // lacks its last 8 bytes.
        const QList<QPair<QByteArray, QString>> refusals{
            {QByteArray("not a document"), QStringLiteral(" is not a Kelvari document.")},
            {newer, QStringLiteral(" is saved by higher version of Kelvari, please update your Kelvari to open "
                                   "this document.")},
            {saved.left(saved.size() - 8), QStringLiteral(" is not a  valid kvd file.")}};
        for (const auto &refusal : refusals) {
            // Each refusal starts from a newly opened document, so a failed load that replaced it
            // would show in the pointer comparison.
            openFresh();
            KelvContext *kept = document();
            m_messages.clear();
            QVERIFY(m_dir->write(QStringLiteral("bad.kvd"), refusal.first));
            window()->loadFile(backslashed(path(QStringLiteral("bad.kvd"))));
            QCOMPARE(document(), kept);
            QCOMPARE(m_messages.size(), 1);
            QCOMPARE(m_messages[0].title, QStringLiteral("Error"));
            QCOMPARE(m_messages[0].text, path(QStringLiteral("bad.kvd")) + refusal.second);
        }
    }

    // A document holding a blend mode or a channel choice outside its range is damaged: it
    // is refused with the damaged-document message and the open document stays.
    void refusesValuesOutOfRange_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("opens");
        QTest::newRow("raster layer's blend mode 12345") << int(RasterBlend) << 12345 << false;
        // 5 lies between accepted values and is still refused, while 240 passes and 250 does not.
        // A test for smallest and largest alone would let 5 through, so the loader has to check
        // for the known modes.
        QTest::newRow("raster layer's blend mode 5") << int(RasterBlend) << 5 << false;
        QTest::newRow("raster layer's blend mode 250") << int(RasterBlend) << 250 << false;
        QTest::newRow("raster layer's blend mode -10") << int(RasterBlend) << -10 << false;
        QTest::newRow("text layer's blend mode 12345") << int(TextBlend) << 12345 << false;
        QTest::newRow("current channel 12345") << int(CurrentChannel) << 12345 << false;
        QTest::newRow("current channel 8") << int(CurrentChannel) << 8 << false;
        QTest::newRow("visible channel 12345") << int(VisibleChannel) << 12345 << false;
        QTest::newRow("visible channel -1") << int(VisibleChannel) << -1 << false;
        QTest::newRow("raster layer's blend mode 240") << int(RasterBlend) << 240 << true;
        QTest::newRow("text layer's blend mode 120") << int(TextBlend) << 120 << true;
        // Zero is a valid current channel and must not be taken for a missing value; 8 and above
        // it 12345 are refused.
        QTest::newRow("current channel 0 (mask edited)") << int(CurrentChannel) << 0 << true;
        QTest::newRow("visible channel 4") << int(VisibleChannel) << 4 << true;
    }
    void refusesValuesOutOfRange()
    {
        QFETCH(int, part);
        QFETCH(int, value);
        QFETCH(bool, opens);
        openFresh(QStringLiteral("crafted.png"));
        auto *text = new KelvTextLayer(QStringLiteral("words"));
        text->setText(QStringLiteral("words"));
        // The text layer goes in second, so the raster layer keeps index 0, which the switch below
        // relies on.
        document()->getLayerManager()->addLayer(text, false);
        // Changes one value a row and leaves the rest of the document valid, so a refusal can come
        // only from that value.
        switch (Part(part)) {
        case RasterBlend: document()->getLayerManager()->getLayer(0)->setBlendMode(value); break;
        case TextBlend: text->setBlendMode(value); break;
        case CurrentChannel: document()->setCurrentChannel(value); break;
        case VisibleChannel: document()->setVisibleChannel(value); break;
        }
        const QString file = path(QStringLiteral("crafted.kvd"));
        // Writing must succeed even for a value out of range, because the refusal under test
        // belongs to loading.
        QVERIFY(KelvKvdFile::write(file, document(), QImage(24, 16, QImage::Format_ARGB32), 2));

        // Replaces the crafted document with an ordinary one, so there is something to keep and
        // the crafted values are no longer in memory when the file is read.
        openFresh();
        KelvContext *kept = document();
        m_messages.clear();
        window()->loadFile(file);
        if (opens) {
            QVERIFY(m_messages.isEmpty());
            QCOMPARE(document()->getFileName(), file);
            QCOMPARE(document()->getLayerManager()->getLayerCount(), 2);
            return;
        }
        QCOMPARE(document(), kept);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QStringLiteral("Error"));
        // The comparison is exact, including the two spaces before "valid", so a change to the
        // message text has to be made here and in opensDocuments together.
        QCOMPARE(m_messages[0].text, file + QStringLiteral(" is not a  valid kvd file."));
    }

    // Open offers the folder of the last opened file; choosing the open file does nothing.
    void openDialog()
    {
        openFresh();
        QPointer<KelvContext> current = document();
        m_chosenFile = path(QStringLiteral("four.png"));
        window()->open();
        // One question shows that the chooser really ran; without this, an open() that did nothing
        // at all would also leave the document unchanged.
        QCOMPARE(m_fileQueries, 1);
        QCOMPARE(document(), current.data());

        m_chosenFile = path(QStringLiteral("other.png"));
        QVERIFY(QImage(QSize(6, 6), QImage::Format_ARGB32).save(m_chosenFile));
        window()->open();
        QCOMPARE(document()->getFileName(), m_chosenFile);
        // The old document is gone, or at least no longer the current one (a new one may
        // be built where the old one was, so its address alone proves nothing).
        QVERIFY(current.isNull() || document() != current.data());
    }

    // Reload asks only about a changed document, and opens it again on OK.
    void reload()
    {
        openFresh();
        QPointer<KelvContext> current = document();
        window()->reload();
        QCOMPARE(document(), current.data());
        QVERIFY(m_messages.isEmpty());

        current->setSaveAble(true);
        // Cancelling leaves the changed mark in place, which is why the reload after it asks again
        // without setting the mark a second time.
        m_answer = QMessageBox::Cancel;
        window()->reload();
        QCOMPARE(document(), current.data());
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QStringLiteral("Alert"));
        QCOMPARE(m_messages[0].text, QStringLiteral("Reload this file? \n") + path(QStringLiteral("four.png")));

        m_answer = QMessageBox::Ok;
        window()->reload();
        // A new document may take a freed one's address: gone or different counts as new.
        QVERIFY(current.isNull() || document() != current.data());
        QCOMPARE(document()->getFileName(), path(QStringLiteral("four.png")));
        QVERIFY(!document()->isSaveAble());
        // One question from the cancelled reload and one from the accepted reload.
        QCOMPARE(m_messages.size(), 2); // no save prompt: the flag was cleared first
    }

    // The preview samples the picture's centre nearest-neighbour at the 90:108 shape:
    // each row names a picture, a preview pixel and the picture pixel it shows.
    void colorEffectsPreview_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("from");
        QTest::newRow("one pixel, corner") << QSize(1, 1) << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("one pixel, far corner") << QSize(1, 1) << QPoint(89, 107) << QPoint(0, 0);
        QTest::newRow("same size, corner") << QSize(90, 108) << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("same size, centre") << QSize(90, 108) << QPoint(45, 54) << QPoint(45, 54);
        QTest::newRow("same size, far corner") << QSize(90, 108) << QPoint(89, 107) << QPoint(89, 107);
        // Going by the centre row, preview column 45 shows picture column 89. Two columns a step
        // from there would reach 89 - 90 = -1 at preview column 0, so the position has to be
        // clamped to 0.
        QTest::newRow("twice, clamped corner") << QSize(179, 215) << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("twice, centre") << QSize(179, 215) << QPoint(45, 54) << QPoint(89, 107);
        // Neighbouring preview columns 45 and 46 show picture columns 89 and 91. Column 90 is
        // skipped, not blended in, as nearest-neighbour sampling requires.
        QTest::newRow("twice, next") << QSize(179, 215) << QPoint(46, 54) << QPoint(91, 107);
        QTest::newRow("twice, far corner") << QSize(179, 215) << QPoint(89, 107) << QPoint(177, 213);
        // At the 90:108 shape 20 rows go with about 16.7 columns, so only columns 492 to 507
        // around the middle of the 1000 are shown, and all rows from 0 to 19.
        QTest::newRow("wide, corner") << QSize(1000, 20) << QPoint(0, 0) << QPoint(492, 0);
        QTest::newRow("wide, far corner") << QSize(1000, 20) << QPoint(89, 107) << QPoint(507, 19);
        // The same the other way round: 7 columns go with about 8.4 rows, so the preview runs from
        // row 446 to row 453 of the 900.
        QTest::newRow("tall, corner") << QSize(7, 900) << QPoint(0, 0) << QPoint(0, 446);
        QTest::newRow("tall, centre") << QSize(7, 900) << QPoint(45, 54) << QPoint(3, 450);
        QTest::newRow("tall, far corner") << QSize(7, 900) << QPoint(89, 107) << QPoint(5, 453);
    }
    void colorEffectsPreview()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QFETCH(QPoint, from);
        KelvPictureHost picture(unsigned(size.width()), unsigned(size.height()), 4);
        // Blue holds x, green y (both modulo 256), red their high bits, alpha 0.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                // The offset is worked out in 64 bits, four bytes a pixel with no gap between
                // rows, which is how the picture host lays out its data.
                unsigned char *pixel = picture.getData() + (qint64(y) * size.width() + x) * 4;
                pixel[0] = uchar(x);
                pixel[1] = uchar(y);
                // The low four bits take the part of x above 255 and the high four bits that of y,
                // so each pixel carries its own position up to 4095. For x = 492 blue is 236 and
                // the low bits are 1; for y = 450 green is 194 and the high bits are 1.
                pixel[2] = uchar((x >> 8) | ((y >> 8) << 4));
                pixel[3] = 0;
            }
        const QImage preview = KelvUI::colorEffectsPreview(picture);
        QCOMPARE(preview.size(), QSize(90, 108));
        const QRgb pixel = preview.pixel(at);
        // The source alpha is 0 everywhere, so 255 here shows that the preview is made opaque and
        // does not copy the picture's transparency.
        QCOMPARE(qAlpha(pixel), 255);
        // Undoes the packing above: 236 + 1 x 256 = 492 and 194 + 1 x 256 = 450. A wrong sample
        // therefore reports the picture position it came from, not just a wrong colour.
        QCOMPARE(QPoint(qBlue(pixel) | ((qRed(pixel) & 15) << 8), qGreen(pixel) | ((qRed(pixel) >> 4) << 8)), from);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the moc output has to be included below it for
// the signals, slots and test functions to be known.
KELV_SHARED_GL_TEST_MAIN(TestKelvUIOpen)
#include "tst_kelvuiopen.moc"
