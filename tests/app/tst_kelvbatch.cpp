/*
 * Checks batch processing at three levels: size, placement and path rules called directly, actions
 * applied to a live layer, and whole files taken from input to output. The setup before each test
 * builds a new picture document, a control that applies actions and a step that wraps it with
 * loading and saving. Action lists go either straight to the control, after which the layer is
 * read back, or through the step, after which the written file is opened again. Both objects send
 * their progress lines into one shared list, so tests can compare the exact order of events. The
 * last tests feed the same step to a threaded run and hold its files and lines against those of
 * single calls.
 */
#include "KelvBatchActionFilter.h"
#include "KelvBatchActionLogo.h"
#include "KelvBatchActionResize.h"
#include "KelvBatchActionResizeWidget.h"
#include "KelvBatchActionRotation.h"
#include "KelvBatchActionText.h"
#include "KelvBatchControl.h"
#include "KelvBatchImageStep.h"
#include "KelvBatchJpeg.h"
#include "KelvBatchOutputWidget.h"
#include "KelvBatchRun.h"
#include "KelvExivManager.h"
#include "KelvFilterFixture.h"
#include "KelvGlobalSettings.h"
#include "KelvMemory.h"
#include "KelvTestDngWriter.h"
#include "KelvTestJpeg.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <exiv2/exiv2.hpp>

#include <memory>

namespace {

// The list a run owns, deleted with it.
struct ActionList {
    // Kept in the order added, which is the order the tests expect the steps to run in. Tests pass
    // a pointer to this list, so the struct has to outlive the call or run that uses it.
    QList<KelvBatchAction *> actions;
    ~ActionList() { qDeleteAll(actions); }
    // Returns the concrete type so that the caller can chain its own setters, while the list keeps
    // ownership. The returned pointer is good only as long as the ActionList is.
    template <typename Action>
    Action *add(const QString &name)
    {
        auto *action = new Action;
        action->setName(name);
        actions << action;
        return action;
    }
};

// fill() with a QRgb writes the raw pixel value, so colours made with qRgb come out fully opaque,
// alpha 255.
QImage plainPicture(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A file that cannot be opened gives an empty array, the same as an empty file. Two unreadable
// files would therefore compare equal, so check that the file exists before trusting a match.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Any exception, from a missing file, an unknown format or a bad key, also ends in false. A false
// answer proves that the tag is absent only if the file is known to be readable, which is why
// callers first check that the run succeeded.
bool hasExif(const QString &path, const char *key)
{
    try {
        auto image = Exiv2::ImageFactory::open(path.toStdString());
        image->readMetadata();
        const Exiv2::ExifData &exif = image->exifData();
        return exif.findKey(Exiv2::ExifKey(key)) != exif.end();
    } catch (const std::exception &) {
        return false;
    }
}

// As above, false also covers a file that Exiv2 cannot open, so callers read the picture's size
// back first.
bool hasAnyExif(const QString &path)
{
    try {
        auto image = Exiv2::ImageFactory::open(path.toStdString());
        image->readMetadata();
        return !image->exifData().empty();
    } catch (const std::exception &) {
        return false;
    }
}

// The picture has to be on disk before Exiv2 opens it, because the tags are written into the
// existing file. Exiv2 errors are not caught here, unlike in the two readers above.
bool writeJpegWithGps(const QString &path)
{
    if (!plainPicture(QSize(40, 30), qRgb(90, 120, 150)).save(path, "JPEG", 95))
        return false;
    auto image = Exiv2::ImageFactory::open(path.toStdString());
    image->readMetadata();
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "KelvTestCam";
    exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    // Three fractions for degrees, minutes and seconds: 48/1 8/1 0/1 is 48 degrees, 8 minutes, 0
    // seconds.
    exif["Exif.GPSInfo.GPSLatitude"] = "48/1 8/1 0/1";
    image->setExifData(exif);
    image->writeMetadata();
    return true;
}

} // namespace

// Batch actions on the active layer of a current document (sizes, placement, pixels read
// back from the GPU against references made on the CPU) and the per-image step that
// loads, processes and writes one file.
class TestKelvBatch : public QObject
{
    Q_OBJECT

private:
    // The step holds a plain pointer to the control, and the control uses the fixture's tools, so
    // the fixture has to outlive the control and the control the step.
    std::unique_ptr<KelvFilterFixture> m_fixture;
    std::unique_ptr<KelvTestDir> m_dir;
    std::unique_ptr<KelvBatchControl> m_control;
    std::unique_ptr<KelvBatchImageStep> m_step;
    // Lines from the control and the step in the order they were sent. Tests that do several
    // things clear it in between, because comparisons are against the whole list.
    QStringList m_lines;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Reads the layer's texture back from the GPU, so it shows what the actions have really drawn
    // up to this call.
    QImage layerImage() const { return m_fixture->layer()->getEntireTexture()->toQImage(); }
    // Asked separately from the layer size because the two can differ: a single action applied
    // without rendering changes the layer and leaves the canvas alone.
    QSize canvasSize() const
    {
        KelvCanvas *canvas = KelvFilterFixture::canvas();
        return QSize(canvas->getCanvasWidth(), canvas->getCanvasHeight());
    }
    QSize layerSize() const { return QSize(m_fixture->layer()->getWidth(), m_fixture->layer()->getHeight()); }
    // Sends one file through the step. Null actions are replaced by an empty list that lives until
    // the call returns, so a plain conversion needs no list from the caller. The batch flag on the
    // document is left on afterwards.
    bool run(const QString &input, const QString &output, QList<KelvBatchAction *> *actions = nullptr)
    {
        ActionList none;
        m_fixture->document()->setApplyingBatch(true); // as during a run
        return m_step->processImage(input, output, actions ? actions : &none.actions);
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        QVERIFY2(KelvFilterFixture::invert(), "the test filter plug-in did not load");
        // These limits sit in a singleton that all tests share. A test that narrows them has to
        // put this value back, as jpegInputs does.
        KelvGlobalSettings::getInstance()->setImageLimitSize(QSize(7200, 7200));
        KelvGlobalSettings::getInstance()->setImageLimitPixel(40);
    }
    // Runs before each test function and each data row, so no layer, file or line is left over
    // from the one before. The control is made before the step, which takes a pointer to it.
    void init()
    {
        m_dir = std::make_unique<KelvTestDir>();
        m_fixture = std::make_unique<KelvFilterFixture>();
        m_fixture->open(plainPicture(QSize(64, 48), qRgb(20, 40, 60)));
        m_control = std::make_unique<KelvBatchControl>();
        m_control->setToolManager(KelvFilterFixture::tools());
        m_step = std::make_unique<KelvBatchImageStep>(m_control.get());
        m_lines.clear();
        // Both senders append to the same list, so a test sees how the control's lines fall
        // between the step's loading and saving lines.
        connect(m_control.get(), &KelvBatchControl::showInfo, this, [this](const QString &line) { m_lines << line; });
        connect(m_step.get(), &KelvBatchImageStep::showInfo, this, [this](const QString &line) { m_lines << line; });
    }
    // Takes things down from user to used: the step before the control it points to, the control
    // before the fixture whose tools it was given, and the folder last.
    void cleanup()
    {
        m_step.reset();
        m_control.reset();
        m_fixture.reset();
        m_dir.reset();
    }

