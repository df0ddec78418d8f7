/*
 * Checks region growing from a seed pixel on small pictures drawn as text, at 4 and 8 bytes per
 * pixel. A helper turns rows of characters into a picture host, the grow call marks the region in
 * a mask owned by the caller and returns its bounding rectangle, and a second helper turns the
 * mask back into text, so a failed comparison can be read as a drawing. Masks go in zeroed,
 * because the pixels left untouched are compared as well as those set. Further cases cover the
 * distance functions, seeds outside the picture and a constraint laid over the picture at an
 * offset.
 */
#include "KelvAlgorithmGrow.h"
#include "KelvPictureHost.h"

#include <QTest>

#include <memory>
#include <vector>

namespace {

// A picture from rows of characters: each character is a colour of its own; '#' is
// one step brighter than '.', 'x' far away, 't' transparent.
std::unique_ptr<KelvPictureHost> picture(const QStringList &rows, unsigned depth)
{
    // The first row sets the width for the whole picture, so rows must not be empty and no later
    // row may be shorter.
    const int width = rows.first().size();
    auto host = std::make_unique<KelvPictureHost>(unsigned(width), unsigned(rows.size()), depth);
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < width; ++x) {
            int value = 100, alpha = 255;
            switch (rows[y][x].toLatin1()) {
            case '#': value = 101; break;
            case 'x': value = 200; break;
            case 't': alpha = 0; break;
            default: break;
            }
            const qint64 index = qint64(y) * width + x;
            // Depth is in bytes per pixel: 4 selects 8-bit channels, and any other value is
            // written as 16-bit ones, so callers pass only 4 or 8.
            if (depth == 4) {
                auto *p = reinterpret_cast<Pixel8bit *>(host->getData()) + index;
                p->blue = p->green = quint8(100);
                p->red = quint8(value);
                p->alpha = quint8(alpha);
            } else {
                auto *p = reinterpret_cast<Pixel16bit *>(host->getData()) + index;
                p->blue = p->green = quint16(100 * 257);
                // Multiplying by 257 maps 0..255 exactly onto 0..65535, so one '#' step is a
                // difference of 257 here and 1 at 8 bits. The same tolerance can then be expected
                // to give the same region at both depths.
                p->red = quint16(value * 257);
                p->alpha = quint16(alpha * 257);
            }
        }
    }
    return host;
}

// Only the exact value 255 counts as set. A mask filled with 1 would come out as dashes and fail
// the comparison.
QStringList maskRows(const std::vector<unsigned char> &mask, int width)
{
    QStringList rows;
    for (size_t y = 0; y < mask.size() / size_t(width); ++y) {
        QString row;
        for (int x = 0; x < width; ++x)
            row += mask[y * size_t(width) + size_t(x)] == 255 ? 'o' : '-';
        rows << row;
    }
    return rows;
}

} // namespace

