/*
 * Follows a table of 256 levels by 4 float columns into its three outward forms: texel bytes, a GL
 * texture and raw bytes in a stream. Values go in through at(level, column). Making texels cuts
 * them to bytes with toByte, while the raw form keeps the floats unchanged. The component order
 * given to the constructor decides which column ends up in which part of a texel, and fillDistinct
 * supplies values that expose a mix-up. The texture tests call GL themselves, so a context must be
 * current.
 */
#include "GLExtensionFunctions.h"
#include "KelvColorToolFixture.h"
#include "KelvGLContext.h"
#include "KelvGLTestContext.h"
#include "KelvMappingTable.h"

#include <QDataStream>
#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>

// The mapping table of the table-driven colour tools: the byte of a value, the texel
// layout of its columns, its raw stored form and its texture, read back.
class TestKelvMappingTable : public QObject
{
    Q_OBJECT

private:
    using Table = KelvMappingTable;
    // Entry i tells what column i holds. The texel layout is the same for both orders: master in
    // R, red in G, green in B and blue in A.
    static constexpr Table::Components kCurvesOrder = {Table::Master, Table::Red, Table::Green, Table::Blue};
    static constexpr Table::Components kLevelsOrder = {Table::Red, Table::Green, Table::Blue, Table::Master};

    // Distinct values: level L of column c is L / (c + 1), so that each column shows.
    static void fillDistinct(Table &table)
    {
        // Level 200 holds 200, 100, 66.67 and 50. At level 0 the four columns are all 0 and cannot
        // be told apart, so checks of single texels use a higher level or write a value of their
        // own.
        for (int level = 0; level < Table::kLevels; ++level) {
            for (int column = 0; column < Table::kColumns; ++column)
                table.at(level, column) = float(level) / float(column + 1);
        }
    }
    // With level set, asks about mipmap level 0 (size, bits per component); otherwise about the
    // texture object (filters, wrapping). It leaves the active unit with no 2D texture bound, so a
    // caller cannot count on an earlier binding.
    static GLint textureParameter(unsigned handle, GLenum name, bool level = false)
    {
        GLint value = 0;
        glBindTexture(GL_TEXTURE_2D, handle);
        if (level)
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, name, &value);
        else
            glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
        glBindTexture(GL_TEXTURE_2D, 0);
        return value;
    }

