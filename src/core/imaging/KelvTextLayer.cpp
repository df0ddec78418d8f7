/*
 * A layer whose pixels are rendered on demand from a QTextDocument that KelvTextControl edits. The
 * display texture, the view while editing and the merge into a picture all start from renderText
 * with a scale. The layer's position is an anchor: the frame is stretched and turned about it, and
 * the image belongs at the anchor plus the top left of the frame's bounding box. Changes of shape
 * drop or rebuild the cached display texture, and the stream operators at the end save and restore
 * the layer.
 */
#include "KelvTextLayer.h"

#include "IKelvTool.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTexture2D.h"
#include "KelvGlobalSettings.h"
#include "KelvGpuManager.h"
#include "KelvSafeStream.h"
#include "KelvTextControl.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTransform>
#include <QtGui/qopengl.h>

#include <cmath>

namespace {

const char kTextToolName[] = "Text Tool";

bool textToolIsCurrent()
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    return document && document->getCurrentTool()
           && document->getCurrentTool()->getName() == QLatin1String(kTextToolName);
}

// The largest stretch of a text frame; beyond it any render passes the limits anyway.
constexpr double kMaxTextScale = 100;
// Used while no GL context has told the real limit.
constexpr int kFallbackTextureSide = 16384;

// Zero has to be refused too, because mapToNoScaleNoRotation divides by both factors.
bool isUsableScale(const QSizeF &scale)
{
    return std::isfinite(scale.width()) && std::isfinite(scale.height()) && scale.width() > 0
           && scale.height() > 0;
}

// Stretches are kept within kMaxTextScale, both when stored ones are read and when the
// picture is resized, so that every document written can be read again.
QSizeF boundedScale(const QSizeF &scale)
{
    return QSizeF(qMin(scale.width(), kMaxTextScale), qMin(scale.height(), kMaxTextScale));
}

// A render must fit a texture and stay within the pictures the settings let in.
bool renderFits(const QRectF &box)
{
    const QSize texture = KelvGpuManager::getInstance()->getMaxTextureSize();
    const int maxWidth = texture.width() > 0 ? texture.width() : kFallbackTextureSide;
    const int maxHeight = texture.height() > 0 ? texture.height() : kFallbackTextureSide;
    // The setting counts units of 2^20 pixels: 100 allows 104857600, for example 10240 by 10240.
    // Widening before the shift avoids an int overflow.
    const qint64 maxPixels = qint64(KelvGlobalSettings::getInstance()->getImageLimitPixel()) << 20;
    // renderText cuts the sides to whole pixels, hence the extra 1.0: with a limit of 16384, a box
    // 16384.7 wide still gives an image of 16384. Finiteness is tested first, as the casts need
    // finite numbers.
    return std::isfinite(box.width()) && std::isfinite(box.height()) && box.width() < maxWidth + 1.0
           && box.height() < maxHeight + 1.0 && qint64(box.width()) * qint64(box.height()) <= maxPixels;
}

// Source-over of one text pixel onto a blue-green-red-alpha pixel, the text's alpha
// scaled by the layer's opacity.
void blendPixel(QRgb text, float opacity, uchar *target)
{
    // The text colour must not be premultiplied, since alpha is applied here. Opacity 0.5 and
    // alpha 255 give t = 0.5, so a text red of 200 over 100 becomes 150.
    const float t = opacity * qAlpha(text) / 255.0f;
    target[0] = uchar(t * qBlue(text) + (1 - t) * target[0]);
    target[1] = uchar(t * qGreen(text) + (1 - t) * target[1]);
    target[2] = uchar(t * qRed(text) + (1 - t) * target[2]);
    target[3] = uchar(255 * t + (1 - t) * target[3]);
}

} // namespace

