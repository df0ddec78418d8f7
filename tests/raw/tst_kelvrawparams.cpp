/*
 * Checks how a block of develop parameters is written, read back and refused when damaged, then
 * builds up to krp files, presets and the presets panel. bytesOf() and readInto() carry blocks
 * through a byte array, and blocks are mostly compared by their bytes, so the threshold and the
 * profile, which the stream leaves out, need checks of their own. The refusal tests take the bytes
 * before a bad read and compare them afterwards, since a failed read must leave the block as it
 * was.
 */
#include "KelvMessageRecorder.h"
#include "KelvRawContext.h"
#include "KelvRawContextManager.h"
#include "KelvRawData.h"
#include "KelvRawHistory.h"
#include "KelvRawHistoryMemo.h"
#include "KelvRawParamHandler.h"
#include "KelvRawPreset.h"
#include "KelvRawPresetsHandler.h"
#include "KelvRawPresetsWidget.h"

#include <QDir>
#include <QInputDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Uses the stream's default settings, which write numbers big-endian; the hex strings and offsets
// below rely on that.
QByteArray bytesOf(const KelvRawParamHandler &block)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    block.serializeParams(stream);
    return bytes;
}

bool readInto(KelvRawParamHandler &block, const QByteArray &bytes)
{
    QDataStream stream(bytes);
    return block.deserializeParams(stream);
}

// A block with every streamed field away from its default.
void changeAll(KelvRawParamHandler &block)
{
    block.exposure = {true, 1.5, 60.0, 30.0, 1.2};
    block.hsl = {true, -20, 15, 5};
    block.rgbCurves.enabled = true;
    // Five points instead of two make this block longer than the default one, so the fixed USM
    // offsets do not apply to it.
    block.rgbCurves.curves[2] = {QPointF(0, 10), QPointF(40, 60), QPointF(128, 120), QPointF(200, 230),
                                 QPointF(255, 250)};
    block.rgbCurves.channel = 2;
    // A curve may fall in y; only its x values have to rise.
    block.hslCurves.curves[0] = {QPointF(0, 255), QPointF(255, 0)};
    block.hslCurves.channel = 1;
    block.usm = {false, 1.6, 90, 12};
    block.luminanceDenoise = {true, 3.5, 1.5};
    block.colorDenoise = {true, 6.0};
    block.whiteBalance = {true, 5200.0, 1.3};
}

// A picture with a gradient in red and blue, grey-free where both differ.
std::unique_ptr<KelvRawData> makePicture(int width, int height)
{
    // One uint holds two 16-bit channels, so two per pixel make room for four: 40 x 20 pixels need
    // 1600 uints, or 6400 bytes.
    auto *pixels = new uint[size_t(width) * size_t(height) * 2];
    auto *channels = reinterpret_cast<quint16 *>(pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            quint16 *pixel = channels + (size_t(y) * size_t(width) + size_t(x)) * 4;
            // Spreads the rows over the full range, 0 in the first and 65535 in the last. The qMax
            // keeps a picture one pixel high or wide from dividing by zero.
            pixel[0] = quint16(y * 65535 / qMax(1, height - 1));
            pixel[1] = 30000;
            pixel[2] = quint16(x * 65535 / qMax(1, width - 1));
            pixel[3] = 65535;
        }
    }
    return std::make_unique<KelvRawData>(pixels, width, height, nullptr, nullptr);
}

// Offsets of the USM items in a block with two points a curve.
constexpr int kUsmFlag = 348;
// The amount follows the one-byte flag and takes four bytes, 349 to 352, after which the same flag
// is stored again at 353.
constexpr int kUsmAmount = 349;
constexpr int kUsmFlagAgain = 353;
// Offset of the first curve's point count.
constexpr int kFirstCurve = 51;

} // namespace

