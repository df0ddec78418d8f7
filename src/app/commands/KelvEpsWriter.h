#ifndef KELVEPSWRITER_H
#define KELVEPSWRITER_H

#include <QPageLayout>
#include <QRect>
#include <QString>

class QImage;

// Writes a picture as an encapsulated PostScript file (EPSF-3.0): the picture fitted into
// the printable area of a page, at its top-left corner, as 8-bit RGB samples in hex.
// The bounding box is the fitted picture's rectangle.
class KelvEpsWriter
{
public:
    explicit KelvEpsWriter(const QPageLayout &layout);

    // The fitted picture on the page in points, the page's top-left corner as origin.
    QRect fittedRect(const QSize &image) const;
    // The bounding box line's four values: left, bottom, right, top in PostScript points.
    QRect boundingBox(const QSize &image) const;
    // Writes the whole file or nothing; false when the image is empty or the file cannot
    // be written.
    bool write(const QString &path, const QImage &image) const;

private:
    QPageLayout m_layout;
};

#endif // KELVEPSWRITER_H
