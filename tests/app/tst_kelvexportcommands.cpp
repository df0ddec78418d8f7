/*
 * Runs the print, PDF and EPS commands on documents made of four coloured quadrants, renders the
 * written files with pdftoppm or ghostscript and compares the pixels with the source picture.
 * Handlers installed on KelvMessageSink in initTestCase take the place of the user: they record
 * messages and file choosers in m_messages and m_queries and answer from m_reply, m_queued and
 * m_answer. A test therefore sets its answers first, calls active() on a command and then reads
 * the records. init resets answers and records before each data row, but m_folder is shared by the
 * whole run, so files written by one test are still there for the next.
 */
#include "KelvCanvasFixture.h"
#include "KelvEpsWriter.h"
#include "KelvFullDisk.h"
#include "KelvGLTestContext.h"
#include "KelvInsideToolPrint.h"
#include "KelvInsideToolSaveAsPdf.h"
#include "KelvMessageSink.h"
#include "KelvSizeWatch.h"
#include "KelvTestActions.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <set>

namespace {

// Four flat quadrants, so that scaling blurs only their borders.
QImage quadrants(int width, int height)
{
    // The image starts with undefined pixels, so the four rectangles have to cover it completely.
    // The right and lower parts take the remainder of the halving: a width of 5 is split into 2
    // and 3.
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, QColor(220, 30, 30));
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(30, 200, 40));
    painter.fillRect(0, height / 2, width / 2, height - height / 2, QColor(30, 60, 220));
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, QColor(240, 220, 20));
    return image;
}

// The mean difference of all channels of two same-sized images, 255 when the sizes differ.
double meanDifference(const QImage &a, const QImage &b)
{
    // Two null images have equal sizes, so the null check is what prevents a division by zero
    // pixels at the end. Returning the largest possible difference makes a mismatch fail any
    // threshold a caller uses.
    if (a.size() != b.size() || a.isNull())
        return 255;
    // Renderers may return other pixel formats, such as 24-bit or indexed ones. After the
    // conversion each row can be read as QRgb values; alpha takes no part in the sum.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            sum += qAbs(qRed(p[column]) - qRed(q[column])) + qAbs(qGreen(p[column]) - qGreen(q[column]))
                   + qAbs(qBlue(p[column]) - qBlue(q[column]));
    }
    // Averaged over three channels a pixel: if only red differs, by 30 everywhere, the result is
    // 10.
    return sum / (3.0 * x.width() * x.height());
}

// True only if the program started, ended by itself within two minutes and returned 0. A renderer
// that is not installed also gives false, which the callers turn into a null image.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The first page of a PDF at 72 dots an inch, one pixel a point.
QImage rasterisePdf(const QString &pdf)
{
    // With -singlefile pdftoppm adds just ".png" to the stem, without a page number, so
    // "Beach.pdf" becomes "Beach.pdf-page.png".
    const QString stem = pdf + QStringLiteral("-page");
    if (!run(QStringLiteral("pdftoppm"), {"-r", "72", "-png", "-singlefile", pdf, stem}))
        return QImage();
    return QImage(stem + QStringLiteral(".png"));
}

// An EPS cropped to its bounding box at 72 dots an inch.
QImage rasteriseEps(const QString &eps)
{
    const QString png = eps + QStringLiteral(".png");
    // -dEPSCrop makes the bounding box the page, and -r72 gives one pixel a point, so the size of
    // the result can be compared directly with the box.
    if (!run(QStringLiteral("gs"), {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r72",
                                    "-dEPSCrop", "-sOutputFile=" + png, eps}))
        return QImage();
    return QImage(png);
}

// Checks that the page shows the picture in `place` and white around it; borders of a
// pixel or two are left out for rounding between device units and points.
void expectPictureOnPage(const QImage &page, const QImage &picture, const QRect &place)
{
    // A failed check returns from this function only, not from the test that called it. The tests
    // call it as their last step, so nothing runs on after a failure here.
    QVERIFY(!page.isNull());
    const QRect inner = place.adjusted(2, 2, -2, -2);
    // The picture is scaled to the full place before it is cropped, so that both sides are cut
    // from the same scale. Moving `inner` by the place's corner turns page coordinates into
    // picture coordinates, starting at (2, 2).
    const QImage expected = picture.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .copy(inner.translated(-place.topLeft()));
    const double difference = meanDifference(page.copy(inner), expected);
    QVERIFY2(difference < 6, qPrintable(QString::number(difference)));
    // QRect::bottom() is the last row inside the rectangle, so adding 3 leaves two rows unchecked
    // for rounding; the same holds for the right side. When the place fills the page, as with a
    // cropped EPS, both points lie outside it and are skipped.
    const QPoint belowLeft(place.left() + 2, place.bottom() + 3), right(place.right() + 3, place.top() + 2);
    for (const QPoint &outside : {belowLeft, right}) {
        if (page.rect().contains(outside))
            QCOMPARE(QColor(page.pixel(outside)), QColor(Qt::white));
    }
}