// The develop parameter block: defaults, copies and its stream.
class TestKelvRawParams : public QObject
{
    Q_OBJECT

private slots:
    void defaultBlockLayout()
    {
        const KelvRawParamHandler block;
        const QByteArray bytes = bytesOf(block);
        // The literal size catches a field added to or dropped from the stream, which would make
        // existing krp files unreadable; presetFile() counts on the same 405.
        QCOMPARE(bytes.size(), 405);
        // The first four bytes are the version, the number that the mismatch message quotes as
        // current.
        QCOMPARE(bytes.left(5), QByteArray::fromHex("0132B7F700"));
        QCOMPARE(bytes.at(kUsmFlag), char(1));
        // Hexadecimal 96 is 150, the default amount checked below.
        QCOMPARE(bytes.mid(kUsmAmount, 4), QByteArray::fromHex("00000096"));
        QCOMPARE(bytes.at(kUsmFlagAgain), char(1));
        QCOMPARE(bytes.mid(kFirstCurve, 4), QByteArray::fromHex("00000002"));
        QVERIFY(block.usm.enabled);
        QCOMPARE(block.usm.amount, 150);
        QCOMPARE(block.whiteBalance.temperature, 6500.0);
        QCOMPARE(block.rgbCurves.curves[3], (QList<QPointF>{QPointF(0, 0), QPointF(255, 255)}));
    }

    void roundTrip()
    {
        KelvRawParamHandler written;
        changeAll(written);
        KelvRawParamHandler read;
        QVERIFY(readInto(read, bytesOf(written)));
        QCOMPARE(read.rgbCurves.curves[2], written.rgbCurves.curves[2]);
        QCOMPARE(read.hslCurves.curves[0], written.hslCurves.curves[0]);
        QCOMPARE(read.whiteBalance.temperature, 5200.0);
        QCOMPARE(read.usm.enabled, false);
        QCOMPARE(read.usm.threshold, 0); // never streamed
        // Comparing the whole stream also covers the streamed fields that are not checked one by
        // one above.
        QCOMPARE(bytesOf(read), bytesOf(written));
    }

    // Only copies in memory carry the threshold; a read keeps the block's own.
    void thresholdAndProfile()
    {
        KelvRawParamHandler written;
        written.usm.threshold = 40;
        written.profile.inputProfile = QStringLiteral("camera");
        KelvRawParamHandler read;
        read.usm.threshold = 7;
        // The stream has no threshold to offer, so 7 stays in place and the writer's 40 does not
        // arrive.
        QVERIFY(readInto(read, bytesOf(written)));
        QCOMPARE(read.usm.threshold, 7);

        // Declared before its child so that the child is destroyed first; the other way round the
        // parent would try to delete an object on the stack.
        QObject parent;
        KelvRawParamHandler assigned(&parent);
        // Assignment takes over the values and the threshold, but neither the profile nor the
        // parent: the target keeps the parent it had.
        assigned = written;
        QCOMPARE(assigned.usm.threshold, 40);
        QVERIFY(assigned.profile.inputProfile.isEmpty());
        QCOMPARE(assigned.parent(), &parent);
        const KelvRawParamHandler copied(written);
        QCOMPARE(copied.usm.threshold, 40);
        QVERIFY(copied.profile.inputProfile.isEmpty());
        QVERIFY(!copied.parent());
    }

    void versionMismatch_data()
    {
        QTest::addColumn<qint32>("version");
        // The explicit qint32 matters, because the column type must match and the test writes
        // exactly four bytes of it over the version.
        QTest::newRow("one below") << qint32(20101110);
        QTest::newRow("none") << qint32(0);
    }

