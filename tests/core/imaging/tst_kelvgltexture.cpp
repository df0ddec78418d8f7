/*
 * Uploads known pixels into colour, luminance and pixel-buffer textures, reads them back and
 * compares them, and provokes memory shortages to see which answers follow. The code under test
 * works through singletons (message sink, exit hook, memory provider, texture pool, document
 * manager), so init() diverts messages, exits and recovery steps into lists and cleanup() puts the
 * defaults back after each test. Tests that need a document register one with the manager and take
 * it out again themselves. Many checks rest on small helpers that make pixel patterns or query GL
 * state, and on the rule that transfers leave no texture bound.
 */
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvExitHook.h"
#include "KelvGLContext.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTestContext.h"
#include "KelvGLTexture2D.h"
#include "KelvGLTextureLuminance.h"
#include "KelvGLTexturePBO.h"
#include "KelvGLTexturePool.h"
#include "KelvGLTextureStamps.h"
#include "KelvGpuManager.h"
#include "KelvMemory.h"
#include "KelvMemoryRecovery.h"
#include "KelvMessageSink.h"
#include "KelvSystemMemory.h"
#include "KelvToolUtil.h"

#include <QTest>

#include <malloc.h>
#include <memory>
#include <type_traits>
#include <vector>

// A texture object owns a GL name; a copy would be a second owner that deletes the same name.
static_assert(!std::is_copy_constructible_v<KelvGLTexture2D>);
static_assert(!std::is_copy_assignable_v<KelvGLTextureLuminance>);
static_assert(!std::is_copy_constructible_v<KelvGLTexturePBO>);

namespace {

std::vector<unsigned> pixels8(int width, int height)
{
    // The multiplier spreads the values over all bytes, and the set bit in the top byte keeps each
    // pixel non-zero. Pixel 0 is 0x01000000, pixel 1 is 0x9F3779B1, so cleared storage cannot be
    // mistaken for the pattern.
    std::vector<unsigned> data(size_t(width) * height);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = unsigned(i * 2654435761u) | 0x01000000u;
    return data;
}

// Four 16-bit channels a pixel.
std::vector<quint16> pixels16(int width, int height)
{
    // Values wrap at 65536: 7, 40510, 15477 and so on. Both bytes of a channel carry data, so a
    // path that keeps only 8 bits shows up.
    std::vector<quint16> data(size_t(width) * height * 4);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = quint16(i * 40503u + 7);
    return data;
}

int paddedRow(int width)
{
    // Rounds up to the next multiple of 4: 5 gives 8, while 8 stays 8.
    return (width + 3) / 4 * 4;
}

// The heap's blocks in use, large ones included: where a software driver keeps textures.
qint64 heapInUse()
{
    // glibc maps very large blocks separately and counts them in hblkhd, not in uordblks. Big
    // textures would be missed without the sum.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// Blended quads over the texture, sent to the driver without waiting (`target` waits for
// them when it goes): its threads are busy with them for tens of milliseconds on a
// software driver.
void queueLongDraw(KelvGLFramebufferObject &target, unsigned texture)
{
    target.begin(texture);
    // Saves the enable flags and the blend function changed below. The current colour is not in
    // these groups and stays changed after the call.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_TEXTURE_2D);
    // Blending makes each quad depend on the one beneath it, so none of them can be skipped as
    // hidden.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glColor4f(0.001f, 0.001f, 0.001f, 0.001f);
    glBegin(GL_QUADS);
    // With identity matrices each quad fills the viewport. On a 512 by 512 target that makes 512 *
    // 262144, about 134 million blended pixels.
    for (int i = 0; i < 512; ++i) {
        glVertex2f(-1, -1);
        glVertex2f(1, -1);
        glVertex2f(1, 1);
        glVertex2f(-1, 1);
    }
    glEnd();
    glPopMatrix();
    // Each matrix mode has its own stack, so projection has to be selected again before its pop.
    // The function leaves the modelview mode selected.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
    target.end();
    glFlush();
}

GLint boundTexture()
{
    GLint name = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return name;
}

// Reads one sampling parameter by binding the texture for a moment. Afterwards texture 0 is bound,
// whatever was bound before the call.
GLint parameter(unsigned texture, GLenum name)
{
    GLint value = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    glBindTexture(GL_TEXTURE_2D, 0);
    return value;
}

// A machine with 250 MiB of physical memory free: below the 300 MiB rule.
void reportShortPhysicalMemory()
{
    // The provider stays in place until cleanup() resets it, so later allocations in the same test
    // see the shortage too.
    KelvSystemMemory::getInstance()->setProvider([] {
        KelvMemoryStatus status;
        status.totalPhysical = status.totalVirtual = qint64(8) << 30;
        status.availablePhysical = qint64(250) << 20;
        // Virtual memory stays plentiful, so that physical memory alone triggers the rule.
        status.availableVirtual = qint64(4) << 30;
        return status;
    });
}

// A texture far beyond what llvmpipe gives (2 GiB at 16 bits a channel): its upload
// reports GL_OUT_OF_MEMORY without allocating anything.
constexpr int kHugeWidth = 16384;
// At 8 bytes a pixel this is 16384 * 16383 * 8 = 2,147,352,576 bytes, which still fits an int. One
// more row would make 2^31 and overflow, and the size would be refused before any upload was
// tried.
constexpr int kHugeHeight = 16383;

} // namespace

// Colour and luminance textures: storage, transfers, and the answers to short memory.
class TestKelvGLTexture : public QObject
{
    Q_OBJECT

private:
    // Filled by the handlers that init() installs and emptied before each test, so counts refer to
    // the running test only.
    QList<KelvMessageSink::Message> m_messages;
    QList<int> m_exits;
    // One list for both recovery steps, so that their order can be checked as well as their
    // number.
    QStringList m_steps;

private slots:
    void initTestCase() { KELV_REQUIRE_GL(); }