class TestKelvAlgorithmGrow : public QObject
{
    Q_OBJECT

private slots:
    void regions_data()
    {
        // The streamed values must have exactly the column types, hence the 4u and the f suffixes
        // below; QFETCH in regions() has to name the same types again.
        QTest::addColumn<unsigned>("depth");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QPoint>("seed");
        QTest::addColumn<float>("tolerance");
        QTest::addColumn<QStringList>("region");
        QTest::addColumn<QRect>("bounds");
        for (unsigned depth : {4u, 8u}) {
            const QByteArray tag = depth == 4 ? "8-bit " : "16-bit ";
            QTest::newRow(tag + "uniform") << depth << QStringList{"...", "...", "..."} << QPoint(1, 1) << 0.0f
                                           << QStringList{"ooo", "ooo", "ooo"} << QRect(0, 0, 3, 3);
            QTest::newRow(tag + "lone pixel") << depth << QStringList{"xxx", "x.x", "xxx"} << QPoint(1, 1) << 10.0f
                                              << QStringList{"---", "-o-", "---"} << QRect(1, 1, 1, 1);
            // The two '.' pixels have equal colours but touch only at a corner, so the region
            // spreads through shared edges alone.
            QTest::newRow(tag + "diagonal stays apart") << depth << QStringList{".x", "x."} << QPoint(0, 0) << 0.0f
                                                        << QStringList{"o-", "--"} << QRect(0, 0, 1, 1);
            // The results on either side of this limit fit a threshold of 3 x tolerance squared:
            // 0.57 gives 0.975, below the squared step of 1, while 0.58 gives 1.009 and lets '#'
            // in. The bounds are 2 x 2 even with '#' left out, as they enclose the region rather
            // than count it.
            QTest::newRow(tag + "one step, tolerance 0.57") << depth << QStringList{".#", ".."} << QPoint(0, 0)
                                                            << 0.57f << QStringList{"o-", "oo"} << QRect(0, 0, 2, 2);
            QTest::newRow(tag + "one step, tolerance 0.58") << depth << QStringList{".#", ".."} << QPoint(0, 0)
                                                            << 0.58f << QStringList{"oo", "oo"} << QRect(0, 0, 2, 2);
            // An alpha gap counts 65536 at both depths, against the depth's own threshold.
            const float far = depth == 4 ? 147.0f : 0.5f;
            // With the same formula, 147 gives 64827, short of 65536, and 147.81 gives about
            // 65543. At 16 bits the tolerance is scaled by 257 first, so 0.5 gives about 49537 and
            // 0.58 about 66657.
            const float joins = depth == 4 ? 147.81f : 0.58f;
            QTest::newRow(tag + "transparent is far") << depth << QStringList{".t."} << QPoint(0, 0) << far
                                                      << QStringList{"o--"} << QRect(0, 0, 1, 1);
            QTest::newRow(tag + "transparent joins") << depth << QStringList{".t."} << QPoint(0, 0) << joins
                                                     << QStringList{"ooo"} << QRect(0, 0, 3, 1);
            // The 'x' is 100 steps from the seed and blocks the way. The '#' and '.' behind it are
            // within tolerance but stay out, because no accepted pixel connects them to the seed.
            QTest::newRow(tag + "compared with the seed") << depth << QStringList{".#x#."} << QPoint(0, 0) << 0.6f
                                                          << QStringList{"oo---"} << QRect(0, 0, 2, 1);
        }
    }
    void regions()
    {
        QFETCH(unsigned, depth);
        QFETCH(QStringList, rows);
        QFETCH(QPoint, seed);
        QFETCH(float, tolerance);
        std::unique_ptr<KelvPictureHost> host = picture(rows, depth);
        std::vector<unsigned char> mask(size_t(host->getWidth() * host->getHeight()), 0);
        const QRect bounds = KelvAlgorithmGrow::grow(host.get(), mask.data(), tolerance, seed.x(), seed.y());
        QTEST(maskRows(mask, host->getWidth()), "region");
        QTEST(bounds, "bounds");
    }

    void distances()
    {
        Pixel8bit pixels[2];
        pixels[0].red = 10; pixels[0].alpha = 255;
        pixels[1].red = 13; pixels[1].green = 4; pixels[1].alpha = 255;
        // Distances are squared channel differences added up: red 3 and green 4 give 25. Channels
        // not assigned above count as zero.
        QCOMPARE(KelvAlgorithmGrow::getDistance8bit(pixels, 0, 1), qint64(9 + 16));
        pixels[1].alpha = 100;
        // A difference in alpha replaces the colour sum with a fixed 65536 instead of adding to
        // it: the 25 from above no longer shows.
        QCOMPARE(KelvAlgorithmGrow::getDistance8bit(pixels, 0, 1), qint64(65536));

        // Full-range 16-bit differences overflow 32 bits when summed.
        Pixel16bit wide[2];
        wide[0].alpha = wide[1].alpha = 65535;
        wide[1].red = wide[1].green = wide[1].blue = 65535;
        // The cast sits on the first factor so that the expected value, 12884508675, is itself
        // computed in 64 bits.
        QCOMPARE(KelvAlgorithmGrow::getDistance16bit(wide, 0, 1), 3 * qint64(65535) * 65535);
    }