    void versionMismatch()
    {
        QFETCH(qint32, version);
        QByteArray bytes = bytesOf(KelvRawParamHandler());
        // WriteOnly without Truncate overwrites from the start and keeps the rest, so only the
        // version changes and the other 401 bytes stay valid.
        QDataStream patch(&bytes, QIODevice::WriteOnly);
        patch << version;
        KelvRawParamHandler block;
        // Moved off the defaults first, so that a failed read which reset the block would show up
        // in the comparison.
        changeAll(block);
        const QByteArray before = bytesOf(block);
        KelvMessageRecorder messages;
        QVERIFY(!readInto(block, bytes));
        QCOMPARE(bytesOf(block), before);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().title, QStringLiteral("Error"));
        QCOMPARE(messages.messages.first().text,
                 QStringLiteral("Version mismatched, current version is: 20101111, version of this krp file is: %1")
                     .arg(version));
    }

    // Every block cut short is refused whole.
    void truncatedBlocks()
    {
        const QByteArray bytes = bytesOf(KelvRawParamHandler());
        KelvRawParamHandler block;
        changeAll(block);
        const QByteArray before = bytesOf(block);
        KelvMessageRecorder messages;
        // Tries the lengths 0 to 404. Each attempt must give exactly one message, which makes 405
        // in the end.
        for (int length = 0; length < bytes.size(); ++length) {
            QVERIFY2(!readInto(block, bytes.left(length)), qPrintable(QString::number(length)));
            QVERIFY2(bytesOf(block) == before, qPrintable(QString::number(length)));
        }
        QCOMPARE(messages.messages.size(), bytes.size());
        // The same block still accepts the full bytes after the failed reads.
        QVERIFY(readInto(block, bytes));
    }

    void damagedCurves_data()
    {
        // The rows give the rules a stored curve must meet: at least two points, x strictly rising
        // and within 0 to 255, and y a number.
        QTest::addColumn<QList<QPointF>>("curve");
        QTest::newRow("one point") << QList<QPointF>{QPointF(0, 0)};
        QTest::newRow("none") << QList<QPointF>{};
        QTest::newRow("x falling") << QList<QPointF>{QPointF(0, 0), QPointF(200, 10), QPointF(100, 255)};
        QTest::newRow("x repeated") << QList<QPointF>{QPointF(0, 0), QPointF(100, 10), QPointF(100, 255)};
        QTest::newRow("x above 255") << QList<QPointF>{QPointF(0, 0), QPointF(256, 255)};
        QTest::newRow("x below 0") << QList<QPointF>{QPointF(-1, 0), QPointF(255, 255)};
        // Comparisons with NaN are false, so a plain range test written as "too small or too
        // large" would let this value through.
        QTest::newRow("y not a number") << QList<QPointF>{QPointF(0, 0), QPointF(255, std::nan(""))};
    }

    void damagedCurves()
    {
        QFETCH(QList<QPointF>, curve);
        KelvRawParamHandler written;
        written.hslCurves.curves[3] = curve;
        KelvRawParamHandler block;
        const QByteArray before = bytesOf(block);
        KelvMessageRecorder messages;
        // Writing does not check curves, so the damaged one reaches the stream and the reader has
        // to refuse it. Other curves precede it, so unchanged bytes also show that nothing is
        // applied before the whole block has passed.
        QVERIFY(!readInto(block, bytesOf(written)));
        QCOMPARE(bytesOf(block), before);
        QCOMPARE(messages.messages.size(), 1);
    }

    // A count far beyond the bytes is refused before anything is allocated.
    void hugePointCount()
    {
        QByteArray bytes = bytesOf(KelvRawParamHandler());
        // Four bytes replace four, so the length still fits a default block and only the count is
        // wrong. It is 2147483648 unsigned and negative as a signed 32-bit number.
        bytes.replace(kFirstCurve, 4, QByteArray::fromHex("80000000"));
        KelvRawParamHandler block;
        KelvMessageRecorder messages;
        QVERIFY(!readInto(block, bytes));
        // The curve keeps its two default points.
        QCOMPARE(block.rgbCurves.curves[0].size(), 2);
    }

    void files()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        KelvRawParamHandler written;
        changeAll(written);
        const QString path = dir.filePath(QStringLiteral("look.krp"));
        QVERIFY(written.saveParams(path));
        // The parameter file is the bare stream, with nothing before or after it.
        QCOMPARE(QFileInfo(path).size(), qint64(bytesOf(written).size()));
        KelvRawParamHandler read;
        QVERIFY(read.loadParams(path));
        QCOMPARE(bytesOf(read), bytesOf(written));

        QVERIFY(!written.saveParams(dir.filePath(QStringLiteral("missing/look.krp"))));
        // Set up after the failed save, so the count covers the failed load alone.
        KelvMessageRecorder messages;
        QVERIFY(!read.loadParams(dir.filePath(QStringLiteral("missing.krp"))));
        QCOMPARE(messages.messages.size(), 1);
        // A file that cannot be opened must not be reported as a version mismatch; the message
        // names the file instead.
        QVERIFY(!messages.messages.first().text.contains(QLatin1String("Version")));
        QVERIFY(messages.messages.first().text.contains(QLatin1String("missing.krp")));
    }

    // The krp file: block, name, 1536 sample bytes; loaded back whole or not at all.
    void presetFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        KelvRawPreset written;
        // Samples hold three channels per level, so index 601 is the middle channel of level 200.
        QCOMPARE(written.getSamples()[3 * 200 + 1], uchar(200)); // identity without tables
        written.setName(QStringLiteral("Look"));
        written.getParams()->usm.threshold = 9;
        const QString path = dir.filePath(QStringLiteral("Look.krp"));
        QVERIFY(written.save(path));
        // QDataStream writes a string as a four-byte length and two bytes per character, so "Look"
        // takes 4 + 8 and the file comes to 1953 bytes.
        QCOMPARE(QFileInfo(path).size(), qint64(405 + 4 + 2 * 4 + 1536));
        changeAll(*written.getParams());
        written.samples()[5] = 77;
        QVERIFY(written.save(path));
        // The extra curve points lengthen the block, so its size is measured here and not taken as
        // 405. Saving to the same path replaces the earlier file.
        QCOMPARE(QFileInfo(path).size(), qint64(bytesOf(*written.getParams()).size() + 4 + 2 * 4 + 1536));

        KelvRawPreset read(path, nullptr);
        QVERIFY(read.isValid());
        QCOMPARE(read.getName(), QStringLiteral("Look"));
        QCOMPARE(bytesOf(*read.getParams()), bytesOf(*written.getParams()));
        QVERIFY(read.getSamples() == written.getSamples());
        QCOMPARE(read.getParams()->usm.threshold, 0); // not in the file

        // Cut into the samples: left out, nothing half-read.
        QFile file(path);
        // One byte off the end damages only the last sample, yet the preset as a whole must come
        // out invalid.
        QVERIFY(file.resize(QFileInfo(path).size() - 1));
        KelvRawPreset cut(path, nullptr);
        QVERIFY(!cut.isValid());
        QVERIFY(!written.save(dir.filePath(QStringLiteral("missing/Look.krp"))));
        // A failed save must not move the preset to a path where no file was written.
        QCOMPARE(written.getPath(), path);
    }

    // Previews: identity samples show the picture; any icon size samples safely.
    void presetIcons()
    {
        // The longer side becomes 80 and the other follows: 80 * 4000 / 6000 is 53.3, cut to 53.
        // For 8000 x 10 that would give 0, so the short side is held at 1.
        QCOMPARE(KelvRawPresetsWidget::iconSizeFor(6000, 4000), QSize(80, 53));
        QCOMPARE(KelvRawPresetsWidget::iconSizeFor(4000, 6000), QSize(53, 80));
        QCOMPARE(KelvRawPresetsWidget::iconSizeFor(8000, 10), QSize(80, 1));
        std::unique_ptr<KelvRawData> picture = makePicture(40, 20);
        KelvRawPreset preset;
        const QImage image = preset.renderImage(picture.get(), 40, 20);
        for (const QPoint at : {QPoint(0, 0), QPoint(13, 7), QPoint(39, 19)}) {
            const quint16 *pixel = picture->getData() + (at.y() * 40 + at.x()) * 4;
            const QRgb got = image.pixel(at);
            // Dividing by 257 maps 65535 to 255. At (13, 7) the red channel is 13 * 65535 / 39 =
            // 21845, which gives 85, so 83 to 87 pass. Red sits at index 2 and blue at index 0.
            QVERIFY(qAbs(qRed(got) - pixel[2] / 257) <= 2);
            QVERIFY(qAbs(qBlue(got) - pixel[0] / 257) <= 2);
        }
        // Wider than the 40-pixel picture but only one row high, so sampling goes up in one
        // direction and down in the other.
        QCOMPARE(preset.renderImage(picture.get(), 80, 1).size(), QSize(80, 1));
        QCOMPARE(preset.renderImage(picture.get(), 1, 1).size(), QSize(1, 1));
        QVERIFY(preset.renderIcon(nullptr, 10, 10).isNull());
    }

    // The panel: listing order and cells, save with its questions, load, delete.
    void presetsPanel()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("preset"));
        QVERIFY(QDir().mkpath(folder));
        for (const QString &name : {QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("a")}) {
            KelvRawPreset preset;
            preset.setName(QStringLiteral("stored ") + name);
            // The hue is the character code of the file name, 65 for A, 97 for a and 98 for b, so
            // a later load shows which preset was taken.
            preset.getParams()->hsl.hue = name.at(0).unicode();
            QVERIFY(preset.save(folder + QLatin1Char('/') + name + QStringLiteral(".krp")));
        }
        KelvRawContext context(makePicture(600, 400).release(), nullptr);
        KelvRawContextManager *manager = KelvRawContextManager::getInstance();
        manager->addContext(&context);
        manager->setCurrentContext(manager->indexOf(&context));

        KelvRawPresetsWidget panel(nullptr, folder);
        QCOMPARE(panel.objectName(), QStringLiteral("KelvRawPresetsWidgetClass"));
        panel.resize(304, 400);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTableWidget *table = panel.getTable();
        // Three presets fill two columns row by row, so the second row is half empty. They are
        // ordered by name, not in the order they were written.
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("stored A"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("stored a"));
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("stored b"));
        QCOMPARE(table->iconSize(), QSize(80, 53));
        QCOMPARE(table->rowHeight(0), 103);
        QCOMPARE(table->columnWidth(0), table->width() / 2 - 8);

        KelvMessageRecorder messages;
        auto *load = panel.findChild<QPushButton *>(QStringLiteral("loadBtn"));
        QTest::mouseClick(load, Qt::LeftButton);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.last().text, QStringLiteral("Please select a preset setting!"));
        // Two cells: only the first as the table lists them.
        table->setCurrentCell(1, 0);
        // The Select flag adds this cell to the selection; without it the first cell would be
        // dropped.
        table->setCurrentCell(0, 0, QItemSelectionModel::Select);
        QTest::mouseClick(load, Qt::LeftButton);
        // The order of selectedIndexes() is not sorted, so the expected hue is derived from
        // whichever cell it lists first: 98 for row 1, 65 for row 0.
        QCOMPARE(context.getParamHandler()->hsl.hue, int(table->selectionModel()->selectedIndexes().first().row() ? 'b' : 'A'));
        table->clearSelection();
        table->setCurrentCell(0, 1);
        context.getParamHandler()->usm.threshold = 5;
        QTest::mouseClick(load, Qt::LeftButton);
        QCOMPARE(context.getParamHandler()->hsl.hue, int('a'));
        // Loading a preset copies its block in memory, so the preset's 0 replaces the 5; reading a
        // stream into the context would have kept it.
        QCOMPARE(context.getParamHandler()->usm.threshold, 0);
        QCOMPARE(context.getHistory()->getMemos().last()->getName(), QStringLiteral("Apply Preset: stored a"));

        // Save Current: refused names write nothing; a used name asks first.
        QString answer;
        QStringList offered;
        // Answers the name dialog in place of a user and rejects other dialogs. It holds
        // references to the two locals above, so it is cleared again before they go out of scope.
        KelvMessageSink::getInstance()->setDialogHandler([&answer, &offered](QDialog *dialog) {
            auto *question = qobject_cast<QInputDialog *>(dialog);
            if (!question)
                return int(QDialog::Rejected);
            offered = question->comboBoxItems();
            question->setTextValue(answer);
            return int(QDialog::Accepted);
        });
        auto *save = panel.findChild<QPushButton *>(QStringLiteral("saveCurrentBtn"));
        // Names that would leave the folder or make a hidden file are refused with one message
        // each. The check of x.krp in the parent folder shows that "../x" did not get out.
        for (const char *refused : {"../x", "a/b", ".hidden"}) {
            answer = QLatin1String(refused);
            messages.messages.clear();
            QTest::mouseClick(save, Qt::LeftButton);
            QCOMPARE(messages.messages.size(), 1);
        }
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("x.krp"))));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 3);

        answer = QString();
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/Unknow Name.krp")));
        QCOMPARE(panel.getHandler()->getPresets().size(), 4);
        // The fourth preset sorts after b, so the order ignores case; by plain character codes a
        // capital U would come before the small letters.
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Unknow Name"));

        // "stored a" is listed; its file is a.krp, so the file "stored a.krp" is new.
        context.getParamHandler()->hsl.hue = 42;
        answer = QStringLiteral("stored a");
        messages.messages.clear();
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().text, QStringLiteral("'stored a' is already used, do you want to override it?"));
        // Once the question is accepted, the listed preset is updated in place at index 1, so the
        // list stays at four entries although the folder gains a file.
        QCOMPARE(panel.getHandler()->getPresets().at(1)->getParams()->hsl.hue, 42);
        QCOMPARE(panel.getHandler()->getPresets().size(), 4);

        // Cancel on an unlisted file that exists changes nothing.
        KelvMessageSink::getInstance()->setMessageHandler([](const KelvMessageSink::Message &) { return QMessageBox::Cancel; });
        // The list shows this preset as "stored b", so the name is free there, but b.krp exists on
        // disk. Cancel must leave that file as it was.
        answer = QStringLiteral("b");
        QTest::mouseClick(save, Qt::LeftButton);
        // Read back from disk, because the panel's own list would not show an overwritten file.
        KelvRawPreset stillB(folder + QStringLiteral("/b.krp"), nullptr);
        QCOMPARE(stillB.getName(), QStringLiteral("stored b"));
        QCOMPARE(offered.first(), QStringLiteral("stored A"));
        KelvMessageSink::getInstance()->setDialogHandler({});

        const QString shots = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            panel.grab().save(QDir(shots).filePath(QStringLiteral("rawpresets.png")));

        // Delete: the files of the selected cells go; the folder is read again.
        table->clearSelection();
        // Row 1, column 0 is the third preset, whose file is b.krp.
        table->setCurrentCell(1, 0);
        QTest::mouseClick(panel.findChild<QPushButton *>(QStringLiteral("deleteBtn")), Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/b.krp")));
        // The folder held five files by now, one more than the list. Deleting b.krp leaves four,
        // and reading the folder again brings in "stored a.krp" as an entry of its own.
        QCOMPARE(panel.getHandler()->getPresets().size(), 4); // A, a, stored a, Unknow Name
        // The context lives on the stack, so it is taken out of the shared manager before it goes
        // out of scope.
        manager->removeContext(&context);
    }
};

QTEST_MAIN(TestKelvRawParams)
#include "tst_kelvrawparams.moc"