    void init()
    {
        m_messages.clear();
        m_exits.clear();
        m_steps.clear();
        // Answers at once with Ok, so no dialog waits for a user in a test run.
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &m) {
            m_messages << m;
            return QMessageBox::Ok;
        });
        // Only notes the exit code. The test carries on after a fatal shortage and can look at the
        // texture.
        KelvExitHook::getInstance()->setHandler([this](int code) { m_exits << code; });
        // The two steps record their names and free nothing, so an upload that failed for lack of
        // memory fails again on the second try.
        KelvMemoryRecovery::setClearHistoryStep([this](KelvContext *) { m_steps << "history"; });
        KelvMemoryRecovery::setDropTexturesStep([this](KelvContext *) { m_steps << "textures"; });
        KelvGLTest::clearErrors();
    }

    // Runs after a failed test too. The handlers capture this object and must not outlast it in
    // the singletons.
    void cleanup()
    {
        KelvMessageSink::getInstance()->setMessageHandler({});
        KelvExitHook::getInstance()->setHandler({});
        KelvMemoryRecovery::setClearHistoryStep({});
        KelvMemoryRecovery::setDropTexturesStep({});
        KelvSystemMemory::getInstance()->setProvider({});
        // Two tests shrink or switch off the pool; the others count on the default limits.
        KelvGLTexturePool::getInstance()->setLimits(KelvGLTexturePool::kDefaultCount, KelvGLTexturePool::kDefaultBytes);
        // Any GL error a test left unread makes that test fail here.
        QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
    }

    void roundTrip8_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1x1") << 1 << 1;
        QTest::newRow("odd 7x3") << 7 << 3;
        QTest::newRow("65x33") << 65 << 33;
    }
    void roundTrip8()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        std::vector<unsigned> in = pixels8(width, height);
        KelvGLTexture2D texture(width, height, in.data(), GL_RGBA8, false);
        QVERIFY(!texture.failed());
        QCOMPARE(boundTexture(), 0);
        std::vector<unsigned> out(in.size(), 0);
        // write() goes from the texture into the caller's buffer, while load() and the
        // constructors go the other way.
        texture.write(out.data());
        QVERIFY(out == in);

        // The image is the same bytes: blue, green, red, alpha is ARGB32 on this machine.
        const QImage image = texture.toQImage();
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(width, height));
        // One comparison covers the whole image, because rows of 4-byte pixels need no padding in
        // a QImage.
        QCOMPARE(memcmp(image.constBits(), in.data(), in.size() * 4), 0);
    }

    void roundTrip16_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("odd 5x3") << 5 << 3;
        QTest::newRow("33x2") << 33 << 2;
    }
    void roundTrip16()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        std::vector<quint16> in = pixels16(width, height);
        // The constructor takes unsigned pointers for either depth; here one pixel fills two of
        // them.
        KelvGLTexture2D texture(width, height, reinterpret_cast<unsigned *>(in.data()), GL_RGBA16, true);
        QVERIFY(!texture.failed());
        QCOMPARE(texture.getFormat(), unsigned(GL_RGBA16));
        // Four channels of two bytes each: 5 * 3 * 8 = 120 bytes for the first row of data.
        QCOMPARE(texture.getSize(), width * height * 8);
        std::vector<quint16> out(in.size(), 0);
        texture.write(reinterpret_cast<unsigned *>(out.data()));
        QVERIFY(out == in);

        // The image holds the channels rounded to 8 bits, in the same order.
        const QImage image = texture.toQImage();
        QCOMPARE(image.size(), QSize(width, height));
        // 65535 / 255 = 257, so dividing by 257 scales 16 bits to 8. The first channel 7 becomes
        // 0, and the second, 40510, becomes 158.
        for (int i = 0; i < width * height * 4; ++i)
            QCOMPARE(int(image.constBits()[i]), qRound(in[size_t(i)] / 257.0));
    }

    void roundTripLuminance_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1x1") << 1 << 1;
        QTest::newRow("odd 3x2") << 3 << 2;
        QTest::newRow("odd 7x5") << 7 << 5;
        QTest::newRow("64x3") << 64 << 3;
    }
    void roundTripLuminance()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        // Rows padded to 4 bytes; the padding is never read.
        const int stride = paddedRow(width);
        // The filler 0xEE marks the padding. Only bytes inside the width are compared later, so
        // nothing depends on what a transfer does to the rest.
        std::vector<uchar> in(size_t(stride) * height, 0xEE);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                in[size_t(y) * stride + x] = uchar(x * 29 + y * 71 + 1);
        }
        KelvGLTextureLuminance texture(width, height, in.data(), false);
        QVERIFY(!texture.failed());
        // The size counts texels without padding: 7 by 5 gives 35, although the buffer holds 8 * 5
        // = 40 bytes.
        QCOMPARE(texture.getSize(), width * height);
        std::vector<uchar> out(in.size(), 0xEE);
        texture.write(out.data());
        const QImage image = texture.toQImage();
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                QCOMPARE(out[size_t(y) * stride + x], in[size_t(y) * stride + x]);
                // The image is read line by line, since a QImage pads 8-bit rows with a stride of
                // its own.
                QCOMPARE(image.constScanLine(y)[x], in[size_t(y) * stride + x]);
            }
        }
    }

    void fromImage()
    {
        const QImage picture = KelvGLTest::patternImage(9, 4);
        KelvGLTexture2D texture(picture, GL_RGBA8, false);
        QVERIFY(!texture.failed());
        QCOMPARE(texture.getSize(), 9 * 4 * 4);
        QCOMPARE(texture.toQImage(), picture);

        // Other formats are converted rather than read as 4 bytes a pixel.
        KelvGLTexture2D fromRgb888(picture.convertToFormat(QImage::Format_RGB888), GL_RGBA8, false);
        QCOMPARE(fromRgb888.toQImage(), picture);

        // 16 bits a channel: the channels widen exactly.
        KelvGLTexture2D wide(picture, GL_RGBA16, false);
        QVERIFY(!wide.failed());
        QCOMPARE(wide.getSize(), 9 * 4 * 8);
        std::vector<quint16> words(size_t(9) * 4 * 4);
        wide.write(reinterpret_cast<unsigned *>(words.data()));
        const QRgb first = picture.pixel(0, 0);
        // A byte times 257 repeats it in both halves: 0xAB becomes 0xABAB and 255 becomes 65535.
        // The order is blue first, so red is word 2.
        QCOMPARE(int(words[0]), qBlue(first) * 257);
        QCOMPARE(int(words[2]), qRed(first) * 257);
        QCOMPARE(wide.toQImage(), picture);
    }

    void nullImageFails()
    {
        KelvGLTexture2D texture(QImage(), GL_RGBA8, false);
        QVERIFY(texture.failed());
        // A failed texture still has a GL name. It gives a null image, and write() leaves the
        // caller's buffer as it was.
        QVERIFY(texture.getHandle() != 0);
        QVERIFY(texture.toQImage().isNull());
        std::vector<unsigned> out(4, 0xABCDEF01u);
        texture.write(out.data());
        QCOMPARE(out[0], 0xABCDEF01u);
    }

    void formats_data()
    {
        QTest::addColumn<unsigned>("requested");
        QTest::addColumn<unsigned>("format");
        QTest::addColumn<int>("bytes");
        QTest::newRow("GL_RGBA8") << unsigned(GL_RGBA8) << unsigned(GL_BGRA) << 4;
        QTest::newRow("GL_BGRA") << unsigned(GL_BGRA) << unsigned(GL_BGRA) << 4;
        // A requested format of 0 counts as the 8-bit one. All three 8-bit requests report
        // GL_BGRA.
        QTest::newRow("zero") << 0u << unsigned(GL_BGRA) << 4;
        QTest::newRow("GL_RGBA16") << unsigned(GL_RGBA16) << unsigned(GL_RGBA16) << 8;
    }
    void formats()
    {
        QFETCH(unsigned, requested);
        QFETCH(unsigned, format);
        QFETCH(int, bytes);
        KelvGLTexture2D texture(6, 5, requested, true);
        QCOMPARE(texture.getFormat(), format);
        // The type stays GL_UNSIGNED_BYTE for GL_RGBA16 too, so it cannot be used to work out the
        // bytes a pixel takes; getSize() can.
        QCOMPARE(texture.getType(), unsigned(GL_UNSIGNED_BYTE));
        QCOMPARE(texture.getSize(), 6 * 5 * bytes);
        QCOMPARE(texture.getActualWidth(), 6.0);
        QCOMPARE(texture.getActualHeight(), 5.0);
        // The last constructor argument picks the filter: true gives GL_LINEAR, false gives
        // GL_NEAREST.
        QCOMPARE(parameter(texture.getHandle(), GL_TEXTURE_MIN_FILTER), GL_LINEAR);
        QCOMPARE(parameter(texture.getHandle(), GL_TEXTURE_MAG_FILTER), GL_LINEAR);
        QCOMPARE(parameter(texture.getHandle(), GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
        QCOMPARE(parameter(texture.getHandle(), GL_TEXTURE_WRAP_T), GL_CLAMP_TO_EDGE);
    }

    void loadResizesInTheSameFormat()
    {
        KelvGLTexture2D texture(4, 4, GL_RGBA16, true);
        // A fractional width set beforehand shows that load() resets the actual size to the new
        // texel size, here 3.0.
        texture.setActualWidth(3.5);
        std::vector<quint16> in = pixels16(3, 2);
        texture.load(3, 2, reinterpret_cast<unsigned *>(in.data()), false);
        QCOMPARE(texture.getFormat(), unsigned(GL_RGBA16));
        QCOMPARE(texture.getWidth(), 3);
        QCOMPARE(texture.getHeight(), 2);
        QCOMPARE(texture.getSize(), 3 * 2 * 8);
        QCOMPARE(texture.getActualWidth(), 3.0);
        QCOMPARE(texture.getActualHeight(), 2.0);
        QCOMPARE(parameter(texture.getHandle(), GL_TEXTURE_MIN_FILTER), GL_NEAREST);
        QCOMPARE(boundTexture(), 0);
        std::vector<quint16> out(in.size());
        texture.write(reinterpret_cast<unsigned *>(out.data()));
        QVERIFY(out == in);

        KelvGLTextureLuminance mask(2, 2, false);
        // A null pointer asks for storage without pixels; size and filter are still taken over.
        mask.load(5, 1, nullptr, true);
        QCOMPARE(mask.getSize(), 5);
        QCOMPARE(parameter(mask.getHandle(), GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    }

    void equalityIgnoresNames()
    {
        KelvGLTexture2D a(8, 4, GL_RGBA8, false);
        KelvGLTexture2D b(8, 4, GL_BGRA, true);
        QVERIFY(a.getHandle() != b.getHandle());
        // Equal although one asked for GL_RGBA8 and the other for GL_BGRA, and their filters
        // differ: both report the same format and size.
        QVERIFY(a == b);
        QVERIFY(!(a == KelvGLTexture2D(8, 4, GL_RGBA16, false)));
        QVERIFY(!(a == KelvGLTexture2D(4, 8, GL_RGBA8, false)));
        // Same byte size, other kind.
        QVERIFY(!(KelvGLTextureLuminance(8, 4, false) == KelvGLTexture2D(4, 2, GL_RGBA8, false)));
    }

    void changeHandleMovesTheName()
    {
        std::vector<unsigned> in = pixels8(3, 3);
        KelvGLTexture2D keeper(3, 3, GL_RGBA8, false);
        auto giver = std::make_unique<KelvGLTexture2D>(3, 3, in.data(), GL_RGBA8, false);
        const unsigned oldName = keeper.getHandle();
        const unsigned givenName = giver->getHandle();

        // The keeper drops its own name and takes the giver's. The giver is left with name 0 and
        // counts as failed, so just one object owns the name.
        keeper.ChangeHandle(giver.get());
        QCOMPARE(keeper.getHandle(), givenName);
        QVERIFY(!glIsTexture(oldName));
        QCOMPARE(giver->getHandle(), 0u);
        QVERIFY(giver->failed());
        giver.reset(); // must not delete the name it gave away
        QVERIFY(glIsTexture(givenName));
        std::vector<unsigned> out(in.size());
        keeper.write(out.data());
        QVERIFY(out == in);

        // A 4 by 3 texture does not fit the 3 by 3 keeper, so the call changes nothing.
        KelvGLTexture2D other(4, 3, GL_RGBA8, false);
        keeper.ChangeHandle(&other);
        QCOMPARE(keeper.getHandle(), givenName);
    }

    void sizesBeyondTheLimitsFail()
    {
        const int max = KelvGpuManager::getInstance()->getMaxTextureSize().width();
        KelvGLTexture2D tooWide(max + 1, 2, GL_RGBA8, false);
        QVERIFY(tooWide.failed());
        KelvGLTexture2D negative(-3, 2, GL_RGBA8, false);
        QVERIFY(negative.failed());
        // 30000 * 30000 * 8 is 7.2 billion bytes, far beyond the largest int of about 2.1 billion.
        KelvGLTexture2D beyondAnInt(30000, 30000, GL_RGBA16, false);
        QVERIFY(beyondAnInt.failed());
        QVERIFY(m_messages.isEmpty()); // refused sizes are no memory shortage
        // Zero by zero is a valid empty texture rather than a refused size, though there is no
        // image to get from it.
        KelvGLTexture2D empty(0, 0, GL_RGBA8, false);
        QVERIFY(!empty.failed());
        QVERIFY(empty.toQImage().isNull());
    }

    void outOfVideoMemoryWithoutADocument()
    {
        KelvGLTexture2D texture(kHugeWidth, kHugeHeight, GL_RGBA16, false);
        QVERIFY(texture.failed());
        // With no current document there is nothing to free, so the message and the exit follow
        // directly.
        QVERIFY(m_steps.isEmpty());
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QString("Error"));
        QCOMPARE(m_messages[0].text, QString("Out of memory!"));
        QCOMPARE(m_exits, QList<int>{KelvMemory::kOutOfMemoryExitCode});
        QVERIFY(texture.toQImage().isNull());
        QCOMPARE(boundTexture(), 0);

        // Storage that can be had again clears the flag.
        texture.load(2, 2, nullptr, false);
        QVERIFY(!texture.failed());
    }

    void outOfVideoMemoryFreesTheDocumentFirst()
    {
        KelvContext document;
        KelvContextManager *documents = KelvContextManager::getInstance();
        documents->addContext(&document);
        // The recovery steps act on the current document, so adding it to the manager is not
        // enough.
        documents->setCurrentContext(documents->indexOfContext(&document));

        KelvGLTexture2D texture(kHugeWidth, kHugeHeight, GL_RGBA16, false);
        // The document lives on this stack. It is taken out before the checks, because a failing
        // QCOMPARE returns at once and would leave the manager with a dangling pointer.
        documents->removeContext(&document);

        // History, then textures, then the upload once more; it fails again here.
        QCOMPARE(m_steps, QStringList({"history", "textures"}));
        QVERIFY(texture.failed());
        // The upload is tried twice, but the user is told once.
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_exits.size(), 1);
    }

    void lowHostMemoryClearsTheHistoryBeforeAnUpload()
    {
        KelvContext document;
        KelvContextManager *documents = KelvContextManager::getInstance();
        documents->addContext(&document);
        documents->setCurrentContext(documents->indexOfContext(&document));
        reportShortPhysicalMemory();

        KelvGLTexture2D texture(4, 4, GL_RGBA8, false);
        // Each of the three allocations (constructor, load, luminance texture) clears the history
        // once. The textures step does not appear, because the uploads themselves succeed.
        QCOMPARE(m_steps, QStringList({"history"}));
        texture.load(8, 8, nullptr, false);
        KelvGLTextureLuminance mask(3, 3, false);
        QCOMPARE(m_steps, QStringList({"history", "history", "history"}));
        documents->removeContext(&document);
        QVERIFY(!texture.failed());
        QVERIFY(m_messages.isEmpty());
    }

    // A deleted texture's storage goes to the next texture of its size and format: it
    // starts transparent black like fresh storage, or with the new pixels, under a new
    // serial and the sampling asked for. Other sizes and formats get storage of their own.
    void storageIsReusedLikeFreshStorage()
    {
        KelvGLTexturePool *pool = KelvGLTexturePool::getInstance();
        // Storage left by earlier tests would upset the counts below.
        pool->clear();
        constexpr int kSide = 256; // storage this small is the least the pool keeps
        std::vector<unsigned> first = pixels8(kSide, kSide);
        unsigned name = 0;
        quint64 serial = 0;
        {
            KelvGLTexture2D texture(kSide, kSide, first.data(), GL_RGBA8, false);
            name = texture.getHandle();
            serial = texture.getSerial();
        }
        // The texture died with the block above, and its storage went to the pool instead of being
        // deleted.
        QCOMPARE(pool->keptCount(), 1);
        KelvGLTexture2D otherSize(kSide, kSide + 1, GL_RGBA8, false);
        KelvGLTexture2D otherFormat(kSide, kSide, GL_RGBA16, false);
        QVERIFY(otherSize.getHandle() != name && otherFormat.getHandle() != name);
        QCOMPARE(pool->keptCount(), 1);

        KelvGLTexture2D blank(kSide, kSide, GL_RGBA8, true);
        QCOMPARE(blank.getHandle(), name);
        // The GL name is the same again, so only the serial tells the new texture from the deleted
        // one.
        QVERIFY(blank.getSerial() != serial);
        QCOMPARE(pool->keptCount(), 0);
        // The first texture used GL_NEAREST. Reused storage must take on the new filter rather
        // than keep the old one.
        QCOMPARE(parameter(name, GL_TEXTURE_MIN_FILTER), GLint(GL_LINEAR));
        // Filled with ones, so the zeros expected below must come from the texture.
        std::vector<unsigned> read(first.size(), 1);
        blank.write(read.data());
        QCOMPARE(read, std::vector<unsigned>(first.size(), 0u));

        // New pixels into the same storage, by load at the same size too.
        std::vector<unsigned> second(first.rbegin(), first.rend());
        blank.load(kSide, kSide, second.data(), false);
        QCOMPARE(blank.getHandle(), name);
        blank.write(read.data());
        QCOMPARE(read, second);
        QCOMPARE(parameter(name, GL_TEXTURE_MIN_FILTER), GLint(GL_NEAREST));
        QCOMPARE(boundTexture(), 0);
    }

    // The pool is small, keeps no luminance storage, and gives everything back when the
    // machine runs short of memory.
    void poolIsSmallAndGivesWayToShortMemory()
    {
        KelvGLTexturePool *pool = KelvGLTexturePool::getInstance();
        pool->clear();
        pool->setLimits(2, qint64(1) << 20);
        // Each unnamed texture dies at the end of its statement. Heights 256, 257 and 258 are
        // offered in turn, and the third pushes out the first.
        for (int i = 0; i < 3; ++i)
            KelvGLTexture2D(256, 256 + i, GL_RGBA8, false);
        QCOMPARE(pool->keptCount(), 2);
        KelvGLTexture2D(1024, 512, GL_RGBA8, false); // 2 MiB: beyond the limit
        KelvGLTexture2D(128, 128, GL_RGBA8, false);  // too small to keep
        KelvGLTextureLuminance(1024, 1024, false);
        QCOMPARE(pool->keptCount(), 2);
        // What remains are heights 257 and 258: 515 * 256 * 4 = 527,360 bytes, about half of the 1
        // MiB limit.
        QCOMPARE(pool->keptBytes(), qint64(257 + 258) * 256 * 4);

        reportShortPhysicalMemory();
        KelvMemory::clearMemory();
        QCOMPARE(pool->keptCount(), 0);
    }

    // The software driver draws in batches on threads of its own and keeps a finished
    // batch, with what it read and wrote, until it takes that batch for new work, the
    // first free one first: a deleted texture stays in the batch of its last draw, and
    // in a later batch when an earlier one still ran as it was drawn from. Releasing
    // the driver's draw state lets their storage go at once.
    void drawStateLetsDeletedTexturesGo_data()
    {
        QTest::addColumn<bool>("whileEarlierDrawRan");
        QTest::newRow("read by the last draw") << false;
        QTest::newRow("read while an earlier draw still ran") << true;
    }
    void drawStateLetsDeletedTexturesGo()
    {
        QFETCH(bool, whileEarlierDrawRan);
        // With the pool off, deleting a texture really hands its storage back to the driver, which
        // is what the heap count has to see.
        KelvGLTexturePool::getInstance()->setLimits(0, 0);
        const qint64 bytes = qint64(2048) * 2048 * 4;
        KelvGLTexture2D target(64, 64, GL_RGBA8, false);
        KelvGLTexture2D busy(512, 512, GL_RGBA8, false);
        KelvGLFramebufferObject busyTarget(512, 512);
        // The copy's program is built before the earlier draw starts.
        KelvToolUtil::copyTextureToTexture(&target, &busy, QRectF(0, 0, 64, 64), QRectF(0, 0, 512, 512));
        {
            // The 16 MiB of source pixels live in this block only. They are freed before the heap
            // is measured and do not count as held by the driver.
            const std::vector<unsigned> data = pixels8(2048, 2048);
            KelvGLTexture2D source(2048, 2048, const_cast<unsigned *>(data.data()), GL_RGBA8, true);
            if (whileEarlierDrawRan)
                queueLongDraw(busyTarget, busy.getHandle());
            KelvToolUtil::copyTextureToTexture(&target, &source, QRectF(0, 0, 64, 64), QRectF(0, 0, 2048, 2048));
            // The drawing has to be finished before the source is deleted, so that what still
            // holds its storage is a finished batch.
            glFinish();
        }
        const qint64 held = heapInUse();
        // Blending on and an unusual colour, so that a reset to GL defaults during the release
        // would be noticed.
        glEnable(GL_BLEND);
        glColor4f(0.25f, 0.5f, 0.75f, 1);
        KelvGLContext::releaseDriverDrawState();
        // The texture takes 2048 * 2048 * 4 bytes = 16 MiB. Asking for more than half of that
        // leaves room for other heap changes in between.
        QVERIFY2(held - heapInUse() > bytes / 2, qPrintable(QString::number(held - heapInUse())));
        QCOMPARE(boundTexture(), 0);
        // The drawing state is the program's as it left it.
        GLfloat colour[4] = {0, 0, 0, 0};
        glGetFloatv(GL_CURRENT_COLOR, colour);
        QVERIFY(glIsEnabled(GL_BLEND));
        QCOMPARE(colour[2], 0.75f);
        // Back to the GL defaults, since the tests share one context.
        glDisable(GL_BLEND);
        glColor4f(1, 1, 1, 1);
    }

    void pixelBufferRoundTrip()
    {
        const QImage picture = KelvGLTest::patternImage(7, 5);
        KelvGLTexture2D texture(picture, GL_RGBA8, false);
        KelvGLTexturePBO buffer(&texture);
        QCOMPARE(buffer.getSize(), texture.getSize());
        // Pack copies from the texture into the buffer; unpack goes from the buffer into the
        // texture.
        buffer.packTextureToPbo();

        // The buffer holds red first.
        {
            // true locks for reading, false for writing, as in the upload test below.
            const auto *bytes = static_cast<const uchar *>(buffer.lock(true));
            QVERIFY(bytes);
            const QRgb first = picture.pixel(0, 0);
            QCOMPARE(int(bytes[0]), qRed(first));
            QCOMPARE(int(bytes[2]), qBlue(first));
            buffer.unlock();
        }
        // The texture is overwritten with zeros, so the picture can only come back out of the
        // buffer.
        std::vector<unsigned> zeros(size_t(7) * 5, 0);
        texture.load(7, 5, zeros.data(), false);
        buffer.unpackPboToTexture();
        QCOMPARE(texture.toQImage(), picture);
        QCOMPARE(boundTexture(), 0);
    }

    void pixelBufferKeepsSixteenBits()
    {
        std::vector<quint16> in = pixels16(3, 3);
        KelvGLTexture2D texture(3, 3, reinterpret_cast<unsigned *>(in.data()), GL_RGBA16, false);
        KelvGLTexturePBO buffer(&texture);
        buffer.packTextureToPbo();
        texture.load(3, 3, nullptr, false);
        buffer.unpackPboToTexture();
        // The first channel is 7, which 8 bits would round to 0, so equality shows that the buffer
        // kept full depth.
        std::vector<quint16> out(in.size());
        texture.write(reinterpret_cast<unsigned *>(out.data()));
        QVERIFY(out == in);
    }

    void pixelBufferFilledForAnUpload()
    {
        KelvGLTexture2D texture(2, 1, GL_RGBA8, false);
        KelvGLTexturePBO buffer(&texture);
        auto *bytes = static_cast<uchar *>(buffer.lock(false));
        QVERIFY(bytes);
        // A second lock gives null while the first is held, so each lock needs its unlock before
        // the next one.
        QVERIFY(!buffer.lock(false)); // one lock at a time
        // Two pixels in the buffer's order of red, green, blue, alpha.
        const uchar rgba[8] = {10, 20, 30, 40, 50, 60, 70, 80};
        memcpy(bytes, rgba, sizeof rgba);
        buffer.unlock();
        buffer.unpackPboToTexture();
        const QImage image = texture.toQImage();
        QCOMPARE(image.pixel(0, 0), qRgba(10, 20, 30, 40));
        QCOMPARE(image.pixel(1, 0), qRgba(50, 60, 70, 80));
    }

    // Every way of writing texels gives the texture a new stamp; reading it, or drawing
    // from it into another texture, keeps its stamp.
    void stampsFollowEveryWrite_data()
    {
        QTest::addColumn<QString>("access");
        QTest::addColumn<bool>("changes");
        QTest::newRow("read back") << "read" << false;
        QTest::newRow("source of a pass") << "source" << false;
        QTest::newRow("upload into its storage") << "upload" << true;
        QTest::newRow("new storage of another size") << "resize" << true;
        QTest::newRow("storage copy into it") << "storage copy" << true;
        QTest::newRow("pass drawn into it") << "pass" << true;
        QTest::newRow("pixel buffer unpacked into it") << "pixel buffer" << true;
    }
    void stampsFollowEveryWrite()
    {
        // The name picks one branch below. A new data row needs a branch of its own, or nothing
        // touches the texture.
        QFETCH(QString, access);
        QFETCH(bool, changes);
        const QImage picture = KelvGLTest::patternImage(7, 5);
        KelvGLTexture2D texture(picture, GL_RGBA8, false);
        // The mirrored picture differs from the original, so a copy in either direction changes
        // texels.
        KelvGLTexture2D other(picture.mirrored(true, false), GL_RGBA8, false);
        const KelvGLTextureStamps::Stamp before = KelvGLTextureStamps::of(&texture);
        const KelvGLTextureStamps::Stamp otherBefore = KelvGLTextureStamps::of(&other);
        QVERIFY(before != otherBefore);
        const QRectF all(0, 0, 7, 5);
        std::vector<unsigned> zeros(size_t(7) * 5, 0);
        if (access == "read") {
            QCOMPARE(texture.toQImage(), picture);
        } else if (access == "source") {
            // The overload that takes a GL name wants the source area as fractions from 0 to 1;
            // the one that takes a texture object wants it in pixels.
            KelvToolUtil::copyTextureToTexture(&other, texture.getHandle(), all, QRectF(0, 0, 1, 1));
            QCOMPARE(other.toQImage(), picture);
            QVERIFY(KelvGLTextureStamps::of(&other) != otherBefore);
        } else if (access == "upload") {
            texture.load(7, 5, zeros.data(), false);
        } else if (access == "resize") {
            texture.load(3, 2, zeros.data(), false);
        } else if (access == "storage copy") {
            KelvToolUtil::copyTextureToTexture(&texture, &other, all, all); // a storage copy here
        } else if (access == "pass") {
            KelvToolUtil::copyTextureToTexture(&texture, other.getHandle(), all, QRectF(0, 0, 1, 1));
        } else if (access == "pixel buffer") {
            KelvGLTexturePBO buffer(&texture);
            buffer.packTextureToPbo();
            buffer.unpackPboToTexture(); // the same bytes, but written
        }
        QCOMPARE(KelvGLTextureStamps::of(&texture) != before, changes);
        // Asking twice gives the same answer, so asking alone does not make a new stamp. A null
        // texture gets the default stamp.
        QVERIFY(KelvGLTextureStamps::of(&texture) == KelvGLTextureStamps::of(&texture));
        QVERIFY(KelvGLTextureStamps::of(nullptr) == KelvGLTextureStamps::Stamp());
    }
};

QTEST_MAIN(TestKelvGLTexture)
#include "tst_kelvgltexture.moc"
