/*
 * Tests a selection through its mask bytes, the list of states that undo steps through, the
 * texture that mirrors the mask, and the drawn outline. A typical slot builds a selection without
 * a parent, changes it by outline, mask, inversion or move, then compares bytes, bounding box and
 * number of states. Going back to a state is done with decompress() and its index. The action
 * list, the two hooks, the phase of the dashes and the memory count are shared beyond a single
 * selection, so tests remove their hooks and compare phase and memory with a value read
 * beforehand.
 */
#include "KelvCompressedSelection.h"
#include "KelvGLTestContext.h"
#include "KelvMemory.h"
#include "KelvMessageRecorder.h"
#include "KelvSelectionFixture.h"

#include <QScopeGuard>
#include <QOpenGLFramebufferObject>
#include <QTest>

#include <vector>

using F = KelvSelectionFixture;

namespace {

// A mask of the selection's size: `left` for columns below `split`, `right` from there on.
std::vector<uchar> halves(KelvSelection &selection, int split, int left, int right)
{
    // Sized with the row padding, which gets values by the same rule: for width 6 and split 2,
    // columns 0 and 1 are `left` and columns 2 to 7 are `right`. A split of 0 gives a mask of
    // `right` alone.
    std::vector<uchar> bytes(size_t(selection.byteSize()));
    for (int y = 0; y < selection.getHeight(); ++y) {
        for (int x = 0; x < selection.getPaddedWidth(); ++x)
            bytes[size_t(y * selection.getPaddedWidth() + x)] = uchar(x < split ? left : right);
    }
    return bytes;
}

// The three shapes share the bounding box (10, 5) to (30, 25), so one expected box serves them
// all. A name other than the first two gives the triangle, whose slanted side runs along x + y =
// 35.
std::unique_ptr<KelvSelectionPath> shape(const QString &name)
{
    if (name == "rectangle")
        return F::rectangle({10, 5}, {30, 25});
    if (name == "ellipse")
        return F::ellipse({10, 5}, {30, 25});
    return F::polygon(QPolygonF({{10, 5}, {30, 5}, {10, 25}}));
}

QByteArray streamed(KelvSelection *selection)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream version fixes how Qt types are stored, so it must be the same here and in
    // readBack().
    out.setVersion(QDataStream::Qt_4_7);
    out << selection;
    return bytes;
}

// The caller owns the result. It starts as null, so a stream that yields no selection returns
// null, and `status` tells how the reading ended.
KelvSelection *readBack(const QByteArray &bytes, QDataStream::Status *status = nullptr)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_7);
    KelvSelection *read = nullptr;
    in >> read;
    if (status)
        *status = in.status();
    return read;
}

// Cleared pixels are transparent and blended ones are neither pure black nor pure white, so both
// count as no outline.
bool isAnt(QRgb pixel)
{
    return qAlpha(pixel) == 255 && (pixel == qRgba(0, 0, 0, 255) || pixel == qRgba(255, 255, 255, 255));
}

// Says whether a selection still owes its bytes (all 255, not made yet).
struct OwedSelection : KelvSelection {
    using KelvSelection::KelvSelection;
    // Looks at the pointer itself, because asking for the mask would make the bytes and spoil the
    // answer.
    bool owes() const { return !m_data; }
};

} // namespace

class TestKelvSelection : public QObject
{
    Q_OBJECT

private:
    // Built together with the test object, so the action list and the temporary folder exist
    // before a slot creates the first selection.
    F m_fixture;

private slots:
    void initTestCase() { KELV_REQUIRE_GL(); }

    void birth()
    {
        OwedSelection selection(nullptr, 7, 3);
        // Nothing selected needs no bytes until something reads or edits them.
        QVERIFY(selection.owes());
        QCOMPARE(selection.getType(), int(KelvSelection::Whole));
        QVERIFY(!selection.displayFull());
        QVERIFY(!selection.hasSelection());
        QCOMPARE(selection.mode, int(KelvSelection::New));
        QCOMPARE(selection.getCompressedSelectionCount(), 1);
        QCOMPARE(selection.getCurrentCompressedSelection(), 0);
        QCOMPARE(selection.getCompressedSelection(0)->getType(), int(KelvSelection::Whole));
        // The first state has no runs: its type alone says that all bytes are 255.
        QCOMPARE(selection.getCompressedSelection(0)->getRunData(), nullptr);
        QCOMPARE(selection.boundBox(), QRectF(0, 0, 7, 3));
        // Reading the mask makes the bytes now, so this has to come after the check that they are
        // owed. Width 7 is padded to 8, giving 24 bytes for 3 rows.
        QCOMPARE(F::bytesOf(selection), QByteArray(24, char(255)));
        QVERIFY(selection.getDisplayMarchingAnts());
        QVERIFY(!selection.getDisplayMask());
        // Texture coordinates are relative to the visible size, not the padded one: 3.5 / 7 is
        // 0.5, where 3.5 / 8 would fall short.
        QCOMPARE(selection.getTexCoord(QRectF(0, 0, 7, 3)), QRectF(0, 0, 1, 1));
        QCOMPARE(selection.getTexCoord(QRectF(3.5, 1, 3.5, 1)), QRectF(0.5, 1.0 / 3, 0.5, 1.0 / 3));

        // A new canvas size, as opening a document gives it, makes none either.
        OwedSelection resized(nullptr, 7, 3);
        // Adds a state for the new size, which is why index 1 exists below.
        resized.resizeAndClear(600, 400);
        QVERIFY(resized.owes());
        QCOMPARE(resized.getCompressedSelection(1)->getRunData(), nullptr);
        QCOMPARE(F::bytesOf(resized), QByteArray(int(resized.byteSize()), char(255)));
    }

