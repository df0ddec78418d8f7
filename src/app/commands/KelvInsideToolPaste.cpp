/*
 * Puts the clipboard's picture, or its text when it has no picture, on a new layer at the pointer.
 * The command then clears the selection and switches to the arrow tool, refreshing view and
 * histogram if that switch succeeds. Both kinds of paste add the layer to the document first and
 * place it afterwards, then mark the document as changed.
 */
#include "KelvInsideToolPaste.h"

#include "KelvCanvas.h"
#include "KelvCommandSupport.h"
#include "KelvContext.h"
#include "KelvGlobalSettings.h"
#include "KelvImageCommandSupport.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvSelection.h"
#include "KelvTextLayer.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>

KelvInsideToolPaste::KelvInsideToolPaste(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("AEF8BDE8-BB8C-49ED-97D8-9F881EAE1988"), QStringLiteral("Paste"),
                                  QStringLiteral("Paste")})
{
}

namespace {

QString pasteMessage(const char *source)
{
    return QCoreApplication::translate("KelvInsideTools", source);
}

// The pointer in canvas coordinates, kept on the canvas.
QPointF pointerOnCanvas(KelvCanvas *canvas)
{
    const QPoint local = canvas->mapFromGlobal(QCursor::pos());
    return canvas->uiToCanvasCoord(local.x(), local.y(), true);
}

} // namespace

void KelvInsideToolPaste::active(KelvContext *context, IKelvUIManager *)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (!context || !context->getCanvas() || context->getLayerManager()->getLayerCount() == 0 || !clipboard)
        return;
    KelvCanvas *canvas = context->getCanvas();
    // Read before anything is pasted, so a message box or a slow conversion cannot shift the place
    // the user pointed at.
    const QPointF pointer = pointerOnCanvas(canvas);
    const QMimeData *data = clipboard->mimeData(QClipboard::Clipboard);
    if (data && data->hasImage())
        pasteImage(context, clipboard->image(QClipboard::Clipboard), pointer);
    else if (data && data->hasText())
        pasteText(context, data->text(), pointer);
    // Done even when nothing was pasted, for instance after a picture was refused as too large.
    if (KelvSelection *selection = context->getSelection())
        selection->clear();
    if (KelvCommandSupport::triggerArrow()) {
        canvas->calcVisibleRect();
        KelvImageCommandSupport::refreshView(context);
        KelvCommandSupport::refreshHistogram(context);
    }
}

// On an 800 x 600 canvas a 300 x 200 picture at (700, 100) would end at 1000, so x becomes 500
// while y stays 100. A picture 1000 wide gets x = -200, which lines up its right edge with the
// canvas.
QPointF KelvInsideToolPaste::placeImage(QPointF pointer, QSize image, QSize canvas)
{
    if (pointer.x() + image.width() > canvas.width())
        pointer.setX(canvas.width() - image.width());
    if (pointer.y() + image.height() > canvas.height())
        pointer.setY(canvas.height() - image.height());
    return pointer;
}

void KelvInsideToolPaste::pasteImage(KelvContext *context, const QImage &image, QPointF pointer)
{
    if (image.isNull())
        return;
    // Checked before the conversion, so a picture over the limits is not copied into a host first.
    if (KelvImageCommandSupport::isOverImageLimits(image.size())) {
        const QSize limit = KelvGlobalSettings::getInstance()->getImageLimitSize();
        KelvMessageSink::information(pasteMessage(QT_TRANSLATE_NOOP("KelvInsideTools", "Error")),
            pasteMessage(QT_TRANSLATE_NOOP("KelvInsideTools",
                             "The picture on the clipboard is too large: at most %1 x %2 pixels "
                             "and %3 pixels in all can be pasted."))
                .arg(limit.width())
                .arg(limit.height())
                .arg(qint64(KelvGlobalSettings::getInstance()->getImageLimitPixel()) << 20));
        return;
    }
    KelvPictureHost *host = KelvImageCommandSupport::hostFromImage(image);
    if (!host)
        return;
    KelvCanvas *canvas = context->getCanvas();
    auto *layer = new KelvLayer(QString());
    layer->setKelvPictureHost(host);
    layer->setAlpha(1.0f);
    context->getLayerManager()->addLayer(layer, true);
    // The name is made from the permanent index, read once the layer is in the manager, and looks
    // like "layer 3".
    layer->setLayerName(pasteMessage(QT_TRANSLATE_NOOP("KelvInsideTools", "layer")) + QLatin1Char(' ')
        + QString::number(layer->getPermanentIndex()));
    layer->setPosition(placeImage(pointer, image.size(), QSize(canvas->getCanvasWidth(), canvas->getCanvasHeight())));
    context->setSaveAble(true);
}

// The text is rendered after the layer has joined the document, then placed with its position at
// the pointer. Unlike a picture it is not moved to end on the canvas, so long text may run past
// the edge.
void KelvInsideToolPaste::pasteText(KelvContext *context, const QString &clipText, QPointF pointer)
{
    auto *layer = new KelvTextLayer(QString());
    layer->setText(clipText);
    context->getLayerManager()->addLayer(layer, true);
    layer->renderText();
    layer->setPosition(pointer);
    context->setSaveAble(true);
}