// A file that cannot be opened reads as empty, just like an empty file. The callers compare with
// text that is not empty, so either case fails their checks.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first matching line without its line ending, or an empty array when the file cannot be read
// or has no such line. Reading stops at the match, before the rest of the file.
QByteArray boundingBoxLine(const QString &eps)
{
    QFile file(eps);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith("%%BoundingBox:"))
            return line;
    }
    return QByteArray();
}

} // namespace

// Printing and the PDF and EPS exports: the page geometry, the file names, the files'
// contents seen through outside renderers, and what an export leaves of the document.
class TestKelvExportCommands : public QObject
{
    Q_OBJECT

private:
    KelvCanvasFixture m_fixture;
    QTemporaryDir m_folder;
    QList<KelvMessageSink::Message> m_messages;
    QList<KelvMessageSink::Query> m_queries;
    // The path the file chooser returns; empty means the chooser is cancelled.
    QString m_answer;
    // Answers given before m_answer, one a chooser.
    QStringList m_queued;
    // The answer to every message.
    QMessageBox::StandardButton m_reply = QMessageBox::Ok;

    // Opens a document with one quadrant layer, named Beach.kvd in the test folder. The name is
    // what the commands derive their suggestion from, Beach.pdf or Beach.eps; no file of that name
    // is written here.
    void openQuadrants(QSize size)
    {
        m_fixture.open(size, size);
        m_fixture.addLayer(quadrants(size.width(), size.height()));
        m_fixture.document()->setFileName(m_folder.filePath(QStringLiteral("Beach.kvd")));
    }

