/*
 * Renders the document into one composited image, lets the user pick a printer and paints the
 * image on a single page. The active method owns the image while printImage runs the dialog, and
 * drawFitted does the painting on whichever paged device it is given, so a PDF writer can use it
 * as well.
 */
#include "KelvInsideToolPrint.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

KelvInsideToolPrint::KelvInsideToolPrint(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("CD556497-37E3-4ba5-A468-D5CF05BF8111"), QStringLiteral("Print"),
                                  QStringLiteral("Print the document")})
{
}

void KelvInsideToolPrint::active(KelvContext *context, IKelvUIManager *)
{
    if (!context || !context->getCanvas() || context->getLayerManager()->getLayerCount() == 0)
        return;
    const std::unique_ptr<QImage> image(context->getCanvas()->renderToImage(context));
    if (image)
        printImage(context, *image);
}

void KelvInsideToolPrint::printImage(KelvContext *, const QImage &image)
{
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer);
    if (KelvMessageSink::getInstance()->execDialog(&dialog) == QDialog::Accepted)
        drawFitted(&printer, image);
}

QRect KelvInsideToolPrint::fittedViewport(const QRect &printable, const QSize &image)
{
    // Small images are enlarged too: 400x200 in a printable area of 800x1000 becomes 800x400.
    const QSize size = image.scaled(printable.size(), Qt::KeepAspectRatio);
    return QRect(printable.topLeft(), size);
}

bool KelvInsideToolPrint::drawFitted(QPagedPaintDevice *device, const QImage &image)
{
    QPainter painter;
    if (!painter.begin(device))
        return false;
    painter.setViewport(fittedViewport(painter.viewport(), image.size()));
    // The window is in image pixels, so drawing at 0, 0 fills the viewport exactly.
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
    return painter.end();
}