KelvTextLayer::KelvTextLayer(const QString &name)
    : KelvLayerBase(name, nullptr)
    , m_document(new QTextDocument(this))
    , m_painter(std::make_unique<QPainter>())
{
    setType(TextLayer);
    m_font.setPointSize(10);
    // Design metrics make the layout depend less on a device's pixel grid, which matters as the
    // same document is drawn at several scales.
    m_document->setUseDesignMetrics(true);
    m_control = std::make_unique<KelvTextControl>(m_document);
    m_control->setTextInteractionFlags(Qt::TextEditorInteraction);
    connect(m_control.get(), &KelvTextControl::textChanged, this, &KelvTextLayer::onTextChanged);
    connect(m_control.get(), &KelvTextControl::updateRequest, this, &KelvTextLayer::updataCanvers);
}

KelvTextLayer::~KelvTextLayer()
{
    m_painter.reset();
    m_displayTexture.reset();
    // Deleting the document also takes it off the layer's list of children, so QObject does not
    // delete it again. The control's cursor copes with this, as a QTextCursor becomes null when
    // its document goes.
    delete m_document;
    m_control.reset();
}

KelvCanvas *KelvTextLayer::currentCanvas()
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    return document ? document->getCanvas() : nullptr;
}

QSizeF KelvTextLayer::documentSize() const
{
    return m_document->documentLayout()->documentSize();
}

QPointF KelvTextLayer::anchorOnWidget(KelvCanvas *canvas) const
{
    return canvas->canvasCoordtoUI(getPosition());
}

bool KelvTextLayer::editingWithSelection(KelvCanvas *canvas) const
{
    return canvas->getEditingTextLayer() == this && m_control->textCursor().hasSelection();
}

// Only the stored string and the layer's name change here; the document gets its content through
// setHtml or editing.
void KelvTextLayer::setText(const QString &text)
{
    m_text = text;
    setLayerName(text);
}

QString KelvTextLayer::getText() const
{
    return m_document->toPlainText();
}

void KelvTextLayer::setHtml(const QString &html)
{
    m_document->setHtml(html);
}

QString KelvTextLayer::getHtml() const
{
    return m_document->toHtml();
}

void KelvTextLayer::setDirection(int degrees)
{
    // The remainder keeps the sign in C++, so 360 is added before the second one: -90 becomes 270,
    // and 450 becomes 90.
    m_direction = (degrees % 360 + 360) % 360;
}

void KelvTextLayer::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(m_text);
}

void KelvTextLayer::mergeFormatOnWordOrSelection(QTextCharFormat &format)
{
    // Working on a copy of the cursor formats the word under the caret without selecting it for
    // the user. The control then merges the same format into its own cursor, so typing continues
    // in it.
    QTextCursor cursor = m_control->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    m_control->mergeCurrentCharFormat(format);
}

// Points are stretched first and turned afterwards. A size of 100 by 40 at 90 degrees and scale 1
// spans x from -40 to 0 and y from 0 to 100, so the top left is (-40, 0), not the anchor.
QRectF KelvTextLayer::getBoundingRect(QSizeF size, int angle, QSizeF scale)
{
    const QTransform frame = QTransform().rotate(angle).scale(scale.width(), scale.height());
    return frame.mapRect(QRectF(QPointF(0, 0), size));
}

