/*
 * Checks brush tips, square tables of float cells two cells wider than the diameter: round ones
 * computed from diameter and hardness, image ones read from PNG files that carry the diameter in
 * their name. roundTable() gives the profile in quarter-pixel steps, createRoundBrush() looks each
 * cell up by its distance from the centre, and loadImageBrush() turns pixels into cells. A
 * negative cell is outside the tip, and sampleBilinear() clamps its result to the range 0 to 1.
 * The factories return raw pointers, which the tests take over with own(), and init() gives each
 * row a new directory so that tip files don't carry over.
 */
#include "KelvBrush.h"
#include "KelvTestDir.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// A tip file of the given size: every pixel the colour, or `fill` applied per pixel.
bool writeTip(const KelvTestDir &dir, const QString &name, int width, int height, QRgb colour)
{
    // The name may hold folders, as in "brushes/b-5.png", and save() doesn't create them. The
    // format is PNG whatever the extension says.
    QDir().mkpath(QFileInfo(dir.filePath(name)).absolutePath());
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(dir.filePath(name), "PNG");
}

// The round profile for exponent k, as the tip tables average it.
double profile(double x, double radius, double k)
{
    if (x > radius)
        return 0;
    // Both branches give 0.5 at u = 0.5, so the curve has no step there. With radius 20, k = 0.8
    // and x = 10, u = 0.5^0.8 = 0.574 and the result is 2 × 0.426² = 0.36. x must not be negative:
    // pow() of a negative base with a fractional exponent gives NaN.
    const double u = std::pow(x / radius, k);
    return u > 0.5 ? 2 * (1 - u) * (1 - u) : 1 - 2 * u * u;
}

std::unique_ptr<KelvBrush> own(KelvBrush *tip)
{
    return std::unique_ptr<KelvBrush>(tip);
}

} // namespace

