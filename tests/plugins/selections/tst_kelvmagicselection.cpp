#include "KelvExitHook.h"
#include "KelvMemory.h"
#include "KelvSelectionToolFixture.h"
#include "KelvToolMagicSelectWidget.h"
#include "KelvToolMagicSelection.h"
#include "KelvToolSelectionWidget.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPainter>

namespace {

const QColor kGround(100, 100, 100);
const QColor kRed(200, 50, 50);
const QColor kNearRed(205, 50, 50); // 5 levels from kRed: within 32, not within 0
// Two red areas that do not touch, and a strip of the near red beside the first.
const QRect kFirst(20, 20, 40, 30);
const QRect kStrip(60, 20, 10, 30);
const QRect kSecond(120, 20, 40, 30);

QImage picture()
{
    QImage image(200, 150, QImage::Format_ARGB32);
    image.fill(kGround);
    QPainter painter(&image);
    painter.fillRect(kFirst, kRed);
    painter.fillRect(kStrip, kNearRed);
    painter.fillRect(kSecond, kRed);
    return image;
}

// The same picture with 16 bits a channel (8-bit value v as v * 257).
KelvLayer *deepLayer(const QImage &image)
{
    auto *host = new KelvPictureHost(unsigned(image.width()), unsigned(image.height()), 8);
    auto *channels = reinterpret_cast<quint16 *>(host->getData());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            quint16 *p = channels + (qint64(y) * image.width() + x) * 4;
            p[0] = quint16(qBlue(c) * 257);
            p[1] = quint16(qGreen(c) * 257);
            p[2] = quint16(qRed(c) * 257);
            p[3] = quint16(qAlpha(c) * 257);
        }
    }
    auto *layer = new KelvLayer(QStringLiteral("deep"));
    layer->setKelvPictureHost(host);
    return layer;
}

} // namespace

// The magic wand on the canvas view: the area it grows, the threshold panel, layers
// smaller than the canvas, the selection modes, pixels newer on the GPU and 16-bit
// pictures.
class TestKelvMagicSelection : public KelvSelectionToolTestCase
{
    Q_OBJECT

private:
    KelvSelectionToolFixture &f() { return *m_fixture; }

    std::unique_ptr<KelvToolMagicSelection> openWand(float scale = 1)
    {
        f().open(200, 150, scale, false);
        f().addLayer(picture());
        auto tool = inApplicationFolder([] { return std::make_unique<KelvToolMagicSelection>(nullptr); });
        f().activate(tool.get());
        return tool;
    }
    static void type(KelvToolMagicSelection *tool, const QString &text)
    {
        QLineEdit *edit = tool->getThresholdWidget()->thresholdEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    QByteArray mask()
    {
        return QByteArray(reinterpret_cast<const char *>(f().selection()->getMask()),
                          int(f().selection()->byteSize()));
    }
    // Whether the selected pixels are exactly those of `area` as the selection keeps
    // it: smoothed by its 3 x 3 median, which rounds off the corner pixels.
    void checkSelected(const QRegion &area)
    {
        for (int y = 1; y < 149; ++y) {
            for (int x = 1; x < 199; ++x) {
                int neighbours = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx)
                        neighbours += area.contains(QPoint(x + dx, y + dy)) ? 1 : 0;
                }
                if ((f().maskAt(x, y) >= 128) != (neighbours >= 5))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(f().maskAt(x, y))));
            }
        }
    }