// The scale is the number of document pixels to one image pixel: 200 by 50 at scale 2 gives 100 by
// 25 when neither turned nor stretched. A plain render leaves out caret and selection. Every
// failure returns a null image, which callers must test; the comparison with 0 also turns away
// NaN.
QImage KelvTextLayer::renderText(bool plain, float scale)
{
    KelvCanvas *canvas = currentCanvas();
    if (!canvas || !(scale > 0))
        return QImage();
    const QRectF box = getBoundingRect(documentSize() / scale, m_direction, m_textScale);
    if (!renderFits(box))
        return QImage();
    // A side below one pixel is cut to 0, which makes the image null.
    QImage image(int(box.width()), int(box.height()), QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    if (!m_painter->begin(&image))
        return QImage();
    const bool selecting = editingWithSelection(canvas);
    // Filled before the transform is set, so the colour also covers the corners outside a turned
    // frame.
    if (!plain && selecting)
        m_painter->fillRect(image.rect(), QColor(QStringLiteral("#ff6600")));
    // The painter applies these to the text in reverse: stretch, turn, then shift the box's corner
    // to the image's origin. Stretch and turn must match getBoundingRect, or the text would leave
    // the image.
    m_painter->translate(-box.x(), -box.y());
    m_painter->rotate(m_direction);
    m_painter->scale(m_textScale.width() / scale, m_textScale.height() / scale);
    m_painter->setRenderHint(QPainter::Antialiasing);
    // DestinationOver puts new paint beneath what is there. With a selection under the text tool
    // the image is already filled, so normal painting is kept and the text stays above the fill.
    if (!(selecting && textToolIsCurrent()))
        m_painter->setCompositionMode(QPainter::CompositionMode_DestinationOver);
    if (plain)
        m_document->drawContents(m_painter.get());
    else
        m_control->drawContents(m_painter.get());
    // The painter is a shared member, and it must let go of the image before the next begin.
    m_painter->end();
    return image;
}

void KelvTextLayer::renderText()
{
    // Dropping the old texture first means a failed render leaves none, rather than an outdated
    // one.
    m_displayTexture.reset();
    KelvCanvas *canvas = currentCanvas();
    if (!canvas)
        return;
    const QImage image = renderText(true, canvas->getFboScale());
    if (!image.isNull())
        m_displayTexture = std::make_unique<KelvGLTexture2D>(image, GL_RGBA8, false);
}

// Renders at document scale into a new texture that the layer does not keep, so the caller has to
// delete it.
KelvGLTexture2D *KelvTextLayer::getEntireTexture()
{
    const QImage image = renderText(true, 1);
    return image.isNull() ? nullptr : new KelvGLTexture2D(image, GL_RGBA8, true);
}

QPointF KelvTextLayer::getEntirePosition() const
{
    return getPosition() + getBoundingRect(documentSize(), m_direction, m_textScale).topLeft();
}

KelvGLTexture2D *KelvTextLayer::getThumbTexture()
{
    return m_displayTexture.get();
}

// Gives the size of the texture made at the canvas's FBO scale, not document pixels. The texture
// is rendered on first need, and 0 means that none could be made.
int KelvTextLayer::getWidth()
{
    if (!m_displayTexture)
        renderText();
    return m_displayTexture ? m_displayTexture->getWidth() : 0;
}

int KelvTextLayer::getHeight()
{
    if (!m_displayTexture)
        renderText();
    return m_displayTexture ? m_displayTexture->getHeight() : 0;
}

QPolygonF KelvTextLayer::getThumbQuadOnFbo(QPointF origin, float scale)
{
    if (!currentCanvas() || !m_displayTexture || !(scale > 0))
        return QPolygonF(QRectF());
    const QPointF anchor = (getPosition() - origin) / scale;
    const QRectF box = getBoundingRect(documentSize() / scale, m_direction, m_textScale);
    // The size comes from the texture, whose sides were cut to whole pixels, so the quad shows it
    // without stretching. Position and box are divided by the scale instead: position 300, origin
    // 100 and scale 2 give an anchor at 100.
    const QSizeF size(m_displayTexture->getWidth(), m_displayTexture->getHeight());
    return QPolygonF(QRectF(anchor, size).translated(box.topLeft()));
}

void KelvTextLayer::editRender(QPainter *painter)
{
    KelvCanvas *canvas = painter ? currentCanvas() : nullptr;
    if (!canvas)
        return;
    const float scale = canvas->getScale();
    const QImage image = renderText(false, scale);
    if (image.isNull())
        return;
    const QPointF anchor = anchorOnWidget(canvas);
    // Offset by the box of the image just rendered, at the same scale.
    const QRectF box = getBoundingRect(documentSize() / scale, m_direction, m_textScale);
    // Empty text gets a frame one line of the layer's font high.
    const qreal frameHeight = getText().isEmpty() ? QFontMetricsF(m_font).height() / scale : image.height();
    painter->save();
    painter->translate(box.topLeft());
    painter->drawImage(anchor, image);
    painter->drawRect(QRectF(anchor, QSizeF(image.width(), frameHeight)));
    painter->restore();
}

// Takes widget coordinates and tests the upright bounding box, edges included, so the empty
// corners beside a turned text count as hits.
bool KelvTextLayer::hitTest(int x, int y)
{
    KelvCanvas *canvas = currentCanvas();
    if (!canvas)
        return false;
    const float scale = canvas->getScale();
    const QRectF box = getBoundingRect(documentSize() / scale, m_direction, m_textScale)
                           .translated(anchorOnWidget(canvas));
    return box.left() <= x && x <= box.right() && box.top() <= y && y <= box.bottom();
}

QPointF KelvTextLayer::mapToNoScaleNoRotation(QPointF point)
{
    KelvCanvas *canvas = currentCanvas();
    if (!canvas)
        return point;
    const QPointF anchor = anchorOnWidget(canvas);
    // Inverts getBoundingRect's transform about the anchor: the point is turned back first, then
    // unstretched. With direction 90 and a stretch of 2 by 1, an offset of (0, 20) becomes (20, 0)
    // and then (10, 0).
    const QTransform unturn = QTransform().scale(1 / m_textScale.width(), 1 / m_textScale.height()).rotate(-m_direction);
    return unturn.map(point - anchor) + anchor;
}

void KelvTextLayer::renderToImage(QImage *image, KelvContext *document)
{
    const QImage text = renderText(true, 1);
    if (text.isNull() || !image || image->isNull() || !document || !document->getCanvas())
        return;
    KelvCanvas *canvas = document->getCanvas();
    const int W = canvas->getCanvasWidth(), H = canvas->getCanvasHeight();
    // Only a document-sized picture of 4 bytes a pixel can take the text.
    if (image->width() != W || image->height() != H || image->depth() != 32)
        return;
    // Where the display puts it: a turned frame reaches left of or above the anchor.
    const QPoint corner = getEntirePosition().toPoint();
    const int px = corner.x(), py = corner.y();
    // Limits the loops to the overlap with the picture. With W = 100 and a text 50 wide, px = -10
    // gives columns 10 to 49, and px = 80 gives 0 to 19. Without overlap the last index is below
    // the first and nothing is drawn.
    const int firstX = qMax(0, -px), lastX = qMin(text.width() - 1, W - 1 - px);
    const int firstY = qMax(0, -py), lastY = qMin(text.height() - 1, H - 1 - py);
    const float opacity = getAlpha();
    for (int y = firstY; y <= lastY; ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(text.constScanLine(y));
        uchar *row = image->scanLine(py + y);
        for (int x = firstX; x <= lastX; ++x)
            blendPixel(source[x], opacity, row + qint64(px + x) * 4);
    }
}

void KelvTextLayer::disactive(bool)
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    KelvCanvas *canvas = document ? document->getCanvas() : nullptr;
    if (!canvas)
        return;
    // The layer being edited may be another than this one. Its texture is rendered before editing
    // ends, so that the redraw below shows the edited text.
    if (auto *editing = qobject_cast<KelvTextLayer *>(canvas->getEditingTextLayer())) {
        editing->renderText();
        canvas->setEditingTextLayer(nullptr);
    }
    canvas->Render(document);
    canvas->update();
}

