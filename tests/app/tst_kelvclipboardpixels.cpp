#include "KelvClipboardPixels.h"
#include "KelvInsideToolPaste.h"
#include "KelvOpenAsLayer.h"

#include <QTest>

#include <cstring>
#include <vector>

namespace {

using Layer = KelvClipboardPixels::Layer;
using Mask = KelvClipboardPixels::Mask;

// A layer of 4-byte pixels, every one (x, y, 7, alpha) so that positions show.
struct Pixels4 {
    Pixels4(int w, int h, quint8 alpha = 200)
        : width(w)
        , height(h)
        , bytes(size_t(w) * h * 4)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                quint8 *p = &bytes[(size_t(y) * w + x) * 4];
                p[0] = quint8(x);
                p[1] = quint8(y);
                p[2] = 7;
                p[3] = alpha;
            }
    }
    Layer layer() { return {bytes.data(), width, height, 4}; }
    quint8 alphaAt(int x, int y) const { return bytes[(size_t(y) * width + x) * 4 + 3]; }
    int width, height;
    std::vector<quint8> bytes;
};

// A mask of one value with rows padded to a multiple of 4, and nothing after its last
// row: a read past it is a read past the allocation (seen by the address sanitiser).
struct MaskBytes {
    MaskBytes(int w, int h, quint8 value)
        : width(w)
        , height(h)
        , stride((w + 3) / 4 * 4)
        , bytes(new quint8[size_t(stride) * h])
    {
        std::memset(bytes.get(), value, size_t(stride) * h);
    }
    Mask mask() const { return {bytes.get(), width, height, stride}; }
    void set(int x, int y, quint8 value) { bytes[size_t(y) * stride + x] = value; }
    int width, height, stride;
    std::unique_ptr<quint8[]> bytes;
};

} // namespace

// The pixel loops of Copy, Cut and Delete, and the placement rules of Paste and
// Open as a Layer.
class TestKelvClipboardPixels : public QObject
{
    Q_OBJECT

private slots:
    void selectedRect_data()
    {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QSize>("layer");
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("inside") << QRectF(2, 3, 4, 5) << QPointF(0, 0) << QSize(10, 10) << QSize(10, 10)
                                << QRect(2, 3, 4, 5);
        QTest::newRow("rounded box") << QRectF(1.6, 2.4, 3.5, 2.2) << QPointF(0, 0) << QSize(10, 10)
                                     << QSize(10, 10) << QRect(2, 2, 4, 2);
        QTest::newRow("layer moved, truncated") << QRectF(4, 4, 4, 4) << QPointF(2.9, -1.7) << QSize(10, 10)
                                                << QSize(10, 10) << QRect(2, 5, 4, 4);
        // Layer partly left of and above the canvas: only what lies on the layer.
        QTest::newRow("layer off the canvas") << QRectF(0, 0, 10, 10) << QPointF(-6, -3) << QSize(8, 8)
                                              << QSize(10, 10) << QRect(6, 3, 2, 5);
        // Box ending on the canvas's right edge of an odd width: no byte of the padding
        // or of a next row is taken.
        QTest::newRow("right edge") << QRectF(5, 0, 2, 3) << QPointF(0, 0) << QSize(20, 20) << QSize(7, 3)
                                    << QRect(5, 0, 2, 3);
        QTest::newRow("box past the mask") << QRectF(5, 1, 10, 10) << QPointF(0, 0) << QSize(20, 20)
                                           << QSize(7, 3) << QRect(5, 1, 2, 2);
        QTest::newRow("layer past the mask") << QRectF(0, 0, 7, 3) << QPointF(4, 1) << QSize(20, 20)
                                             << QSize(7, 3) << QRect(0, 0, 3, 2);
        QTest::newRow("box misses the layer") << QRectF(0, 0, 3, 3) << QPointF(5, 5) << QSize(4, 4)
                                              << QSize(10, 10) << QRect();
    }
    void selectedRect()
    {
        QFETCH(QRectF, box);
        QFETCH(QPointF, position);
        QFETCH(QSize, layer);
        QFETCH(QSize, canvas);
        QFETCH(QRect, expected);
        const MaskBytes mask(canvas.width(), canvas.height(), 255);
        const Layer pixels{nullptr, layer.width(), layer.height(), 4};
        const QRect rect =
            KelvClipboardPixels::selectedRect(box, KelvClipboardPixels::layerOrigin(position), pixels, mask.mask());
        QCOMPARE(rect, expected);
    }