private slots:
    void identity()
    {
        KelvToolMagicSelection tool(nullptr);
        QCOMPARE(tool.getName(), QStringLiteral("Magic Select Tool"));
        QCOMPARE(tool.getGUID(), QStringLiteral("95EDCB73-6A06-4479-BC81-893395270524"));
        QCOMPARE(tool.getToolType(), QStringLiteral("Selection"));
        QCOMPARE(tool.getVersion(), QStringLiteral("1.0"));
        QCOMPARE(tool.getInfo(), QStringLiteral("This tool is to make selection"));
        QCOMPARE(tool.getThreshold(), 32.0f);
        QCOMPARE(tool.getThresholdWidget()->thresholdEdit()->text(), QStringLiteral("32"));
        QCOMPARE(tool.getModeWidget()->parentWidget(), tool.getWidget());
        QCOMPARE(tool.getThresholdWidget()->parentWidget(), tool.getWidget());
    }

    // Threshold 0 takes the connected pixels of exactly the seed's colour; 32 also
    // takes the near colour beside them, never the unconnected area of the same colour.
    void growsTheConnectedArea_data()
    {
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRegion>("area");
        QTest::newRow("0, red") << "0" << QPoint(30, 30) << QRegion(kFirst);
        QTest::newRow("0, near red") << "0" << QPoint(65, 30) << QRegion(kStrip);
        QTest::newRow("32, red") << "32" << QPoint(30, 30) << QRegion(kFirst | kStrip);
        QTest::newRow("32, the other red") << "32" << QPoint(150, 45) << QRegion(kSecond);
        QTest::newRow("32, ground") << "32" << QPoint(5, 5)
                                    << QRegion(0, 0, 200, 150) - QRegion(kFirst | kStrip) - QRegion(kSecond);
    }
    void growsTheConnectedArea()
    {
        QFETCH(QString, threshold);
        QFETCH(QPoint, at);
        QFETCH(QRegion, area);
        auto tool = openWand();
        type(tool.get(), threshold);
        QCOMPARE(tool->getThreshold(), float(threshold.toInt()));
        f().click(at);
        checkSelected(area);
    }

    // The validator keeps 0 … 255; an empty text counts as 0.
    void thresholdEdit()
    {
        auto tool = openWand();
        QLineEdit *edit = tool->getThresholdWidget()->thresholdEdit();
        type(tool.get(), QStringLiteral("300"));
        QCOMPARE(edit->text(), QStringLiteral("30"));
        QCOMPARE(tool->getThreshold(), 30.0f);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(tool->getThreshold(), 0.0f);
        QTest::keyClicks(edit, QStringLiteral("25x6"));
        QCOMPARE(edit->text(), QStringLiteral("25"));
        QTest::keyClicks(edit, QStringLiteral("5"));
        QCOMPARE(tool->getThreshold(), 255.0f);
        type(tool.get(), QStringLiteral("-1"));
        QCOMPARE(edit->text(), QStringLiteral("1"));
        // A panel without its tool changes nothing.
        KelvToolMagicSelectWidget loose;
        loose.thresholdEdit()->setText(QStringLiteral("7"));
        QCOMPARE(tool->getThreshold(), 1.0f);
    }

    // A click on the canvas beside a smaller layer grows from the layer's nearest
    // pixel; the area lands at the layer's place.
    void seedBesideASmallerLayer_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRect>("area");
        QTest::newRow("left") << QPoint(80, 70) << QRect(100, 60, 25, 40);
        QTest::newRow("above") << QPoint(110, 5) << QRect(100, 60, 25, 40);
        QTest::newRow("below right") << QPoint(190, 140) << QRect(125, 60, 25, 40);
        QTest::newRow("on it") << QPoint(130, 70) << QRect(125, 60, 25, 40);
    }
    void seedBesideASmallerLayer()
    {
        QFETCH(QPoint, at);
        QFETCH(QRect, area);
        auto tool = openWand();
        QImage halves(50, 40, QImage::Format_ARGB32);
        halves.fill(QColor(0, 0, 255));
        QPainter(&halves).fillRect(25, 0, 25, 40, QColor(0, 255, 0));
        KelvLayer *small = f().addLayer(halves, QPoint(100, 60));
        QCOMPARE(f().document()->getLayerManager()->getActiveLayer(), small);
        f().click(at);
        checkSelected(QRegion(area));
    }

    // Clicks beyond the canvas do nothing, measured without clamping: at 200 % view
    // pixel 399 is canvas 199.5, past the last column.
    void clicksOutsideTheCanvas_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("selects");
        QTest::newRow("right of it") << 1.0f << QPoint(250, 50) << false;
        QTest::newRow("below it") << 1.0f << QPoint(50, 160) << false;
        QTest::newRow("half a pixel past") << 0.5f << QPoint(399, 20) << false;
        QTest::newRow("last column") << 0.5f << QPoint(398, 20) << true;
    }
    void clicksOutsideTheCanvas()
    {
        QFETCH(float, scale);
        QFETCH(QPoint, at);
        QFETCH(bool, selects);
        auto tool = openWand(scale);
        f().selectPixels(QRect(20, 20, 10, 10));
        const QByteArray before = mask();
        f().click(at);
        QCOMPARE(mask() != before, selects);
        QCOMPARE(f().selection()->getPathCount(), selects ? 0 : 1);
    }

    // New replaces the selection and forgets its outlines, Add unions, Subtract removes.
    void modes()
    {
        auto tool = openWand();
        f().selectPixels(QRect(150, 100, 20, 20));
        f().click(QPoint(30, 30));
        QCOMPARE(f().selection()->getPathCount(), 0);
        checkSelected(QRegion(kFirst | kStrip));

        tool->getModeWidget()->modeButton(KelvSelection::Add)->click();
        f().click(QPoint(130, 30));
        checkSelected(QRegion(kFirst | kStrip) + QRegion(kSecond));

        tool->getModeWidget()->modeButton(KelvSelection::Subtract)->click();
        type(tool.get(), QStringLiteral("0"));
        f().click(QPoint(30, 30));
        checkSelected(QRegion(kStrip) + QRegion(kSecond));
    }

    // Pixels a GPU tool changed are read back before the grow, which then sees them.
    void growsOnPixelsNewerOnTheGpu()
    {
        auto tool = openWand();
        auto *layer = static_cast<KelvLayer *>(f().document()->getLayerManager()->getActiveLayer());
        QVERIFY(layer->getEntireTexture());
        QImage changed = picture();
        QPainter(&changed).fillRect(0, 0, 100, 150, kGround); // the first red area and strip painted over
        layer->getEntireTexture()->load(200, 150, reinterpret_cast<unsigned *>(changed.bits()), false);
        layer->setLatestPlace(1);
        type(tool.get(), QStringLiteral("0"));
        f().click(QPoint(5, 5));
        QCOMPARE(layer->getLatestPlace(), 2);
        checkSelected(QRegion(0, 0, 200, 150) - QRegion(kSecond));
    }

    // A 16-bit copy of the picture (no colour lies at the threshold) gives the same
    // selection as the 8-bit picture.
    void sixteenBitPictures_data()
    {
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("0, red") << "0" << QPoint(30, 30);
        QTest::newRow("32, red") << "32" << QPoint(30, 30);
        QTest::newRow("32, ground") << "32" << QPoint(5, 5);
        QTest::newRow("255, ground") << "255" << QPoint(5, 5);
    }
    void sixteenBitPictures()
    {
        QFETCH(QString, threshold);
        QFETCH(QPoint, at);
        auto tool = openWand();
        type(tool.get(), threshold);
        f().click(at);
        const QByteArray shallow = mask();
        tool->disActive();

        f().open(200, 150, 1, false);
        f().document()->getLayerManager()->addLayer(deepLayer(picture()), false);
        f().activate(tool.get());
        f().click(at);
        QCOMPARE(mask(), shallow);
    }

    // When the area's memory cannot be had the allocator tells the user, and the
    // selection stays as it was, outlines included.
    void noMemoryLeavesTheSelection()
    {
        auto tool = openWand();
        f().selectPixels(QRect(20, 20, 10, 10));
        const QByteArray before = mask();
        int exitCode = 0;
        KelvExitHook::getInstance()->setHandler([&exitCode](int code) { exitCode = code; });
        const size_t areaSize = 200 * 150;
        KelvMemory::getInstance()->setHeap(
            [areaSize](size_t size) { return size == areaSize ? nullptr : malloc(size); });
        f().click(QPoint(100, 100));
        KelvMemory::getInstance()->setHeap({});
        KelvExitHook::getInstance()->setHandler({});
        QCOMPARE(exitCode, int(KelvMemory::kOutOfMemoryExitCode));
        QVERIFY(f().messages().contains(QStringLiteral("Error: Out of Memory!")));
        QCOMPARE(mask(), before);
        QCOMPARE(f().selection()->getPathCount(), 1);
    }

    void colourPickingAndDragging()
    {
        auto tool = openWand();
        f().document()->setColorPickerMode(true);
        f().click(QPoint(30, 30));
        QVERIFY(!f().document()->hasSelection());
        f().document()->setColorPickerMode(false);
        // A press inside the selection drags it: no new area.
        f().selectPixels(QRect(0, 0, 10, 10));
        f().drag(QPoint(5, 5), QPoint(25, 15));
        QCOMPARE(f().selectedBox(), QRect(20, 10, 10, 10));
    }

    // The option bar of the active wand; KELV_SCREENSHOT_DIR keeps a picture of it.
    void optionBar()
    {
        auto tool = openWand();
        QWidget *bar = tool->getWidget();
        QVERIFY(!bar->isHidden());
        const QImage picture = bar->grab().toImage();
        QVERIFY(picture.width() >= tool->getModeWidget()->width() + tool->getThresholdWidget()->width());
        QCOMPARE(tool->getThresholdWidget()->thresholdEdit()->maximumWidth(), 50);
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(picture.save(folder + QStringLiteral("/magic-wand-option-bar.png")));
        tool->disActive();
        QVERIFY(bar->isHidden());
    }

    // The cursor of the cursor folder, with its hot spot in the centre.
    void cursor()
    {
        auto tool = openWand();
        KelvCanvas *view = KelvSelectionToolFixture::canvas();
        emit view->mouseEnter();
        QCOMPARE(view->cursor().shape(), Qt::BitmapCursor);
        const QPixmap image = view->cursor().pixmap();
        QCOMPARE(view->cursor().hotSpot(), QPoint(image.width() / 2, image.height() / 2));
    }
};

QTEST_MAIN(TestKelvMagicSelection)
#include "tst_kelvmagicselection.moc"