    QString path(const QString &name) const { return m_folder.filePath(name); }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        QVERIFY(m_folder.isValid());
        KelvMessageSink *sink = KelvMessageSink::getInstance();
        sink->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message;
            return m_reply;
        });
        sink->setQueryHandler([this](const KelvMessageSink::Query &query) {
            m_queries << query;
            // Queued answers go first, one for each chooser, then m_answer for all later ones.
            // With "victim" queued and m_answer empty, the first chooser returns "victim" and a
            // second one is cancelled.
            const QString file = m_queued.isEmpty() ? m_answer : m_queued.takeFirst();
            KelvMessageSink::Answer answer;
            answer.accepted = !file.isEmpty();
            if (answer.accepted)
                answer.files << file;
            return answer;
        });
    }

    void cleanupTestCase()
    {
        // The sink is a singleton and the handlers hold `this`, so they are removed while the test
        // object still exists.
        KelvMessageSink::getInstance()->setMessageHandler({});
        KelvMessageSink::getInstance()->setQueryHandler({});
        KelvMessageSink::getInstance()->setDialogHandler({});
    }

    // Runs before each data row. Clearing m_answer means that a test which sets no answer cancels
    // the chooser, and clearing the records lets tests count from zero.
    void init()
    {
        m_messages.clear();
        m_queries.clear();
        m_answer.clear();
        m_queued.clear();
        m_reply = QMessageBox::Ok;
    }

    // Runs after each row, failed ones included, and also after tests that opened no document.
    void cleanup() { m_fixture.close(); }

    void fitsThePrintableArea_data()
    {
        QTest::addColumn<QRect>("printable");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QRect>("expected");
        // The width decides: 1000 * 523 / 4000 is 130.75, and the expected height is 130, so the
        // fraction is cut off. The picture starts at the area's corner (36, 40) and is not
        // centred.
        QTest::newRow("wide on portrait fills the width from the corner")
            << QRect(36, 40, 523, 770) << QSize(4000, 1000) << QRect(36, 40, 523, 130);
        QTest::newRow("tall fills the height") << QRect(10, 20, 500, 700) << QSize(100, 700) << QRect(10, 20, 100, 700);
        // The smaller of the two scales is taken: 600 / 30 is 20 and 800 / 20 is 40, so 20 gives
        // 600 by 400.
        QTest::newRow("small is enlarged") << QRect(0, 0, 600, 800) << QSize(30, 20) << QRect(0, 0, 600, 400);
        QTest::newRow("same proportions fill it") << QRect(5, 5, 400, 200) << QSize(80, 40) << QRect(5, 5, 400, 200);
    }

    void fitsThePrintableArea()
    {
        QFETCH(QRect, printable);
        QFETCH(QSize, image);
        QFETCH(QRect, expected);
        QCOMPARE(KelvInsideToolPrint::fittedViewport(printable, image), expected);
    }

    void suggestsNames_data()
    {
        QTest::addColumn<bool>("eps");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pdf replaces the suffix") << false << "/work/Beach.kvd" << "/work/Beach.pdf";
        QTest::newRow("eps replaces the suffix") << true << "/work/Beach.kvd" << "/work/Beach.eps";
        QTest::newRow("untitled") << false << "Untitled Document" << "Untitled Document.pdf";
        QTest::newRow("last dot only") << true << "/w/a.b.jpg" << "/w/a.b.eps";
        // Looking for the last dot in the whole path would cut this one to "/w/x"; only a dot
        // after the last slash counts.
        QTest::newRow("a dot in a folder is no suffix") << false << "/w/x.y/photo" << "/w/x.y/photo.pdf";
    }

    void suggestsNames()
    {
        QFETCH(bool, eps);
        QFETCH(QString, document);
        QFETCH(QString, expected);
        QCOMPARE(KelvInsideToolSaveAsPdf(nullptr, eps).suggestedName(document), expected);
    }

    // The chosen name keeps its letter case; the suffix is added only when missing in
    // every case.
    void namesTheFile_data()
    {
        QTest::addColumn<bool>("eps");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("pdf without suffix") << false << "Report" << "Report.pdf";
        QTest::newRow("pdf in capitals") << false << "report.PDF" << "report.PDF";
        QTest::newRow("eps without suffix") << true << "Poster" << "Poster.eps";
        QTest::newRow("eps mixed case") << true << "poster.Eps" << "poster.Eps";
        QTest::newRow("other suffix kept") << false << "scan.jpg" << "scan.jpg.pdf";
    }

    void namesTheFile()
    {
        QFETCH(bool, eps);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // A folder of its own, so that the listing below holds nothing but this export. Comparing
        // the full list checks the letter case of the name and also that no second file was
        // written.
        QTemporaryDir folder;
        KelvInsideToolSaveAsPdf command(nullptr, eps);
        QVERIFY(command.printToFile(nullptr, quadrants(20, 10), folder.filePath(typed)));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
    }

    // Through the command: the dialog starts at the suggested name, the PDF shows the
    // composite fitted at the printable area's corner, and the document stays modified.
    void pdfShowsTheComposite()
    {
        // The name given below lacks its suffix, so completing it is part of this test. It needs a
        // folder without a Beach.pdf: otherwise the question about replacing it would appear in
        // m_messages.
        openQuadrants(QSize(160, 60));
        m_fixture.document()->setSaveAble(true);
        m_answer = path(QStringLiteral("Beach"));
        KelvInsideToolSaveAsPdf command(nullptr, false);
        command.active(m_fixture.document(), nullptr);
        QCOMPARE(m_queries.size(), 1);
        QCOMPARE(m_queries[0].kind, KelvMessageSink::SaveFile);
        QCOMPARE(m_queries[0].directory, path(QStringLiteral("Beach.pdf")));
        QCOMPARE(m_queries[0].filter, QStringLiteral("PDF Document (*.pdf)"));
        QVERIFY(m_messages.isEmpty());
        QVERIFY(m_fixture.document()->isSaveAble());

        const QImage page = rasterisePdf(path(QStringLiteral("Beach.pdf")));
        const QPageLayout layout = KelvInsideToolSaveAsPdf::pageLayout();
        // At 72 dots an inch a pixel is a point, so the page size in points is also the size of
        // the image.
        QCOMPARE(page.size(), layout.fullRectPoints().size());
        const QRect place = KelvInsideToolPrint::fittedViewport(layout.paintRectPoints(), QSize(160, 60));
        expectPictureOnPage(page, quadrants(160, 60), place);
    }

    // The EPS's bounding box is the fitted picture, and ghostscript draws the composite in it.
    void epsShowsTheComposite()
    {
        openQuadrants(QSize(90, 120));
        // The PDF test starts from a modified document and this one from an unmodified document,
        // so a command that sets the mark is noticed as well as one that clears it.
        m_fixture.document()->setSaveAble(false);
        m_answer = path(QStringLiteral("poster"));
        KelvInsideToolSaveAsPdf(nullptr, true).active(m_fixture.document(), nullptr);
        QCOMPARE(m_queries.size(), 1);
        QCOMPARE(m_queries[0].directory, path(QStringLiteral("Beach.eps")));
        QVERIFY(!m_fixture.document()->isSaveAble());

        const QString eps = path(QStringLiteral("poster.eps"));
        QFile file(eps);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readLine().startsWith("%!PS-Adobe-3.0 EPSF-3.0"));
        // This writer only calculates the expected box and writes nothing. It must be given the
        // same page layout as the command uses, or the boxes would differ.
        const KelvEpsWriter writer(KelvInsideToolSaveAsPdf::pageLayout());
        const QRect box = writer.boundingBox(QSize(90, 120));
        // The upper corner in the file is exclusive, while QRect::right() is left + width - 1, so
        // the sums are written out: a box from 10 with width 90 ends at 100, not at 99.
        QCOMPARE(boundingBoxLine(eps), QByteArray("%%BoundingBox: %1 %2 %3 %4")
                                           .replace("%1", QByteArray::number(box.left()))
                                           .replace("%2", QByteArray::number(box.top()))
                                           .replace("%3", QByteArray::number(box.left() + box.width()))
                                           .replace("%4", QByteArray::number(box.top() + box.height())));
        const QImage picture = rasteriseEps(eps);
        QCOMPARE(picture.size(), box.size());
        expectPictureOnPage(picture, quadrants(90, 120), picture.rect());
    }

    // Transparent parts are printed over white.
    void epsFlattensOverWhite()
    {
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // The left half becomes opaque blue and the right half stays transparent. The temporary
        // painter ends with the statement, so painting is finished before the image is exported.
        QPainter(&image).fillRect(0, 0, 20, 20, QColor(0, 0, 200));
        const QString eps = path(QStringLiteral("half.eps"));
        QVERIFY(KelvEpsWriter(KelvInsideToolSaveAsPdf::pageLayout()).write(eps, image));
        const QImage picture = rasteriseEps(eps);
        QVERIFY(!picture.isNull());
        // The samples lie in the middle of each half, away from the border between them, which
        // scaling may blur.
        QVERIFY(closeEnough(picture.pixel(picture.width() / 4, picture.height() / 2), QColor(0, 0, 200)));
        QVERIFY(closeEnough(picture.pixel(picture.width() * 3 / 4, picture.height() / 2), Qt::white));
    }

    // An unwritable place: the message names the file, nothing is written and the
    // modified mark stays as it was.
    void unwritablePathIsReported_data()
    {
        QTest::addColumn<bool>("eps");
        QTest::addColumn<bool>("modified");
        QTest::newRow("pdf, modified") << false << true;
        QTest::newRow("pdf, unmodified") << false << false;
        QTest::newRow("eps, modified") << true << true;
    }

    void unwritablePathIsReported()
    {
        QFETCH(bool, eps);
        QFETCH(bool, modified);
        openQuadrants(QSize(30, 20));
        m_fixture.document()->setSaveAble(modified);
        // A folder that does not exist makes the write fail even for a user whom file permissions
        // would not stop. The last check shows that the command did not create the folder either.
        m_answer = path(QStringLiteral("missing/folder/out"));
        KelvInsideToolSaveAsPdf(nullptr, eps).active(m_fixture.document(), nullptr);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].kind, KelvMessageSink::Critical);
        QCOMPARE(m_messages[0].title, QStringLiteral("Error"));
        QVERIFY(m_messages[0].text.contains(QStringLiteral("missing/folder/out")));
        QCOMPARE(m_fixture.document()->isSaveAble(), modified);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("missing"))));
    }

    // A name completed with the suffix to a file that exists is asked about as the
    // chooser asks about the name it returned: Yes replaces it; No leaves the file as it
    // was and opens the chooser again with the name given, where Cancel ends.
    void bareNameOverAnExistingFile_data()
    {
        QTest::addColumn<int>("reply");
        QTest::newRow("No") << int(QMessageBox::No);
        QTest::newRow("Yes") << int(QMessageBox::Yes);
    }
    void bareNameOverAnExistingFile()
    {
        QFETCH(int, reply);
        openQuadrants(QSize(30, 20));
        QFile victim(path(QStringLiteral("victim.pdf")));
        // Both rows use the same file in the shared folder, so it is truncated to put back the
        // known content whatever the row before left. It must be closed again for the bytes to
        // reach the disk and for the later open() to succeed.
        QVERIFY(victim.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(victim.write("kept") == 4);
        victim.close();
        m_queued << path(QStringLiteral("victim"));
        m_reply = QMessageBox::StandardButton(reply);
        KelvInsideToolSaveAsPdf(nullptr, false).active(m_fixture.document(), nullptr);
        // Yes ends after one chooser, which had started at Beach.pdf. No brings a second one that
        // starts at the typed "victim", without the suffix; m_answer is empty, so that one is
        // cancelled.
        QCOMPARE(m_queries.size(), reply == QMessageBox::Yes ? 1 : 2);
        QCOMPARE(m_queries.last().directory, reply == QMessageBox::Yes ? path(QStringLiteral("Beach.pdf"))
                                                                          : path(QStringLiteral("victim")));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QStringLiteral("Save as a PDF Document"));
        QCOMPARE(m_messages[0].text, QStringLiteral("victim.pdf already exists.\nDo you want to replace it?"));
        QCOMPARE(m_messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(m_messages[0].defaultButton, QMessageBox::No);
        QVERIFY(victim.open(QIODevice::ReadOnly));
        const QByteArray now = victim.readAll();
        QVERIFY2(reply == QMessageBox::Yes ? now.startsWith("%PDF") : now == "kept", now.left(16).constData());
    }

    // Save As PDF over a PDF, of a picture large enough that writing takes a while: the
    // file is never missing nor empty, nor anything but the old file or the new one, and
    // nothing is left beside it.
    void pdfOverAPdfIsNeverEmptied()
    {
        openQuadrants(QSize(4000, 3000));
        const QString old = path(QStringLiteral("old.pdf"));
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray before = "%PDF-1.4 the old document\n";
        QVERIFY(file.write(before) == before.size());
        file.close();
        // Permissions chosen explicitly, so that the comparison at the end shows whether the new
        // file takes over those of the old one.
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // The listing is taken before the export and includes hidden files, so a temporary file
        // left behind under a dotted name would show up too.
        const QStringList files = QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden);
        m_answer = old;
        KelvSizeWatch watch(old);
        // The watch must have looked at the old file at least once before the export starts.
        // Otherwise the old size might be absent from `seen` and the check for it would fail by
        // chance.
        QTRY_VERIFY(watch.looks() > 0);
        KelvInsideToolSaveAsPdf(nullptr, false).active(m_fixture.document(), nullptr);
        const std::set<qint64> seen = watch.stop();
        // The chooser returned the complete name of an existing file, so the command asks nothing
        // itself, unlike with a name it had to complete.
        QVERIFY(m_messages.isEmpty());
        const QByteArray after = contents(old);
        QVERIFY(after.startsWith("%PDF") && after.size() > before.size());
        QVERIFY(seen.count(before.size()));
        // The old file has 26 bytes, so the sizes allowed are 26 and the final one. A 0, or any
        // size in between, means the file was emptied or written in place.
        for (const qint64 size : seen)
            QVERIFY2(size == before.size() || size == after.size(), qPrintable(QString::number(size)));
        QCOMPARE(QFile::permissions(old), file.permissions());
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), files);
    }

    // An export that cannot be written whole, as on a full disk, is told as a failure and
    // leaves the file it would have replaced as it was, with nothing beside it.
    void failedExportKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("eps");
        QTest::newRow("pdf") << false;
        QTest::newRow("eps") << true;
    }
    void failedExportKeepsTheOldFile()
    {
        QFETCH(bool, eps);
        openQuadrants(QSize(300, 200));
        const QString old = path(eps ? QStringLiteral("kept.eps") : QStringLiteral("kept.pdf"));
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray before = "the old document";
        QVERIFY(file.write(before) == before.size());
        file.close();
        const QStringList files = QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden);
        m_answer = old;
        {
            // The braces limit the full disk to the export: `full` is destroyed before the old
            // file is read back and the folder is listed.
            const KelvFullDisk full(256);
            KelvInsideToolSaveAsPdf(nullptr, eps).active(m_fixture.document(), nullptr);
        }
        // The single message has to be the failure itself. The name already carries its suffix, so
        // no question about replacing the file comes before it.
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].kind, KelvMessageSink::Critical);
        QCOMPARE(contents(old), before);
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), files);
    }

    // Relies on init having emptied m_answer, which makes the handler cancel the chooser. One
    // query shows that the command did ask, and no message shows that cancelling is not treated as
    // an error.
    void cancelWritesNothing()
    {
        openQuadrants(QSize(30, 20));
        KelvInsideToolSaveAsPdf(nullptr, false).active(m_fixture.document(), nullptr);
        QCOMPARE(m_queries.size(), 1);
        QVERIFY(m_messages.isEmpty());
    }

    // A document without layers: no command asks anything or prints.
    void emptyDocumentDoesNothing()
    {
        // The document is opened directly and not through openQuadrants, which would add a layer.
        m_fixture.open(QSize(30, 20), QSize(30, 20));
        int dialogs = 0;
        KelvMessageSink::getInstance()->setDialogHandler([&dialogs](QDialog *) {
            ++dialogs;
            return int(QDialog::Rejected);
        });
        // A usable answer is prepared on purpose: if a chooser did open, the export would go ahead
        // and be noticed, where an empty answer would only cancel it.
        m_answer = path(QStringLiteral("empty"));
        KelvInsideToolSaveAsPdf(nullptr, false).active(m_fixture.document(), nullptr);
        KelvInsideToolSaveAsPdf(nullptr, true).active(m_fixture.document(), nullptr);
        KelvInsideToolPrint(nullptr).active(m_fixture.document(), nullptr);
        KelvInsideToolPrint(nullptr).active(nullptr, nullptr);
        // The handler refers to the local counter, so it is removed before the checks, since a
        // failing one returns from the test at once.
        KelvMessageSink::getInstance()->setDialogHandler({});
        QCOMPARE(dialogs, 0);
        QVERIFY(m_queries.isEmpty());
        QVERIFY(m_messages.isEmpty());
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("empty.pdf"))));
    }

    // Printing goes to the printer the dialog set up (here a file) and only when the
    // dialog is accepted; the modified mark is not touched.
    void printsOnTheChosenPrinter_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }

    void printsOnTheChosenPrinter()
    {
        QFETCH(bool, accept);
        openQuadrants(QSize(100, 100));
        m_fixture.document()->setSaveAble(true);
        // Each row has its own file name, so the file printed by the accepted row cannot be
        // mistaken for output of the cancelled one.
        const QString target = path(accept ? QStringLiteral("printed.pdf") : QStringLiteral("never.pdf"));
        // Stays false when no dialog opens or when it is not a QPrintDialog, so the check after
        // the command covers these cases as well as the resolution.
        bool screenResolution = false;
        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *dialog) {
            auto *printDialog = qobject_cast<QPrintDialog *>(dialog);
            if (!printDialog)
                return int(QDialog::Rejected);
            QPrinter *printer = printDialog->printer();
            screenResolution = printer->resolution() == QPrinter(QPrinter::ScreenResolution).resolution();
            // The printer is set up in the cancelled row too. If the command printed in spite of
            // the cancel, the file would appear at `target` and fail the test.
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(target);
            return int(accept ? QDialog::Accepted : QDialog::Rejected);
        });
        KelvInsideToolPrint(nullptr).active(m_fixture.document(), nullptr);
        // Removed before the checks because the handler captures local variables by reference and
        // a failed check leaves the function early.
        KelvMessageSink::getInstance()->setDialogHandler({});
        QVERIFY(screenResolution);
        QVERIFY(m_fixture.document()->isSaveAble());
        QCOMPARE(QFileInfo::exists(target), accept);
        if (!accept)
            return;
        const QImage page = rasterisePdf(target);
        QVERIFY(!page.isNull());
        // The printer's own page, whose printable area is where the picture starts.
        QPrinter printer(QPrinter::ScreenResolution);
        // The expected place is taken from a fresh printer with the same resolution mode and
        // output format as the one the dialog handler set up, since both decide its default page
        // layout.
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QRect place =
            KelvInsideToolPrint::fittedViewport(printer.pageLayout().paintRectPoints(), QSize(100, 100));
        expectPictureOnPage(page, quadrants(100, 100), place);
    }

private:
    // Compares each colour channel and ignores alpha. With a tolerance of 8, a blue of 200 accepts
    // 192 to 208. It is not a slot, so Qt Test does not run it as a test.
    static bool closeEnough(QRgb pixel, const QColor &colour)
    {
        return qAbs(qRed(pixel) - colour.red()) <= 8 && qAbs(qGreen(pixel) - colour.green()) <= 8
               && qAbs(qBlue(pixel) - colour.blue()) <= 8;
    }
};

// Qt Test runs the private slots in the order they are declared, which matters for what is already
// in m_folder when a test starts. The moc file is included below because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(TestKelvExportCommands)
#include "tst_kelvexportcommands.moc"
