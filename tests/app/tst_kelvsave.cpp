#include "KelvActionManager.h"
#include "KelvAppTestSupport.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvDialog.h"
#include "KelvExivManager.h"
#include "KelvGLTestContext.h"
#include "KelvGlobalSettings.h"
#include "KelvInsideToolSave.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvTestDir.h"
#include "KelvTestJpeg.h"
#include "KelvTestLayers.h"
#include "KelvUI.h"

#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <exiv2/exiv2.hpp>
#include <tiffio.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

namespace {

const char kActions[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Actions>
  <Action name="Save" guid="3D4282B6-32E0-425a-A358-56653768C1C2"/>
  <Action name="Save As" guid="CD556497-37E3-4ba5-A468-D5CF05BF857A"/>
</Actions>
)";

const QString kJpegFilter = QStringLiteral("JPEG (*.jpg)");
const QString kPngFilter = QStringLiteral("Portable Network Graphics (*.png)");

KelvContext *document()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

KelvLayerManager *layers()
{
    return document()->getLayerManager();
}

QAction *action(const char *name)
{
    return KelvActionManager::getInstance()->getActionByName(QLatin1String(name));
}

// The layer's bytes as the host holds them, after the newest GPU pixels came back.
QByteArray layerBytes(KelvLayerBase *base)
{
    auto *layer = qobject_cast<KelvLayer *>(base);
    layer->readBackIfNewer();
    const KelvPictureHost *host = layer->getPictureHost();
    return QByteArray(reinterpret_cast<const char *>(host->getData()), qsizetype(host->byteSize()));
}

// The compression tag of a TIFF file; -1 when it does not open.
int tiffCompression(const QString &path)
{
    TIFF *tiff = TIFFOpen(path.toLocal8Bit().constData(), "r");
    if (!tiff)
        return -1;
    uint16_t compression = 0;
    TIFFGetField(tiff, TIFFTAG_COMPRESSION, &compression);
    TIFFClose(tiff);
    return compression;
}

// A pixel of an 8-bit RGB or RGBA TIFF as stored: the toolkit's reader takes
// unassociated alpha for premultiplied.
QRgb tiffPixel(const QString &path, int x, int y)
{
    TIFF *tiff = TIFFOpen(path.toLocal8Bit().constData(), "r");
    if (!tiff)
        return 0;
    uint16_t samples = 0;
    TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    QByteArray row(TIFFScanlineSize(tiff), 0);
    QRgb pixel = 0;
    // Compressed strips read in order only.
    bool read = samples >= 3;
    for (int line = 0; read && line <= y; ++line)
        read = TIFFReadScanline(tiff, row.data(), uint32_t(line)) == 1;
    if (read) {
        const auto *sample = reinterpret_cast<const uchar *>(row.constData()) + x * samples;
        pixel = qRgba(sample[0], sample[1], sample[2], samples == 4 ? sample[3] : 255);
    }
    TIFFClose(tiff);
    return pixel;
}

// The Exif tags of a file as libexiv2 reads them.
Exiv2::ExifData exifOf(const QString &path)
{
    auto image = Exiv2::ImageFactory::open(path.toStdString());
    image->readMetadata();
    return image->exifData();
}

} // namespace

