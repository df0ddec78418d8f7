/*
 * Checks an 8-bit channel that exists twice, as a host buffer with rows padded to 4 bytes and as
 * an OpenGL texture, and tests when the two must agree. bytesOf reads the buffer, texelsOf reads
 * the texture back, and visible drops the padding so that the two can be compared. Reading the
 * buffer is not neutral: it makes bytes that were still owed, so tests that care ask the probe
 * first. The stream tests write headers and bodies by hand and expect either a complete channel or
 * a null pointer with a failed status.
 */
#include "KelvChannel.h"
#include "KelvGLTestContext.h"
#include "KelvGLTextureLuminance.h"
#include "KelvLayerMask.h"
#include "KelvSequentialBuffer.h"

#include <QTest>

#include <memory>
#include <vector>

namespace {

QByteArray bytesOf(KelvChannel &channel)
{
    return QByteArray(reinterpret_cast<const char *>(channel.getData()), int(channel.byteSize()));
}

// The stored size of a channel, before its bytes.
QByteArray channelHeader(qint32 width, qint32 height)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << width << height;
    return bytes;
}

// The texture's texels, rows padded to 4 bytes like the channel's buffer.
QByteArray texelsOf(KelvChannel &channel)
{
    QByteArray texels(int(channel.byteSize()), 0);
    channel.getEntireTexture()->write(reinterpret_cast<unsigned char *>(texels.data()));
    return texels;
}

// The visible bytes of a padded buffer (padding left out).
QByteArray visible(const QByteArray &padded, int width, int stride)
{
    // The buffer must hold whole rows, as the row count comes from its size: 24 bytes with stride
    // 8 are 3 rows, and width 5 leaves 15 bytes.
    QByteArray out;
    for (int row = 0; row < padded.size() / stride; ++row)
        out += padded.mid(row * stride, width);
    return out;
}

// Says whether a channel still owes its bytes (all 255, not made yet).
template <class Channel>
struct OwedProbe : Channel {
    using Channel::Channel;
    // Looks at the pointer itself, since getData would make the bytes. The base depends on the
    // template parameter, so the member is found only through this.
    bool owes() const { return !this->m_data; }
};

} // namespace

