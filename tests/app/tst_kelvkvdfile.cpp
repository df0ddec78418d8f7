/*
 * Saves layered documents in the program's own file format, reads them back and compares them,
 * then damages files to see them refused. A file is a header with magic, version and preview, a
 * body streamed from the document, and a trailer with the canvas size. The helpers build each part
 * separately, so a test can alter one and leave the others valid. The tests share one canvas, the
 * global settings and the memory hook; setup needs a working GL context first, and cleanup
 * restores settings and hook so that one row cannot affect the next.
 */
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvGLTestContext.h"
#include "KelvGlobalSettings.h"
#include "KelvKvdFile.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLayerMask.h"
#include "KelvMemory.h"
#include "KelvPictureHost.h"
#include "KelvSafeStream.h"
#include "KelvSelection.h"
#include "KelvTestActions.h"
#include "KelvTestDir.h"
#include "KelvTestLayers.h"
#include "KelvTextLayer.h"

#include <QApplication>
#include <QBuffer>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

// The bytes are copied, so two hosts can be compared by content and the result does not depend on
// the host staying alive.
QByteArray pixelsOf(KelvPictureHost *host)
{
    return QByteArray(reinterpret_cast<const char *>(host->getData()), qsizetype(host->byteSize()));
}

// Runs a writer on a stream set up by KelvSafeStream::prepare, as the reading stream in
// writesHeaderAndTrailer is. Without the same preparation the bytes would not be comparable with
// those of a saved file.
QByteArray streamed(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    KelvSafeStream::prepare(out);
    write(out);
    return bytes;
}

// A file put together from its parts, for crafted variants of each.
QByteArray composeFile(qint32 version, const QByteArray &body, qint32 width, qint32 height)
{
    // The preview has nothing to do with the canvas size: 4 x 2 is accepted in front of a 12 x 8
    // document.
    QImage preview(4, 2, QImage::Format_ARGB32);
    preview.fill(Qt::red);
    // The version goes into the header unchecked and does not affect the body, which the caller
    // has streamed already. That lets a test pair a body with a version of 0 or 3.
    return streamed([&](QDataStream &out) { out << KelvKvdFile::kMagic << version << preview; }) + body
           + streamed([&](QDataStream &out) { out << width << height; });
}

} // namespace

class TestKelvKvdFile : public QObject
{
    Q_OBJECT

private:
    // Made anew before each data row and dropped after it, so files with the same name do not
    // meet.
    std::unique_ptr<KelvTestDir> m_dir;
    // The limits found at the start, kept because some rows lower them and cleanup has to put them
    // back.
    QSize m_limit;
    int m_pixelLimit = 0;

    static KelvCanvas *canvas() { return KelvCanvas::getInstance(1, 1, nullptr); }

    // A 12 x 8 document: a background, a masked and moved layer, a text layer and a
    // rectangle selected, with channels 3 current and 1 visible.
    std::unique_ptr<KelvContext> makeDocument()
    {
        auto document = std::make_unique<KelvContext>();
        KelvLayerManager *layers = document->getLayerManager();
        layers->addLayer(kelvTestRasterLayer(QStringLiteral("Background"), 12, 8, 1), true);
        layers->addLayer(kelvTestRasterLayer(QStringLiteral("Middle"), 10, 6, 2), true);
        auto *text = new KelvTextLayer(QStringLiteral("Words"));
        text->setHtml(QStringLiteral("Kelvari"));
        layers->addLayer(text, true);
        // Layers are numbered in the order they were added: Background 0, Middle 1, Words 2.
        auto *middle = qobject_cast<KelvLayer *>(layers->getLayer(1));
        middle->createLayerMask();
        // A marker value in one byte of the mask; the round trip looks for 17 at the same place to
        // show that the mask's content was stored, not just its existence.
        middle->getLayerMask()->getData()[5] = 17;
        middle->setPosition(QPointF(2, -1));
        // The selection has the size of the canvas. The reader refuses a file in which the two
        // differ, so both must change together.
        document->setSelection(kelvTestRectangleSelection(12, 8, QRectF(2, 2, 5, 3)));
        document->setCurrentChannel(3);
        document->setVisibleChannel(1);
        document->setCanvas(canvas());
        // The canvas size is what ends up in the trailer of a saved file, so it has to be set
        // before the document is written.
        canvas()->reSizeCanvas(12, 8, false);
        return document;
    }

