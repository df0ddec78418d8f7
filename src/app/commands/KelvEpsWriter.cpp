/*
 * Writes an image as a one-page EPS program with the samples as hex text. The picture is fitted
 * into the page's paint rectangle, the box is flipped to PostScript's bottom-up axis, and the same
 * box feeds both the header comment and the scaling. write sends the program, the samples and the
 * trailer in that order, because colorimage reads the samples from the text right after it.
 */
#include "KelvEpsWriter.h"

#include "KelvInsideToolPrint.h"
#include "KelvWholeFile.h"

#include <QImage>
#include <QPainter>

namespace {

// Hex characters on one line of the sample data; DSC readers want lines under 256.
constexpr int kHexPerLine = 120;

QByteArray header(const QRect &box, const QString &title)
{
    QByteArray head;
    head += "%!PS-Adobe-3.0 EPSF-3.0\n";
    head += "%%Creator: Kelvari\n";
    // Parentheses and backslashes have a meaning inside a PostScript string, so they are replaced.
    head += "%%Title: (" + title.toLatin1().replace('(', '_').replace(')', '_').replace('\\', '_') + ")\n";
    // Gives the lower-left and upper-right corners; left + width is used because QRect::right() is
    // one less.
    head += "%%BoundingBox: " + QByteArray::number(box.left()) + ' ' + QByteArray::number(box.top()) + ' '
            + QByteArray::number(box.left() + box.width()) + ' ' + QByteArray::number(box.top() + box.height())
            + '\n';
    head += "%%LanguageLevel: 2\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n";
    return head;
}

// The picture without transparency, over white as on paper.
QImage onWhite(const QImage &image)
{
    QImage flat(image.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

bool writeSamples(QIODevice *file, const QImage &flat)
{
    QByteArray line;
    for (int y = 0; y < flat.height(); ++y) {
        // Takes width * 3 bytes and so leaves out the scan line's padding: at width 5 that is 15
        // bytes of 16. fromRawData does not copy, but toHex returns an array of its own.
        const QByteArray row = QByteArray::fromRawData(reinterpret_cast<const char *>(flat.constScanLine(y)),
                                                       flat.width() * 3)
                                   .toHex();
        // 120 characters hold 20 pixels, so a row of 50 pixels gives lines of 120, 120 and 60.
        for (int at = 0; at < row.size(); at += kHexPerLine) {
            line = row.mid(at, kHexPerLine);
            line += '\n';
            if (file->write(line) != line.size())
                return false;
        }
    }
    return true;
}

} // namespace

KelvEpsWriter::KelvEpsWriter(const QPageLayout &layout)
    : m_layout(layout)
{
}

QRect KelvEpsWriter::fittedRect(const QSize &image) const
{
    return KelvInsideToolPrint::fittedViewport(m_layout.paintRectPoints(), image);
}

QRect KelvEpsWriter::boundingBox(const QSize &image) const
{
    const QRect fitted = fittedRect(image);
    const int pageHeight = m_layout.fullRectPoints().height();
    // On a page 842 points high, a picture 600 high with its top at 42 gets its lower edge at 842
    // - 42 - 600 = 200.
    return QRect(fitted.left(), pageHeight - fitted.top() - fitted.height(), fitted.width(), fitted.height());
}

bool KelvEpsWriter::write(const QString &path, const QImage &image) const
{
    if (image.isNull())
        return false;
    const QRect box = boundingBox(image.size());
    if (box.isEmpty())
        return false;
    const QByteArray width = QByteArray::number(image.width()), height = QByteArray::number(image.height());
    QByteArray program = header(box, path.section(QLatin1Char('/'), -1));
    program += "gsave\n" + QByteArray::number(box.left()) + ' ' + QByteArray::number(box.top()) + " translate\n";
    program += QByteArray::number(box.width()) + ' ' + QByteArray::number(box.height()) + " scale\n";
    // One string holds one row of samples, three bytes a pixel, and is refilled on each call of
    // the read procedure.
    program += "/rowdata " + width + " 3 mul string def\n";
    // The negative height in the matrix puts the first row at the top of the unit square, which
    // the scale above stretches to the box.
    program += width + ' ' + height + " 8 [" + width + " 0 0 -" + height + " 0 " + height + "]\n";
    // readhexstring skips characters that are not hex digits, so the line breaks between samples
    // do no harm.
    program += "{currentfile rowdata readhexstring pop} false 3 colorimage\n";
    const QByteArray trailer = "grestore\nshowpage\n%%Trailer\n%%EOF\n";
    // A short write in any of the three parts makes the callback return false.
    return KelvWholeFile::write(path, [&](QIODevice *file) {
        return file->write(program) == program.size() && writeSamples(file, onWhite(image))
               && file->write(trailer) == trailer.size();
    });
}
