// Exposure alignment, the CPU and OpenCL merges, their bands and the merge thread.

#include "KelvCloseRecorder.h"
#include "KelvComputeEnvironment.h"
#include "KelvHDRAlignment.h"
#include "KelvHDRMerge.h"
#include "KelvHDRThread.h"
#include "KelvDialog.h"
#include "KelvOpenCLDeviceSelection.h"
#include "KelvOpenCLRuntime.h"
#include "KelvTestDir.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QApplication>
#include <QTimer>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// A scene of grey and coloured blocks and discs of many sizes, drawn moved by `offset`,
// so that a moved exposure is fully covered and differs from the first only by place.
QImage scene(const QSize &size, const QPoint &offset = QPoint(0, 0), int brightness = 0)
{
    // RGB32 pixels read back with alpha 255, so a scene pixel can never equal the 0 that marks an
    // uncovered one.
    QImage picture(size, QImage::Format_RGB32);
    // The background ignores brightness, so exposures of different brightness still share this
    // grey.
    picture.fill(QColor(90, 90, 90));
    QPainter painter(&picture);
    painter.translate(offset);
    // The seed is constant and the draws below depend on the size alone, so two calls with one
    // size give the same shapes. Making a draw depend on offset or brightness would break every
    // alignment test.
    QRandomGenerator random(20261215);
    const int shapes = size.width() * size.height() / 900;
    for (int i = 0; i < shapes; ++i) {
        // Extents run from 4 to 109 for a width of 640 (640 / 6 = 106 possible values). The lower
        // bound of 8 keeps some variety in narrow pictures.
        const int extent = 4 + int(random.bounded(quint32(std::max(8, size.width() / 6))));
        // Positions run from -20 to 19 beyond the far edge, so shapes also cross the borders.
        const QRect rect(int(random.bounded(quint32(size.width() + 40))) - 20,
                         int(random.bounded(quint32(size.height() + 40))) - 20, extent, extent);
        const int level = int(random.bounded(256u));
        // Red and blue run in opposite directions. Level 200 gives (200, 100, 55), and with
        // brightness 60 (255, 160, 115), the red clamped as in an overexposed picture.
        const QColor colour(qBound(0, level + brightness, 255), qBound(0, level / 2 + brightness, 255),
                            qBound(0, 255 - level + brightness, 255));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        if (i % 2)
            painter.drawEllipse(rect);
        else
            painter.drawRect(rect);
    }
    return picture;
}

// The format must have 32 bits per pixel, since each line is written as QRgb. The same seed and
// size give the same picture, which lets two thread runs be compared. RGB32 gets alpha 255; ARGB32
// keeps random alpha, so a merge that used alpha would show.
QImage noise(const QSize &size, quint32 seed, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(size, format);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = random.generate() | (format == QImage::Format_RGB32 ? 0xff000000u : 0u);
    }
    return picture;
}

// Heap copies that belong to the caller, released with qDeleteAll or handed to the thread.
// Pointers are needed because the alignment may put another picture in a list entry.
QList<QImage *> owned(const QList<QImage> &pictures)
{
    QList<QImage *> list;
    for (const QImage &picture : pictures)
        list.append(new QImage(picture));
    return list;
}