    void seedOutside()
    {
        std::unique_ptr<KelvPictureHost> host = picture({"..", ".."}, 4);
        std::vector<unsigned char> mask(4, 0);
        // Column 2 is one past the last of a picture 2 wide, so this catches an off-by-one in the
        // upper limit; the next call tests the lower one.
        QCOMPARE(KelvAlgorithmGrow::grow(host.get(), mask.data(), 10, 2, 0), QRect());
        QCOMPARE(KelvAlgorithmGrow::grow(host.get(), mask.data(), 10, 0, -1), QRect());
        QCOMPARE(mask, std::vector<unsigned char>(4, 0));
    }

    void restricted()
    {
        // A 6x3 constraint (rows padded to 8 bytes); the picture sits at offset (1, 0).
        std::unique_ptr<KelvPictureHost> host = picture({"....", "....", "...."}, 4);
        const int stride = 8;
        std::vector<unsigned char> constraint(size_t(stride * 3), 0);
        // Takes constraint coordinates, not picture ones: picture column x lies at constraint
        // column x + 1 here. Rows are 8 bytes apart although only 6 columns count.
        auto allow = [&](int cx, int cy) { constraint[size_t(cy * stride + cx)] = 1; };
        for (int cy = 0; cy < 3; ++cy)
            allow(1, cy), allow(2, cy); // picture columns 0 and 1
        allow(4, 0);                     // picture column 3, cut off by column 2

        std::vector<unsigned char> mask(12, 0);
        // The picture is uniform and the tolerance 0, so the constraint alone shapes the region.
        // Picture column 3 is allowed but can only be reached through column 2, whose constraint
        // byte is zero.
        QRect bounds = KelvAlgorithmGrow::grow(host.get(), mask.data(), 0, 0, 0, constraint.data(), 6, 3, 1, 0);
        QCOMPARE(maskRows(mask, 4), (QStringList{"oo--", "oo--", "oo--"}));
        QCOMPARE(bounds, QRect(0, 0, 2, 3));

        // A seed over a zero constraint byte sets nothing.
        std::fill(mask.begin(), mask.end(), 0);
        // The seed (2, 1) reads constraint byte 1 * 8 + 3 = 11, which is zero. The result is an
        // empty rectangle placed at the seed, unlike the plain QRect() for a seed outside.
        bounds = KelvAlgorithmGrow::grow(host.get(), mask.data(), 0, 2, 1, constraint.data(), 6, 3, 1, 0);
        QVERIFY(bounds.isEmpty());
        QCOMPARE(bounds.topLeft(), QPoint(2, 1));
        QCOMPARE(mask, std::vector<unsigned char>(12, 0));

        // The constraint's edge stops the region: offset so that column 3 falls outside.
        std::vector<unsigned char> full(size_t(stride * 3), 1);
        // Width 3 at offset 0 puts picture column 3 one past the constraint's edge. All bytes are
        // 1, so only that edge can stop the region, whatever row padding a width of 3 implies.
        bounds = KelvAlgorithmGrow::grow(host.get(), mask.data(), 0, 0, 0, full.data(), 3, 3, 0, 0);
        QCOMPARE(maskRows(mask, 4), (QStringList{"ooo-", "ooo-", "ooo-"}));
        // A seed whose constraint position lies outside gives QRect().
        std::fill(mask.begin(), mask.end(), 0);
        QCOMPARE(KelvAlgorithmGrow::grow(host.get(), mask.data(), 0, 3, 0, full.data(), 3, 3, 0, 0), QRect());
    }
};

QTEST_GUILESS_MAIN(TestKelvAlgorithmGrow)
#include "tst_kelvalgorithmgrow.moc"