class TestKelvChannel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KELV_REQUIRE_GL(); }

    void paddingAndBirth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("padded");
        QTest::newRow("1") << 1 << 4;
        QTest::newRow("4") << 4 << 4;
        QTest::newRow("5") << 5 << 8;
        QTest::newRow("8") << 8 << 8;
    }
    void paddingAndBirth()
    {
        QFETCH(int, width);
        QFETCH(int, padded);
        KelvLayerMask mask(width, 3);
        QCOMPARE(mask.getPaddedWidth(), padded);
        QCOMPARE(bytesOf(mask), QByteArray(padded * 3, char(255)));
        QCOMPARE(visible(texelsOf(mask), width, padded), QByteArray(width * 3, char(255)));
        // invert must reach the texture by itself, as no update follows. A second invert gives
        // back the 255, padding included.
        mask.invert();
        QCOMPARE(bytesOf(mask), QByteArray(padded * 3, 0));
        QCOMPARE(visible(texelsOf(mask), width, padded), QByteArray(width * 3, 0));
        mask.invert();
        QCOMPARE(bytesOf(mask), QByteArray(padded * 3, char(255)));
    }

    void copyAndResize()
    {
        KelvChannel channel(6, 2);
        channel.getData()[3] = 7;
        KelvChannel copy(&channel);
        QCOMPARE(bytesOf(copy), bytesOf(channel));
        QCOMPARE(copy.parent(), nullptr);
        // The 7 was written without update, yet it shows here, so a copy's texture follows the
        // source's buffer.
        QCOMPARE(int(texelsOf(copy)[3]), 7);
        channel.resize(3, 5, true);
        QCOMPARE(channel.getWidth(), 3);
        QCOMPARE(channel.getPaddedWidth(), 4);
        // Rows go from 8 padded bytes to 4, and 4 * 5 = 20 bytes are 255 again; the 7 is gone.
        QCOMPARE(bytesOf(channel), QByteArray(20, char(255)));
        QCOMPARE(channel.getTexCoord(QRectF(0, 0, 3, 5)), QRectF(0, 0, 1, 1));
        // Divides by the visible width of 3, not the padded 4: 1.5 / 3 = 0.5 and 1 / 5 = 0.2. The
        // 0.2 has to go through float to match, because it is not exact in binary, while 0.5 is.
        QCOMPARE(channel.getTexCoord(QRectF(1.5, 1, 1.5, 2.5)), QRectF(0.5, double(0.2f), 0.5, 0.5));
    }

    void partialUpdates_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("16 wide, sub-image") << 16 << QRect(5, 0, 2, 1);
        QTest::newRow("10 wide, reaches the edge") << 10 << QRect(8, 1, 2, 2);
        QTest::newRow("partly outside") << 10 << QRect(7, 2, 10, 10);
        QTest::newRow("wholly outside") << 10 << QRect(20, 20, 3, 3);
        QTest::newRow("odd width, left edge") << 7 << QRect(0, 0, 3, 4);
    }
    void partialUpdates()
    {
        QFETCH(int, width);
        QFETCH(QRect, rect);
        KelvChannel channel(width, 4);
        const int stride = channel.getPaddedWidth();
        // Change every byte of the buffer, then push only the rectangle.
        for (qint64 i = 0; i < channel.byteSize(); ++i)
            channel.getData()[i] = quint8(i % 200);
        // Written values stay below 200, never the 255 of a new channel, so each texel shows
        // whether it was uploaded.
        channel.update(rect);
        const QByteArray texels = texelsOf(channel);
        // (7, 2, 10, 10) on a 10 by 4 channel becomes columns 7 to 9, rows 2 and 3. A rectangle
        // wholly outside becomes empty, and then all texels must still be 255.
        const QRect inside = rect & QRect(0, 0, width, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < width; ++x) {
                const int value = quint8(texels[y * stride + x]);
                // Whole 4-byte groups of the rectangle's rows may be uploaded too.
                const bool uploaded = inside.contains(x, y)
                    || (!inside.isEmpty() && y >= inside.top() && y <= inside.bottom()
                        && x >= inside.left() / 4 * 4 && x <= (inside.right() / 4 * 4 + 3));
                // Columns 5 and 6 widen to 5 / 4 * 4 = 4 up to 6 / 4 * 4 + 3 = 7, so texels 4 and
                // 7 may hold either value and go unchecked.
                if (inside.contains(x, y))
                    QCOMPARE(value, (y * stride + x) % 200);
                else if (!uploaded)
                    QCOMPARE(value, 255);
            }
        }
    }

    // The texture is made only when first asked for, as the channel was born (all 255):
    // edits not pushed stay out of it. Making it leaves what the caller bound on the
    // active unit bound.
    void textureMadeWhenAskedFor()
    {
        KelvChannel channel(5, 2);
        const int stride = channel.getPaddedWidth();
        channel.getData()[stride + 4] = 9; // not pushed
        GLuint callers = 0;
        glGenTextures(1, &callers);
        glBindTexture(GL_TEXTURE_2D, callers);
        QVERIFY(channel.getEntireTexture());
        GLint bound = 0;
        // Read before the texture is unbound and deleted, which would set the binding to 0. The
        // comparison waits until after the clean-up, because a failing QCOMPARE returns at once.
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &callers);
        QCOMPARE(GLuint(bound), callers);
        QCOMPARE(visible(texelsOf(channel), 5, stride), QByteArray(10, char(255)));
        channel.update();
        QCOMPARE(visible(texelsOf(channel), 5, stride), visible(bytesOf(channel), 5, stride));
    }

    // A channel nobody edits holds no bytes; whatever first reads or changes them sees
    // the 255 it was born with, in host memory and in the texture.
    void bytesMadeWhenFirstNeeded_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("texture only") << 0;
        QTest::newRow("whole update") << 1;
        QTest::newRow("copied") << 2;
        QTest::newRow("resized") << 3;
        QTest::newRow("rectangle pushed") << 4;
        QTest::newRow("inverted") << 5;
    }
    void bytesMadeWhenFirstNeeded()
    {
        QFETCH(int, step);
        OwedProbe<KelvLayerMask> mask(5, 3);
        QVERIFY(mask.owes());
        const int stride = mask.getPaddedWidth();
        QByteArray expected(stride * 3, char(255));
        bool owes = true;
        switch (step) {
        case 0:
            QVERIFY(mask.getEntireTexture());
            break;
        case 1:
            // Nothing differs from the birth value, so even a whole update leaves the bytes owed.
            mask.update();
            break;
        case 2: {
            OwedProbe<KelvChannel> copy(&mask);
            QVERIFY(copy.owes());
            QCOMPARE(visible(texelsOf(copy), 5, stride), QByteArray(15, char(255)));
            QCOMPARE(bytesOf(copy), expected);
            break;
        }
        case 3:
            mask.resize(7, 3, false);
            expected = QByteArray(mask.getPaddedWidth() * 3, char(255));
            break;
        case 4:
            // A part is pushed out of the buffer, so this makes the bytes although they are all
            // 255.
            mask.update(QRect(1, 1, 2, 1));
            owes = false;
            break;
        case 5:
            mask.invert();
            expected.fill(0);
            owes = false;
            break;
        }
        // Must come before bytesOf, which makes the bytes itself; the last check confirms that.
        QCOMPARE(mask.owes(), owes);
        const int width = mask.getWidth(), padded = mask.getPaddedWidth();
        QCOMPARE(visible(texelsOf(mask), width, padded), visible(expected, width, padded));
        QCOMPARE(bytesOf(mask), expected);
        QVERIFY(!mask.owes());
    }

    void streams()
    {
        KelvLayerMask mask(5, 2);
        for (int i = 0; i < 16; ++i)
            mask.getData()[i] = quint8(i * 3);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << &mask;
        }
        // Two 4-byte sides, then the padded buffer of 8 * 2 bytes.
        QCOMPARE(bytes.size(), 4 + 4 + 16);
        QDataStream in(bytes);
        KelvLayerMask *read = nullptr;
        in >> read;
        // Takes ownership before the first check, so a failing QVERIFY does not leak the mask.
        std::unique_ptr<KelvLayerMask> owned(read);
        QVERIFY(read);
        QCOMPARE(bytesOf(*read), bytesOf(mask));
        QCOMPARE(visible(texelsOf(*read), 5, 8), visible(bytesOf(mask), 5, 8));

        QDataStream channelIn(bytes);
        KelvChannel *channel = nullptr;
        channelIn >> channel;
        std::unique_ptr<KelvChannel> ownedChannel(channel);
        QVERIFY(channel);
        QCOMPARE(bytesOf(*channel), bytesOf(mask));
    }

    void craftedStreamsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // 65536 padded bytes times 65535 rows is 4294901760, too large for an int.
        QTest::newRow("huge") << channelHeader(65535, 65535) + QByteArray(16, 1);
        QTest::newRow("negative") << channelHeader(-1, 4) + QByteArray(16, 1);
        QTest::newRow("truncated") << channelHeader(5, 2) + QByteArray(15, 1);
        QTest::newRow("half a header") << QByteArray(6, 0);
    }
    void craftedStreamsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QDataStream in(bytes);
        KelvLayerMask *mask = nullptr;
        in >> mask;
        QCOMPARE(mask, nullptr);
        QVERIFY(in.status() != QDataStream::Ok);
    }

    // Through a pipe the rest is unknown: sizes are bounded by the memory budget before
    // anything is allocated, and sides are checked before any arithmetic on them.
    void pipedStreamsAreBounded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // 50000 * 40000 is 2000000000 and still fits an int, so overflow checks alone would let it
        // through.
        QTest::newRow("over the budget") << channelHeader(50000, 40000) + QByteArray(16, 1);
        // Rounding this width up to a multiple of 4 would overflow int.
        QTest::newRow("width near the top of int") << channelHeader(0x7FFFFFFF, 1) + QByteArray(16, 1);
        QTest::newRow("truncated") << channelHeader(5, 2) + QByteArray(15, 1);
    }
    void pipedStreamsAreBounded()
    {
        QFETCH(QByteArray, bytes);
        KelvSequentialBuffer pipe(bytes);
        QDataStream in(&pipe);
        KelvLayerMask *mask = nullptr;
        in >> mask;
        QCOMPARE(mask, nullptr);
        QVERIFY(in.status() != QDataStream::Ok);
    }
};

QTEST_MAIN(TestKelvChannel)
#include "tst_kelvchannel.moc"