// A positive angle lowers the direction. On a canvas of 400 by 300, -90 moves the anchor (10, 20)
// to (280, 10), and 90 moves it to (20, 390). These formulas need the canvas size from before the
// turn; angles other than -90, 90 and 180 leave the anchor in place.
void KelvTextLayer::rotate(int degrees)
{
    setDirection(m_direction - degrees);
    m_displayTexture.reset();
    KelvCanvas *canvas = currentCanvas();
    if (!canvas)
        return;
    const double W = canvas->getCanvasWidth(), H = canvas->getCanvasHeight();
    const QPointF p = getPosition();
    if (degrees == -90)
        setPosition(QPointF(H - p.y(), p.x()));
    else if (degrees == 90)
        setPosition(QPointF(p.y(), W - p.x()));
    else if (degrees == 180)
        setPosition(QPointF(W - p.x(), H - p.y()));
}

// The letters are turned by 180 degrees, not mirrored. On a canvas 400 wide, an unturned 100 by 40
// frame at (50, 60) flipped horizontally gets its anchor at (350, 100). It then covers x 250 to
// 350 and y 60 to 100, the mirrored place of the old frame.
void KelvTextLayer::flip(bool horizontal)
{
    // The frame's box about the anchor in document pixels, before the half turn. Turned,
    // the box lies mirrored through the anchor, so the anchor moves by the sum of the
    // box's edges across the flip's axis (whole pixels, the same both ways).
    const QRectF box = getBoundingRect(documentSize(), m_direction, m_textScale);
    setDirection(m_direction + 180);
    m_displayTexture.reset();
    if (KelvCanvas *canvas = currentCanvas()) {
        const QPointF p = getPosition();
        if (horizontal)
            setPosition(QPointF(canvas->getCanvasWidth() - p.x(), p.y() + int(box.top() + box.bottom())));
        else
            setPosition(QPointF(p.x() + int(box.left() + box.right()), canvas->getCanvasHeight() - p.y()));
    }
    renderText();
}