// Round tips computed from diameter and hardness, image tips read from files, resizing and
// bilinear sampling.
class TestKelvBrush : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_dir = std::make_unique<KelvTestDir>(); }
    void cleanup() { m_dir.reset(); }

    void newTipReadsOutside()
    {
        KelvBrush tip(5, 0.3f);
        QCOMPARE(tip.getSize(), 7);
        QCOMPARE(tip.getType(), int(KelvBrush::Image));
        QCOMPARE(tip.getHardness(), 0.3f);
        // Four bytes of 0xC0 read as a float are about -6.02, the value of a cell that nothing has
        // filled yet; hence the range checked below.
        const QByteArray expected(7 * 7 * int(sizeof(float)), char(0xC0));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(tip.getMask()), expected.size()), expected);
        QVERIFY(tip.getValue(3, 3) < -6.0f && tip.getValue(3, 3) > -6.1f);
        QVERIFY(tip.getName().isEmpty() && tip.getFileName().isEmpty() && tip.getIcon().isNull());
    }

    // Hardness 1 is 1 inside the radius and 0 from it on; the box spreads the edge over
    // the three entries after it.
    void hardEdgeSpreadsOverThreeEntries()
    {
        const std::vector<double> table = KelvBrush::roundTable(5.0, 1.0f);
        // The table reaches the corner of a square of half side r + 1 = 6, plus 1: √72 + 1 = 9.49,
        // rounded up to 10, makes 40 quarter-pixel entries.
        QCOMPARE(int(table.size()), 4 * int(std::ceil(std::sqrt(2.0 * 36) + 1)));
        for (int i = 0; i < 20; ++i)
            QCOMPARE(table[size_t(i)], 1.0);
        // Entry i is the mean of the profile at i / 4 and at the three steps before it. Entry 20
        // takes 5.0, 4.75, 4.5 and 4.25; only 5.0 is not inside the radius, so 3 / 4 remains.
        QCOMPARE(table[20], 0.75);
        QCOMPARE(table[21], 0.5);
        QCOMPARE(table[22], 0.25);
        for (size_t i = 23; i < table.size(); ++i)
            QCOMPARE(table[i], 0.0);
    }

    void diameterOne()
    {
        QCOMPARE(int(KelvBrush::roundTable(0.5, 1.0f).size()), 16);
        auto tip = own(KelvBrush::createRoundBrush(1, 1.0f));
        QCOMPARE(tip->getSize(), 3);
        QCOMPARE(tip->getValue(1, 1), 1.0f);
        // Entry 4 averages distances 1, 0.75, 0.5 and 0.25, of which only the last is below the
        // radius of 0.5. Entry 5 ends at 0.5 and gets nothing, but cell (2, 2) is still within r +
        // 1 = 1.5, so it holds 0 and not an outside value.
        QCOMPARE(tip->getValue(0, 1), 0.25f); // distance 1: entry 4
        QCOMPARE(tip->getValue(2, 2), 0.0f);  // distance 1.41: entry 5
    }

    // The mask holds table[floor(4t)] for a cell at distance t < r + 1 from cell ceil(r).
    void hardTipCells_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<float>("value");
        QTest::newRow("centre") << 0 << 0 << 1.0f;
        QTest::newRow("inside") << 3 << 3 << 1.0f;
        QTest::newRow("on the radius") << 5 << 0 << 0.75f;
        QTest::newRow("5.39") << 5 << 2 << 0.5f;
        QTest::newRow("5.66") << 4 << 4 << 0.25f;
        QTest::newRow("5.83") << 5 << 3 << 0.0f;
        // The -1 only tells hardTipCells() to expect an outside cell, which holds the fill near
        // -6. Distance 6 is not below r + 1 = 6, so the table isn't consulted.
        QTest::newRow("r + 1: outside") << 6 << 0 << -1.0f;
        // Diameter 10 gives 12 cells with the centre at 5, so there are 5 cells on one side and 6
        // on the other; cell 0 already lies on the radius.
        QTest::newRow("even diameter: negative side") << -5 << 0 << 0.75f;
    }
    void hardTipCells()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(float, value);
        auto tip = own(KelvBrush::createRoundBrush(10, 1.0f));
        QCOMPARE(tip->getSize(), 12);
        const float cell = tip->getValue(5 + dx, 5 + dy);
        if (value < 0)
            QVERIFY(cell < -6.0f);
        else
            QCOMPARE(cell, value);
    }

    // The exponent of the profile: 0.4 / (1 - hardness).
    void exponents_data()
    {
        QTest::addColumn<float>("hardness");
        QTest::addColumn<double>("exponent");
        QTest::newRow("0.5") << 0.5f << 0.8;
        QTest::newRow("0") << 0.0f << 0.4;
        QTest::newRow("0.75") << 0.75f << 1.6;
    }
    void exponents()
    {
        QFETCH(float, hardness);
        QFETCH(double, exponent);
        const double radius = 20;
        const std::vector<double> table = KelvBrush::roundTable(radius, hardness);
        // Each expected entry is the mean of four profile values, capped at 1. The entries begin
        // at 8, which keeps (i - k) / 4 positive for pow(), and end at 79, the last one below the
        // radius (19.75).
        for (int i : {8, 40, 60, 79}) {
            double box = 0;
            for (int k = 0; k < 4; ++k)
                box += profile((i - k) / 4.0, radius, exponent);
            QVERIFY2(std::abs(table[size_t(i)] - std::min(1.0, box / 4)) < 1e-12, qPrintable(QString::number(i)));
        }
        auto tip = own(KelvBrush::createRoundBrush(40, hardness));
        QCOMPARE(tip->getValue(30, 20), float(table[40])); // distance 10
    }

    void roundKindsAndNames_data()
    {
        QTest::addColumn<float>("hardness");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRgb>("icon");
        QTest::newRow("hard") << 1.0f << 0 << "Hard Round" << qRgb(255, 0, 0);
        // Type and name change at different points: hardness 0.5 already has type 1, like the soft
        // tip, but keeps the name and icon of the hard one.
        QTest::newRow("half") << 0.5f << 1 << "Hard Round" << qRgb(255, 0, 0);
        QTest::newRow("soft") << 0.49f << 1 << "Soft Round" << qRgb(0, 0, 255);
    }
    void roundKindsAndNames()
    {
        QFETCH(float, hardness);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QRgb, icon);
        // The icons come from the current skin's folder.
        QVERIFY(writeTip(*m_dir, "data/skin/Metro_Image/icon/brushes/hard.png", 8, 8, qRgb(255, 0, 0)));
        QVERIFY(writeTip(*m_dir, "data/skin/Metro_Image/icon/brushes/soft.png", 8, 8, qRgb(0, 0, 255)));
        auto tip = own(KelvBrush::createRoundBrush(15, hardness));
        QCOMPARE(tip->getType(), type);
        QVERIFY(tip->isRound());
        QCOMPARE(tip->getName(), name);
        QCOMPARE(tip->getHardness(), hardness);
        QVERIFY(tip->getFileName().isEmpty());
        QCOMPARE(tip->getIcon().pixmap(8, 8).toImage().pixel(4, 4), icon);
    }

    void loadImageTips_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("diameter"); // 0: not loaded
        QTest::newRow("Star-25, 27 wide") << "Star-25.png" << QSize(27, 27) << 25;
        // The width has to be the diameter plus 2, so 25 needs 27. The height may differ, as the
        // 1001 by 1 row below shows.
        QTest::newRow("26 wide") << "Star-25.png" << QSize(26, 27) << 0;
        QTest::newRow("no diameter") << "Star.png" << QSize(27, 27) << 0;
        // 2 is the right width for diameter 0, and 4 in the next row for diameter 2, so the number
        // in the name must be what gets the file refused.
        QTest::newRow("zero") << "Star-0.png" << QSize(2, 2) << 0;
        QTest::newRow("not a number") << "Star-2a.png" << QSize(4, 4) << 0;
        QTest::newRow("largest") << "Line-999.png" << QSize(1001, 1) << 999;
        // Refused by name: a 60002 by 60002 table would take gigabytes.
        QTest::newRow("absurd") << "x-60000.png" << QSize(60002, 1) << 0;
        QTest::newRow("above the largest") << "x-1000.png" << QSize(1002, 1) << 0;
        QTest::newRow("hyphen in the folder") << "my-tips/Star.png" << QSize(27, 27) << 0;
    }
    void loadImageTips()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(int, diameter);
        QVERIFY(writeTip(*m_dir, file, size.width(), size.height(), qRgb(255, 255, 255)));
        auto tip = own(KelvBrush::loadImageBrush(m_dir->filePath(file)));
        QCOMPARE(bool(tip), diameter > 0);
        if (!tip)
            return;
        QCOMPARE(tip->getDiameter(), diameter);
        QCOMPARE(tip->getNativeDiameter(), diameter);
        QCOMPARE(tip->getSize(), diameter + 2);
        QCOMPARE(tip->getName(), QFileInfo(file).baseName().section('-', 0, 0));
        QCOMPARE(tip->getFileName(), m_dir->filePath(file));
        QCOMPARE(tip->getType(), int(KelvBrush::Image));
        QCOMPARE(tip->getHardness(), 1.0f);
        QVERIFY(!tip->getIcon().isNull());
    }

    void foreignFileIsSkipped()
    {
        QVERIFY(m_dir->write("Dot-3.png", "not a picture"));
        QVERIFY(!KelvBrush::loadImageBrush(m_dir->filePath("Dot-3.png")));
        QVERIFY(!KelvBrush::loadImageBrush(m_dir->filePath("Missing-3.png")));
    }

    // Transparent pixels are outside, others their grey value; the image's rows beyond
    // the table are ignored and table rows it does not reach stay outside.
    void imageTipCells()
    {
        QImage image(7, 9, QImage::Format_ARGB32);
        image.fill(qRgba(0, 0, 0, 0));
        image.setPixel(1, 0, qRgba(200, 100, 50, 255));
        image.setPixel(2, 0, qRgba(255, 255, 255, 1));
        // Row 8 lies past the 7 rows of the table; storing it would run over the end of the mask.
        image.setPixel(0, 8, qRgba(255, 255, 255, 255));
        QVERIFY(image.save(m_dir->filePath("Dots-5.png")));
        auto tip = own(KelvBrush::loadImageBrush(m_dir->filePath("Dots-5.png")));
        QVERIFY(tip);
        QCOMPARE(tip->getValue(0, 0), -1.0f);
        // This is the whole-number grey of the pixel: (2200 + 1600 + 250) / 32 = 126, so the cell
        // is 126 / 255 = 0.494. The next cell shows that an alpha of 1 is enough to be inside and
        // doesn't scale the value.
        QCOMPARE(tip->getValue(1, 0), float(((200 * 11 + 100 * 16 + 50 * 5) / 32) / 255.0));
        QCOMPARE(tip->getValue(2, 0), 1.0f);

        QImage shorter(7, 3, QImage::Format_ARGB32);
        shorter.fill(qRgba(255, 255, 255, 255));
        QVERIFY(shorter.save(m_dir->filePath("Short-5.png")));
        tip = own(KelvBrush::loadImageBrush(m_dir->filePath("Short-5.png")));
        QVERIFY(tip);
        QCOMPARE(tip->getValue(6, 2), 1.0f);
        // Cells that the image doesn't reach keep the fill near -6, while a transparent pixel
        // stores -1; both are negative and so outside.
        QVERIFY(tip->getValue(0, 3) < -6.0f);
    }

    void loadFolder()
    {
        QVERIFY(writeTip(*m_dir, "brushes/b-5.png", 7, 7, qRgb(255, 255, 255)));
        QVERIFY(writeTip(*m_dir, "brushes/a-3.png", 5, 5, qRgb(255, 255, 255)));
        // This one has no diameter, and d is 5 wide where 4 needs 6. e holds valid PNG data of the
        // right width, so its extension alone keeps it out.
        QVERIFY(writeTip(*m_dir, "brushes/c.png", 5, 5, qRgb(255, 255, 255)));
        QVERIFY(writeTip(*m_dir, "brushes/d-4.png", 5, 5, qRgb(255, 255, 255)));
        QVERIFY(writeTip(*m_dir, "brushes/e-3.jpg", 5, 5, qRgb(255, 255, 255)));
        // The entry already in the list stays first and the tips are appended in name order, a
        // before b although b was written first. qDeleteAll() copes with the null.
        QVector<KelvBrush *> list{nullptr};
        KelvBrush::loadImageBrushes(list, m_dir->filePath("brushes/"));
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[1]->getName(), QString("a"));
        QCOMPARE(list[2]->getName(), QString("b"));
        qDeleteAll(list);

        list.clear();
        KelvBrush::loadImageBrushes(list, m_dir->filePath("missing/"));
        QVERIFY(list.isEmpty());
    }

    void changeHardnessAndDiameterOfRoundTips()
    {
        auto tip = own(KelvBrush::createRoundBrush(15, 0.5f));
        auto softer = own(tip->createWithHardness(0.2f));
        QVERIFY(softer != tip);
        QCOMPARE(softer->getDiameter(), 15);
        QCOMPARE(softer->getHardness(), 0.2f);
        QCOMPARE(softer->getName(), QString("Soft Round"));
        auto larger = own(tip->createWithDiameter(31));
        QCOMPARE(larger->getDiameter(), 31);
        QCOMPARE(larger->getHardness(), 0.5f);
        QVERIFY(larger->getValue(16, 16) > 0.9f);
    }

    void imageTipKeepsItsHardness()
    {
        QVERIFY(writeTip(*m_dir, "Star-25.png", 27, 27, qRgb(255, 255, 255)));
        auto tip = own(KelvBrush::loadImageBrush(m_dir->filePath("Star-25.png")));
        // An image tip returns itself, not a copy, so the result must not go to own(), or the tip
        // would be deleted twice. A caller has to compare the pointers before it frees the old
        // tip.
        QCOMPARE(tip->createWithHardness(0.3f), tip.get());
        QCOMPARE(tip->getHardness(), 1.0f);
    }

    // A resize resamples bilinearly: destination cell x reads source position x * m / n.
    void resizeResamples()
    {
        QImage image(3, 3, QImage::Format_ARGB32);
        const int greys[3][3] = {{0, 51, 102}, {153, 204, 255}, {255, 102, 0}};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x)
                image.setPixel(x, y, qRgb(greys[y][x], greys[y][x], greys[y][x]));
        }
        QVERIFY(image.save(m_dir->filePath("Grid-1.png")));
        auto tip = own(KelvBrush::loadImageBrush(m_dir->filePath("Grid-1.png")));
        QVERIFY(tip);
        auto larger = own(tip->createWithDiameter(4)); // 6 cells from 3: step 0.5
        QCOMPARE(larger->getSize(), 6);
        QCOMPARE(larger->getType(), int(KelvBrush::Image));
        QCOMPARE(larger->getNativeDiameter(), 1);
        QCOMPARE(larger->getFileName(), tip->getFileName());
        QVERIFY(larger->getName().isEmpty());
        const auto v = [&](int x, int y) { return tip->getValue(x, y); };
        QCOMPARE(larger->getValue(0, 0), v(0, 0));
        QCOMPARE(larger->getValue(1, 0), 0.5f * v(0, 0) + 0.5f * v(1, 0));
        QCOMPARE(larger->getValue(1, 1), 0.25f * (v(0, 0) + v(1, 0) + v(0, 1) + v(1, 1)));
        // x = 4 reads source position 4 × 3 / 6 = 2. Although the fraction is 0, a cell without a
        // right-hand neighbour gives 0, not its own value of 1.
        QCOMPARE(larger->getValue(4, 1), 0.0f); // source column 2 is the last: no neighbour
    }

    // A resized tip resized again starts from its file, not from its own cells.
    void resizeStartsFromTheFile()
    {
        QVERIFY(writeTip(*m_dir, "Star-25.png", 27, 27, qRgb(255, 255, 255)));
        auto tip = own(KelvBrush::loadImageBrush(m_dir->filePath("Star-25.png")));
        auto first = own(tip->createWithDiameter(40));
        QCOMPARE(first->getValue(20, 20), 1.0f);
        // The file turns black while first still holds white cells, so the 0 read from second
        // below proves that the file was loaded again.
        QVERIFY(writeTip(*m_dir, "Star-25.png", 27, 27, qRgb(0, 0, 0)));
        auto second = own(first->createWithDiameter(30));
        QCOMPARE(second->getDiameter(), 30);
        QCOMPARE(second->getNativeDiameter(), 25);
        QCOMPARE(second->getValue(15, 15), 0.0f);
        // The loaded tip itself is at its native size: resampled from its own cells.
        auto fromCells = own(tip->createWithDiameter(30));
        QCOMPARE(fromCells->getValue(15, 15), 1.0f);

        // The file is gone: the tip's own cells serve.
        QVERIFY(QFile::remove(m_dir->filePath("Star-25.png")));
        auto third = own(first->createWithDiameter(30));
        QVERIFY(third);
        QCOMPARE(third->getDiameter(), 30);
        QCOMPARE(third->getValue(15, 15), 1.0f);
    }

    void sampleBilinear_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<float>("fx");
        QTest::addColumn<float>("fy");
        QTest::addColumn<float>("value");
        // Cells: row 0 = 0.2 0.6 -1, row 1 = 1 0.4 2, row 2 = 0 0 0.
        QTest::newRow("cell") << 0 << 0 << 0.0f << 0.0f << 0.2f;
        QTest::newRow("between columns") << 0 << 0 << 0.5f << 0.0f << 0.4f;
        // 0.75 × 0.2 + 0.25 × 1 = 0.4; the next row is the plain mean, (0.2 + 0.6 + 1 + 0.4) / 4 =
        // 0.55.
        QTest::newRow("between rows") << 0 << 0 << 0.0f << 0.25f << 0.4f;
        QTest::newRow("four cells") << 0 << 0 << 0.5f << 0.5f << 0.55f;
        // All the weight falls on the cell of -1, and in the next row on the cell of 2, so without
        // clamping these would be the results.
        QTest::newRow("negative clamps to 0") << 1 << 0 << 1.0f << 0.0f << 0.0f;
        QTest::newRow("above 1 clamps to 1") << 1 << 1 << 1.0f << 0.0f << 1.0f;
        QTest::newRow("last column") << 2 << 0 << 0.0f << 0.0f << 0.0f;
        QTest::newRow("last row") << 0 << 2 << 0.0f << 0.0f << 0.0f;
        QTest::newRow("before the table") << -1 << 0 << 0.5f << 0.0f << 0.0f;
    }
    void sampleBilinear()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(float, fx);
        QFETCH(float, fy);
        QFETCH(float, value);
        KelvBrush tip(1, 1.0f);
        const float cells[9] = {0.2f, 0.6f, -1.0f, 1.0f, 0.4f, 2.0f, 0.0f, 0.0f, 0.0f};
        // Diameter 1 gives a mask of 3 by 3 cells, which the nine floats fill exactly.
        std::memcpy(tip.getMask(), cells, sizeof(cells));
        QVERIFY(std::abs(tip.sampleBilinear(column, row, fx, fy) - value) < 1e-6f);
    }

private:
    std::unique_ptr<KelvTestDir> m_dir;
};

// roundKindsAndNames() turns an icon into a pixmap, which needs a GUI application object;
// QTEST_MAIN creates one before the tests run.
QTEST_MAIN(TestKelvBrush)
#include "tst_kelvbrush.moc"