// Save and Save As on documents of the main window: when a name is asked for, how the
// dialog's choice completes it, what each format's preparation does to the composite,
// the JPEG options and the TIFF question, the written files, and the document's state
// after a save, a cancel and a failure.
class TestKelvSave : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KelvTestDir> m_dir;
    QList<KelvMessageSink::Message> m_messages;
    QMessageBox::StandardButton m_answer = QMessageBox::Yes;
    QList<KelvMessageSink::Query> m_saveQueries;
    // The save dialog's answer: a file (none cancels) and the filter chosen with it.
    QString m_chosenFile;
    // How many times the chooser answers with m_chosenFile before it is cancelled; -1: always.
    int m_choices = -1;
    QString m_chosenFilter;
    // What happens in the JPEG options while they are shown; OK when unset.
    std::function<void(KelvDialog *)> m_jpegDrive;
    int m_jpegRuns = 0;
    QColor m_chosenColour;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // A document of one picture of the given colour, named name and marked modified.
    void openDocument(const QString &name, QSize size = QSize(48, 36), QRgb colour = qRgba(20, 140, 60, 255))
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        image.setPixel(0, 0, qRgba(250, 0, 0, 255));
        const QString file = path(QStringLiteral("source.png"));
        QVERIFY(image.save(file));
        if (document())
            document()->setSaveAble(false);
        KelvUI::getInstance()->loadFile(file);
        QCOMPARE(document()->getCanvas()->getCanvasWidth(), size.width());
        document()->setFileName(name);
        document()->setSaveAble(true);
        m_messages.clear();
        m_saveQueries.clear();
        m_jpegRuns = 0;
    }
    void trigger(const char *name)
    {
        action(name)->setEnabled(true);
        action(name)->trigger();
    }
    static void click(KelvDialog *frame, const char *button)
    {
        QTest::mouseClick(frame->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_dir = std::make_unique<KelvTestDir>();
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"), "language=en\nStyle=Metro\n"));
        QVERIFY(m_dir->write(QStringLiteral("actions.xml"), kActions));
        KelvActionManager::getInstance(path(QStringLiteral("actions.xml")));
        KelvMessageSink *sink = KelvMessageSink::getInstance();
        sink->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message;
            const bool asks = message.kind == KelvMessageSink::Question || message.buttons.testFlag(QMessageBox::No);
            return asks ? m_answer : QMessageBox::Ok;
        });
        sink->setQueryHandler([this](const KelvMessageSink::Query &query) {
            KelvMessageSink::Answer answer;
            if (query.kind == KelvMessageSink::Color) {
                answer.accepted = m_chosenColour.isValid();
                answer.color = m_chosenColour;
                return answer;
            }
            m_saveQueries << query;
            answer.accepted = query.kind == KelvMessageSink::SaveFile && !m_chosenFile.isEmpty() && m_choices != 0;
            if (m_choices > 0)
                --m_choices;
            if (answer.accepted) {
                answer.files << m_chosenFile;
                answer.selectedFilter = m_chosenFilter;
            }
            return answer;
        });
        sink->setDialogHandler([this](QDialog *dialog) {
            auto *frame = qobject_cast<KelvDialog *>(dialog);
            if (!frame)
                return int(QDialog::Rejected);
            ++m_jpegRuns;
            frame->show();
            if (!QTest::qWaitForWindowExposed(frame))
                return int(QDialog::Rejected);
            if (m_jpegDrive)
                m_jpegDrive(frame);
            else
                click(frame, "okBtn");
            return frame->result();
        });
        KelvUI *ui = KelvUI::getInstance();
        ui->resize(1024, 700);
        ui->show();
        QVERIFY(QTest::qWaitForWindowExposed(ui));
    }
    void init()
    {
        m_messages.clear();
        m_saveQueries.clear();
        m_chosenFile.clear();
        m_chosenFilter.clear();
        m_choices = -1;
        m_jpegDrive = nullptr;
        m_answer = QMessageBox::Yes;
        m_chosenColour = QColor();
    }
    void cleanupTestCase()
    {
        KelvMessageSink *sink = KelvMessageSink::getInstance();
        sink->setMessageHandler({});
        sink->setQueryHandler({});
        sink->setDialogHandler({});
    }

    // Save asks for a name only when it has none it can write: Untitled, no suffix, or
    // a suffix other than jpg, png, bmp, tif and kvd in any letter case; Save As always
    // asks. The dialog starts at the name without its suffix, on the suffix's filter.
    // Cancelling keeps the name, the modified mark and "Save".
    void whenItAsks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("preselected");
        QTest::newRow("untitled") << "Untitled Document" << false << true << "";
        QTest::newRow("empty") << "" << false << true << "";
        QTest::newRow("no suffix") << "photo" << false << true << "";
        QTest::newRow("jpeg") << "photo.jpeg" << false << true << "";
        QTest::newRow("tiff") << "photo.tiff" << false << true << "";
        QTest::newRow("ico") << "photo.ico" << false << true << "Windows Icon (*.ico)";
        QTest::newRow("xpm") << "photo.xpm" << false << true << "X Pixel Map (*.xpm)";
        QTest::newRow("JPG") << "photo.JPG" << false << false << "";
        QTest::newRow("png") << "photo.png" << false << false << "";
        QTest::newRow("bmp") << "photo.bmp" << false << false << "";
        QTest::newRow("tif") << "photo.tif" << false << false << "";
        QTest::newRow("kvd") << "photo.kvd" << false << false << "";
        QTest::newRow("save as png") << "photo.png" << true << true << kPngFilter;
        QTest::newRow("save as Kvd") << "photo.Kvd" << true << true << "Kelvari Document(*.kvd)";
    }
    void whenItAsks()
    {
        QFETCH(QString, name);
        QFETCH(bool, saveAs);
        QFETCH(bool, asks);
        QFETCH(QString, preselected);
        const QString fileName = name.contains('.') ? path(name) : name;
        openDocument(fileName);
        trigger(saveAs ? "Save As" : "Save");
        QCOMPARE(m_saveQueries.size(), asks ? 1 : 0);
        if (asks) {
            const KelvMessageSink::Query &query = m_saveQueries.first();
            QCOMPARE(query.kind, KelvMessageSink::SaveFile);
            QCOMPARE(query.title, QStringLiteral("Save image"));
            QCOMPARE(query.directory, name.contains('.') ? fileName.left(fileName.lastIndexOf('.')) : fileName);
            QCOMPARE(query.selectedFilter, preselected);
            QCOMPARE(document()->getFileName(), fileName);
            QVERIFY(document()->isSaveAble());
            QVERIFY(action("Save")->isEnabled());
            return;
        }
        QCOMPARE(m_jpegRuns, name.endsWith(QLatin1String("JPG")) ? 1 : 0);
        QVERIFY(QFileInfo(fileName).size() > 0);
        QCOMPARE(document()->getFileName(), fileName);
        QVERIFY(!document()->isSaveAble());
        QVERIFY(!action("Save")->isEnabled());
    }

    // The dialog's name gets the chosen filter's suffix unless it ends in one of the
    // seven; the document then carries the completed name, the file exists and the
    // document reports it saved with its preview.
    void nameCompletion_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("saved");
        QTest::newRow("photo + PNG") << "photo" << kPngFilter << "photo.png";
        QTest::newRow("photo.gif + JPEG") << "photo.gif" << kJpegFilter << "photo.gif.jpg";
        QTest::newRow("photo.png + JPEG") << "photo.png" << kJpegFilter << "photo.png";
        QTest::newRow("photo.BMP + PNG") << "photo.BMP" << kPngFilter << "photo.BMP";
        // The chooser shows, and may report, the filters' names alone.
        QTest::newRow("edited1 + JPEG by name") << "edited1" << "JPEG" << "edited1.jpg";
        QTest::newRow("photo + BMP by name") << "photo" << "Windows Bitmap" << "photo.bmp";
        QTest::newRow("photo + PNG, blank before") << "photo" << " " + kPngFilter << "photo.png";
        // A dot in a folder's name is no suffix of the file.
        QTest::newRow("dotted folder + JPEG by name") << "my.pictures/edited1" << "JPEG" << "my.pictures/edited1.jpg";
    }
    void nameCompletion()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, saved);
        openDocument(QStringLiteral("Untitled Document"));
        QVERIFY(QDir().mkpath(path(QStringLiteral("my.pictures"))));
        // A file of that name from an earlier case would be asked about first.
        QFile::remove(path(saved));
        m_chosenFile = path(typed);
        m_chosenFilter = filter;
        QSignalSpy savedSignal(document(), &KelvContext::fileSaved);
        // The window clears the document's tag before a save command runs.
        document()->setTag(this);
        trigger("Save");
        QCOMPARE(document()->getTag(), nullptr);
        QCOMPARE(m_saveQueries.size(), 1);
        QCOMPARE(m_saveQueries[0].filter,
                 QStringLiteral("JPEG (*.jpg);; Portable Network Graphics (*.png);; Windows Bitmap (*.bmp);; "
                                "Tagged Image File Format (*.tif);; Kelvari Document(*.kvd);; Windows Icon (*.ico);; "
                                "X Pixel Map (*.xpm)"));
        QCOMPARE(document()->getFileName(), path(saved));
        QVERIFY(!QImage(path(saved)).isNull());
        QCOMPARE(savedSignal.count(), 1);
        QCOMPARE(savedSignal[0][0].toString(), path(saved));
        QCOMPARE(savedSignal[0][1].value<QImage>().size(), QSize(48, 36));
        QVERIFY(m_messages.isEmpty());
    }

    // A name completed with the chosen filter's suffix to a file that exists is asked about
    // as the chooser asks about the name it returned, with its words under its title: No
    // opens the chooser again on the name given, where Cancel writes nothing and leaves the
    // document as it was; Yes replaces the file. A name the chooser returned whole was
    // asked about there.
    void completedNameOverAnExistingFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::newRow("Save As, No") << "victim" << true << int(QMessageBox::No) << true;
        QTest::newRow("Save As, Yes") << "victim" << true << int(QMessageBox::Yes) << true;
        QTest::newRow("Save of an untitled document, No") << "victim" << false << int(QMessageBox::No) << true;
        QTest::newRow("Save of an untitled document, Yes") << "victim" << false << int(QMessageBox::Yes) << true;
        QTest::newRow("returned whole") << "victim.png" << true << int(QMessageBox::No) << false;
    }
    void completedNameOverAnExistingFile()
    {
        QFETCH(QString, typed);
        QFETCH(bool, saveAs);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        const QString victim = path(QStringLiteral("victim.png"));
        QImage old(8, 8, QImage::Format_RGB32);
        old.fill(Qt::blue);
        QVERIFY(old.save(victim));
        const QByteArray before = m_dir->read(QStringLiteral("victim.png"));
        openDocument(saveAs ? path(QStringLiteral("photo.png")) : QStringLiteral("Untitled Document"));
        const QString name = document()->getFileName();
        m_chosenFile = path(typed);
        m_chosenFilter = kPngFilter;
        m_answer = QMessageBox::StandardButton(answer);
        m_choices = 1;
        trigger(saveAs ? "Save As" : "Save");
        QCOMPARE(m_messages.size(), asked ? 1 : 0);
        const bool replaced = !asked || answer == QMessageBox::Yes;
        QCOMPARE(m_saveQueries.size(), replaced ? 1 : 2);
        QCOMPARE(m_saveQueries.last().directory, replaced ? m_saveQueries.first().directory : m_chosenFile);
        if (asked) {
            const KelvMessageSink::Message &question = m_messages.first();
            QCOMPARE(question.kind, KelvMessageSink::Warning);
            QCOMPARE(question.title, QStringLiteral("Save image"));
            QCOMPARE(question.text, QStringLiteral("victim.png already exists.\nDo you want to replace it?"));
            QCOMPARE(question.textFormat, Qt::PlainText);
            QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(question.defaultButton, QMessageBox::No);
        }
        if (replaced) {
            QCOMPARE(QImage(victim).size(), QSize(48, 36));
            QCOMPARE(document()->getFileName(), victim);
            QVERIFY(!document()->isSaveAble());
            return;
        }
        QCOMPARE(m_dir->read(QStringLiteral("victim.png")), before);
        QCOMPARE(document()->getFileName(), name);
        QVERIFY(document()->isSaveAble());
        QVERIFY(action("Save")->isEnabled());
    }

    // A name the command has no writer for, when the chooser reports no filter it knows,
    // is told; nothing is written and the document keeps its name and its mark.
    void unwritableNamesAreTold_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("told");
        QTest::newRow("no suffix, no filter")
            << "edited1" << ""
            << "edited1 was not saved: the name has no file type. Please end it with a type such as .jpg or .kvd, "
               "or choose a type in the save dialog.";
        QTest::newRow("no suffix, unknown filter") << "edited1" << "GIF (*.gif)" << "edited1 was not saved: the name has no file type.";
        QTest::newRow("unknown suffix") << "edited1.abc" << "" << "edited1.abc was not saved: Kelvari cannot write files of the type \"abc\".";
        QTest::newRow("markup in the name") << "<b>x</b>" << "" << "<b>x</b> was not saved";
    }
    void unwritableNamesAreTold()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, told);
        openDocument(QStringLiteral("Untitled Document"));
        m_chosenFile = path(typed);
        m_chosenFilter = filter;
        trigger("Save");
        QCOMPARE(m_saveQueries.size(), 1);
        QCOMPARE(m_jpegRuns, 0);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].kind, KelvMessageSink::Critical);
        QCOMPARE(m_messages[0].title, QStringLiteral("Error"));
        QCOMPARE(m_messages[0].textFormat, Qt::PlainText);
        QVERIFY2(m_messages[0].text.startsWith(QDir::toNativeSeparators(m_dir->path()) + QLatin1Char('/') + told),
                 qPrintable(m_messages[0].text));
        QVERIFY(!QFileInfo::exists(m_chosenFile));
        QCOMPARE(document()->getFileName(), QStringLiteral("Untitled Document"));
        QVERIFY(document()->isSaveAble());
        QVERIFY(action("Save")->isEnabled());
    }

    // A folder chosen in the dialog cancels; a name under a plain file fails with a
    // message and the document keeps its name, its mark and "Save".
    void failuresKeepTheDocument_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("reported");
        QTest::newRow("folder") << "" << false;
        QTest::newRow("png under a file") << "plain/photo.png" << true;
        QTest::newRow("kvd under a file") << "plain/photo.kvd" << true;
        QTest::newRow("jpg under a file") << "plain/photo.jpg" << true;
        QTest::newRow("jpeg under a file") << "plain/photo.jpeg" << true;
    }
    void failuresKeepTheDocument()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, reported);
        QVERIFY(m_dir->write(QStringLiteral("plain"), "plain"));
        openDocument(QStringLiteral("Untitled Document"));
        m_chosenFile = chosen.isEmpty() ? m_dir->path() : path(chosen);
        m_chosenFilter = kPngFilter;
        trigger("Save");
        QCOMPARE(m_messages.size(), reported ? 1 : 0);
        if (reported) {
            // With the error icon, as "Failed to load" has.
            QCOMPARE(m_messages[0].kind, KelvMessageSink::Critical);
            QCOMPARE(m_messages[0].title, QStringLiteral("Error"));
            QVERIFY(m_messages[0].text.contains(QStringLiteral("photo.")));
        }
        QCOMPARE(document()->getFileName(), QStringLiteral("Untitled Document"));
        QVERIFY(document()->isSaveAble());
        QVERIFY(action("Save")->isEnabled());
        QCOMPARE(m_dir->read(QStringLiteral("plain")), QByteArray("plain"));
    }

    // Cancelling the JPEG options writes nothing and leaves the document as it was.
    void jpegOptionsCancelled()
    {
        openDocument(path(QStringLiteral("cancelled.jpg")));
        m_jpegDrive = [](KelvDialog *frame) { click(frame, "cancelBtn"); };
        trigger("Save");
        QCOMPARE(m_jpegRuns, 1);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("cancelled.jpg"))));
        QVERIFY(document()->isSaveAble());
    }

    // Pixels that are not opaque blend over the background; alpha stays; opaque ones
    // are not touched.
    void flattening()
    {
        QImage picture(4, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, qRgba(200, 100, 50, 0));
        picture.setPixel(1, 0, qRgba(200, 100, 50, 128));
        picture.setPixel(2, 0, qRgba(200, 100, 50, 255));
        picture.setPixel(3, 0, qRgba(255, 255, 255, 254));
        KelvInsideToolSave::flattenOnBackground(&picture, QColor(10, 20, 250));
        QCOMPARE(picture.pixel(0, 0), qRgba(10, 20, 250, 0));
        // 200 × 128/255 + 10 × 127/255 = 105.4; 100 → 60.2; 50 → 149.6: truncated.
        QCOMPARE(picture.pixel(1, 0), qRgba(105, 60, 149, 128));
        QCOMPARE(picture.pixel(2, 0), qRgba(200, 100, 50, 255));
        // Nearly opaque still blends: 255 × 254/255 + 250/255 = 254.98.
        QCOMPARE(picture.pixel(3, 0), qRgba(254, 254, 254, 254));
    }

    // A half-transparent document: BMP and TIFF blend it on white, JPEG on the chosen
    // background, PNG keeps the pixel; alpha stays where the format keeps it, and the
    // layer itself never changes.
    void translucentPixelsByFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("expected");
        QTest::addColumn<int>("alpha");
        // (30, 60, 90) at alpha 128 over white, over (200, 10, 20), and as it is.
        QTest::newRow("bmp") << "half.bmp" << QColor(142, 157, 172) << -1;
        QTest::newRow("tif") << "half.tif" << QColor(142, 157, 172) << 128;
        QTest::newRow("jpg") << "half.jpg" << QColor(114, 35, 55) << 255;
        QTest::newRow("jpeg") << "half.jpeg" << QColor(114, 35, 55) << 255;
        QTest::newRow("png") << "half.png" << QColor(30, 60, 90) << 128;
    }
    void translucentPixelsByFormat()
    {
        QFETCH(QString, name);
        QFETCH(QColor, expected);
        QFETCH(int, alpha);
        openDocument(QStringLiteral("Untitled Document"), QSize(40, 30), qRgba(30, 60, 90, 128));
        const QByteArray before = layerBytes(layers()->getLayer(0));
        m_chosenFile = path(name);
        m_chosenColour = QColor(200, 10, 20);
        m_jpegDrive = [](KelvDialog *frame) {
            click(frame, "bgColorBtn");
            click(frame, "okBtn");
        };
        trigger("Save");
        const QImage saved(path(name));
        QVERIFY(!saved.isNull());
        const QRgb pixel = name.endsWith(QLatin1String(".tif")) ? tiffPixel(path(name), 20, 15) : saved.pixel(20, 15);
        QVERIFY2(closeTo(pixel, expected, 3), qPrintable(QColor(pixel).name()));
        if (alpha >= 0)
            QCOMPARE(qAlpha(pixel), alpha);
        QCOMPARE(layerBytes(layers()->getLayer(0)), before);
    }

    // LZW is asked about for tif and tiff only; the answer sets the file's compression.
    void tiffCompressionQuestion_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("compression");
        QTest::newRow("tif yes") << "lzw.tif" << int(QMessageBox::Yes) << int(COMPRESSION_LZW);
        QTest::newRow("tiff no") << "plain.tiff" << int(QMessageBox::No) << int(COMPRESSION_NONE);
        QTest::newRow("png") << "photo.png" << 0 << -1;
        QTest::newRow("bmp") << "photo.bmp" << 0 << -1;
    }
    void tiffCompressionQuestion()
    {
        QFETCH(QString, name);
        QFETCH(int, answer);
        QFETCH(int, compression);
        openDocument(QStringLiteral("Untitled Document"));
        m_answer = QMessageBox::StandardButton(answer);
        KelvInsideToolSave save(nullptr, false);
        std::unique_ptr<QImage> composite(document()->getCanvas()->renderToImage(document()));
        QVERIFY(save.saveToFile(document(), composite.get(), path(name)));
        QCOMPARE(m_messages.size(), compression < 0 ? 0 : 1);
        if (compression >= 0) {
            QCOMPARE(m_messages[0].title, QStringLiteral("Compression Option"));
            QCOMPARE(m_messages[0].text,
                     QStringLiteral("Compress this tiff image using LZW (lossless compression method) ? "));
            QCOMPARE(m_messages[0].defaultButton, QMessageBox::Yes);
            QCOMPARE(tiffCompression(path(name)), compression);
        }
        QCOMPARE(QImage(path(name)).size(), QSize(48, 36));
    }

    // ".jpg" goes through the worker and receives Exif data; ".jpeg" is written here
    // with chroma halved both ways whatever the quality, and without metadata. A size
    // estimate still running at OK is waited for.
    void jpegRoutes()
    {
        openDocument(QStringLiteral("Untitled Document"), QSize(320, 240));
        m_jpegDrive = [](KelvDialog *frame) {
            frame->findChild<QCheckBox *>(QStringLiteral("estimateCheck"))->setChecked(true);
            click(frame, "okBtn");
        };
        m_chosenFile = path(QStringLiteral("route.jpg"));
        trigger("Save As");
        const Exiv2::ExifData exif = exifOf(path(QStringLiteral("route.jpg")));
        const auto software = exif.findKey(Exiv2::ExifKey("Exif.Image.Software"));
        QVERIFY(software != exif.end());
        QCOMPARE(QString::fromStdString(software->toString()), KelvExivManager::softwareName());
        QCOMPARE(kelvTestJpegSampling(m_dir->read(QStringLiteral("route.jpg"))), 0x11);

        m_jpegDrive = [](KelvDialog *frame) {
            frame->findChild<QCheckBox *>(QStringLiteral("estimateCheck"))->setChecked(false);
            click(frame, "okBtn");
        };
        m_chosenFile = path(QStringLiteral("route.jpeg"));
        trigger("Save As");
        QVERIFY(exifOf(path(QStringLiteral("route.jpeg"))).empty());
        QCOMPARE(kelvTestJpegSampling(m_dir->read(QStringLiteral("route.jpeg"))), 0x22);
        QCOMPARE(document()->getFileName(), path(QStringLiteral("route.jpeg")));
    }

    // A .jpg save killed at any moment, its Exif step included, leaves the old file or the
    // whole new one: a saver turns one file between two pictures with the command's own
    // routine and is killed at random moments; each time the file is one of the two, byte
    // for byte.
    void killedDuringJpegSave()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("target.jpg"));
        QByteArray versions[2];
        int found[2] = {0, 0};
        constexpr int kKills = 25;
        for (int kill = 0; kill < kKills; ++kill) {
            QProcess saver;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            saver.setProcessEnvironment(environment);
            saver.start(QStringLiteral(KELV_JPEG_SAVE_TURNS), {folder.path()});
            QVERIFY(saver.waitForStarted());
            QByteArray said;
            const QDeadlineTimer deadline(60000);
            while (!said.contains("ready") && saver.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
                said += saver.readAllStandardOutput();
            QVERIFY2(said.contains("ready"), saver.readAllStandardError().constData());
            if (kill == 0) {
                for (int i = 0; i < 2; ++i) {
                    QFile version(folder.filePath(i == 0 ? QStringLiteral("first.jpg") : QStringLiteral("second.jpg")));
                    QVERIFY(version.open(QIODevice::ReadOnly));
                    versions[i] = version.readAll();
                    QCOMPARE(QImage::fromData(versions[i]).size(), QSize(1600, 1200));
                    QVERIFY(!exifOf(version.fileName()).empty());
                }
                QVERIFY(versions[0] != versions[1]);
                // The first kill comes once there is a file to keep.
                QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(target).size() > 0, 30000);
            }
            QTest::qWait(int(QRandomGenerator::global()->bounded(600)));
            ::kill(pid_t(saver.processId()), SIGKILL);
            QVERIFY(saver.waitForFinished());
            QFile left(target);
            QVERIFY(left.open(QIODevice::ReadOnly));
            const QByteArray now = left.readAll();
            QVERIFY2(now == versions[0] || now == versions[1],
                     qPrintable(QStringLiteral("kill %1 left %2 bytes, neither picture's file (%3 or %4 bytes)")
                                    .arg(kill)
                                    .arg(now.size())
                                    .arg(versions[0].size())
                                    .arg(versions[1].size())));
            ++found[now == versions[1] ? 1 : 0];
        }
        qInfo("the first picture's file left %d times, the second's %d times", found[0], found[1]);
    }

    // A saved document opens with the same canvas, layers, positions and pixels.
    void documentReopensEqual()
    {
        openDocument(QStringLiteral("Untitled Document"), QSize(64, 48));
        KelvLayer *top = kelvTestRasterLayer(QStringLiteral("top"), 20, 10, 5);
        layers()->addLayer(top, false);
        top->setPosition(QPointF(7, 9));
        QList<QByteArray> bytes;
        for (KelvLayerBase *layer : layers()->getLayers())
            bytes << layerBytes(layer);
        m_chosenFile = path(QStringLiteral("layers.kvd"));
        trigger("Save");
        QCOMPARE(document()->getFileName(), m_chosenFile);

        document()->setSaveAble(false);
        KelvUI::getInstance()->loadFile(m_chosenFile);
        QCOMPARE(document()->getFileName(), m_chosenFile);
        QCOMPARE(document()->getCanvas()->getCanvasWidth(), 64);
        QCOMPARE(document()->getCanvas()->getCanvasHeight(), 48);
        QCOMPARE(layers()->getLayerCount(), 2);
        QCOMPARE(layers()->getLayer(1)->getPosition(), QPointF(7, 9));
        for (int i = 0; i < 2; ++i)
            QCOMPARE(layerBytes(layers()->getLayer(i)), bytes[i]);
    }
};

QTEST_MAIN(TestKelvSave)
#include "tst_kelvsave.moc"