    void outlineModes_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("startsWithMask"); // 200 left of x = 20, else the whole picture
        QTest::addColumn<QList<int>>("probes");   // in shape and old, in shape only, in old only, in neither
        QTest::addColumn<QRectF>("box");
        const QRectF outline(10, 5, 20, 20);
        for (const char *kind : {"rectangle", "ellipse", "polygon"}) {
            const QString name = QString::fromLatin1(kind);
            const QByteArray n(kind);
            // The probe points lie inside or outside all three shapes alike: (15, 12) and (24, 8)
            // are inside, on either side of the split at x = 20, while (3, 3) and (37, 27) are
            // outside.
            QTest::newRow(n + " new") << name << 0 << true << QList<int>{255, 255, 0, 0} << outline;
            // Whole without a selection counts as nothing selected when adding, so the shape alone
            // remains and not the full picture.
            QTest::newRow(n + " add to whole") << name << 1 << false << QList<int>{255, 255, 0, 0} << outline;
            // The old part spans columns 0 to 19 over the full height and the shape reaches to x =
            // 30, so the joint box is 30 x 30.
            QTest::newRow(n + " add") << name << 1 << true << QList<int>{255, 255, 200, 0} << QRectF(0, 0, 30, 30);
            QTest::newRow(n + " subtract") << name << 2 << true << QList<int>{0, 0, 200, 0} << QRectF(0, 0, 20, 30);
            // Subtracting, by contrast, starts from the full picture, so what lies outside the
            // shape stays at 255.
            QTest::newRow(n + " subtract from whole")
                << name << 2 << false << QList<int>{0, 0, 255, 255} << QRectF(0, 0, 40, 30);
            // The smaller value wins: 255 from the shape and 200 from the old mask give 200. Only
            // columns 10 to 19 are in both, hence a box 10 wide.
            QTest::newRow(n + " intersect") << name << 3 << true << QList<int>{200, 0, 0, 0} << QRectF(10, 5, 10, 20);
        }
    }
    void outlineModes()
    {
        QFETCH(QString, shape);
        QFETCH(int, mode);
        QFETCH(bool, startsWithMask);
        QFETCH(QList<int>, probes);
        QFETCH(QRectF, box);

        KelvSelection selection(nullptr, 40, 30);
        if (startsWithMask)
            selection.copyMask(halves(selection, 20, 200, 0).data());
        // Read after copyMask(), which records a state of its own; the outline must add exactly
        // one more.
        const int states = selection.getCompressedSelectionCount();
        selection.mode = mode;
        // The fetched variable hides the function of the same name, hence the leading colons.
        auto path = ::shape(shape);
        // Kept for comparison only: release() hands the outline to the selection, which must give
        // back this very object and not a copy.
        KelvSelectionPath *added = path.get();
        selection.addPath(path.release(), 0);

        // Same order as the probes column: in both, in the shape only, in the old mask only, in
        // neither.
        const QList<int> seen{F::at(selection, 15, 12), F::at(selection, 24, 8), F::at(selection, 3, 3),
                              F::at(selection, 37, 27)};
        QCOMPARE(seen, probes);
        QCOMPARE(selection.getType(), int(KelvSelection::Mask));
        QCOMPARE(selection.boundBox(), box);
        QCOMPARE(selection.getCompressedSelectionCount(), states + 1);
        QCOMPARE(selection.getPath(0), added);
        QCOMPARE(selection.getPathCount(), 1);
        // The texture has no row padding, so the comparison leaves it out on both sides.
        QCOMPARE(F::visibleTexels(selection), F::visibleBytes(selection));
    }

    void intersectWithAMissingOutlineSelectsNothing()
    {
        KelvSelection selection(nullptr, 40, 30);
        selection.copyMask(halves(selection, 20, 255, 0).data());
        selection.mode = KelvSelection::Intersect;
        // The old mask ends at column 19 and the outline starts at 25, so they share no pixel. The
        // result must be all 0, not the old mask left as it was.
        selection.addPath(F::rectangle({25, 5}, {35, 25}).release(), 0);
        QCOMPARE(F::bytesOf(selection), QByteArray(int(selection.byteSize()), 0));
    }

    void pathStatesUndoAndActions()
    {
        std::vector<int> recorded;
        // The hook belongs to the class and captures a local vector by reference. The guard below
        // removes it even when a failed check returns early, before the vector is gone.
        KelvSelection::setStateRecordedHook([&](KelvSelection *, int previous) { recorded.push_back(previous); });
        const auto unhook = qScopeGuard([] { KelvSelection::setStateRecordedHook({}); });
        KelvSelection selection(nullptr, 10, 10);
        QVERIFY(recorded.empty()); // the first state is no undo step

        auto path = F::rectangle({2, 2}, {7, 7});
        QVERIFY(!path->isClosed());
        KelvSelectionPath *added = path.get();
        selection.addPath(path.release(), 0);
        QVERIFY(added->isClosed());
        QCOMPARE(selection.getType(), int(KelvSelection::Mask));
        QCOMPARE(selection.getCompressedSelectionCount(), 2);
        QCOMPARE(selection.getCurrentCompressedSelection(), 1);
        // The hook reports the index that was current before the new state, here 0, which is where
        // an undo has to go.
        QCOMPARE(recorded, std::vector<int>({0}));
        QCOMPARE(F::at(selection, 4, 4), 255);
        QCOMPARE(F::at(selection, 0, 0), 0);
        QCOMPARE(F::at(selection, 9, 9), 0);
        QVERIFY(F::actionEnabled("Feather"));
        QVERIFY(F::actionEnabled("Copy"));
        const QByteArray drawn = F::bytesOf(selection);

        // Going back restores type, box, bytes, texture and actions together. Feather goes off
        // with nothing selected, while Copy stays on.
        selection.decompress(0);
        QCOMPARE(selection.getType(), int(KelvSelection::Whole));
        QCOMPARE(selection.getCurrentCompressedSelection(), 0);
        QCOMPARE(selection.boundBox(), QRectF(0, 0, 10, 10));
        QCOMPARE(F::bytesOf(selection), QByteArray(int(selection.byteSize()), char(255)));
        QCOMPARE(F::visibleTexels(selection), F::visibleBytes(selection));
        QVERIFY(!F::actionEnabled("Feather"));
        QVERIFY(F::actionEnabled("Copy"));

        selection.decompress(1);
        QCOMPARE(F::bytesOf(selection), drawn);
        QCOMPARE(selection.boundBox(), QRectF(2, 2, 5, 5));
        QVERIFY(F::actionEnabled("Feather"));
        // The current index, indices outside the list: nothing.
        F::fill(selection, QRect(0, 0, 1, 1), 9);
        // The 9 was written straight into the mask without recording a state. State 1 has 0 at
        // that place, so a call that restored it would wipe the mark. Index 2 is the first one
        // past the list.
        selection.decompress(1);
        selection.decompress(2);
        selection.decompress(-1);
        QCOMPARE(F::at(selection, 0, 0), 9);
        QCOMPARE(selection.getCompressedSelectionCount(), 2);
        // Moving between states records nothing; only the outline did.
        QCOMPARE(recorded.size(), size_t(1));

        // A null outline is ignored and leaves no state behind.
        selection.addPath(nullptr, 0);
        QCOMPARE(selection.getCompressedSelectionCount(), 2);
    }

    void inversions()
    {
        KelvSelection selection(nullptr, 6, 4);
        // Nothing selected has the same full bytes as everything selected, yet its inverse is
        // Empty with an empty box.
        selection.inverse();
        QCOMPARE(selection.getType(), int(KelvSelection::Empty));
        QVERIFY(selection.displayFull());
        QVERIFY(!selection.hasSelection());
        QCOMPARE(selection.boundBox(), QRectF(0, 0, 0, 0));
        selection.inverse();
        QCOMPARE(selection.getType(), int(KelvSelection::Whole));
        QVERIFY2(selection.hasSelection(), "two inversions of nothing select all");
        QCOMPARE(selection.boundBox(), QRectF(0, 0, 6, 4));
        // Starts from a real selection of everything this time, so the same two calls end with
        // nothing selected. Type and bytes match the earlier result; hasSelection() is what
        // differs.
        selection.inverse();
        selection.inverse();
        QVERIFY2(!selection.hasSelection(), "two inversions of all select nothing");
        // The first state plus four inversions: each call records one, even when the bytes return
        // to what they were.
        QCOMPARE(selection.getCompressedSelectionCount(), 5);
        QCOMPARE(F::bytesOf(selection), QByteArray(int(selection.byteSize()), char(255)));

        std::vector<uchar> mask = halves(selection, 2, 30, 255);
        mask[1] = 0;
        selection.copyMask(mask.data());
        selection.inverse();
        // Each byte becomes 255 minus itself: 30 gives 225, 0 gives 255 and 255 gives 0. Only
        // columns 0 and 1 stay above 0, hence the box 2 wide.
        QCOMPARE(F::at(selection, 0, 0), 225);
        QCOMPARE(F::at(selection, 1, 0), 255);
        QCOMPARE(F::at(selection, 5, 0), 0);
        QCOMPARE(selection.boundBox(), QRectF(0, 0, 2, 4));
        QCOMPARE(F::visibleTexels(selection), F::visibleBytes(selection));
        selection.inverse();
        // Compares the padding too, so both inversions have to treat those bytes like the visible
        // ones.
        QCOMPARE(F::bytesOf(selection), QByteArray(reinterpret_cast<const char *>(mask.data()), int(mask.size())));
        QCOMPARE(selection.getCompressedSelectionCount(), 8);
    }

    void selectAllDeselectAndClear()
    {
        KelvSelection selection(nullptr, 8, 8);
        selection.addPath(F::rectangle({1, 1}, {4, 4}).release(), 0);
        selection.selectAll();
        QCOMPARE(selection.getType(), int(KelvSelection::Whole));
        QVERIFY(selection.hasSelection());
        QCOMPARE(F::bytesOf(selection), QByteArray(int(selection.byteSize()), char(255)));
        QCOMPARE(F::visibleTexels(selection), F::visibleBytes(selection));
        QVERIFY(F::actionEnabled("Deselect"));

        selection.addPath(F::rectangle({1, 1}, {4, 4}).release(), 0);
        // Select All leaves the first outline in place, so there are two now; deselecting removes
        // both.
        QCOMPARE(selection.getPathCount(), 2);
        selection.deselect();
        QCOMPARE(selection.getPathCount(), 0);
        QCOMPARE(selection.getType(), int(KelvSelection::Whole));
        QVERIFY(!selection.hasSelection());
        QCOMPARE(selection.boundBox(), QRectF(0, 0, 8, 8));
        QCOMPARE(F::visibleTexels(selection), QByteArray(8 * 8, char(255)));
        QVERIFY(!F::actionEnabled("Deselect"));
        QVERIFY(!F::actionEnabled("Cut"));
        // The first state, two outlines, Select All and Deselect make five.
        QCOMPARE(selection.getCompressedSelectionCount(), 5);
    }

    void boundingBoxes()
    {
        KelvSelection selection(nullptr, 100, 100);
        selection.setBoundBox(QRectF(2.5, 3, 4, 5));
        // getBoundBox() holds a box on whole pixels with one more column and row: x = 2.5 becomes
        // 3 and 4 x 5 becomes 5 x 6.
        QCOMPARE(*selection.getBoundBox(), QRectF(3, 3, 5, 6));
        selection.setBoundBox(QRectF(95, 96, 10, 10));
        // The enlarged box is cut off at the picture: from x = 95 and y = 96, only 5 columns and 4
        // rows remain of 100.
        QCOMPARE(*selection.getBoundBox(), QRectF(95, 96, 5, 4));

        F::fill(selection, QRect(0, 0, 100, 100), 0);
        selection.calcBoundBox(QRect(0, 0, 100, 100));
        // With no pixel above 0, left and top stay at 100 while right and bottom stay at 0, so the
        // size comes out as -100. Code that uses the box has to expect a negative size here, not a
        // box of zeros.
        QCOMPARE(selection.boundBox(), QRectF(100, 100, -100, -100));
        QCOMPARE(selection.getPositiveCount(), 0);

        // The values sit around two thresholds: all three are above 0 and count as positive, but
        // only 128 counts as visible, since 127 is just below half.
        F::fill(selection, QRect(7, 9, 1, 1), 1);
        F::fill(selection, QRect(40, 12, 1, 1), 127);
        F::fill(selection, QRect(20, 30, 1, 1), 128);
        // The rectangle reaches past the picture on all sides and is clipped to it. The pixels
        // span columns 7 to 40 and rows 9 to 30, and with both ends counted that is 34 x 22.
        selection.calcBoundBox(QRect(-5, -5, 200, 200));
        QCOMPARE(selection.boundBox(), QRectF(7, 9, 34, 22));
        QCOMPARE(selection.getPositiveCount(), 3);
        QCOMPARE(selection.getVisibleCount(), 1);
        selection.calcBoundBox(QRect(10, 10, 50, 50)); // only what lies inside counts
        // (7, 9) is outside the measured rectangle, which leaves (40, 12) and (20, 30): columns 20
        // to 40 and rows 12 to 30.
        QCOMPARE(selection.boundBox(), QRectF(20, 12, 21, 19));
        QCOMPARE(selection.getPositiveCount(), 2);
    }

    void addMask_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("startsWhole");
        QTest::addColumn<int>("inside");
        QTest::addColumn<int>("outside");
        QTest::newRow("new") << 0 << false << 200 << 0;
        // As with outlines, adding to a whole picture with nothing selected gives the mask alone,
        // so the outside becomes 0.
        QTest::newRow("add to whole") << 1 << true << 200 << 0;
        // 220 + 200 is capped at 255 instead of wrapping round to 164.
        QTest::newRow("add") << 1 << false << 255 << 220;
        // 220 - 200 leaves 20; pixels the mask does not cover keep their 220.
        QTest::newRow("subtract") << 2 << false << 20 << 220;
        // The smaller of 220 and 200 stays inside. Pixels the placed mask does not cover keep 220,
        // unlike an intersection with an outline, which clears what lies outside it.
        QTest::newRow("intersect") << 3 << false << 200 << 220;
    }
    void addMask()
    {
        QFETCH(int, mode);
        QFETCH(bool, startsWhole);
        QFETCH(int, inside);
        QFETCH(int, outside);
        KelvSelection selection(nullptr, 10, 10);
        if (!startsWhole)
            selection.copyMask(halves(selection, 0, 0, 220).data());
        // 8 x 5 placed at (-2, 3): the columns left of the picture are cut off.
        std::vector<uchar> mask(40, 200);
        // Row 2, column 5 of the mask lands at (5 - 2, 2 + 3) = (3, 5) in the picture, well
        // inside, so the loop below expects the full value there.
        mask[2 * 8 + 5] = 0; // a lone hole the median filter closes
        selection.mode = mode;
        const int states = selection.getCompressedSelectionCount();
        selection.addMask(mask.data(), 8, 5, -2, 3);

        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                // Only the right-hand corners need this, as the left ones at x = -2 are outside
                // the picture.
                if (x == 5 && (y == 3 || y == 7))
                    continue; // corners the median filter may round off
                const bool in = x <= 5 && y >= 3 && y <= 7;
                QCOMPARE(F::at(selection, x, y), in ? inside : outside);
            }
        }
        QCOMPARE(selection.getType(), int(KelvSelection::Mask));
        QCOMPARE(selection.getCompressedSelectionCount(), states + 1);
        QCOMPARE(F::visibleTexels(selection), F::visibleBytes(selection));
        // Where the outside is 0, the box is the visible part of the mask: columns 0 to 5 and rows
        // 3 to 7.
        QCOMPARE(selection.boundBox(), outside ? QRectF(0, 0, 10, 10) : QRectF(0, 3, 6, 5));
        QVERIFY(F::actionEnabled("Move Selection"));
    }

    void copyMaskMeasuresTheNewMask()
    {
        KelvSelection selection(nullptr, 12, 6);
        selection.addPath(F::rectangle({1, 1}, {3, 3}).release(), 0);
        std::vector<uchar> mask(size_t(selection.byteSize()), 0);
        // The single pixel (9, 4) lies away from the outline drawn before, so a box carried over
        // from that outline would be noticed.
        mask[size_t(4 * 12 + 9)] = 255;
        selection.copyMask(mask.data());
        QCOMPARE(selection.boundBox(), QRectF(9, 4, 1, 1));
        // The same pixel as getBoundBox() gives it, one column and one row larger than boundBox().
        QCOMPARE(*selection.getBoundBox(), QRectF(9, 4, 2, 2));
        QCOMPARE(F::visibleTexels(selection), F::visibleBytes(selection));
        // A null mask records no state, so the count stays at three: the first, the outline and
        // the mask.
        selection.copyMask(nullptr);
        QCOMPARE(selection.getCompressedSelectionCount(), 3);
    }

    void translation()
    {
        KelvSelection selection(nullptr, 10, 10);
        std::vector<uchar> mask(size_t(selection.byteSize()), 0);
        // Rows are 12 bytes apart for width 10. The value names its origin, so 22 comes from (2,
        // 2) and 55 from (5, 5).
        for (int y = 2; y <= 5; ++y)
            for (int x = 2; x <= 5; ++x)
                mask[size_t(y * 12 + x)] = uchar(10 * y + x);
        selection.copyMask(mask.data());
        int redrawn = 0;
        // Counts redraws of this selection only. The hook outlives the call, so the guard below
        // removes it before the captured locals go.
        KelvSelection::setCanvasRenderHook([&](KelvSelection *s) { redrawn += s == &selection; });
        const auto unhook = qScopeGuard([] { KelvSelection::setCanvasRenderHook({}); });

        // The fractions are dropped, not rounded: the mask moves by (3, -1), taking (2, 2) to (5,
        // 1) and (5, 5) to (8, 4). Rounding 3.7 would put it one column further right.
        selection.setTranslation(QPointF(3.7, -1.2));
        selection.applyTranslation();
        QCOMPARE(F::at(selection, 5, 1), 22);
        QCOMPARE(F::at(selection, 8, 4), 55);
        QCOMPARE(F::at(selection, 2, 2), 0);
        QCOMPARE(F::at(selection, 5, 5), 0);
        QCOMPARE(selection.boundBox(), QRectF(5, 1, 4, 4));
        // The offset goes back to zero once it is in the bytes, or the next call would apply it
        // again.
        QCOMPARE(selection.getTranslation(), QPointF(0, 0));
        QCOMPARE(redrawn, 1);
        QCOMPARE(F::visibleTexels(selection), F::visibleBytes(selection));

        selection.setTranslation(QPointF(-50, 3)); // past the picture: nothing is left
        selection.applyTranslation();
        QCOMPARE(F::bytesOf(selection), QByteArray(int(selection.byteSize()), 0));
        // A move that empties the mask still records a state: the first, the mask and two moves.
        QCOMPARE(selection.getCompressedSelectionCount(), 4);
    }

    void streamRoundTrip()
    {
        KelvSelection tiny(nullptr, 3, 1);
        const QByteArray small = streamed(&tiny);
        // Three 4-byte integers, a rectangle of four doubles, two 4-byte counts, two flags of one
        // byte, then the mask with its row padded from 3 to 4 bytes: 58 in all. Files already
        // stored rely on this layout.
        QCOMPARE(small.size(), 4 * 3 + 4 * 8 + 4 * 2 + 2 + 4);
        QCOMPARE(small.right(4), QByteArray(4, char(255)));

        KelvSelection selection(nullptr, 13, 7);
        selection.addPath(F::ellipse({1, 1}, {11, 6}).release(), 0);
        // Measures and counts the mask first, so that the box and both counts compared below
        // belong to the bytes being stored.
        selection.calcBoundBox(QRect(0, 0, 13, 7));
        // Both flags are set against their initial values, so a reader that skipped them would be
        // caught.
        selection.setDisplayMask(true);
        selection.setDisplayMarchingAnts(false);
        std::unique_ptr<KelvSelection> read(readBack(streamed(&selection)));
        QVERIFY(read);
        QCOMPARE(read->parent(), nullptr);
        QCOMPARE(read->getWidth(), 13);
        QCOMPARE(read->getType(), int(KelvSelection::Mask));
        QCOMPARE(read->boundBox(), selection.boundBox());
        QCOMPARE(read->getPositiveCount(), selection.getPositiveCount());
        QCOMPARE(read->getVisibleCount(), selection.getVisibleCount());
        QVERIFY(read->getDisplayMask());
        QVERIFY(!read->getDisplayMarchingAnts());
        QCOMPARE(F::bytesOf(*read), F::bytesOf(selection));
        QCOMPARE(F::visibleTexels(*read), F::visibleBytes(selection));

        // The loaded mask is the one state, so undoing the next edit comes back to it.
        QCOMPARE(read->getCompressedSelectionCount(), 1);
        QCOMPARE(read->getCurrentCompressedSelection(), 0);
        read->addPath(F::rectangle({0, 0}, {3, 3}).release(), 0);
        // The second outline became state 1, so index 0 must bring back mask and box as loaded,
        // not a blank first state.
        read->decompress(0);
        QCOMPARE(F::bytesOf(*read), F::bytesOf(selection));
        QCOMPARE(read->boundBox(), selection.boundBox());
    }

    void badStreams_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        KelvSelection selection(nullptr, 9, 9);
        const QByteArray good = streamed(&selection);
        QTest::newRow("truncated bytes") << good.left(good.size() - 1);
        // The header takes 54 bytes, so 20 ends within the bounding box, before the mask begins.
        QTest::newRow("truncated header") << good.left(20);
        QByteArray huge = good;
        // Integers are stored with the high byte first, so byte 0 turns the width from 9 into
        // 0x7f000009, over two thousand million.
        huge[0] = char(0x7f);
        QTest::newRow("absurd width") << huge;
        QByteArray negative = good;
        // Byte 4 is the high byte of the height; 0xff sets its sign bit.
        negative[4] = char(0xff);
        QTest::newRow("negative height") << negative;
    }
    void badStreams()
    {
        QFETCH(QByteArray, bytes);
        QDataStream::Status status = QDataStream::Ok;
        std::unique_ptr<KelvSelection> read(readBack(bytes, &status));
        // Both signs of failure are needed: no object for the caller to use, and a status that
        // stops further reading from the stream.
        QVERIFY(!read);
        QVERIFY(status != QDataStream::Ok);
    }

    void statesStayUntilReleased()
    {
        // The count is shared by the whole program, so the checks below look at the difference
        // from here.
        const qint64 before = KelvMemory::getInstance()->getUsed();
        {
            KelvSelection selection(nullptr, 64, 64);
            selection.copyMask(halves(selection, 32, 0, 255).data());
            const QByteArray first = F::bytesOf(selection);
            const qint64 runs = selection.getCompressedSelection(1)->getRunData()->size();
            // A run takes 5 bytes and each row has one of 0 and one of 255, so the state takes 64
            // * 2 * 5 = 640. The first state has no runs and adds nothing to the count.
            QCOMPARE(runs, qint64(64 * 2 * 5)); // two runs a row
            QCOMPARE(KelvMemory::getInstance()->getUsed() - before, runs);
            for (int i = 0; i < 45; ++i)
                selection.inverse();
            // However many there are, every state stays until it is released.
            QCOMPARE(selection.getCompressedSelectionCount(), 47);
            // Of the 47 states only the first has no runs. Inverting swaps the values but not the
            // run lengths, so the other 46 take 640 bytes each.
            QCOMPARE(KelvMemory::getInstance()->getUsed() - before, 46 * runs);
            selection.decompress(1);
            QCOMPARE(F::bytesOf(selection), first);

            // Released: only those kept and the current one stay, at their indices.
            selection.releaseStatesExcept({3, 7});
            // Released states leave a null entry instead of moving the later ones down, so indices
            // held elsewhere still fit. State 1 survives because it is the current one.
            QCOMPARE(selection.getCompressedSelectionCount(), 47);
            for (int i = 0; i < 47; ++i)
                QCOMPARE(selection.getCompressedSelection(i) != nullptr, i == 1 || i == 3 || i == 7);
            QCOMPARE(KelvMemory::getInstance()->getUsed() - before, 3 * runs);
            // State 5 was released, so the call does nothing and the current index stays at 1.
            selection.decompress(5);
            QCOMPARE(selection.getCurrentCompressedSelection(), 1);
            selection.decompress(7);
            QCOMPARE(selection.getCurrentCompressedSelection(), 7);

            selection.initMasks();
            QCOMPARE(selection.getCompressedSelectionCount(), 1);
            QCOMPARE(KelvMemory::getInstance()->getUsed(), before);
            // Gives the selection runs to hold again, so the last check shows that its destructor
            // returns them.
            selection.copyMask(halves(selection, 32, 0, 255).data());
        }
        QCOMPARE(KelvMemory::getInstance()->getUsed(), before);
    }

    // Select All and nothing selected share their bytes; a state tells them apart.
    void wholePictureStatesKeepSelectAll()
    {
        KelvSelection selection(nullptr, 8, 8);
        selection.selectAll();
        QVERIFY(selection.hasSelection());
        // States 0 and 1 have the same type and the same bytes, so only what the state itself
        // remembers can bring back the right answer.
        selection.decompress(0);
        QVERIFY(!selection.hasSelection());
        selection.decompress(1);
        QVERIFY(selection.hasSelection());
        selection.inverse(); // Select All inverted: empty
        // Comes from an empty selection this time, so the flag has to be restored from state 1 and
        // not left over from the inversion.
        selection.decompress(1);
        QVERIFY(selection.hasSelection());
        QCOMPARE(selection.getType(), int(KelvSelection::Whole));
    }

    void resizeKeepsStates()
    {
        KelvSelection selection(nullptr, 8, 8);
        selection.addPath(F::rectangle({1, 1}, {4, 4}).release(), 0);
        // Unlike resizeAndClear() further down, this resets the mask and box without recording a
        // state, so the count remains two.
        selection.resize(5, 3, false);
        QCOMPARE(selection.getPaddedWidth(), 8);
        QCOMPARE(F::bytesOf(selection), QByteArray(24, char(255)));
        QCOMPARE(selection.boundBox(), QRectF(0, 0, 5, 3));
        QCOMPARE(selection.getCompressedSelectionCount(), 2);
        selection.initMasks();
        QCOMPARE(selection.getCompressedSelectionCount(), 1);
        QCOMPARE(selection.getType(), int(KelvSelection::Whole));

        // A canvas of a new size: nothing selected as a new state, the old ones kept but
        // not restored into a buffer of another size.
        selection.addPath(F::rectangle({1, 1}, {3, 2}).release(), 0);
        const QByteArray small = F::bytesOf(selection);
        selection.resizeAndClear(6, 9);
        QCOMPARE(selection.getCompressedSelectionCount(), 3);
        QCOMPARE(selection.getCurrentCompressedSelection(), 2);
        QVERIFY(!selection.hasSelection());
        QCOMPARE(F::bytesOf(selection), QByteArray(int(selection.byteSize()), char(255)));
        // State 1 describes 5 x 3, 24 padded bytes, while the buffer is now 6 x 9 with 72. The
        // call is refused and the current index stays at 2.
        selection.decompress(1);
        QCOMPARE(selection.getCurrentCompressedSelection(), 2);
        selection.resizeAndClear(5, 3);
        // The size matches again, so the state that was refused before can be restored.
        selection.decompress(1);
        QCOMPARE(F::bytesOf(selection), small);
    }

    void marchingAnts()
    {
        KELV_REQUIRE_GL();
        KelvMessageRecorder messages;
        KelvSelection selection(nullptr, 24, 16);
        selection.addPath(F::rectangle({6, 4}, {18, 12}).release(), 0);
        QOpenGLFramebufferObject framebuffer(24, 16);
        // The number is how many document pixels one framebuffer pixel covers, and the rectangle
        // is the part of the document shown.
        const KelvSelectionView view{&framebuffer, 1.0f, QRectF(0, 0, 24, 16)};

        // The phase is shared by all selections and earlier drawing may have moved it, so only the
        // step from here is checked.
        const int phase = KelvSelection::getAntsPhase();
        selection.render(view);
        QCOMPARE(KelvSelection::getAntsPhase(), (phase + 1) % 8);
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.messages.value(0).text));
        // Taken without flipping, so image rows match document rows and the points below can be
        // read as document positions.
        const QImage first = framebuffer.toImage(false);
        // The outline is drawn on the selected side of the edge: row 4 and column 6 carry it,
        // while row 3 stays clear.
        QVERIFY(isAnt(first.pixel(12, 4)));   // top edge
        QVERIFY(isAnt(first.pixel(6, 8)));    // left edge
        QCOMPARE(first.pixel(12, 8), 0u);     // inside
        QCOMPARE(first.pixel(2, 2), 0u);      // outside
        QCOMPARE(first.pixel(12, 3), 0u);

        selection.render(view); // the dashes crawl
        const QImage second = framebuffer.toImage(false);
        // The phase moved on by one, so the dashes sit elsewhere; the edge pixel is still black or
        // white, just perhaps the other one.
        QVERIFY(second != first);
        QVERIFY(isAnt(second.pixel(12, 4)));

        // The whole picture selected shows a frame round it.
        selection.selectAll();
        selection.render(view);
        const QImage all = framebuffer.toImage(false);
        // The frame lies within the picture, on column 0 and on the last row, 15, where it remains
        // visible.
        QVERIFY(isAnt(all.pixel(0, 8)));
        QVERIFY(isAnt(all.pixel(12, 15)));
        QCOMPARE(all.pixel(12, 8), 0u);

        // The mask overlay veils what is not selected.
        selection.decompress(1);
        // With the outline off, the edge pixel (12, 4) has to be clear like the rest of the
        // selected area. That also shows that earlier drawing is gone.
        selection.setDisplayMask(true);
        selection.setDisplayMarchingAnts(false);
        selection.render(view);
        const QImage veiled = framebuffer.toImage(false);
        QVERIFY(qAlpha(veiled.pixel(2, 2)) > 0);
        QCOMPARE(qAlpha(veiled.pixel(12, 8)), 0);
        QCOMPARE(qAlpha(veiled.pixel(12, 4)), 0);

        // Zoomed out to half: a framebuffer pixel covers two document pixels.
        selection.setDisplayMask(false);
        selection.setDisplayMarchingAnts(true);
        QOpenGLFramebufferObject half(12, 8);
        // At two document pixels each, (6, 2) here is the top edge at (12, 4) and (6, 4) is the
        // inside at (12, 8). The outline must stay a full pixel of black or white at this scale.
        selection.render({&half, 2.0f, QRectF(0, 0, 24, 16)});
        const QImage small = half.toImage(false);
        QVERIFY(isAnt(small.pixel(6, 2)));
        QCOMPARE(small.pixel(6, 4), 0u);
        QCOMPARE(small.pixel(0, 0), 0u);
        QVERIFY(messages.messages.isEmpty());
    }

    void antsPhaseWraps()
    {
        KELV_REQUIRE_GL();
        KelvSelection selection(nullptr, 4, 4);
        QOpenGLFramebufferObject framebuffer(4, 4);
        // Brings the shared phase to its last value from wherever earlier tests left it, in at
        // most seven drawings. The loop ends only because each drawing moves the phase on.
        while (KelvSelection::getAntsPhase() != 7)
            selection.render({&framebuffer, 1.0f, QRectF(0, 0, 4, 4)});
        // The step from 7 has to give 0, as the phase runs from 0 to 7.
        selection.render({&framebuffer, 1.0f, QRectF(0, 0, 4, 4)});
        QCOMPARE(KelvSelection::getAntsPhase(), 0);
        selection.render({nullptr, 1.0f, QRectF(0, 0, 4, 4)}); // no framebuffer, no step
        QCOMPARE(KelvSelection::getAntsPhase(), 0);
    }
};

QTEST_MAIN(TestKelvSelection)
#include "tst_kelvselection.moc"
