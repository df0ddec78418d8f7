#ifndef KELVLAYER_H
#define KELVLAYER_H

#include "KelvLayerBase.h"

#include <QDataStream>
#include <QList>
#include <QPair>
#include <QRect>
#include <QRectF>
#include <QVector>

#include <functional>
#include <memory>

class KelvGLTextureLuminance;
class KelvLayerMask;

// A raster layer: its pixels in host memory and, while it is the active layer, as a
// full-size texture with reduced copies of a half, a quarter and an eighth, plus the
// render targets filters draw into. The latest place says where the newest pixels are:
// 0 host picture only, 1 the full-size texture is newer, 2 both agree.
class KELVCORE_EXPORT KelvLayer : public KelvLayerBase
{
    Q_OBJECT

public:
    using FboTexture = QPair<KelvGLTexture2D *, QRect>;

    explicit KelvLayer(const QString &name);
    ~KelvLayer() override;

    void active() override;
    void disactive(bool dropFullTexture) override;
    KelvPictureHost *getPictureHost() override;
    int getWidth() override;
    int getHeight() override;
    void renderToImage(QImage *image, KelvContext *document) override;
    KelvGLTexture2D *getThumbTexture() override;
    QPolygonF getThumbQuadOnFbo(QPointF origin, float scale) override;
    bool needShaderBlending() override;

    // Takes the picture (its previous owner keeps the previous one).
    void setKelvPictureHost(KelvPictureHost *host);
    // Takes the picture in place of its own, which it deletes: the layer is then as a new
    // one holding it would be (at the origin, its textures rebuilt while it is active),
    // and reuses what it can of its textures' storage. A null picture changes nothing.
    void replacePicture(KelvPictureHost *host);
    // Whether the reduced copies (half, quarter, eighth) are made; they only serve the
    // view of a zoomed-out layer. A layer that is not shown long (a batch run's) does
    // without them, and its view then draws from the full-size texture.
    void setKeepsReducedCopies(bool keep);
    // While deferred, the view-resolution thumbnail is not redrawn but only marked due,
    // and it is drawn once when the deferral ends: for work that changes the layer
    // several times before the view shows it.
    void setThumbDeferred(bool deferred);
    KelvGLTexture2D *getEntireTexture() const { return m_entire.get(); }
    KelvGLTexture2D *getHalfTexture() const { return m_half.get(); }
    KelvGLTexture2D *getQuarterTexture() const { return m_quarter.get(); }
    KelvGLTexture2D *getOcativeTexture() const { return m_eighth.get(); }
    KelvGLTexture2D *getHistogramThumb() const { return m_histogramThumb.get(); }
    int getLatestPlace() const { return m_latestPlace; }
    void setLatestPlace(int place) { m_latestPlace = place; }
    bool isActive() const { return m_active; }
    void copyToClipboard() {}

    void deleteFullTexture();
    void deleteTextures();
    void refresh();
    void hostToEntireTexture();
    void fboTextureToHost(bool);
    void fboToEntireTexture();
    // Pixels newer on the GPU (latest place 1) go to the host picture; both then agree.
    void readBackIfNewer();
    void updateMipmaps();
    void updateHalfImage();
    void updateQuarterImage();
    void updateOcativeImage();
    void initFboTextureList();
    void destroyFboTextureList();
    QVector<FboTexture> getFboTextureList() const;

    // The view-resolution thumbnail: the part of the layer the canvas view shows (the
    // thumb region, layer pixels) reduced by the thumb scale (layer pixels per texel).
    // The canvas view drives it; GL work runs in the process's context.
    void updateThumb();
    // After the region or scale changed (both already hold the new values): keeps what
    // still overlaps and draws only the uncovered parts when it fills from host memory.
    void updateThumb(QRectF oldRegion, QRectF newRegion, float oldScale, float newScale);
    void updateVisibleRect(QRectF visible);
    // Redraws the layer pixels of `rect` (corners inclusive) from host memory.
    void updateThumbRegion(QRect rect);
    float getThumbScale() const { return float(m_thumbScale); }
    QRectF getThumbRegion() const { return m_thumbRegion; }
    QRectF getThumbTexCoord();
    // The part of `rect` (document pixels) within the thumb region, relative to it.
    QRectF getThumbRegionCoord(QRectF rect);
    // The parts of `outer` outside `inner`: top, bottom, left and right strips.
    static QVector<QRectF> getCompRegions(QRectF outer, QRectF inner);
    void updateFullThumb();
    void calcHistogramSize();

    QRectF getBoundedTexCoord(QRectF rect);
    QRectF getWorkingRect(QRectF *a, QRectF *b);

    void createLayerMask();
    // Forgets the mask without deleting it: an undo step keeps it.
    void removeLayerMask();
    void setLayerMask(KelvLayerMask *mask);
    KelvLayerMask *getLayerMask() const { return m_mask; }
    bool hasLayerMask() const { return m_mask != nullptr; }
    KelvGLTextureLuminance *getLayerMaskTexture() const;
    QRectF getLayerMaskTexCoord();
    bool isLayerMaskVisible();
    void setLayerMaskVisible(bool visible);
    bool isEdittingMask();
    void setEdittingMask(bool editing);
    bool isLayerMaskLocked() const { return m_maskLocked; }
    void setLayerMaskLocked(bool locked) { m_maskLocked = locked; }
    QPointF getLayerMaskPosition() const { return m_maskPosition; }
    void setLayerMaskPosition(QPointF position) { m_maskPosition = position; }