// The largest difference of one channel between two pictures of one size; 256 when the
// sizes differ.
int largestDifference(const QImage &a, const QImage &b)
{
    // 256 is above any real channel difference, so a size mismatch fails every comparison with a
    // tolerance.
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Alpha is left out of the comparison.
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// One rectangle per picture, each over the whole picture: the case of exposures that were not
// moved.
QVector<QRect> fullCover(int count, const QSize &size)
{
    return QVector<QRect>(count, QRect(QPoint(0, 0), size));
}

// What is kept of a run once the thread and its indicator are gone. failed starts as true, so a
// run that was never filled in does not pass for a success.
struct KelvThreadRun
{
    std::unique_ptr<QImage> result;
    bool failed = true;
    bool openCL = false;
    int closes = 0;
};

// Runs one merge to its end and returns its outcome. An empty kernel name leaves the thread's own
// kernel in place; any other has to be set before start.
KelvThreadRun runThread(const QList<QImage> &pictures, bool cuda, bool alignment,
                        const QString &kernel = QString())
{
    KelvCloseRecorder indicator;
    KelvHDRThread thread;
    if (!kernel.isEmpty())
        thread.setKernelResource(kernel);
    // The copies are made for this run alone; this function keeps no pointer to them and does not
    // delete them.
    thread.setParameters(owned(pictures), nullptr, &indicator, cuda, alignment);
    thread.start();
    thread.wait();
    // The close event is posted from the other thread, and wait runs no event loop. Without this
    // line the event would still be queued and closes would read 0.
    QCoreApplication::sendPostedEvents(&indicator);
    KelvThreadRun run;
    // The run takes ownership of the picture; after a failed merge the pointer is null.
    run.result.reset(thread.getResult());
    run.failed = thread.isFailed();
    run.openCL = thread.isOpenCLUsed();
    run.closes = indicator.closes;
    return run;
}

bool openCLDevice()
{
    return KelvComputeEnvironment::getInstance()->getSelectedDevice() != nullptr;
}

} // namespace