    // Copy scales alpha by the mask; pixels inside the box but outside the mask are 0.
    void copyScalesAlpha()
    {
        Pixels4 layer(6, 4);
        MaskBytes mask(6, 4, 0);
        mask.set(1, 1, 128);
        mask.set(2, 1, 255);
        const QImage image = KelvClipboardPixels::copySelected(layer.layer(), mask.mask(), QPoint(), QRect(1, 1, 3, 2));
        QCOMPARE(image.size(), QSize(3, 2));
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        QCOMPARE(qAlpha(image.pixel(0, 0)), int(128 / 255.0 * 200));
        QCOMPARE(image.pixel(1, 0), qRgba(7, 1, 2, 200)); // the stored word: red 7, green y, blue x
        QCOMPARE(qAlpha(image.pixel(2, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(0, 1)), 0);
        QCOMPARE(qRed(image.pixel(2, 0)), 7); // colour kept under alpha 0
    }

    // A layer moved on the canvas reads the mask at its canvas position.
    void copyFollowsThePosition()
    {
        Pixels4 layer(4, 4);
        MaskBytes mask(10, 10, 0);
        mask.set(6, 5, 255); // layer (1, 2) at origin (5, 3)
        const QImage image = KelvClipboardPixels::copySelected(layer.layer(), mask.mask(), QPoint(5, 3), QRect(0, 0, 4, 4));
        QCOMPARE(qAlpha(image.pixel(1, 2)), 200);
        QCOMPARE(qAlpha(image.pixel(2, 1)), 0);
    }

    void clear_data()
    {
        QTest::addColumn<bool>("onlySelected");
        QTest::addColumn<int>("recorded");
        QTest::newRow("cut records every pixel of the box") << false << 6;
        QTest::newRow("delete records the selected ones") << true << 2;
    }
    // Alpha becomes int((1 − m / 255) × alpha); mask 0 is left alone; undo data holds
    // the old words with their positions.
    void clear()
    {
        QFETCH(bool, onlySelected);
        QFETCH(int, recorded);
        Pixels4 layer(5, 4);
        const std::vector<quint8> before = layer.bytes;
        MaskBytes mask(5, 4, 0);
        mask.set(1, 1, 255);
        mask.set(2, 2, 128);
        std::vector<CoordPixel8bit> record;
        KelvClipboardPixels::clearSelected(layer.layer(), mask.mask(), QPoint(), QRect(1, 1, 3, 2), onlySelected,
                                           {&record, nullptr});
        QCOMPARE(layer.alphaAt(1, 1), quint8(0));
        QCOMPARE(layer.alphaAt(2, 2), quint8((1 - 128 / 255.0) * 200));
        QCOMPARE(layer.alphaAt(3, 1), quint8(200));
        QCOMPARE(int(record.size()), recorded);
        for (const CoordPixel8bit &old : record) {
            const int x = positionX(old.position), y = positionY(old.position);
            quint32 word;
            std::memcpy(&word, &before[(size_t(y) * 5 + x) * 4], 4);
            QCOMPARE(old.pixel, word);
        }
        // Outside the box nothing changes.
        QCOMPARE(layer.alphaAt(0, 0), quint8(200));
    }

    // 8-byte layers: the clipboard gets the high bytes, alpha is scaled the same way.
    void sixteenBitLayers()
    {
        std::vector<quint16> pixels = {0x1234, 0x5678, 0x9abc, 0xff00, 0x0100, 0x0200, 0x0300, 60000};
        const Layer layer{reinterpret_cast<unsigned char *>(pixels.data()), 2, 1, 8};
        MaskBytes mask(2, 1, 255);
        mask.set(1, 0, 128);
        const QImage image = KelvClipboardPixels::copySelected(layer, mask.mask(), QPoint(), QRect(0, 0, 2, 1));
        QCOMPARE(image.pixel(0, 0), qRgba(0x9a, 0x56, 0x12, 0xff));
        QCOMPARE(qAlpha(image.pixel(1, 0)), int(128 / 255.0 * 60000) >> 8);
        std::vector<CoordPixel16bit> record;
        KelvClipboardPixels::clearSelected(layer, mask.mask(), QPoint(), QRect(0, 0, 2, 1), false, {nullptr, &record});
        QCOMPARE(pixels[3], quint16(0));
        QCOMPARE(pixels[7], quint16((1 - 128 / 255.0) * 60000));
        QCOMPARE(int(record.size()), 2);
        QCOMPARE(record[1].pixel[3], quint16(60000));
    }

    void pastePlacement_data()
    {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("fits") << QPointF(100, 50) << QSize(500, 400) << QPointF(100, 50);
        QTest::newRow("shifted to fit") << QPointF(900, 700) << QSize(500, 400) << QPointF(500, 400);
        QTest::newRow("left edge") << QPointF(0, 300) << QSize(500, 400) << QPointF(0, 300);
        QTest::newRow("larger than the canvas") << QPointF(10, 10) << QSize(1200, 900) << QPointF(-200, -100);
    }
    void pastePlacement()
    {
        QFETCH(QPointF, pointer);
        QFETCH(QSize, image);
        QFETCH(QPointF, expected);
        QCOMPARE(KelvInsideToolPaste::placeImage(pointer, image, QSize(1000, 800)), expected);
    }

    void layerNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("blank in the name") << "D:/photos/img 001.png" << "001";
        QTest::newRow("plain") << "C:/pics/beach.jpg" << "beach";
        QTest::newRow("blank in the folder") << "C:/my pics/beach.jpg" << "beach";
        QTest::newRow("backslashes") << "C:\\pics\\sea.side.tif" << "sea.side";
        QTest::newRow("no folder") << "photo.png" << "photo";
        QTest::newRow("no dot") << "/home/u/picture" << "";
        QTest::newRow("dot first") << "/home/u/.png" << "";
    }
    void layerNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(KelvOpenAsLayer::layerNameOf(path), name);
    }
};

QTEST_GUILESS_MAIN(TestKelvClipboardPixels)
#include "tst_kelvclipboardpixels.moc"
