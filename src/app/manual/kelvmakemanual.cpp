// Prints the quick-start guide (docs/manual/, HTML with its pictures beside it) to the
// PDF manual of the application folder: A4 pages with 2 cm margins, numbered, the pictures
// fitted to the text width, and no heading left alone at the foot of a page. Run at build
// time; it needs no display.
//
//   kelvmakemanual <guide.html> <manual.pdf>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QUrl>

#include <cstdio>

namespace {

constexpr int kResolution = 300;
// The guide's pixels are 1/96 inch, as the text layout counts them before it scales them
// to the page's resolution.
constexpr double kPixelsPerInch = 96.0;
constexpr double kMarginInches = 2.0 / 2.54;
// What the text width of an A4 page is in the guide's pixels: the page less the margins
// on either side.
constexpr double kTextWidthPx = (210.0 / 25.4 - 2 * kMarginInches) * kPixelsPerInch;

QString titleOf(const QString &html)
{
    const QRegularExpressionMatch title = QRegularExpression(QStringLiteral("<title>([^<]*)</title>")).match(html);
    return title.hasMatch() ? title.captured(1).trimmed() : QString();
}

// Every picture the guide shows must load; it is named by its whole path and shrunk to
// the text width when wider.
// Returns the number of pictures that are missing.
int fitPictures(QTextDocument &document)
{
    struct Fitted
    {
        int position;
        int length;
        QTextImageFormat format;
    };
    QList<Fitted> fitted;
    int missing = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            if (!part.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = part.charFormat().toImageFormat();
            const QUrl name = document.baseUrl().resolved(QUrl(image.name()));
            const QImage picture = document.resource(QTextDocument::ImageResource, name).value<QImage>();
            if (picture.isNull()) {
                std::fprintf(stderr, "kelvmakemanual: picture %s not found\n", qPrintable(image.name()));
                ++missing;
                continue;
            }
            const double width = image.width() > 0 ? image.width() : picture.width();
            const double height = image.height() > 0 ? image.height() : width * picture.height() / picture.width();
            const double scale = qMin(1.0, kTextWidthPx / width);
            image.setWidth(width * scale);
            image.setHeight(height * scale);
            // Loaded by this name wherever the tool runs.
            image.setName(name.toLocalFile());
            fitted.append({part.position(), part.length(), image});
        }
    }
    // Changed once the walk is over: a new format may split the fragments walked.
    for (const Fitted &picture : std::as_const(fitted)) {
        QTextCursor cursor(&document);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
    }
    return missing;
}

// Where a block's first line lies on the laid-out pages, from the top of the first page;
// a block without lines (an empty one) counts from its top.
qreal firstLineTop(const QTextDocument &document, const QTextBlock &block)
{
    const qreal top = document.documentLayout()->blockBoundingRect(block).top();
    const QTextLayout *lines = block.layout();
    return lines && lines->lineCount() > 0 ? top + lines->lineAt(0).y() : top;
}

int pageAt(const QTextDocument &document, qreal y)
{
    return int(y / document.pageSize().height());
}

// The first block after `block` that shows something: text or a picture.
QTextBlock nextShown(QTextBlock block)
{
    for (block = block.next(); block.isValid() && block.text().isEmpty(); block = block.next()) {
    }
    return block;
}

// Moves the first heading whose text starts on a later page than the heading itself to
// the top of that page. Returns false when every heading stands with its text.
bool moveFirstLoneHeading(QTextDocument &document)
{
    // The layout is made lazily: the blocks' places hold once the whole is laid out.
    document.documentLayout()->documentSize();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        const QTextBlock text = nextShown(block);
        if (!text.isValid()
            || pageAt(document, firstLineTop(document, text)) <= pageAt(document, firstLineTop(document, block)))
            continue;
        QTextBlockFormat breakBefore;
        breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).mergeBlockFormat(breakBefore);
        return true;
    }
    return false;
}

// Lays the guide out on the PDF's pages, as printing a document does: text measured at the
// PDF's resolution, 2 cm margins on every side. A heading that would end a page goes to
// the next with the text it heads; each move lays out the rest again, so they are made
// one at a time from the top.
void layOut(QTextDocument &document, QPdfWriter &pdf)
{
    document.documentLayout()->setPaintDevice(&pdf);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(kMarginInches * kPixelsPerInch);
    document.rootFrame()->setFrameFormat(frame);
    document.setPageSize(QSizeF(pdf.width(), pdf.height()));
    for (int blocks = document.blockCount(); blocks > 0 && moveFirstLoneHeading(document); --blocks) {
    }
}

// Paints the laid-out pages, each numbered at the foot of its right margin.
bool printPages(const QTextDocument &document, QPdfWriter &pdf)
{
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    const QSizeF page = document.pageSize();
    const QPointF margin(kMarginInches * pdf.logicalDpiX(), kMarginInches * pdf.logicalDpiY());
    const QFont numberFont = document.defaultFont();
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0 && !pdf.newPage())
            return false;
        const QRectF view(0, index * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();

        painter.setFont(numberFont);
        const QFontMetricsF metrics(numberFont, &pdf);
        const QString number = QString::number(index + 1);
        painter.drawText(QPointF(page.width() - margin.x() - metrics.horizontalAdvance(number),
                                 page.height() - margin.y() + metrics.ascent() + 5.0 * pdf.logicalDpiY() / 72.0),
                         number);
    }
    return painter.end();
}

} // namespace

int main(int argc, char **argv)
{
    // Text and pictures are laid out without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kelvmakemanual <guide.html> <manual.pdf>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kelvmakemanual: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString html = QString::fromUtf8(file.readAll());
    QTextDocument document;
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(source).absoluteFilePath()));
    document.setHtml(html);
    if (fitPictures(document) > 0)
        return 1;

    const QString target = QString::fromLocal8Bit(argv[2]);
    bool printed = false;
    {
        QPdfWriter pdf(target);
        pdf.setResolution(kResolution);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        pdf.setTitle(titleOf(html));
        pdf.setCreator(QStringLiteral("Kelvari"));
        layOut(document, pdf);
        printed = printPages(document, pdf);
    }
    if (!printed || QFileInfo(target).size() == 0) {
        std::fprintf(stderr, "kelvmakemanual: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
