// Prints the quick-start guide (docs/manual/, HTML with its pictures beside it) to the
// PDF manual of the application folder: A4 pages, numbered, the pictures fitted to the
// text width. Run at build time; it needs no display.
//
//   kelvmakemanual <guide.html> <manual.pdf>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <cstdio>

namespace {

constexpr int kResolution = 300;
// What the text width of an A4 page is in the guide's pixels (1/96 inch): the page less
// the 2 cm margins on either side that printing keeps.
constexpr double kTextWidthPx = (210.0 - 40.0) / 25.4 * 96.0;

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
            // Printing works on a copy of the document, which resolves names against the
            // current folder rather than the page's.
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
    {
        QPdfWriter pdf(target);
        pdf.setResolution(kResolution);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        pdf.setTitle(titleOf(html));
        pdf.setCreator(QStringLiteral("Kelvari"));
        document.print(&pdf);
    }
    if (QFileInfo(target).size() == 0) {
        std::fprintf(stderr, "kelvmakemanual: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