    // A 3 x 2 document of one masked layer, to keep files short.
    std::unique_ptr<KelvContext> makeSmallDocument()
    {
        auto document = std::make_unique<KelvContext>();
        document->getLayerManager()->addLayer(kelvTestRasterLayer(QStringLiteral("Only"), 3, 2, 5), true);
        qobject_cast<KelvLayer *>(document->getLayerManager()->getLayer(0))->createLayerMask();
        document->setSelection(new KelvSelection(nullptr, 3, 2));
        document->setCanvas(canvas());
        canvas()->reSizeCanvas(3, 2, false);
        return document;
    }

    // The layout follows the version in the global settings at the time of the call, not a
    // parameter. Set the version first; with 1 the result is shorter than with 2.
    QByteArray bodyOf(KelvContext *document)
    {
        return streamed([document](QDataStream &out) { out << document; });
    }

    KelvKvdFile::ReadResult readBytes(const QByteArray &bytes, std::unique_ptr<KelvContext> *document = nullptr,
                                      QSize *size = nullptr)
    {
        std::unique_ptr<KelvContext> unused;
        QSize unusedSize;
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return KelvKvdFile::read(&buffer, document ? document : &unused, size ? size : &unusedSize);
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        canvas()->makeCurrent();
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        // Version 2 is the baseline for the tests; one that streams an older body switches to 1
        // and back.
        settings->setKvdVersion(2);
        m_limit = settings->getImageLimitSize();
        m_pixelLimit = settings->getImageLimitPixel();
    }
    void init() { m_dir = std::make_unique<KelvTestDir>(); }
    // Runs after each row even when a check failed, so a lowered limit or an older version does
    // not reach the next one.
    void cleanup()
    {
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        settings->setKvdVersion(2);
        settings->setImageLimitSize(m_limit);
        settings->setImageLimitPixel(m_pixelLimit);
        // The hooks set by the tests hold a reference to a local variable of the test function and
        // must not stay installed after it has returned.
        KelvMemory::getInstance()->setHeap({});
        m_dir.reset();
    }

    // The preview has to fit 160 x 120 with its proportions kept and is never enlarged. Fractions
    // are cut off, not rounded: 160 x 121 scales to a width of 160 * 120 / 121 = 158.7 and gives
    // 158. By the same rule a picture of 20000 x 1 gets height 0.
    void previewSizes_data()
    {
        QTest::addColumn<QSize>("composite");
        QTest::addColumn<QSize>("preview");
        QTest::newRow("small stays") << QSize(100, 50) << QSize(100, 50);
        QTest::newRow("exact fit") << QSize(160, 120) << QSize(160, 120);
        QTest::newRow("wide") << QSize(1600, 600) << QSize(160, 60);
        QTest::newRow("tall") << QSize(600, 1600) << QSize(45, 120);
        QTest::newRow("just too wide") << QSize(161, 120) << QSize(160, 119);
        QTest::newRow("just too tall") << QSize(160, 121) << QSize(158, 120);
        QTest::newRow("a line") << QSize(20000, 1) << QSize(160, 0);
    }
    void previewSizes()
    {
        QFETCH(QSize, composite);
        QFETCH(QSize, preview);
        QCOMPARE(KelvKvdFile::previewSize(composite), preview);
    }

    // The first bytes are the magic, version 2 and a PNG preview of the composite; the
    // file ends with the canvas size and replaces a longer file exactly.
    void writesHeaderAndTrailer()
    {
        std::unique_ptr<KelvContext> document = makeDocument();
        const QString path = m_dir->filePath(QStringLiteral("doc.kvd"));
        // A megabyte of old content lies under the path first. If saving did not cut the file, the
        // old tail would spoil the checks of the last 8 bytes and of the total size.
        QVERIFY(m_dir->write(QStringLiteral("doc.kvd"), QByteArray(1 << 20, 'x')));
        // The composite deliberately differs from the 12 x 8 canvas, which shows that the preview
        // comes from the picture and the trailer from the canvas.
        QImage composite(1600, 600, QImage::Format_ARGB32);
        composite.fill(qRgba(10, 200, 30, 255));
        QVERIFY(KelvKvdFile::write(path, document.get(), composite, 2));

        const QByteArray file = m_dir->read(QStringLiteral("doc.kvd"));
        // Twenty bytes: 4 of magic, 4 of version, 4 that QDataStream puts before an image that is
        // not null, and the 8-byte PNG signature.
        QCOMPARE(file.left(20).toHex(), QByteArray("0000beef000000020000000189504e470d0a1a0a"));
        // Two big-endian 32-bit numbers, width 12 and height 8.
        QCOMPARE(file.right(8).toHex(), QByteArray("0000000c00000008"));
        QDataStream in(file);
        KelvSafeStream::prepare(in);
        qint32 magic = 0, version = 0;
        QImage preview;
        in >> magic >> version >> preview;
        QCOMPARE(preview.size(), QSize(160, 60));
        // The picture has a single colour, so scaling cannot change it and the middle pixel can be
        // compared exactly.
        QCOMPARE(preview.pixel(80, 30), qRgba(10, 200, 30, 255));
        const QByteArray body = bodyOf(document.get());
        // After the preview is read, the stream stands at the start of the body. Header, body and
        // 8 bytes of trailer must add up to the whole file, so nothing else may lie between or
        // behind them.
        QCOMPARE(file.size(), in.device()->pos() + body.size() + 8);
        QCOMPARE(file.mid(in.device()->pos(), body.size()), body);
    }