// Works upwards from the pyramid, histogram and shift helpers through alignment and the CPU merge
// to the OpenCL merge and the thread that joins them. The CPU merge is the yardstick: it is
// checked against worked numbers, and the OpenCL results may then differ from it by one level per
// channel. OpenCL cases skip themselves without a device.
class TestKelvHDRMerge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The device choice is read from ./settings/config.ini of the current folder.
        m_dir = std::make_unique<KelvTestDir>();
        // Only a warning, as the CPU cases are still worth running on such a machine.
        if (!openCLDevice())
            qWarning("No OpenCL device: the OpenCL cases are skipped");
    }

    // The machine's own runtime: whatever it lists is described in full, and the device
    // dialog shows it (KELV_SCREENSHOT_DIR keeps a picture of the dialog).
    void realMachine()
    {
        if (!loadOpenCLRuntime())
            QSKIP("no OpenCL runtime");
        KelvComputeEnvironment *environment = KelvComputeEnvironment::getInstance();
        QVERIFY(environment->getDevices().size() <= KelvComputeEnvironment::kMaxDevices);
        for (const OpenCLDeviceInfo &device : environment->getDevices()) {
            QVERIFY(device.id);
            QVERIFY(!device.name.isEmpty());
            QVERIFY(device.computeUnits > 0);
            QVERIFY(device.globalMemSize > 0);
            QVERIFY(device.type != 0);
            QVERIFY(!device.extensions.isEmpty());
        }
        // Placed after the loop, which passes over an empty list. The dialog part below needs a
        // device, because it reads the first row of the table.
        if (!environment->isOpenCLAvailable())
            QSKIP("no OpenCL device");
        QVERIFY(!environment->getPlatformName().isEmpty());
        // The dialog as the HDR dialog runs it: modal, ended by Ok alone.
        int rows = 0;
        QString shown;
        // Queued before execDialog, which blocks in its own event loop until the dialog closes;
        // the timer fires inside that loop. Capturing rows and shown by reference works because
        // both outlive the call.
        QTimer::singleShot(0, this, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<KelvDialog *>(widget);
                // Other top-level widgets may exist, so only a visible KelvDialog is read and
                // clicked.
                if (!dialog || !dialog->isVisible())
                    continue;
                auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("deviceInfoTable"));
                rows = table->rowCount();
                shown = table->item(0, 1)->text();
                const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
                if (!folder.isEmpty())
                    dialog->grab().save(folder + QStringLiteral("/opencl-device-dialog.png"));
                // Has to come after the table is read. This click ends the dialog; without it
                // execDialog would not return.
                QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
            }
        });
        KelvOpenCLDeviceSelection::execDialog();
        QCOMPARE(rows, 13);
        QCOMPARE(shown, environment->getSelectedDeviceName());
        // Ok stores the name even though the user changed nothing.
        QCOMPARE(QSettings(QStringLiteral("./settings/config.ini"), QSettings::IniFormat)
                     .value(QStringLiteral("OpenCLDevice"))
                     .toString(),
                 environment->getSelectedDeviceName());
    }

    void pyramidDepthAndRounding()
    {
        // The expected depths fit halving the shorter side for as long as at least 64 pixels
        // remain: 512 goes to 256, 128 and 64 in 3 steps, 3000 to 93 in 5, and 127 allows none.
        QCOMPARE(mtbPyramidDepth(QSize(127, 4000)), 0);
        QCOMPARE(mtbPyramidDepth(QSize(128, 128)), 1);
        QCOMPARE(mtbPyramidDepth(QSize(640, 512)), 3);
        QCOMPARE(mtbPyramidDepth(QSize(4000, 3000)), 5);
        QCOMPARE(mtbPyramidDepth(QSize(0, 0)), 0);
        // Halves go up towards positive infinity, so -2.5 gives -2, where std::round would give
        // -3.
        QCOMPARE(roundToInt(2.5), 3);
        QCOMPARE(roundToInt(2.49), 2);
        QCOMPARE(roundToInt(-2.5), -2);
        QCOMPARE(roundToInt(-2.6), -3);
        // Odd sides round up, so a side of 1 stays 1 and no level becomes empty.
        QCOMPARE(halfSize(QSize(7, 5)), QSize(4, 3));
        QCOMPARE(halfSize(QSize(1, 1)), QSize(1, 1));
    }

    void medianOfHistogram()
    {
        QImage picture(4, 1, QImage::Format_RGB32);
        // Two of four pixels at 10 make the cumulative share 0.5 from level 10 on, 0.75 from 200
        // and 1.0 from 250. medianLevel returns the first level that reaches the given share, so
        // 0.5 gives 10 and 0.75 gives 200.
        const int levels[] = {10, 10, 200, 250};
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, 0, qRgb(levels[x], levels[x], levels[x]));
        QImage grey;
        const QVector<double> cumulative = greyAndCumulativeHistogram(picture, &grey);
        QCOMPARE(cumulative[9], 0.0);
        QCOMPARE(cumulative[10], 0.5);
        QCOMPARE(cumulative[255], 1.0);
        QCOMPARE(medianLevel(cumulative, 0.5), 10);
        QCOMPARE(medianLevel(cumulative, 0.75), 200);
        // A share that is never reached gives 256, one past the last level, so the result is not
        // always a valid index.
        QCOMPARE(medianLevel(QVector<double>(256, 0.0), 0.5), 256);
        QCOMPARE(int(grey.constScanLine(0)[2]), 200);
    }

    // The second exposure is the first moved right by 5 and down by 2.
    void movedExposureIsTranslatedBack()
    {
        // This size has depth 3. A move of 5 pixels needs the coarser levels, as a single level
        // finds one pixel at most.
        const QSize size(640, 512);
        const QImage first = scene(size);
        QList<QImage *> pictures = owned({first, scene(size, QPoint(5, 2))});
        // Both pointers are kept for their addresses only: the first exposure must stay the same
        // object, the moved one must be replaced. movedObject must not be read after the
        // alignment.
        QImage *const firstObject = pictures[0];
        const QImage *const movedObject = pictures[1];
        const QVector<QPoint> shifts = mtbAlignExposures(pictures);

        // A shift is the correction, so it has the opposite sign of the move the scene was drawn
        // with.
        QCOMPARE(shifts, QVector<QPoint>({QPoint(0, 0), QPoint(-5, -2)}));
        QCOMPARE(pictures.size(), 2);
        QCOMPARE(pictures[0], firstObject);
        QVERIFY(pictures[1] != movedObject);
        const QImage &aligned = *pictures[1];
        QCOMPARE(aligned.format(), QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // Moving the picture back by 5 and 2 leaves the last 5 columns and last 2 rows
                // without a source; they must be fully transparent, not black.
                const bool uncovered = x >= size.width() - 5 || y >= size.height() - 2;
                const QRgb expected = uncovered ? 0u : first.pixel(x, y);
                if (aligned.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs").arg(x).arg(y)));
            }
        }
        qDeleteAll(pictures);
    }

    // Pair offsets (1, 0) and (2, 1) add up: the third exposure moves by (3, 1).
    void pairOffsetsAccumulate()
    {
        const QSize size(600, 520);
        const QImage first = scene(size);
        const QImage second = scene(size, QPoint(-1, 0));
        const QImage third = scene(size, QPoint(-3, -1));
        const int depth = mtbPyramidDepth(size);
        QCOMPARE(mtbComputePairOffset(first, second, 0.5, 4, depth), QPoint(1, 0));
        // Each offset is measured against the exposure just before: from -1 to -3 across and from
        // 0 to -1 down gives (2, 1).
        QCOMPARE(mtbComputePairOffset(second, third, 0.5, 4, depth), QPoint(2, 1));
        QList<QImage *> pictures = owned({first, second, third});
        QCOMPARE(mtbAlignExposures(pictures), QVector<QPoint>({QPoint(0, 0), QPoint(1, 0), QPoint(3, 1)}));
        QCOMPARE(pictures[2]->pixel(300, 300), first.pixel(300, 300));
        // Column 2 lies within the 3 columns on the left that a shift by (3, 1) leaves uncovered.
        QCOMPARE(pictures[2]->pixel(2, 0), 0u);
        qDeleteAll(pictures);
    }

    void alignmentEdgeCases()
    {
        // Below 128 pixels on the short side one level is searched: one pixel at most.
        const QSize small(200, 100);
        QCOMPARE(mtbComputePairOffset(scene(small), scene(small, QPoint(-1, 1)), 0.5, 4, mtbPyramidDepth(small)),
                 QPoint(1, -1));
        // A move of 6 is out of reach at depth 0. The answer cannot be right, but it must stay
        // within one pixel.
        const QPoint far = mtbComputePairOffset(scene(small), scene(small, QPoint(6, 0)), 0.5, 4, 0);
        QVERIFY(qAbs(far.x()) <= 1 && qAbs(far.y()) <= 1);

        // Flat or identical exposures stay where they are.
        QImage grey(600, 600, QImage::Format_RGB32);
        // Every shift fits a flat picture equally well, so a tie has to end at no shift.
        grey.fill(qRgb(128, 128, 128));
        QCOMPARE(mtbComputePairOffset(grey, grey, 0.5, 4, mtbPyramidDepth(grey.size())), QPoint(0, 0));
        const QImage detail = scene(QSize(600, 600));
        QCOMPARE(mtbComputePairOffset(detail, detail, 0.5, 4, mtbPyramidDepth(detail.size())), QPoint(0, 0));

        // Pictures of different sizes are left alone.
        QList<QImage *> mixed = owned({detail, scene(QSize(600, 500))});
        QImage *const second = mixed[1];
        // There is still one zero shift per picture, so the result can be used by index, and the
        // entry keeps its object.
        QCOMPARE(mtbAlignExposures(mixed), QVector<QPoint>({QPoint(0, 0), QPoint(0, 0)}));
        QCOMPARE(mixed[1], second);
        qDeleteAll(mixed);

        // A single picture is left alone.
        QList<QImage *> one = owned({detail});
        QImage *const object = one[0];
        QCOMPARE(mtbAlignExposures(one), QVector<QPoint>({QPoint(0, 0)}));
        QCOMPARE(one[0], object);
        qDeleteAll(one);
    }

    // Shifted bitmaps, into a target full of stale bits: every bit no source bit reaches
    // must come out 0.
    void shiftedBitmaps_data()
    {
        QTest::addColumn<QPoint>("shift");
        QTest::addColumn<QByteArray>("expected"); // rows of the 3 x 2 result
        // The length is given because the rows below contain zero bytes, at which a plain C string
        // would end.
        QTest::newRow("none") << QPoint(0, 0) << QByteArray("\x01\x02\x03\x04\x05\x06", 6);
        QTest::newRow("right") << QPoint(1, 0) << QByteArray("\x00\x01\x02\x00\x04\x05", 6);
        // The source rows are 1 2 3 and 4 5 6. Down by 1 empties the first row, and left by 1
        // turns 1 2 3 into 2 3 0 in the second.
        QTest::newRow("left and down") << QPoint(-1, 1) << QByteArray("\x00\x00\x00\x02\x03\x00", 6);
        QTest::newRow("up") << QPoint(0, -1) << QByteArray("\x04\x05\x06\x00\x00\x00", 6);
        // Shifts past the whole width or height have no source bit left and must still clear the
        // target.
        QTest::newRow("beyond the width") << QPoint(5, 0) << QByteArray(6, '\0');
        QTest::newRow("beyond the height") << QPoint(0, -2) << QByteArray(6, '\0');
    }

    void shiftedBitmaps()
    {
        QFETCH(QPoint, shift);
        QFETCH(QByteArray, expected);
        QImage source = newBitmap(QSize(3, 2));
        for (int i = 0; i < 6; ++i)
            source.scanLine(i / 3)[i % 3] = uchar(i + 1);
        QImage target = newBitmap(QSize(3, 2));
        // Stale content: a shift that only wrote the bits it moves would leave sevens behind.
        target.fill(7);
        shiftBitmap(source, shift.x(), shift.y(), &target);
        QByteArray bits;
        // Three bytes per row, since QImage pads each line to a multiple of four and the padding
        // is not part of the bitmap.
        for (int r = 0; r < 2; ++r)
            bits.append(reinterpret_cast<const char *>(target.constScanLine(r)), 3);
        QCOMPARE(bits, expected);
        // All six bytes are non-zero, yet the count is 1: not every non-zero byte counts as a set
        // bit.
        QCOMPARE(countBits(source), 1);
    }

    void shiftedPictures()
    {
        QImage picture(3, 2, QImage::Format_RGB32);
        // The red value, 0 to 200 in steps of 40, identifies each pixel's origin after the shift.
        for (int i = 0; i < 6; ++i)
            picture.setPixel(i % 3, i / 3, qRgb(i * 40, 7, 9));
        // shiftPicture returns a new picture that the caller owns, even when the shift moves
        // everything out.
        std::unique_ptr<QImage> right(shiftPicture(picture, 1, 0));
        QCOMPARE(right->pixel(0, 0), 0u);
        QCOMPARE(right->pixel(1, 0), picture.pixel(0, 0));
        QCOMPARE(right->pixel(2, 1), picture.pixel(1, 1));
        std::unique_ptr<QImage> away(shiftPicture(picture, -3, 0));
        QCOMPARE(away->pixel(0, 0), 0u);
        // Right by 1 and up by 1 on a 3 x 2 picture leaves columns 1 and 2 of row 0.
        QCOMPARE(coveredRect(QSize(3, 2), QPoint(1, -1)), QRect(1, 0, 2, 1));
        QVERIFY(coveredRect(QSize(3, 2), QPoint(-3, 0)).isEmpty());
    }

    void cpuMerge_data()
    {
        QTest::addColumn<QList<QRgb>>("pixels");
        QTest::addColumn<QRgb>("expected");
        // Black and white weigh the same: 255 x 0.7788 / (2 x 0.7788) = 127.5, truncated.
        QTest::newRow("black and white") << QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)} << qRgb(127, 127, 127);
        QTest::newRow("alpha ignored") << QList<QRgb>{qRgba(0, 0, 0, 0), qRgba(255, 255, 255, 9)}
                                       << qRgb(127, 127, 127);
        // With one picture the weight cancels out. Black must weigh more than 0, or this would
        // divide by zero.
        QTest::newRow("one picture") << QList<QRgb>{qRgb(0, 0, 0)} << qRgb(0, 0, 0);
        // Mid grey weighs 1, white exp(-0.25): (128 + 255 x 0.7788) / 1.7788 = 183.6.
        QTest::newRow("mid grey and white") << QList<QRgb>{qRgb(128, 128, 128), qRgb(255, 255, 255)}
                                            << qRgb(183, 183, 183);
    }

    void cpuMerge()
    {
        QFETCH(QList<QRgb>, pixels);
        QFETCH(QRgb, expected);
        QList<QImage> pictures;
        for (QRgb pixel : pixels) {
            // ARGB32 keeps the alpha given in the data row; RGB32 would force it to 255.
            QImage picture(3, 2, QImage::Format_ARGB32);
            picture.fill(pixel);
            pictures.append(picture);
        }
        QList<QImage *> list = owned(pictures);
        QImage merged;
        QVERIFY(cpuHdrMerge(list, fullCover(list.size(), QSize(3, 2)), &merged));
        QCOMPARE(merged.format(), QImage::Format_RGB32);
        // The last pixel of the last row, so the merge has to run to the end in both directions.
        QCOMPARE(merged.pixel(2, 1), expected);
        qDeleteAll(list);
    }

    // Pixels outside a later exposure's covered part do not darken the result.
    void uncoveredPixelsTakeNoPart()
    {
        QImage white(4, 1, QImage::Format_ARGB32);
        white.fill(qRgb(255, 255, 255));
        QImage shifted(4, 1, QImage::Format_ARGB32);
        shifted.fill(Qt::transparent);
        QList<QImage *> list = owned({white, shifted});
        QImage merged;
        // At x = 0 only the white picture counts. Weighting and dividing back may land just below
        // 255 and be cut to 254, hence the tolerance. At x = 3 the transparent pixel counts as
        // black and gives 127.
        QVERIFY(cpuHdrMerge(list, {QRect(0, 0, 4, 1), QRect(2, 0, 2, 1)}, &merged));
        QVERIFY(qRed(merged.pixel(0, 0)) >= 254);
        QCOMPARE(qRed(merged.pixel(3, 0)), 127);
        qDeleteAll(list);
    }

    void cpuMergeRefusesBadInput()
    {
        QList<QImage *> list = owned({QImage(4, 4, QImage::Format_RGB32), QImage(4, 5, QImage::Format_RGB32)});
        QImage merged;
        QString error;
        // A refusal must leave the output picture null and give a reason.
        QVERIFY(!cpuHdrMerge(list, fullCover(2, QSize(4, 4)), &merged, &error));
        QVERIFY(merged.isNull());
        QVERIFY(!error.isEmpty());
        QVERIFY(!cpuHdrMerge({}, {}, &merged));
        // One picture without a rectangle: the covered list needs an entry for each picture. mid
        // copies only the pointer, so the list still owns it.
        QVERIFY(!cpuHdrMerge(list.mid(0, 1), {}, &merged));
        qDeleteAll(list);
    }

    void bands_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("rowsPerBand");
        QTest::addColumn<QVector<int>>("bandRows");
        QTest::addColumn<int>("globalWidth");
        // The rows per band fit a limit of 10485760 pixels over all pictures of a band: 10485760 /
        // (1000 x 5) = 2097.15, cut to 2097. The global width is the width rounded up to a
        // multiple of 128, here 1024.
        QTest::newRow("one band") << 1000 << 300 << 5 << 2097 << QVector<int>{300} << 1024;
        // 4194 is exactly 2 x 2097, so no empty band may follow.
        QTest::newRow("whole bands only") << 1000 << 4194 << 5 << 2097 << QVector<int>{2097, 2097} << 1024;
        QTest::newRow("remainder") << 1000 << 4195 << 5 << 2097 << QVector<int>{2097, 2097, 1} << 1024;
        // Six bands of 582 rows make 3492, which leaves 508 for the last.
        QTest::newRow("6000x4000, 3") << 6000 << 4000 << 3 << 582
                                      << QVector<int>{582, 582, 582, 582, 582, 582, 508} << 6016;
        // A single row already exceeds the limit. The result must be 1 and not 0, or the rows
        // could never be divided into bands.
        QTest::newRow("wider than a band") << 20000000 << 2 << 1 << 1 << QVector<int>{1, 1} << 20000000;
        QTest::newRow("exactly 128") << 128 << 1 << 1 << 81920 << QVector<int>{1} << 128;
    }

    void bands()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, pictures);
        QFETCH(int, rowsPerBand);
        QFETCH(QVector<int>, bandRows);
        QFETCH(int, globalWidth);
        QCOMPARE(hdrRowsPerBand(width, pictures), rowsPerBand);
        QCOMPARE(hdrBandRows(height, rowsPerBand), bandRows);
        QCOMPARE(int(hdrGlobalWidth(width)), globalWidth);
    }

    // The device's merge against the CPU merge, in one band and in several, with a
    // width that is not a multiple of the work-group width and uncovered borders.
    void openCLMatchesCpu_data()
    {
        QTest::addColumn<int>("rowsPerBand");
        // 0 stands for the size hdrRowsPerBand chooses, which for this small picture exceeds its
        // 90 rows. With 37 the bands have 37, 37 and 16 rows.
        QTest::newRow("one band") << 0;
        QTest::newRow("bands with a remainder") << 37;
        QTest::newRow("one-row bands") << 1;
    }

    void openCLMatchesCpu()
    {
        QFETCH(int, rowsPerBand);
        if (!openCLDevice())
            QSKIP("no OpenCL device");
        // A width of 301 is rounded up to 384 work items, so the items beyond the row must not
        // touch the result.
        const QSize size(301, 90);
        QList<QImage *> list = owned({noise(size, 1), noise(size, 2, QImage::Format_ARGB32), noise(size, 3)});
        // The noise itself is not moved; the rectangles only exclude borders. (3, -2) drops 3
        // columns on the left and 2 rows at the bottom, (-7, 5) drops 7 on the right and 5 at the
        // top. The first picture covers everything, so each pixel has at least one source.
        const QVector<QRect> covered = {QRect(QPoint(0, 0), size), coveredRect(size, QPoint(3, -2)),
                                        coveredRect(size, QPoint(-7, 5))};
        QImage expected;
        QVERIFY(cpuHdrMerge(list, covered, &expected));
        QImage merged(size, QImage::Format_RGB32);
        // Cleared first, so that rows a band failed to write would stand out against the noise.
        merged.fill(0);
        // Lines of 32-bit pixels have no padding, so the buffers can be passed without a line
        // length.
        const uchar *inputs[] = {list[0]->constBits(), list[1]->constBits(), list[2]->constBits()};
        QString error;
        const int q = rowsPerBand ? rowsPerBand : hdrRowsPerBand(size.width(), 3);
        const qint64 ms = openclHdrMerge(merged.bits(), inputs, covered.constData(), size.width(), size.height(), 3,
                                         q, hdrKernelResource(), &error);
        // A negative time means failure, with the reason in error.
        QVERIFY2(ms >= 0, qPrintable(error));
        const int difference = largestDifference(merged, expected);
        // Results are truncated, so a tiny floating-point difference around a whole number changes
        // a channel by one level.
        QVERIFY2(difference <= 1, qPrintable(QStringLiteral("channels differ by %1").arg(difference)));
        qDeleteAll(list);
    }

    void openCLPlainEntry()
    {
        if (!openCLDevice())
            QSKIP("no OpenCL device");
        const QSize size(130, 3);
        QList<QImage *> list = owned({noise(size, 4), noise(size, 5)});
        QImage expected;
        QVERIFY(cpuHdrMerge(list, fullCover(2, size), &expected));
        QImage merged(size, QImage::Format_RGB32);
        const uchar *inputs[] = {list[0]->constBits(), list[1]->constBits()};
        // The short overload takes no rectangles, band size or kernel, and has to match a CPU
        // merge in which every picture is fully covered.
        QVERIFY(openclHdrMerge(merged.bits(), inputs, size.width(), size.height(), 2) >= 0);
        QVERIFY(largestDifference(merged, expected) <= 1);
        qDeleteAll(list);
    }

    // The thread on both paths, with alignment; its indicator is closed every time.
    void threadMerges()
    {
        // The shorter side of 140 gives depth 1, enough for the one-pixel moves below.
        const QSize size(260, 140);
        const QList<QImage> pictures = {scene(size, QPoint(0, 0), -60), scene(size, QPoint(1, 0)),
                                        scene(size, QPoint(0, 1), 60)};
        const KelvThreadRun cpu = runThread(pictures, false, true);
        QVERIFY(!cpu.failed);
        QCOMPARE(cpu.closes, 1);
        QVERIFY(!cpu.openCL);
        QVERIFY(cpu.result);
        QCOMPARE(cpu.result->size(), size);

        // The same merge by hand: align copies, then merge them.
        QList<QImage *> copies = owned(pictures);
        const QVector<QPoint> shifts = mtbAlignExposures(copies);
        QVector<QRect> covered;
        for (const QPoint &shift : shifts)
            covered.append(coveredRect(size, shift));
        QImage expected;
        QVERIFY(cpuHdrMerge(copies, covered, &expected));
        qDeleteAll(copies);
        // Exact equality, because the thread's CPU path has to give the same picture as these
        // calls made by hand.
        QCOMPARE(*cpu.result, expected);

        // Comes after the CPU half, which needs no device.
        if (!openCLDevice())
            QSKIP("no OpenCL device");
        const KelvThreadRun device = runThread(pictures, true, true);
        QVERIFY(!device.failed);
        // Without this check a silent fallback to the CPU would pass the comparison below.
        QVERIFY(device.openCL);
        QCOMPARE(device.closes, 1);
        QVERIFY(largestDifference(*device.result, expected) <= 1);
    }

    // A kernel that cannot be read or built leaves the merge to the CPU.
    void threadFallsBackToCpu_data()
    {
        QTest::addColumn<QString>("kernel");
        QTest::newRow("broken kernel") << QStringLiteral(":/Resources/broken.cl_");
        QTest::newRow("missing kernel") << QStringLiteral(":/missing.cl_");
    }

    void threadFallsBackToCpu()
    {
        QFETCH(QString, kernel);
        const QSize size(50, 20);
        const QList<QImage> pictures = {noise(size, 7), noise(size, 8)};
        const KelvThreadRun cpu = runThread(pictures, false, false);
        const KelvThreadRun fallBack = runThread(pictures, true, false, kernel);
        // Falling back is no failure: the thread reports success, and only isOpenCLUsed tells
        // which path was taken. This holds without a device too, so nothing is skipped.
        QVERIFY(!fallBack.failed);
        QVERIFY(!fallBack.openCL);
        QCOMPARE(fallBack.closes, 1);
        QVERIFY(fallBack.result);
        QCOMPARE(*fallBack.result, *cpu.result);
    }

    void threadFailures_data()
    {
        QTest::addColumn<QList<QImage>>("pictures");
        QTest::addColumn<bool>("cuda");
        QTest::newRow("none") << QList<QImage>{} << false;
        QTest::newRow("sizes differ, CPU") << QList<QImage>{noise(QSize(8, 8), 1), noise(QSize(8, 9), 2)} << false;
        QTest::newRow("sizes differ, OpenCL") << QList<QImage>{noise(QSize(8, 8), 1), noise(QSize(9, 8), 2)} << true;
        // Both pictures are null and equal in size, so a comparison of sizes alone would not
        // refuse them.
        QTest::newRow("empty pictures") << QList<QImage>{QImage(), QImage()} << true;
    }

    void threadFailures()
    {
        QFETCH(QList<QImage>, pictures);
        QFETCH(bool, cuda);
        // Alignment is on but leaves pictures of different sizes alone, so the refusal has to come
        // from the thread or the merge.
        const KelvThreadRun run = runThread(pictures, cuda, true);
        QVERIFY(run.failed);
        QVERIFY(!run.result);
        // The indicator must be closed once on failure as well, or it would stay open after the
        // thread has ended.
        QCOMPARE(run.closes, 1);
    }

private:
    // One folder for the whole run, made in initTestCase, so a choice stored by realMachine
    // remains in place for the tests after it.
    std::unique_ptr<KelvTestDir> m_dir;
};

QTEST_MAIN(TestKelvHDRMerge)
#include "tst_kelvhdrmerge.moc"
