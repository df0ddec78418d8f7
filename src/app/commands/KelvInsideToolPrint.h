#ifndef KELVINSIDETOOLPRINT_H
#define KELVINSIDETOOLPRINT_H

#include "KelvInsideToolBase.h"

#include <QRect>

class QImage;
class QPagedPaintDevice;

// The built-in command "Print": prints the composited document on a printer chosen in
// the print dialog, scaled to fit the page.
class KelvInsideToolPrint : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsideToolPrint(QObject *parent);

    using KelvInsideToolBase::active;
    void active(KelvContext *context, IKelvUIManager *ui) override;

    // Asks for a printer and prints the image on it; nothing when the dialog is cancelled.
    void printImage(KelvContext *context, const QImage &image);

    // Where the image lands on a page whose printable area is `printable`: at its corner,
    // as large as fits with the image's proportions.
    static QRect fittedViewport(const QRect &printable, const QSize &image);
    // Draws the image fitted on one page of the device; false when no painter can be
    // opened on it (an unwritable file, for one).
    static bool drawFitted(QPagedPaintDevice *device, const QImage &image);
};

#endif // KELVINSIDETOOLPRINT_H