void KelvTextLayer::resize(double scaleX, double scaleY)
{
    // Factors multiply the stretch already present, so repeated resizes add up until the bound;
    // the anchor is not moved here.
    m_textScale = boundedScale(QSizeF(m_textScale.width() * scaleX, m_textScale.height() * scaleY));
    renderText();
}

void KelvTextLayer::onTextChanged()
{
    // Until the name is fixed, it follows the first 10 characters of the text.
    if (!m_nameFixed)
        setLayerName(getText().left(10));
    emit textChanged();
}

void KelvTextLayer::updataCanvers()
{
    if (KelvCanvas *canvas = currentCanvas())
        canvas->update();
}

// The order and the types written here are the file format, so operator>> must read the same
// sequence. The casts to qint32 fix the width of the stored numbers.
QDataStream &operator<<(QDataStream &stream, KelvTextLayer *layer)
{
    stream << layer->getAlpha() << layer->getLayerName() << layer->getPosition() << layer->getHtml()
           << layer->getText() << qint32(layer->getPermanentIndex()) << layer->isNameFixed()
           << qint32(layer->getBlendMode()) << layer->isVisible();
    if (KelvGlobalSettings::getInstance()->getKvdVersion() > 1)
        stream << qint32(layer->getDirection()) << layer->isVertical() << layer->getTextScale();
    return stream;
}

QDataStream &operator>>(QDataStream &stream, KelvTextLayer *&layer)
{
    // The pointer stays null unless everything was read and accepted, so the caller has to test
    // it. On success the caller receives a new layer to own.
    layer = nullptr;
    float opacity = 0;
    QString name, html, text;
    QPointF position;
    stream >> opacity;
    if (!KelvSafeStream::readString(stream, name))
        return stream;
    stream >> position;
    if (!KelvSafeStream::readString(stream, html) || !KelvSafeStream::readString(stream, text))
        return stream;
    // These defaults stand for documents of version 1 and below, which store no direction,
    // vertical flag or stretch.
    qint32 permanentIndex = -1, blendMode = 0, direction = 0;
    bool nameFixed = false, visible = true, vertical = false;
    QSizeF scale(1, 1);
    stream >> permanentIndex >> nameFixed >> blendMode >> visible;
    if (KelvGlobalSettings::getInstance()->getKvdDocVersion() > 1)
        stream >> direction >> vertical >> scale;
    // QDataStream keeps an error once it is set, so one test covers all the reads above.
    if (stream.status() != QDataStream::Ok)
        return stream;
    // A text stretched by nothing, or by no number, has no box.
    if (!isUsableScale(scale) || !KelvSafeStream::isUsablePoint(position) || !KelvLayerBase::isBlendMode(blendMode)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }

    auto read = std::make_unique<KelvTextLayer>(name);
    read->setAlpha(opacity);
    read->setLayerName(name);
    read->setPosition(position);
    // The name follows the restored text while it is not yet fixed.
    read->setText(text);
    read->setHtml(html);
    read->setPermanentIndex(permanentIndex);
    read->setNameFixed(nameFixed);
    read->setBlendMode(blendMode);
    read->setVisible(visible);
    read->setDirection(direction);
    read->setVertical(vertical);
    read->setTextScale(boundedScale(scale));
    layer = read.release();
    return stream;
}