    // Gives fully transparent pixels the colour of a nearby visible one.
    void fixTransparentBlackEdge();

    // The render targets of a layer of this size: one, or four quarters for large layers.
    static QVector<QRect> fboRegions(int width, int height);

    // Geometry. Each operation resamples the full-size texture into a new one and reads
    // it back into a new host picture, so both agree afterwards (latest place 2); the
    // layer mask keeps its size and content. A layer without a full-size texture gets
    // one from its host picture first (the transforms need one and do nothing without).
    // Mirrors left-right (true) or upside down; the position mirrors within the canvas.
    void flip(bool horizontal) override;
    // 90 turns counter-clockwise, -90 clockwise, 180 half a turn; other values do nothing.
    void rotate(int degrees) override;
    // Active layers only: keeps the inclusive rectangle of the layer; position unchanged.
    void clip(QRect rect);
    // Sizes truncate; reductions go by halves at most per pass; position unchanged.
    void resize(double scaleX, double scaleY) override;
    // Bakes the rotation angle about the rotation centre into the pixels.
    void applyRotation();
    // Maps the layer's rectangle onto `corners` (layer coordinates: top-left, top-right,
    // bottom-right, bottom-left).
    void applyAffine(QPolygonF corners);
    // Maps the layer through a triangle strip: `vertices` in layer coordinates,
    // `texCoords` normalised; `corners` bounds the result.
    void tesselateAffine(QPolygonF corners, QList<QPointF> vertices, QList<QPointF> texCoords);
    // The shape a transform tool shows before it is applied: a triangle strip whose
    // vertex i (layer pixels) takes texture coordinate i (0 to 1) of the full-size
    // texture. While it is set the canvas view draws the layer through it at the layer's
    // own place in the stack (under the layers above, with its opacity and blend mode).
    void setPreviewShape(const QList<QPointF> &vertices, const QList<QPointF> &texCoords);
    // The layer's rectangle mapped onto four corners (layer pixels: top-left, top-right,
    // bottom-right, bottom-left), split as applyAffine splits it.
    void setPreviewQuad(const QPolygonF &corners);
    void clearPreviewShape();
    bool hasPreviewShape() const { return !m_previewVertices.isEmpty(); }
    const QList<QPointF> &getPreviewVertices() const { return m_previewVertices; }
    const QList<QPointF> &getPreviewTexCoords() const { return m_previewTexCoords; }
    // Whether a transformed layer with the bounding box `bound` is cut to the canvas:
    // beyond the image size limit, on Intel GPUs, or when video memory is short or unknown.
    static bool cutsToCanvas(QRectF bound);

private:
    void replaceReduced(std::unique_ptr<KelvGLTexture2D> &copy, double factor);
    void updateReduced(std::unique_ptr<KelvGLTexture2D> &copy, double factor,
                       std::initializer_list<std::pair<KelvGLTexture2D *, int>> sources);
    unsigned renderFormat() const;
    void buildReducedCopies();
    void ensureReducedCopies(double scale);
    bool currentEntireTexture(bool build);
    bool replaceHostPicture(int width, int height);
    void adoptEntireTexture(std::unique_ptr<KelvGLTexture2D> texture);
    void turn(int width, int height, const QPointF (&texCoords)[4]);
    bool canTransform();
    QPolygonF cutToCanvas(const QPolygonF &shape) const;
    bool transformInto(const QRectF &box, bool fixEdges,
                       const std::function<void(KelvGLTexture2D *target, QPointF offset)> &draw);
    std::unique_ptr<KelvGLTexture2D> newThumbTexture(QRectF region, double scale) const;
    bool fillThumbFromTextures(KelvGLTexture2D *thumb, QRectF region, double scale) const;
    void drawThumbFromHost(KelvGLTexture2D *thumb, QRectF part, double scale, QPointF origin) const;
    void reuseThumb(KelvGLTexture2D *thumb, QRectF oldRegion, QRectF newRegion, double oldScale,
                    double newScale) const;

    std::unique_ptr<KelvGLTexture2D> m_thumb;
    std::unique_ptr<KelvGLTexture2D> m_histogramThumb;
    std::unique_ptr<KelvGLTexture2D> m_entire;
    std::unique_ptr<KelvGLTexture2D> m_half;
    std::unique_ptr<KelvGLTexture2D> m_quarter;
    std::unique_ptr<KelvGLTexture2D> m_eighth;
    KelvPictureHost *m_host = nullptr; // owned; replaced without deleting (undo keeps it)
    double m_thumbScale = 1;
    QRectF m_thumbRegion;
    bool m_active = false;
    int m_latestPlace = 0;
    QVector<FboTexture> m_fboTextures; // textures owned
    bool m_thumbDeferred = false;
    bool m_thumbDue = false;
    bool m_keepHalf = true;
    bool m_keepQuarter = true;
    bool m_keepEighth = true;
    int m_histogramThumbWidth = 0;
    int m_histogramThumbHeight = 0;
    KelvLayerMask *m_mask = nullptr; // a child of the layer
    bool m_editingMask = false;
    bool m_maskVisible = false;
    QPointF m_maskPosition;
    bool m_maskLocked = false;
    QList<QPointF> m_previewVertices;
    QList<QPointF> m_previewTexCoords;
};

KELVCORE_EXPORT QDataStream &operator<<(QDataStream &stream, KelvLayer *layer);
// Validates the record before allocating; on a bad record the stream's status is set
// and layer stays null.
KELVCORE_EXPORT QDataStream &operator>>(QDataStream &stream, KelvLayer *&layer);

#endif // KELVLAYER_H