    // Which of the two values counts depends on the mode: 1 and 3 read the first, 2 and 4 the
    // second, 5 and 6 use both. Mode 0 is given the same percentage twice.
    void resizedSize_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("longer edge, landscape") << 1 << 1000 << 0 << QSize(4000, 3000) << QSize(1000, 750);
        // The shorter edge, 3000, becomes 1000, so the width is 4000 * 1000 / 3000 = 1333.3, cut
        // to 1333.
        QTest::newRow("shorter edge, landscape") << 2 << 0 << 1000 << QSize(4000, 3000) << QSize(1333, 1000);
        QTest::newRow("longer edge, portrait") << 1 << 1000 << 0 << QSize(3000, 4000) << QSize(750, 1000);
        QTest::newRow("shorter edge, portrait") << 2 << 0 << 1000 << QSize(3000, 4000) << QSize(1000, 1333);
        // 50 percent of 101 x 51 is 50.5 x 25.5. Rounding would give 51 x 26, truncating gives 50
        // x 25.
        QTest::newRow("scale truncates") << 0 << 50 << 50 << QSize(101, 51) << QSize(50, 25);
        // 3 * 100 / 4000 is 0.075, which truncates to 0 and is then raised to 1, so a very flat
        // picture never loses its height altogether.
        QTest::newRow("width keeps 1 pixel") << 3 << 100 << 0 << QSize(4000, 3) << QSize(100, 1);
        QTest::newRow("height") << 4 << 0 << 300 << QSize(4000, 3000) << QSize(400, 300);
        QTest::newRow("both by pixel") << 5 << 640 << 480 << QSize(4000, 3000) << QSize(640, 480);
        QTest::newRow("both by scale") << 6 << 50 << 10 << QSize(4000, 3000) << QSize(2000, 300);
        // 1 percent of 50 x 20 is 0.5 x 0.2. Both truncate to 0, and both are raised to 1.
        QTest::newRow("never below 1x1") << 0 << 1 << 1 << QSize(50, 20) << QSize(1, 1);
    }
    // The base name runs up to the last dot, so a.b.JPG keeps "a.b" and only JPG gives way to the
    // chosen format.
    void outputPaths_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("prefix") << "prefix" << "kelvari" << "jpg" << "/pics/kelvari_a.b.jpg";
        QTest::newRow("suffix") << "suffix" << "web" << "png" << "/pics/a.b_web.png";
        // The underscore stays even when the text is empty, so the name still differs from the
        // input's.
        QTest::newRow("empty prefix") << "prefix" << "" << "jpg" << "/pics/_a.b.jpg";
        // In another folder the name gets neither prefix nor suffix, only the new extension.
        QTest::newRow("other folder") << "folder" << "/out" << "jpg" << "/out/a.b.jpg";
    }
    // Output names by the rules of step 3, for the input /pics/a.b.JPG.
    void outputPaths()
    {
        QFETCH(QString, rule);
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        KelvBatchOutputWidget output;
        if (rule == QLatin1String("suffix")) {
            output.findChild<QRadioButton *>("suffixRadio")->setChecked(true);
            output.findChild<QLineEdit *>("suffixEdit")->setText(text);
        } else if (rule == QLatin1String("prefix")) {
            // No radio button is set here: the prefix rule in the input's own folder is what a new
            // widget starts with.
            output.findChild<QLineEdit *>("prefixEdit")->setText(text);
        } else {
            // Answers the folder question in place of a user. It has to be installed before the
            // button's slot runs, as the answer is needed during that call.
            KelvMessageSink::getInstance()->setQueryHandler([text](const KelvMessageSink::Query &) {
                KelvMessageSink::Answer answer;
                answer.accepted = true;
                answer.files << text;
                return answer;
            });
            output.findChild<QGroupBox *>("differentFolderGroup")->setChecked(true);
            output.on_folderBtn_clicked();
            // The message sink is a singleton, so the handler is removed at once; otherwise later
            // questions would get this folder too.
            KelvMessageSink::getInstance()->setQueryHandler({});
            // The two folder groups exclude each other: checking one has to clear the other.
            QVERIFY(!output.findChild<QGroupBox *>("sameFolderGroup")->isChecked());
        }
        output.findChild<QComboBox *>("formatSelect")->setCurrentText(format);
        QCOMPARE(output.outputPathFor(QStringLiteral("/pics/a.b.JPG")), expected);
        QCOMPARE(output.outputPathsFor({QStringLiteral("/pics/a.b.JPG"), QStringLiteral("/pics/c.png")}).size(), 2);
    }

    // Checks before a run: another folder needs a folder; no output may be an input of the
    // run or the output of an earlier input. The quality follows the slider, the format
    // the demo picture when it names one.
    void outputChecks()
    {
        // A reference to the fixture's own list, so messages raised later show up here without
        // asking again.
        QStringList &messages = m_fixture->messages();
        messages.clear();
        KelvBatchOutputWidget output;
        // The paths of a run: its inputs and their outputs by the rules of the moment.
        const auto check = [&output](QStringList inputs) {
            QStringList outputs = output.outputPathsFor(inputs);
            return output.checkOutputPaths(inputs, outputs);
        };
        QVERIFY(output.checkOutputFolder());
        QVERIFY(check({path("a.jpg"), path("b.jpg")}));
        // Empty texts are allowed under both naming rules. The check for no messages also covers
        // the two successful checks above.
        output.findChild<QLineEdit *>("prefixEdit")->clear();
        output.findChild<QRadioButton *>("suffixRadio")->setChecked(true);
        output.findChild<QLineEdit *>("suffixEdit")->clear();
        QVERIFY(messages.isEmpty());

        output.findChild<QGroupBox *>("differentFolderGroup")->setChecked(true);
        // Another folder is asked for but none is chosen yet, so the check fails and raises
        // exactly one message.
        QVERIFY(!output.checkOutputFolder());
        QCOMPARE(messages.size(), 1);
        KelvMessageSink::getInstance()->setQueryHandler([this](const KelvMessageSink::Query &) {
            KelvMessageSink::Answer answer;
            answer.accepted = true;
            // An empty file name yields the test folder itself, the folder in which the inputs
            // below are placed.
            answer.files << m_dir->filePath(QString());
            return answer;
        });
        output.on_folderBtn_clicked();
        KelvMessageSink::getInstance()->setQueryHandler({});
        QVERIFY(output.checkOutputFolder());
        // Into the inputs' own folder under the same names: a.jpg would be replaced.
        QVERIFY(!check({path("a.jpg")}));
        QVERIFY(messages.last().contains(QDir::toNativeSeparators(path("a.jpg"))));
        // a.jpg and a.png both become a.bmp.
        output.findChild<QComboBox *>("formatSelect")->setCurrentText("bmp");
        QVERIFY(!check({path("a.jpg"), path("a.png")}));
        // The message names the later of the two colliding inputs, a.png, rather than a.jpg, which
        // claimed a.bmp first.
        QVERIFY(messages.last().contains(QDir::toNativeSeparators(path("a.png"))));
        // With different base names the outputs are a.bmp and b.bmp, which match neither each
        // other nor an input.
        QVERIFY(check({path("a.jpg"), path("b.png")}));

        output.findChild<QSlider *>("qualitySlider")->setValue(42);
        QCOMPARE(output.getQuality(), 42);
        QCOMPARE(output.findChild<QSpinBox *>("qualitySpin")->value(), 42);
        // The suffix is matched without regard to case: PNG moves the format from bmp to png.
        output.onDemoPictureLoaded("/x/demo.PNG");
        QCOMPARE(output.getFormat(), QStringLiteral("png"));
        // "jpeg" does not select jpg; a suffix that is not taken as a format leaves the choice as
        // it was, here png.
        output.onDemoPictureLoaded("/x/demo.jpeg");
        QCOMPARE(output.getFormat(), QStringLiteral("png"));
        // An optional picture of the widget to look at. Nothing is asserted on it, and it is saved
        // only when the variable is set.
        if (!qEnvironmentVariableIsEmpty("KELV_SHOT_DIR"))
            output.grab().save(QDir(qEnvironmentVariable("KELV_SHOT_DIR")).filePath("batch-output.png"));
    }

    // The emitted list is mode, first value, second value. A mode with one pixel value leaves the
    // other slot at 0, and the slot used matches the one resizedSize reads for that mode.
    void resizeEditor_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("spin");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<int>>("emitted");
        // With no spin box named the value is not touched, so 99 is the box's own starting value.
        QTest::newRow("longer edge starts at 99") << "longerPixelRadio" << "" << 0 << QList<int>{1, 99, 0};
        // The single percentage box is sent twice, so width and height scale alike.
        QTest::newRow("scale fills both") << "percentRadio" << "percentSpin" << 150 << QList<int>{0, 150, 150};
        QTest::newRow("shorter edge in the second") << "shorterPixelRadio" << "shorterPixelSpin" << 640
                                                    << QList<int>{2, 0, 640};
        QTest::newRow("height in the second") << "heightPixelRadio" << "heightPixelSpin" << 480
                                              << QList<int>{4, 0, 480};
        // Only the height box is changed; the 50 is the starting value of the width box.
        QTest::newRow("both by scale") << "widthHeightPercentRadio" << "widthHeightPercentHeightSpin" << 20
                                       << QList<int>{6, 50, 20};
    }
    // Each mode enables only its own spin boxes, and OK emits the mode with its values.
    void resizeEditor()
    {
        QFETCH(QString, radio);
        QFETCH(QString, spin);
        QFETCH(int, value);
        QFETCH(QList<int>, emitted);
        KelvBatchActionResizeWidget editor;
        const QList<QSpinBox *> spins = editor.findChildren<QSpinBox *>();
        // A fixed count keeps the loops below from passing without testing anything if the boxes
        // were not found.
        QCOMPARE(spins.size(), 9);
        for (QSpinBox *box : spins)
            QVERIFY(!box->isEnabled());
        // Starts from another mode, so the click also has to switch off the boxes of the mode
        // being left.
        editor.setMode(3);
        editor.findChild<QRadioButton *>(radio)->click();
        // Dropping the five letters of "Radio" leaves the common start of the names:
        // "widthHeightPercentRadio" becomes "widthHeightPercent", which fits both boxes of that
        // mode, while "percentRadio" becomes "percent", which does not fit them.
        for (QSpinBox *box : spins) // a mode's boxes are named after its button
            QCOMPARE(box->isEnabled(), box->objectName().startsWith(radio.chopped(5)));
        if (!spin.isEmpty())
            editor.findChild<QSpinBox *>(spin)->setValue(value);
        // The spies have to be in place before the button is clicked, as they record only signals
        // sent after they are made.
        QSignalSpy added(&editor, &KelvBatchActionResizeWidget::addResizeAction);
        QSignalSpy hidden(&editor, &KelvBatchActionResizeWidget::hideWidget);
        editor.findChild<QPushButton *>("okBtn")->click();
        QCOMPARE(added.size(), 1);
        QCOMPARE((QList<int>{added[0][0].toInt(), added[0][1].toInt(), added[0][2].toInt()}), emitted);
        QCOMPARE(hidden.size(), 1);
        // Cancel hides the editor as OK does but adds nothing, so the first count stays at 1 while
        // the second rises to 2.
        editor.findChild<QPushButton *>("cancelBtn")->click();
        QCOMPARE(added.size(), 1);
        QCOMPARE(hidden.size(), 2);
        if (!qEnvironmentVariableIsEmpty("KELV_SHOT_DIR"))
            editor.grab().save(QDir(qEnvironmentVariable("KELV_SHOT_DIR")).filePath("batch-resize.png"));
    }

    // The seven resize modes, truncating toward zero.
    void resizedSize()
    {
        QFETCH(int, mode);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QSize, size);
        QFETCH(QSize, expected);
        QCOMPARE(KelvBatchControl::resizedSize(mode, first, second, size.width(), size.height()), expected);
    }

    // Logos by alignment (centred with integer halves) and by the according-to flags,
    // which clamp into the picture; texts' rectangles by alignment and margin.
    void placement()
    {
        // Alignments are plain integers with the values of Qt's flags: 1 left, 2 right, 4 centred
        // across, 32 top, 64 bottom, 128 centred down.
        KelvBatchActionLogo logo;
        logo.setMargin(QPoint(10, 5));
        logo.setHAlignMent(4);
        logo.setVAlignMent(128);
        // Across, 1001 / 2 is cut to 500, less half the logo, 50, gives 450. Down, 250 - 20 gives
        // 230. The margin plays no part in a centred direction.
        QCOMPARE(KelvBatchControl::logoPlaceByAlignment(&logo, QSize(100, 40), QSize(1001, 500)), QPoint(450, 230));
        logo.setHAlignMent(2);
        logo.setVAlignMent(32);
        // Right: 1001 - 100 - 10 = 891. Top: the margin itself, 5.
        QCOMPARE(KelvBatchControl::logoPlaceByAlignment(&logo, QSize(100, 40), QSize(1001, 500)), QPoint(891, 5));

        // A false flag measures the margin from the opposite edge, right or bottom. The alignments
        // set above are not used by this placement.
        logo.setAccordingToLeft(false);
        logo.setAccordingToTop(false);
        // Across, 1001 - 2000 - 10 is negative and is raised to 0. Down, 500 - 40 - 5 = 455 fits
        // as it is.
        QCOMPARE(KelvBatchControl::logoPlaceByFlags(&logo, QSize(2000, 40), QSize(1001, 500)), QPoint(0, 455));
        QCOMPARE(KelvBatchControl::logoPlaceByFlags(&logo, QSize(100, 600), QSize(1001, 500)), QPoint(891, 0));
        logo.setAccordingToLeft(true);
        logo.setMargin(QPoint(5000, 9000));
        // Measured from the left, 5000 is cut to the last column, 1000, so part of the logo stays
        // in the picture. From the bottom, 500 - 10 - 9000 is negative and becomes 0.
        QCOMPARE(KelvBatchControl::logoPlaceByFlags(&logo, QSize(10, 10), QSize(1001, 500)), QPoint(1000, 0));

        KelvBatchActionText text;
        text.setMargin(QPoint(8, 6));
        text.setHAlignMent(1);
        text.setVAlignMent(64);
        // The margin moves only the edges the text is aligned to: left starts at 8, bottom ends at
        // 100 - 6 = 94. QRect counts both corner points as inside, so the rectangle is written by
        // its corners rather than by a size.
        QCOMPARE(KelvBatchControl::textRect(&text, QSize(200, 100)), QRect(QPoint(8, 0), QPoint(200, 94)));
        text.setHAlignMent(2);
        text.setVAlignMent(32);
        QCOMPARE(KelvBatchControl::textRect(&text, QSize(200, 100)), QRect(QPoint(0, 6), QPoint(192, 100)));
    }

    // Resizing and turning change the layer and the canvas; a flip keeps the size and
    // mirrors the pixels; each is announced by its name.
    void geometryActions()
    {
        QImage picture = plainPicture(QSize(40, 30), qRgb(20, 40, 60));
        // One red pixel in the top left corner shows where that corner ends up, which a plain
        // picture could not.
        picture.setPixel(0, 0, qRgb(250, 0, 0));
        m_fixture->open(picture);
        ActionList list;
        list.add<KelvBatchActionRotation>(QStringLiteral("Turn"))->setRotationType(0);
        QVERIFY(m_control->applyActions(&list.actions, true));
        QCOMPARE(layerSize(), QSize(30, 40));
        QCOMPARE(canvasSize(), QSize(30, 40));
        // In a clockwise turn of 40 x 30 a pixel at (x, y) goes to (29 - y, x), so (0, 0) lands at
        // (29, 0).
        QCOMPARE(layerImage().pixel(29, 0), qRgb(250, 0, 0)); // turned clockwise
        // A turn is announced by its bare name, unlike a filter, whose line starts with "Apply:".
        QCOMPARE(m_lines, QStringList{QStringLiteral("Turn")});

        m_fixture->open(picture);
        ActionList flip;
        flip.add<KelvBatchActionRotation>(QStringLiteral("Flip"))->setRotationType(3);
        QVERIFY(m_control->applyActions(&flip.actions, false));
        QCOMPARE(layerSize(), QSize(40, 30));
        // Mirrored left to right, column 0 becomes column 39 and the row stays.
        QCOMPARE(layerImage().pixel(39, 0), qRgb(250, 0, 0));

        m_fixture->open(plainPicture(QSize(101, 51), qRgb(20, 40, 60)));
        ActionList resize;
        auto *half = resize.add<KelvBatchActionResize>(QStringLiteral("Half"));
        // Reference 0 is the percentage mode of resizedSize.
        half->setReference(0);
        half->setParam(50, 50);
        QVERIFY(m_control->applyActions(&resize.actions, true));
        QCOMPARE(layerSize(), QSize(50, 25));
        QCOMPARE(canvasSize(), QSize(50, 25));

        // One at a time, without rendering: the layer only.
        m_control->applyAction(half, false);
        // Half of 50 x 25 is 25 x 12.5, cut to 12. The canvas still has the size from the call
        // before.
        QCOMPARE(layerSize(), QSize(25, 12));
        QCOMPARE(canvasSize(), QSize(50, 25));
    }

    // A half-opaque white logo weighs half over the picture, once; by alignment inside
    // the margins, and clamped by the flags when applied on its own.
    void logoPixels()
    {
        const QRgb base = qRgb(20, 40, 60);
        ActionList list;
        auto *logo = list.add<KelvBatchActionLogo>(QStringLiteral("Logo"));
        logo->setImage(plainPicture(QSize(8, 6), qRgb(255, 255, 255)));
        logo->setOpacity(0.5f);
        logo->setMargin(QPoint(4, 3));
        logo->setHAlignMent(2);
        logo->setVAlignMent(64);
        QVERIFY(m_control->applyActions(&list.actions, true));
        // Logos add no progress line, unlike turns and filters.
        QVERIFY(m_lines.isEmpty());
        QImage expected = plainPicture(QSize(64, 48), base);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // image is compared.
            QPainter painter(&expected);
            painter.setOpacity(0.5);
            // Right and bottom alignment inside the margins: 64 - 8 - 4 = 52 and 48 - 6 - 3 = 39.
            painter.fillRect(QRect(52, 39, 8, 6), Qt::white);
        }
        // A difference of 1 is allowed because GPU and CPU may round differently: half white over
        // red 20 is 137.5, which can become 137 or 138.
        QVERIFY2(KelvGLTest::maxDifference(layerImage(), expected) <= 1,
                 qPrintable(QString::number(KelvGLTest::maxDifference(layerImage(), expected))));

        // Starts from a clean picture, since the first logo is already part of the layer's pixels.
        m_fixture->open(plainPicture(QSize(64, 48), base));
        logo->setAccordingToLeft(false);
        logo->setAccordingToTop(true);
        logo->setImage(plainPicture(QSize(80, 6), qRgb(255, 255, 255)));
        logo->setOpacity(1.0f);
        // Applied on its own, the logo is placed by the flags, not the alignment: 64 - 80 - 4 is
        // -20 and becomes 0, and the top is the margin, 3.
        m_control->applyAction(logo, true);
        const QImage result = layerImage();
        QCOMPARE(result.pixel(0, 3), qRgb(255, 255, 255)); // clamped to x = 0
        // Row 2 lies just above the logo, so it must still have the picture's own colour.
        QCOMPARE(result.pixel(63, 2), base);

        // A logo without a picture is passed over.
        m_fixture->open(plainPicture(QSize(64, 48), base));
        logo->setImage(QImage());
        // Passing over the logo still counts as success, and the pixels must match exactly, with
        // no tolerance.
        QVERIFY(m_control->applyActions(&list.actions, true));
        QCOMPARE(layerImage(), plainPicture(QSize(64, 48), base));
    }

    // A text is drawn on the host picture as the toolkit draws it, at its opacity.
    void textPixels()
    {
        const QRgb base = qRgb(20, 40, 60);
        ActionList list;
        auto *text = list.add<KelvBatchActionText>(QStringLiteral("Text"));
        QFont font;
        // A size in pixels keeps the letters the same whatever the screen's resolution.
        font.setPixelSize(20);
        text->setFont(font);
        text->setText(QStringLiteral("Kelv"));
        text->setColor(QColor(250, 250, 0));
        text->setOpacity(0.75f);
        text->setMargin(QPoint(3, 2));
        text->setHAlignMent(1);
        text->setVAlignMent(32);
        QVERIFY(m_control->applyActions(&list.actions, true));

        QImage expected = plainPicture(QSize(64, 48), base);
        {
            QPainter painter(&expected);
            painter.setFont(font);
            QColor colour(250, 250, 0);
            colour.setAlphaF(0.75f);
            painter.setPen(colour);
            // The same corners textRect gives for left and top: the margin (3, 2) to the picture
            // size (64, 48).
            painter.drawText(QRect(QPoint(3, 2), QPoint(64, 48)), Qt::AlignLeft | Qt::AlignTop, text->getText());
        }
        // Guards the comparison below: if no glyphs were drawn, both pictures would stay plain and
        // would match without proving anything.
        QVERIFY(expected != plainPicture(QSize(64, 48), base));
        QVERIFY(KelvGLTest::maxDifference(layerImage(), expected) <= 1);
        QVERIFY(m_lines.isEmpty());
    }

    // A filter step loads its parameters into the tool, which filters the whole layer;
    // a tool not loaded ends the list untouched and is reported.
    void filterSteps()
    {
        const QByteArray before = m_fixture->pixels();
        ActionList list;
        auto *invert = list.add<KelvBatchActionFilter>(QStringLiteral("Invert"));
        invert->setGuid(QStringLiteral("{TEST-INVERT}"));
        // The parameters have to be on the action before the list is applied, as the step loads
        // them into the tool. An amount of 1.0 gives the full inversion expected below.
        invert->setParamByteArray(new QByteArray(KelvFilterFixture::amountBytes(1.0)));
        QVERIFY(m_control->applyActions(&list.actions, true));
        QCOMPARE(m_fixture->pixels(), KelvFilterFixture::inverted(before, 4));
        QCOMPARE(m_lines, QStringList{QStringLiteral("Apply:Invert")});

        m_fixture->open(plainPicture(QSize(64, 48), qRgb(20, 40, 60)));
        const QByteArray fresh = m_fixture->pixels();
        m_lines.clear();
        ActionList unknown;
        unknown.add<KelvBatchActionFilter>(QStringLiteral("Missing"))->setGuid(QStringLiteral("{NOT-LOADED}"));
        // The steps behind the unknown tool show that the list really stops there: a turn would
        // make the layer 48 x 64 and add a line, and the inversion would change the bytes.
        unknown.add<KelvBatchActionRotation>(QStringLiteral("Turn"))->setRotationType(0);
        unknown.add<KelvBatchActionFilter>(QStringLiteral("Invert"))->setGuid(QStringLiteral("{TEST-INVERT}"));
        QVERIFY(!m_control->applyActions(&unknown.actions, true));
        QCOMPARE(layerSize(), QSize(64, 48));
        QCOMPARE(m_fixture->pixels(), fresh);
        QCOMPARE(m_lines, QStringList{QStringLiteral("Tool not found: Missing")});

        // On its own it is passed over in silence.
        m_lines.clear();
        m_control->applyAction(unknown.actions.first(), true);
        QCOMPARE(m_fixture->pixels(), fresh);
        QVERIFY(m_lines.isEmpty());
    }

    // The rows sit on both sides of each threshold, 70 and 50. The high digit of the byte is the
    // horizontal sampling factor, the low digit the vertical one.
    void jpegSampling_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("sampling");
        QTest::newRow("70: none") << 70 << 0x11;
        QTest::newRow("69: halved across") << 69 << 0x21;
        QTest::newRow("50: halved across") << 50 << 0x21;
        QTest::newRow("49: halved both ways") << 49 << 0x22;
    }
    // The output quality picks the chroma sampling of the encoded file; the result holds
    // the Exif data with the picture size and a thumbnail.
    void jpegSampling()
    {
        QFETCH(int, quality);
        QFETCH(int, sampling);
        // A PNG input has no chroma sampling, so what is measured in the output can only come from
        // the quality set here.
        const QString input = path(QStringLiteral("in.png")), output = path(QStringLiteral("out.jpg"));
        QVERIFY(plainPicture(QSize(64, 48), qRgb(200, 100, 50)).save(input));
        m_step->setQuality(quality);
        QVERIFY(run(input, output));
        QCOMPARE(kelvTestJpegSampling(fileBytes(output)), sampling);
        // The full set of lines for one successful photo, in order; an empty line closes it.
        QCOMPARE(m_lines, (QStringList{"Loading:" + input, "Loaded:" + input, "Saved:" + output, QString()}));
        QVERIFY(hasExif(output, "Exif.Photo.PixelXDimension"));
    }

    // Results narrower than 21 pixels go through the toolkit at the same quality and still
    // get the Exif data and a thumbnail; png and bmp get none.
    void smallAndOtherFormats()
    {
        // At 20 pixels wide the picture is just under the limit of 21 that decides which encoder
        // is used.
        const QString input = path(QStringLiteral("narrow.png"));
        QVERIFY(plainPicture(QSize(20, 500), qRgb(200, 100, 50)).save(input));
        const QString jpeg = path(QStringLiteral("narrow.jpg"));
        QVERIFY(run(input, jpeg));
        QCOMPARE(QImage(jpeg).size(), QSize(20, 500));
        QVERIFY(hasExif(jpeg, "Exif.Photo.PixelYDimension"));
        QVERIFY(!KelvExivManager::thumbnail(jpeg).isNull());
        // The longer edge is brought to 120, so the width is 20 * 120 / 500 = 4.8, cut to 4.
        QCOMPARE(KelvExivManager::thumbnail(jpeg).size(), QSize(4, 120));

        // The doubled ending keeps the PNG output from replacing narrow.png, which is the input of
        // both rounds.
        for (const QString &name : {QStringLiteral("narrow.png.png"), QStringLiteral("narrow.bmp")}) {
            const QString output = path(name);
            QVERIFY(run(input, output));
            QCOMPARE(QImage(output).size(), QSize(20, 500));
            QVERIFY(!hasAnyExif(output));
        }
    }

    // Which inputs the JPEG decoder takes: the suffix is compared in lower case, and a
    // decoded picture keeps its pixels.
    void jpegInputs()
    {
        const QString upper = path(QStringLiteral("upper.JPEG"));
        // Quality 100 keeps the coding loss small enough for the tolerance of 3 further down.
        QVERIFY(plainPicture(QSize(30, 24), qRgb(10, 200, 90)).save(upper, "JPEG", 100));
        // The caller owns the returned host, and null means that the decoder did not take the
        // file.
        std::unique_ptr<KelvPictureHost> host(KelvBatchJpeg::readJpegToHost(upper));
        QVERIFY(host);
        QCOMPARE(QSize(host->getWidth(), host->getHeight()), QSize(30, 24));
        // Column 7 of row 5: rows follow each other without padding, four bytes a pixel, in the
        // order blue, green, red, alpha. The expected 90, 200, 10 are therefore the qRgb values
        // back to front.
        const uchar *pixel = host->getData() + (5 * 30 + 7) * 4;
        QVERIFY(qAbs(pixel[0] - 90) <= 3 && qAbs(pixel[1] - 200) <= 3 && qAbs(pixel[2] - 10) <= 3);
        QCOMPARE(pixel[3], uchar(255));

        // The same bytes under a suffix the decoder does not take. The conversion still works,
        // because the general picture reader loads it.
        const QString other = path(QStringLiteral("other.jpe"));
        QVERIFY(QFile::copy(upper, other));
        for (const QString &input : {upper, other}) {
            const QString output = input + QStringLiteral(".png");
            QVERIFY(run(input, output));
            QCOMPARE(QImage(output).size(), QSize(30, 24));
        }
        QCOMPARE(KelvBatchImageStep::usesJpegDecoder(upper), true);
        QCOMPARE(KelvBatchImageStep::usesJpegDecoder(other), false);
        // Only the name is looked at; no such file exists.
        QCOMPARE(KelvBatchImageStep::usesJpegDecoder(QStringLiteral("a.jpg")), true);

        // Beyond the size limits the decoder refuses, and the picture reader decides.
        KelvGlobalSettings::getInstance()->setImageLimitSize(QSize(29, 7200));
        QVERIFY(!KelvBatchJpeg::readJpegToHost(upper));
        // Put back for the tests that follow, and so that the next check fails for the missing
        // file and not for the limit.
        KelvGlobalSettings::getInstance()->setImageLimitSize(QSize(7200, 7200));
        QVERIFY(!KelvBatchJpeg::readJpegToHost(path(QStringLiteral("missing.jpg"))));
    }

    // A picture with GPS tags, then one without: the second output has none of the first's.
    void exifIsNotCarriedOver()
    {
        const QString withGps = path(QStringLiteral("gps.jpg")), without = path(QStringLiteral("plain.png"));
        QVERIFY(writeJpegWithGps(withGps));
        QVERIFY(plainPicture(QSize(40, 30), qRgb(1, 2, 3)).save(without));
        QVERIFY(run(withGps, path(QStringLiteral("first.jpg"))));
        // Shows that the tags do reach an output; without this their absence from the second file
        // would prove nothing.
        QVERIFY(hasExif(path(QStringLiteral("first.jpg")), "Exif.GPSInfo.GPSLatitude"));
        // The same step object handles both files, so tags it had kept from the first would turn
        // up here.
        QVERIFY(run(without, path(QStringLiteral("second.jpg"))));
        QVERIFY(!hasExif(path(QStringLiteral("second.jpg")), "Exif.GPSInfo.GPSLatitude"));
        QVERIFY(!hasExif(path(QStringLiteral("second.jpg")), "Exif.Image.Make"));
    }

    // Inputs that cannot be read, outputs that cannot be written and filters not loaded
    // count as failures, and none is reported as saved.
    void failures()
    {
        const QString input = path(QStringLiteral("in.png"));
        QVERIFY(plainPicture(QSize(30, 30), qRgb(9, 9, 9)).save(input));
        // The step does not create folders, so saving fails after the picture has loaded.
        const QString unwritable = path(QStringLiteral("no/such/folder/out.jpg"));
        QVERIFY(!run(input, unwritable));
        QCOMPARE(m_lines.filter(QStringLiteral("Saved:")), QStringList());
        QVERIFY(m_lines.contains("Failed to save:" + unwritable));

        m_lines.clear();
        QVERIFY(m_dir->write(QStringLiteral("broken.jpg"), "not a picture"));
        QVERIFY(!run(path(QStringLiteral("broken.jpg")), path(QStringLiteral("broken-out.jpg"))));
        // An unreadable input leaves its loading line and nothing after it: no loaded line, and no
        // closing empty line.
        QCOMPARE(m_lines, QStringList{"Loading:" + path(QStringLiteral("broken.jpg"))});
        QVERIFY(!QFile::exists(path(QStringLiteral("broken-out.jpg"))));

        m_lines.clear();
        ActionList unknown;
        unknown.add<KelvBatchActionFilter>(QStringLiteral("Missing"))->setGuid(QStringLiteral("{NOT-LOADED}"));
        // Here the picture loads and the failure comes from the action list, which has to stop the
        // step before it writes a file.
        QVERIFY(!run(input, path(QStringLiteral("filtered.jpg")), &unknown.actions));
        QVERIFY(!QFile::exists(path(QStringLiteral("filtered.jpg"))));
        QVERIFY(m_lines.contains(QStringLiteral("Tool not found: Missing")));
        QCOMPARE(m_lines.filter(QStringLiteral("Saved:")), QStringList());
    }

    // A run reads photos ahead and writes them behind on other threads, on one layer
    // that takes each picture in turn: it writes what the step writes one input at a
    // time, byte for byte, and shows the same lines in the same order, each input's
    // result reported in input order.
    void runMatchesOneInputAtATime()
    {
        // A mix of readers, sizes and suffixes, with the broken file in the middle so that photos
        // come both before and after a failure.
        QStringList inputs{path(QStringLiteral("gps.jpg")), path(QStringLiteral("plain.png")),
                           path(QStringLiteral("broken.jpg")), path(QStringLiteral("noise.jpg")),
                           path(QStringLiteral("small.JPEG"))};
        QVERIFY(writeJpegWithGps(inputs[0]));
        QVERIFY(plainPicture(QSize(48, 36), qRgb(200, 100, 50)).save(inputs[1]));
        QVERIFY(m_dir->write(QStringLiteral("broken.jpg"), "not a picture"));
        QVERIFY(KelvGLTest::patternImage(120, 90).save(inputs[3], "JPEG", 92));
        QVERIFY(KelvGLTest::patternImage(30, 44).save(inputs[4], "JPEG", 92));
        ActionList list;
        auto *half = list.add<KelvBatchActionResize>(QStringLiteral("Half"));
        half->setReference(0);
        half->setParam(50, 50);
        auto *invert = list.add<KelvBatchActionFilter>(QStringLiteral("Invert"));
        invert->setGuid(QStringLiteral("{TEST-INVERT}"));
        invert->setParamByteArray(new QByteArray(KelvFilterFixture::amountBytes(1.0)));
        m_step->setQuality(85);

        // Makes the folder, since the step would not, and gives both passes the same file names,
        // so that their lines differ only in the folder.
        auto outputsIn = [this, &inputs](const QString &folder) {
            QDir().mkpath(path(folder));
            QStringList outputs;
            for (const QString &input : std::as_const(inputs))
                outputs << path(folder + QLatin1Char('/') + QFileInfo(input).completeBaseName() + ".jpg");
            return outputs;
        };
        // The local name run hides the method run() in this test, so the step is called directly
        // and the batch flag is set by hand.
        const QStringList single = outputsIn(QStringLiteral("single")), run = outputsIn(QStringLiteral("run"));
        m_fixture->document()->setApplyingBatch(true);
        QList<bool> singleWritten;
        for (int i = 0; i < inputs.size(); ++i)
            singleWritten << m_step->processImage(inputs[i], single[i], &list.actions);
        // Copied before the list is cleared, as the reference for the threaded pass.
        const QStringList singleLines = m_lines;

        m_lines.clear();
        // Works through the same step, so quality and settings are those of the first pass. It is
        // declared after the action list and so is destroyed before it.
        KelvBatchRun batch(m_step.get());
        QList<QPair<int, bool>> done;
        connect(&batch, &KelvBatchRun::photoDone, this, [&done](int index, bool written) { done << qMakePair(index, written); });
        batch.start(inputs, run, &list.actions);
        QCOMPARE(batch.count(), 5);
        // A QPointer turns null when its layer is deleted. A new layer that happens to get the
        // same address is therefore still counted as another one.
        QList<QPointer<KelvLayer>> layers;
        while (!batch.isDone()) {
            batch.advance();
            auto *active = qobject_cast<KelvLayer *>(m_fixture->document()->getLayerManager()->getActiveLayer());
            if (active && !layers.contains(active))
                layers << active;
            // Layers used during a run carry no reduced copy; the end of the test shows that
            // single calls make one again.
            QVERIFY(!active || !active->getHalfTexture());
        }
        // One layer takes the photos in turn; the unreadable one leaves none for the next.
        QCOMPARE(layers.size(), 2);
        // The first layer is gone by the end of the run; the second, which took the photos after
        // the broken one, is still there.
        QVERIFY(!layers[0] && layers[1]);
        // replace() changes the string it is called on, so it works on a copy; only the folder
        // name may differ between the two passes.
        QCOMPARE(m_lines.join('\n'), QString(singleLines.join('\n')).replace("/single/", "/run/"));
        QCOMPARE(done.size(), 5);
        for (int i = 0; i < inputs.size(); ++i) {
            QCOMPARE(done[i], qMakePair(i, bool(singleWritten[i])));
            QCOMPARE(QFile::exists(run[i]), bool(singleWritten[i]));
            if (singleWritten[i])
                QVERIFY2(fileBytes(run[i]) == fileBytes(single[i]), qPrintable(run[i]));
        }
        // States the results outright, so two passes that failed in the same way would not count
        // as a match.
        QCOMPARE(singleWritten, (QList<bool>{true, true, false, true, true}));
        QVERIFY(hasExif(run[0], "Exif.GPSInfo.GPSLatitude"));
        // The photo with the GPS tags passed through the same run earlier and must leave none of
        // them here.
        QVERIFY(!hasExif(run[3], "Exif.GPSInfo.GPSLatitude"));
        const KelvBatchPhoto::Timings &timings = batch.getTimings();
        QVERIFY(timings.read > 0 && timings.encode > 0 && timings.write > 0);

        // After the run each picture gets a layer of its own again, with reduced copies.
        QVERIFY(m_step->processImage(inputs[3], path(QStringLiteral("after.jpg")), &list.actions));
        auto *after = qobject_cast<KelvLayer *>(m_fixture->document()->getLayerManager()->getActiveLayer());
        QVERIFY(after && after->getHalfTexture());
    }

    // Held, a run lets the photo being written finish and report, and starts no other
    // till it is let go; then it carries on where it stopped.
    void heldRunStartsNoOtherPhoto()
    {
        QStringList inputs, outputs;
        for (int i = 0; i < 3; ++i) {
            inputs << path(QStringLiteral("in%1.png").arg(i));
            outputs << path(QStringLiteral("out%1.jpg").arg(i));
            QVERIFY(plainPicture(QSize(30 + i, 20), qRgb(10 * i, 20, 30)).save(inputs[i]));
        }
        ActionList none;
        m_fixture->document()->setApplyingBatch(true);
        KelvBatchRun batch(m_step.get());
        QList<int> done;
        // The signal also carries whether the photo was written; Qt lets a slot take fewer
        // arguments.
        connect(&batch, &KelvBatchRun::photoDone, this, [&done](int index) { done << index; });
        batch.start(inputs, outputs, &none.actions);
        // Asking for reports before the first photo has loaded is allowed and reports nothing.
        batch.reportWritten(); // nothing written yet
        QVERIFY(done.isEmpty());
        batch.advance();
        // One call to advance() loads the first photo and does not yet report it as saved.
        QCOMPARE(m_lines, (QStringList{"Loading:" + inputs[0], "Loaded:" + inputs[0]}));
        batch.setHeld(true);
        QVERIFY(batch.isHeld());
        // Called twice while held: the first photo's writing is finished and reported, and the
        // second call has nothing new to start.
        batch.advance();
        batch.advance();
        QCOMPARE(done, QList<int>{0});
        // If the second photo had been started, its loading line would show up here.
        QCOMPARE(m_lines.mid(2), (QStringList{"Saved:" + outputs[0], QString()}));
        QVERIFY(QFile::exists(outputs[0]));
        QVERIFY(!QFile::exists(outputs[1]));
        batch.setHeld(false);
        while (!batch.isDone())
            batch.advance();
        // Index 0 appears once, so letting the run go does not repeat the photo finished while it
        // was held.
        QCOMPARE(done, (QList<int>{0, 1, 2}));
        for (const QString &output : std::as_const(outputs))
            QCOMPARE(QImage(output).height(), 20);
        // Three loading lines for three photos: none was loaded a second time after the hold.
        QCOMPARE(m_lines.filter(QStringLiteral("Loading:")).size(), 3);
    }

    // Camera-raw inputs are developed without the dialog and leave no memory booked.
    void rawInputs()
    {
        KelvTestDngWriter writer;
        writer.width = 40;
        writer.height = 30;
        writer.layout = KelvTestDngWriter::Linear;
        const QString raw = path(QStringLiteral("shot.DNG"));
        QVERIFY(writer.write(raw));
        QVERIFY(run(raw, path(QStringLiteral("shot0.jpg"))));
        // Taken after the first photo, so that memory booked once and then kept is already
        // counted. Nineteen more photos must not raise it.
        const qint64 booked = KelvMemory::getInstance()->getUsed();
        for (int i = 1; i < 20; ++i)
            QVERIFY(run(raw, path(QStringLiteral("shot%1.jpg").arg(i))));
        QCOMPARE(KelvMemory::getInstance()->getUsed(), booked);
        const QSize developed = QImage(path(QStringLiteral("shot19.jpg"))).size();
        // A range rather than an exact width, so an edge lost in developing does not fail the
        // test.
        QVERIFY(developed.width() > 20 && developed.width() <= 40);
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this .cpp; without it
// the class's meta-object code would be missing when linking.
KELV_SHARED_GL_TEST_MAIN(TestKelvBatch)
#include "tst_kelvbatch.moc"
