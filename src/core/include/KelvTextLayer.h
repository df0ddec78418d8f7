#ifndef KELVTEXTLAYER_H
#define KELVTEXTLAYER_H

#include "KelvLayerBase.h"

#include <QDataStream>
#include <QFont>
#include <QRectF>
#include <QSizeF>

#include <memory>

class KelvCanvas;
class KelvTextControl;
class QPainter;
class QTextCharFormat;
class QTextDocument;

// A layer of editable rich text. It keeps no pixels: it renders its document on demand,
// at the view's framebuffer scale for compositing (the display texture), with cursor and
// selection for editing on the canvas, and at full resolution for export. Its position
// is the anchor, where the text frame's origin sits in the document; the frame turns
// about it by the direction (clockwise, in steps the commands choose) after the text
// scale has stretched it.
class KELVCORE_EXPORT KelvTextLayer : public KelvLayerBase
{
    Q_OBJECT

public:
    explicit KelvTextLayer(const QString &name);
    ~KelvTextLayer() override;

    void disactive(bool dropFullTexture) override;
    // The display texture's size: framebuffer pixels, 0 without a canvas.
    int getWidth() override;
    int getHeight() override;
    // Blends the full-resolution text, where the view shows it, over a picture of the
    // document's size.
    void renderToImage(QImage *image, KelvContext *document) override;
    KelvGLTexture2D *getThumbTexture() override;
    QPolygonF getThumbQuadOnFbo(QPointF origin, float scale) override;
    void resize(double scaleX, double scaleY) override;
    // A quarter turn counter-clockwise (90), clockwise (-90) or a half turn (180) of
    // the whole document, called before the document takes its turned size.
    void rotate(int degrees) override;
    // Text is never mirrored: it turns by half a turn and its anchor moves so that its
    // box lands where the mirrored box would.
    void flip(bool horizontal) override;

    // Stores the text and names the layer after it; the document is left alone.
    void setText(const QString &text);
    // The document's plain text.
    QString getText() const;
    void setHtml(const QString &html);
    QString getHtml() const;
    QTextDocument *getDoc() const { return m_document; }
    KelvTextControl *getTextControl() const { return m_control.get(); }
    void setFont(const QFont &font) { m_font = font; }
    QFont getFont() const { return m_font; }
    void setTextPoint(double points) { m_font.setPointSizeF(points); }
    double getTextPoint() const { return m_font.pointSizeF(); }
    void setTextFlag(Qt::AlignmentFlag alignment) { m_alignment = alignment; }
    Qt::AlignmentFlag getTextFlag() const { return m_alignment; }
    void setTextScale(QSizeF scale) { m_textScale = scale; }
    QSizeF getTextScale() const { return m_textScale; }
    // Kept in 0 to 359.
    void setDirection(int degrees);
    int getDirection() const { return m_direction; }
    void setVertical(bool vertical) { m_vertical = vertical; }
    bool isVertical() const { return m_vertical; }
    bool isNameFixed() const { return m_nameFixed; }
    void setNameFixed(bool fixed) { m_nameFixed = fixed; }
    void copyToClipboard();

    // Formats the selection, or the word under the cursor, and the text typed next.
    void mergeFormatOnWordOrSelection(QTextCharFormat &format);
    // The box of a size x size frame stretched by scale, then turned by angle degrees
    // clockwise about the origin.
    static QRectF getBoundingRect(QSizeF size, int angle, QSizeF scale);
    // The text at `scale` document pixels per image pixel; with plain false, with the
    // cursor and selection of editing. Null without a canvas.
    QImage renderText(bool plain, float scale);
    // Rebuilds the display texture for the canvas's current scale.
    void renderText();
    // A new texture of the text at full resolution; the caller owns it.
    KelvGLTexture2D *getEntireTexture();
    // Where the top-left corner of that texture lies in the document: the anchor moved
    // by the turned frame's reach to the left and above.
    QPointF getEntirePosition() const;
    // Draws the layer under editing in canvas widget pixels.
    void editRender(QPainter *painter);
    // Whether the canvas widget point lies on the text's box, edges included.
    bool hitTest(int x, int y);
    // A canvas widget point in the frame's unturned, unscaled coordinates, still offset
    // by the anchor's widget position.
    QPointF mapToNoScaleNoRotation(QPointF point);

signals:
    void textChanged();

private slots:
    // Names the layer after the text unless its name is fixed.
    void onTextChanged();
    void updataCanvers();

private:
    static KelvCanvas *currentCanvas();
    QSizeF documentSize() const;
    QPointF anchorOnWidget(KelvCanvas *canvas) const;
    bool editingWithSelection(KelvCanvas *canvas) const;

    QFont m_font;
    QString m_text;
    Qt::AlignmentFlag m_alignment = Qt::AlignLeft;
    std::unique_ptr<KelvGLTexture2D> m_displayTexture;
    std::unique_ptr<KelvTextControl> m_control;
    QTextDocument *m_document; // a child of the layer
    std::unique_ptr<QPainter> m_painter;
    bool m_nameFixed = false;
    int m_direction = 0;
    bool m_vertical = false;
    QSizeF m_textScale{1, 1};
};

KELVCORE_EXPORT QDataStream &operator<<(QDataStream &stream, KelvTextLayer *layer);
// Reads one layer record into a new layer the caller owns; on a bad record the stream's
// status is set and layer stays null.
KELVCORE_EXPORT QDataStream &operator>>(QDataStream &stream, KelvTextLayer *&layer);

#endif // KELVTEXTLAYER_H