    // Layers with pixels, mask and place, a text layer, the selection and the channel
    // state come back; so does a document saved while its selection is edited.
    void roundTrip_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("plain") << false;
        QTest::newRow("editing the selection") << true;
    }
    void roundTrip()
    {
        QFETCH(bool, editing);
        std::unique_ptr<KelvContext> document = makeDocument();
        // Copied before the selection may go into editing; the copy is compared in the plain row
        // alone.
        const QByteArray selectionMask(reinterpret_cast<const char *>(document->getSelection()->getData()),
                                       qsizetype(document->getSelection()->byteSize()));
        if (editing) {
            document->enterSelectionEditingMode();
            // The marker proves that the edited channel itself was saved, and not merely the fact
            // that editing was on.
            document->getChannelSelectionForEditing()->getData()[0] = 99;
        }
        const QString path = m_dir->filePath(QStringLiteral("doc.kvd"));
        // The composite feeds just the preview, which this test does not compare, so its pixels do
        // not matter.
        QVERIFY(KelvKvdFile::write(path, document.get(), QImage(12, 8, QImage::Format_ARGB32), 2));

        std::unique_ptr<KelvContext> read;
        QSize size;
        QCOMPARE(KelvKvdFile::read(path, &read, &size), KelvKvdFile::Read);
        QCOMPARE(size, QSize(12, 8));
        // Reading records the version of the file in the global settings.
        QCOMPARE(KelvGlobalSettings::getInstance()->getKvdDocVersion(), 2);
        KelvLayerManager *layers = read->getLayerManager();
        QCOMPARE(layers->getLayerCount(), 3);
        // The two raster layers are compared pixel by pixel; the text layer is checked by its type
        // and text further down.
        for (int i : {0, 1}) {
            KelvLayerBase *original = document->getLayerManager()->getLayer(i);
            QCOMPARE(layers->getLayer(i)->getLayerName(), original->getLayerName());
            QCOMPARE(layers->getLayer(i)->getPosition(), original->getPosition());
            QCOMPARE(pixelsOf(layers->getLayer(i)->getPictureHost()), pixelsOf(original->getPictureHost()));
        }
        auto *middle = qobject_cast<KelvLayer *>(layers->getLayer(1));
        QVERIFY(middle->hasLayerMask());
        QCOMPARE(int(middle->getLayerMask()->getData()[5]), 17);
        auto *text = qobject_cast<KelvTextLayer *>(layers->getLayer(2));
        QVERIFY(text);
        QCOMPARE(text->getText(), QStringLiteral("Kelvari"));
        QCOMPARE(read->getCurrentChannel(), 3);
        QCOMPARE(read->getVisibleChannel(), 1);
        QCOMPARE(read->isEditingSelection(), editing);
        if (editing) {
            QCOMPARE(int(read->getChannelSelectionForEditing()->getData()[0]), 99);
        } else {
            QVERIFY(read->hasSelection());
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(read->getSelection()->getData()),
                                qsizetype(read->getSelection()->byteSize())),
                     selectionMask);
        }
    }

    // A file of version 1 (layer records without the two later fields) reads; one of
    // version 3 is refused before its body, which here is not even a body.
    void versions()
    {
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        std::unique_ptr<KelvContext> document = makeDocument();
        settings->setKvdVersion(1);
        const QByteArray oldBody = bodyOf(document.get());
        // Back to 2 before reading, so the older body can be understood only by going by the
        // version in the file's header.
        settings->setKvdVersion(2);
        QVERIFY(oldBody.size() < bodyOf(document.get()).size());

        std::unique_ptr<KelvContext> read;
        QSize size;
        QCOMPARE(readBytes(composeFile(1, oldBody, 12, 8), &read, &size), KelvKvdFile::Read);
        QCOMPARE(settings->getKvdDocVersion(), 1);
        QCOMPARE(read->getLayerManager()->getLayerCount(), 3);
        QCOMPARE(pixelsOf(read->getLayerManager()->getLayer(1)->getPictureHost()),
                 pixelsOf(document->getLayerManager()->getLayer(1)->getPictureHost()));
        QCOMPARE(size, QSize(12, 8));

        QCOMPARE(readBytes(composeFile(3, QByteArray(64, '\xFF'), 12, 8), &read), KelvKvdFile::NewerVersion);
        // The refused file leaves the recorded version at 1, from the successful read before it.
        QCOMPARE(settings->getKvdDocVersion(), 1);
        // The pointer still held the document of the first read when it was passed in again, so a
        // refusal has to clear it and not just leave it alone.
        QVERIFY(!read);
        // The body is a good one, so the version number 0 is the reason for the refusal.
        QCOMPARE(readBytes(composeFile(0, bodyOf(document.get()), 12, 8)), KelvKvdFile::NotValid);
    }

    // Every cut of a saved file is refused: before the magic ends as no document, any
    // later cut as not valid, allocating no more than the file holds.
    void everyPrefixIsRefused()
    {
        // The loop below reads the file once for each byte of its length, hence the small
        // document.
        std::unique_ptr<KelvContext> document = makeSmallDocument();
        const QString path = m_dir->filePath(QStringLiteral("doc.kvd"));
        QVERIFY(KelvKvdFile::write(path, document.get(), QImage(3, 2, QImage::Format_ARGB32), 2));
        const QByteArray file = m_dir->read(QStringLiteral("doc.kvd"));
        // The uncut file must read, otherwise the refusals below would prove nothing about the
        // cuts.
        QCOMPARE(readBytes(file), KelvKvdFile::Read);
        qint64 largest = 0;
        // Records the largest single request made through KelvMemory and passes it on to malloc,
        // so reading works as usual.
        KelvMemory::getInstance()->setHeap([&largest](size_t size) {
            largest = qMax(largest, qint64(size));
            return malloc(size);
        });
        for (int length = 0; length < file.size(); ++length) {
            std::unique_ptr<KelvContext> read;
            const KelvKvdFile::ReadResult result = readBytes(file.left(length), &read);
            // The magic takes 4 bytes: a prefix of 3 bytes is no document, while one of 4 is a
            // document that breaks off.
            QVERIFY2(result == (length < 4 ? KelvKvdFile::NotADocument : KelvKvdFile::NotValid),
                     qPrintable(QStringLiteral("prefix of %1 bytes").arg(length)));
            QVERIFY(!read);
            // The maximum is not reset between rounds. That is sound because the lengths grow:
            // whatever stayed within an earlier prefix also stays within this one. For the empty
            // prefix it means no request at all.
            QVERIFY(largest <= length);
        }
    }

    // The first column names the damage, which the test function turns into a changed body,
    // trailer, limit or file. The expected results travel as ints and are cast back for the
    // comparison.
    void craftedFilesAreRefused_data()
    {
        QTest::addColumn<QString>("craft");
        QTest::addColumn<int>("result");
        QTest::newRow("empty") << "empty" << int(KelvKvdFile::NotADocument);
        QTest::newRow("another type") << "png" << int(KelvKvdFile::NotADocument);
        QTest::newRow("huge layer count") << "count" << int(KelvKvdFile::NotValid);
        QTest::newRow("negative layer count") << "negative count" << int(KelvKvdFile::NotValid);
        QTest::newRow("canvas 0 wide") << "width 0" << int(KelvKvdFile::NotValid);
        QTest::newRow("canvas negative") << "height -5" << int(KelvKvdFile::NotValid);
        QTest::newRow("canvas over the limit") << "width over" << int(KelvKvdFile::NotValid);
        QTest::newRow("canvas over the pixel limit") << "pixels over" << int(KelvKvdFile::NotValid);
        QTest::newRow("selection not the canvas size") << "canvas 12x9" << int(KelvKvdFile::NotValid);
        QTest::newRow("layer over the limit") << "layer over" << int(KelvKvdFile::NotValid);
        QTest::newRow("preview claims a huge picture") << "preview" << int(KelvKvdFile::NotValid);
        QTest::newRow("missing file") << "missing" << int(KelvKvdFile::NotADocument);
    }
    void craftedFilesAreRefused()
    {
        QFETCH(QString, craft);
        QFETCH(int, result);
        std::unique_ptr<KelvContext> document = makeDocument();
        QByteArray body = bodyOf(document.get());
        qint32 width = 12, height = 8;
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        QByteArray file;
        if (craft == QLatin1String("count")) {
            // This is the highest byte of the big-endian layer count, so 0x7F turns 3 into
            // 0x7F000003, more than two billion layers. The reader must not reserve room for them
            // on the file's word.
            body[4] = char(0x7F);
        } else if (craft == QLatin1String("negative count")) {
            // With the top bit set the same count becomes 0xFF000003, which is -16777213 as a
            // signed number.
            body[4] = char(0xFF);
        } else if (craft == QLatin1String("width 0")) {
            width = 0;
        } else if (craft == QLatin1String("height -5")) {
            height = -5;
        } else if (craft == QLatin1String("width over")) {
            // The document stays as it is and the limit shrinks: width 12 against 11 allowed.
            settings->setImageLimitSize(QSize(11, 100));
        } else if (craft == QLatin1String("pixels over")) {
            // Within the side limit and with a selection of its size: only the pixel
            // count is over.
            width = 1100;
            height = 1000;
            delete document->getSelection();
            document->setSelection(new KelvSelection(nullptr, width, height));
            // The selection is part of the body, so the body has to be streamed again after the
            // change; the one made above still holds the 12 x 8 selection.
            body = bodyOf(document.get());
            // Both sides, 1100 and 1000, pass this limit, which leaves the 1,100,000 pixels as the
            // reason to refuse.
            settings->setImageLimitSize(QSize(2000, 2000));
            settings->setImageLimitPixel(1);
        } else if (craft == QLatin1String("canvas 12x9")) {
            // The body still holds a selection of 12 x 8, which no longer matches.
            height = 9;
        } else if (craft == QLatin1String("layer over")) {
            // The canvas stays within the 20 x 20 limit set below; the new layer, 40 wide, does
            // not. Streaming the body again takes the layer in.
            document->getLayerManager()->addLayer(kelvTestRasterLayer(QStringLiteral("Wide"), 40, 2, 4), true);
            body = bodyOf(document.get());
            settings->setImageLimitSize(QSize(20, 20));
        }
        // Composed after the branches above, which change the parts. The crafts below work on the
        // finished file instead.
        file = composeFile(2, body, width, height);
        if (craft == QLatin1String("empty")) {
            file.clear();
        } else if (craft == QLatin1String("png")) {
            QBuffer buffer(&file);
            // Truncate drops the composed file first, so that what remains is a plain PNG that
            // starts with its own signature and not with the magic.
            buffer.open(QIODevice::WriteOnly | QIODevice::Truncate);
            QImage(8, 8, QImage::Format_ARGB32).save(&buffer, "PNG");
        } else if (craft == QLatin1String("preview")) {
            // The preview's header names a picture of 65535 x 65535 pixels.
            const int ihdr = file.indexOf("IHDR");
            // In a PNG the width and height, 4 bytes each, follow directly after the letters IHDR.
            // The first match belongs to the preview, since that comes before the body.
            file.replace(ihdr + 4, 8, QByteArray::fromHex("0000ffff0000ffff"));
        }

        qint64 largest = 0;
        // Installed once the document and the file exist, so that the requests of the reader alone
        // are measured.
        KelvMemory::getInstance()->setHeap([&largest](size_t size) {
            largest = qMax(largest, qint64(size));
            return malloc(size);
        });
        std::unique_ptr<KelvContext> read;
        QSize size;
        if (craft == QLatin1String("missing")) {
            QCOMPARE(int(KelvKvdFile::read(m_dir->filePath(QStringLiteral("none.kvd")), &read, &size)), result);
        } else {
            QCOMPARE(int(readBytes(file, &read, &size)), result);
        }
        QVERIFY(!read);
        // A size claimed inside the file must not lead to a request larger than the file itself,
        // whichever part makes the claim.
        QVERIFY(largest <= file.size());
    }
};

QTEST_MAIN(TestKelvKvdFile)
#include "tst_kelvkvdfile.moc"