private slots:
    // QTest runs none of the test functions when initTestCase fails or skips, so the requirement
    // placed here covers the whole class.
    void initTestCase() { KELV_REQUIRE_GL(); }

    // Table values are already on the scale 0 to 255, so nothing is multiplied: 127.75 is cut to
    // 127, and 255.5 is held at 255.
    void bytesOfValues_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("byte");
        QTest::newRow("zero") << 0.0f << 0;
        QTest::newRow("just below one") << 0.999f << 0;
        QTest::newRow("truncated, not rounded") << 127.75f << 127;
        QTest::newRow("just below the top") << 254.99f << 254;
        QTest::newRow("top") << 255.0f << 255;
        QTest::newRow("above the top") << 255.5f << 255;
        QTest::newRow("far above") << 1e9f << 255;
        QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << 255;
        QTest::newRow("just below zero") << -0.5f << 0;
        QTest::newRow("negative") << -300.0f << 0;
        QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity() << 0;
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0;
    }
    void bytesOfValues()
    {
        QFETCH(float, value);
        QFETCH(int, byte);
        QCOMPARE(int(Table::toByte(value)), byte);
    }

    // Each column lands in its texel component; both rows are the same.
    void texelLayout_data()
    {
        QTest::addColumn<Table::Components>("components");
        QTest::addColumn<QVector<int>>("columnOfComponent"); // R, G, B, A
        QTest::newRow("curves order") << kCurvesOrder << QVector<int>{0, 1, 2, 3};
        // Here the master is column 3, so at level 200 the texel is R = 200 / 4 = 50, G = 200, B =
        // 100 and A = 66.
        QTest::newRow("levels order") << kLevelsOrder << QVector<int>{3, 0, 1, 2};
    }
    void texelLayout()
    {
        QFETCH(Table::Components, components);
        QFETCH(QVector<int>, columnOfComponent);
        Table table(components);
        fillDistinct(table);
        const QByteArray texels = table.texels();
        // 256 levels * 4 components * 2 rows = 2048 bytes. Because the rows are equal, a lookup
        // gives the same result whichever row it hits.
        QCOMPARE(texels.size(), 2048);
        QCOMPARE(texels.left(1024), texels.mid(1024));
        for (int level = 0; level < Table::kLevels; ++level) {
            for (int component = 0; component < 4; ++component) {
                const int column = columnOfComponent[component];
                QCOMPARE(uchar(texels[level * 4 + component]), Table::toByte(table.at(level, column)));
            }
        }
    }

    // The uploaded texture: 256 x 2 RGBA8, nearest, clamped, holding the texels.
    void textureReadBack()
    {
        Table table(kLevelsOrder);
        fillDistinct(table);
        // Three values that do not fit a byte, placed in columns 3, 0 and 1. With the levels order
        // they come out in R, G and B, where they are looked up below.
        table.at(7, 3) = 300.0f;
        table.at(8, 0) = std::numeric_limits<float>::quiet_NaN();
        table.at(9, 1) = -4.0f;
        QCOMPARE(table.textureHandle(), 0u);
        table.upload(); // made on demand
        const unsigned handle = table.textureHandle();
        QVERIFY(handle != 0);
        QCOMPARE(textureParameter(handle, GL_TEXTURE_WIDTH, true), 256);
        QCOMPARE(textureParameter(handle, GL_TEXTURE_HEIGHT, true), 2);
        QCOMPARE(textureParameter(handle, GL_TEXTURE_RED_SIZE, true), 8);
        QCOMPARE(textureParameter(handle, GL_TEXTURE_ALPHA_SIZE, true), 8);
        QCOMPARE(textureParameter(handle, GL_TEXTURE_MIN_FILTER), GL_NEAREST);
        QCOMPARE(textureParameter(handle, GL_TEXTURE_MAG_FILTER), GL_NEAREST);
        QCOMPARE(textureParameter(handle, GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
        QCOMPARE(textureParameter(handle, GL_TEXTURE_WRAP_T), GL_CLAMP_TO_EDGE);
        const QByteArray texels = KelvColorTools::tableTexels(handle);
        QCOMPARE(texels, table.texels());
        QCOMPARE(uchar(texels[7 * 4 + 0]), uchar(255)); // the master column in R, cut
        QCOMPARE(uchar(texels[8 * 4 + 1]), uchar(0));   // not a number
        QCOMPARE(uchar(texels[9 * 4 + 2]), uchar(0));   // negative
        QCOMPARE(uchar(texels[200 * 4 + 0]), uchar(50)); // 200 / 4
        // Row 1 starts at byte 256 * 4 = 1024. Component 3 is A, filled from column 2, and 200 / 3
        // = 66.67 is cut to 66.
        QCOMPARE(uchar(texels[256 * 4 + 200 * 4 + 3]), uchar(66)); // row 1, 200 / 3

        // A new upload reaches the same texture; creating again keeps it.
        table.at(0, 3) = 99.0f;
        table.upload();
        // Called on a table that already has a texture, this must neither make a second one nor
        // clear the first, which is why the new texel is read back afterwards.
        table.createTexture();
        QCOMPARE(table.textureHandle(), handle);
        QCOMPARE(uchar(KelvColorTools::tableTexels(handle)[0]), uchar(99));
        table.releaseTexture();
        QCOMPARE(table.textureHandle(), 0u);
        // Shows that the GL object itself is gone and that the table has not merely forgotten its
        // handle.
        QVERIFY(!glIsTexture(handle));
    }

    // Bound on unit 2, with unit 0 active again for the filter base.
    void bindsOnUnitTwo()
    {
        Table table(kCurvesOrder);
        table.createTexture();
        GLExtensionFunctions &gl = getGLExtensionFunctions();
        table.bind();
        GLint active = 0, bound = 0;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
        QCOMPARE(active, GL_TEXTURE0);
        // GL reports the 2D binding of the active unit, so unit 2 has to be made active before it
        // can be asked.
        gl.glActiveTexture(GL_TEXTURE2);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        // Unbinds while unit 2 is still active and then returns to unit 0. Both happen before the
        // last comparison, so its failure leaves no binding behind for the next test.
        glBindTexture(GL_TEXTURE_2D, 0);
        gl.glActiveTexture(GL_TEXTURE0);
        QCOMPARE(GLuint(bound), table.textureHandle());
    }

    // 4096 bytes, each float little-endian whatever the stream's order, no length;
    // every value comes back bit for bit.
    void rawBytes()
    {
        Table table(kCurvesOrder);
        fillDistinct(table);
        table.at(0, 0) = 1.0f;
        table.at(0, 1) = -2.5f;
        table.at(255, 3) = std::numeric_limits<float>::quiet_NaN();
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // At this stream version a plain out << float would write an 8-byte big-endian double,
        // 8192 bytes in all. The size and byte checks below hold only if writeRaw bypasses that.
        out.setVersion(QDataStream::Qt_4_7);
        table.writeRaw(out);
        QCOMPARE(bytes.size(), 4096);
        // 1.0 is 0x3f800000 and -2.5 is 0xc0200000, here with the low byte first.
        QCOMPARE(bytes.left(8).toHex(), QByteArray("0000803f000020c0"));
        // Columns lie next to each other within a level, so this value starts at byte 4 * 13 = 52;
        // 3 / 2 = 1.5 is 0x3fc00000.
        QCOMPARE(bytes.mid(4 * (4 * 3 + 1), 4).toHex(), QByteArray("0000c03f")); // level 3, column 1: 1.5

        Table copy(kCurvesOrder);
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_7);
        copy.readRaw(in);
        QCOMPARE(in.status(), QDataStream::Ok);
        // Compares bits, because the NaN stored at (255, 3) is unequal even to itself and a
        // comparison of floats would fail on it.
        QCOMPARE(std::memcmp(copy.values(), table.values(), 4096), 0);
    }

    void shortRawBytesLeaveTheTable()
    {
        Table table(kCurvesOrder);
        fillDistinct(table);
        // One byte short of a table. 1023 whole floats could still be read, but none of them may
        // be stored.
        QByteArray bytes(4095, 0x11);
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_7);
        table.readRaw(in);
        QCOMPARE(in.status(), QDataStream::ReadPastEnd);
        // Both are values from fillDistinct, 255 / 1 and 3 / 3. Floats made of the filler bytes
        // would be close to 0, so an overwritten entry would show.
        QCOMPARE(table.at(255, 0), 255.0f);
        QCOMPARE(table.at(3, 2), 1.0f);
    }
};

QTEST_MAIN(TestKelvMappingTable)
#include "tst_kelvmappingtable.moc"
