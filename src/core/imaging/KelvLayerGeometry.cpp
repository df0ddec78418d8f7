// The geometric operations of raster layers: mirror, quarter turns, crop, rescale,
// free rotation and the affine and mesh transforms.

#include "KelvLayer.h"

#include "GLExtensionFunctions.h"
#include "KelvCanvasFacts.h"
#include "KelvContextManager.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvGlobalSettings.h"
#include "KelvGpuManager.h"
#include "KelvPictureHost.h"
#include "KelvSavedDrawState.h"
#include "KelvToolUtil.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTransform>

#include <climits>
#include <cmath>

namespace {

constexpr int kRotationFilter = KelvToolUtil::Lanczos3;
constexpr int kTransformFilter = KelvToolUtil::Bicubic;
constexpr qint64 kLeastFreeVideoMemory = 209715200; // 200 MiB

// Texture coordinates of the target corners (0, 0), (W', 0), (W', H'), (0, H').
constexpr QPointF kFlipHorizontal[4] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
constexpr QPointF kFlipVertical[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
constexpr QPointF kTurnLeft[4] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
constexpr QPointF kTurnRight[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
constexpr QPointF kTurnHalf[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};

QSize canvasSize()
{
    return KelvCanvasFacts::canvasSize(KelvContextManager::getInstance()->getCurrentContext());
}

QPolygonF rectangleCorners(double width, double height)
{
    return QPolygonF({QPointF(0, 0), QPointF(width, 0), QPointF(width, height), QPointF(0, height)});
}

// Whether a texture of this size can hold the layer (and the size fits an int).
bool fitsTexture(double width, double height)
{
    if (!(width >= 1 && height >= 1 && width <= INT_MAX && height <= INT_MAX))
        return false;
    const QSize most = KelvGpuManager::getInstance()->getMaxTextureSize();
    return most.width() <= 0 || (width <= most.width() && height <= most.height());
}

// The texture utilities draw with blending on and the blend function left current. A
// fresh target must take the resampled texels as they come (straight alpha) rather
// than blended over its own content, which would darken and thin soft edges.
class ReplacingBlend
{
public:
    ReplacingBlend()
    {
        glGetIntegerv(GL_BLEND_SRC_RGB, &m_sourceRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &m_destinationRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &m_sourceAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &m_destinationAlpha);
        glBlendFunc(GL_ONE, GL_ZERO);
    }
    ~ReplacingBlend()
    {
        QOpenGLContext::currentContext()->functions()->glBlendFuncSeparate(
            GLenum(m_sourceRgb), GLenum(m_destinationRgb), GLenum(m_sourceAlpha), GLenum(m_destinationAlpha));
    }
    ReplacingBlend(const ReplacingBlend &) = delete;
    ReplacingBlend &operator=(const ReplacingBlend &) = delete;

private:
    GLint m_sourceRgb = GL_ONE;
    GLint m_destinationRgb = GL_ZERO;
    GLint m_sourceAlpha = GL_ONE;
    GLint m_destinationAlpha = GL_ZERO;
};

// Begins a pass into `texture` with an orthographic projection over its texels.
void beginPass(KelvGLFramebufferObject &fbo, const KelvGLTexture2D &texture)
{
    fbo.begin(texture.getHandle());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, texture.getWidth(), 0, texture.getHeight(), -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// A new texture whose texels are all transparent black: what a transform leaves
// uncovered stays clear.
std::unique_ptr<KelvGLTexture2D> clearedTexture(int width, int height, unsigned format)
{
    auto texture = std::make_unique<KelvGLTexture2D>(width, height, format, true);
    KelvGLFramebufferObject fbo(width, height);
    fbo.begin(texture->getHandle());
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    fbo.end();
    return texture;
}

} // namespace

bool KelvLayer::cutsToCanvas(QRectF bound)
{
    const QSize limit = KelvGlobalSettings::getInstance()->getImageLimitSize();
    if (bound.width() > limit.width() || bound.height() > limit.height())
        return true;
    const KelvGpuManager *gpu = KelvGpuManager::getInstance();
    if (gpu->getVendor().toUpper().contains(QStringLiteral("INTEL")))
        return true;
    // Unknown free memory reads as -1 KiB and counts as short.
    const qint64 freeBytes = qint64(gpu->getAvailableMemory()) * 1024;
    if (freeBytes < kLeastFreeVideoMemory)
        return true;
    return bound.width() * bound.height() * 4 * 2 > double(freeBytes);
}

// Makes sure the full-size texture holds the newest pixels: built from the host
// picture when absent (with `build`), written again when only the host is current.
bool KelvLayer::currentEntireTexture(bool build)
{
    if (!m_host || m_host->getWidth() < 1 || m_host->getHeight() < 1)
        return false;
    if (!m_entire) {
        if (!build)
            return false;
        m_entire.reset(m_host->getEntireTexture());
        m_latestPlace = 2;
    } else if (m_latestPlace == 0) {
        hostToEntireTexture();
        m_latestPlace = 2;
    }
    return true;
}

// Frees the old picture (its buffer back to the memory budget) before taking a new one
// of the same depth. When the new one cannot be had, the allocator has told the user:
// the layer takes its pixels back from the full-size texture, which still holds them,
// and false ends the step.
bool KelvLayer::replaceHostPicture(int width, int height)
{
    const unsigned depth = unsigned(m_host->getPixelWidth());
    const unsigned oldWidth = unsigned(getWidth()), oldHeight = unsigned(getHeight());
    delete m_host;
    m_host = nullptr;
    auto fresh = std::make_unique<KelvPictureHost>(unsigned(width), unsigned(height), depth);
    if (!fresh->isValid()) {
        fresh.reset();
        m_host = new KelvPictureHost(oldWidth, oldHeight, depth);
        m_host->readEntireTexture(m_entire.get());
        m_latestPlace = m_host->isValid() ? 2 : 1;
        return false;
    }
    m_host = fresh.release();
    calcHistogramSize();
    return true;
}

// The resampled texture becomes the full-size texture; render targets and reduced
// copies follow its size, the host picture reads it back, and the layer turns about
// its new middle.
void KelvLayer::adoptEntireTexture(std::unique_ptr<KelvGLTexture2D> texture)
{
    if (m_active)
        initFboTextureList();
    else
        destroyFboTextureList(); // only the active layer keeps render targets
    m_entire = std::move(texture);
    updateMipmaps();
    m_host->readEntireTexture(m_entire.get());
    m_latestPlace = 2;
    setRotationCenter(QPointF(getWidth() * 0.5, getHeight() * 0.5));
}

// One quad over a new texture of width x height, target corner i sampling the full-size
// texture at texCoords[i]: mirrors and quarter turns land on texel centres exactly.
void KelvLayer::turn(int width, int height, const QPointF (&texCoords)[4])
{
    destroyFboTextureList();
    auto target = std::make_unique<KelvGLTexture2D>(width, height, renderFormat(), true);
    {
        KelvGLFramebufferObject fbo(width, height);
        beginPass(fbo, *target);
        glDisable(GL_BLEND);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor4f(1, 1, 1, 1);
        getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, m_entire->getHandle());
        const QPointF corners[4] = {{0, 0}, {double(width), 0}, {double(width), double(height)}, {0, double(height)}};
        glBegin(GL_QUADS);
        for (int i = 0; i < 4; ++i) {
            glTexCoord2d(texCoords[i].x(), texCoords[i].y());
            glVertex2d(corners[i].x(), corners[i].y());
        }
        glEnd();
        glBindTexture(GL_TEXTURE_2D, 0);
        glFlush();
        fbo.end();
    }
    adoptEntireTexture(std::move(target));
}

void KelvLayer::flip(bool horizontal)
{
    KelvSavedDrawState saved;
    if (!currentEntireTexture(true))
        return;
    const int W = getWidth(), H = getHeight();
    turn(W, H, horizontal ? kFlipHorizontal : kFlipVertical);
    if (KelvCanvasFacts::valid(KelvContextManager::getInstance()->getCurrentContext())) {
        const QSize canvas = canvasSize();
        const QPointF p = getPosition();
        setPosition(horizontal ? QPointF(canvas.width() - p.x() - W, p.y()) : QPointF(p.x(), canvas.height() - p.y() - H));
    }
    refresh();
}

void KelvLayer::rotate(int degrees)
{
    if (degrees != 90 && degrees != -90 && degrees != 180)
        return;
    KelvSavedDrawState saved;
    if (!currentEntireTexture(true))
        return;
    const int W = getWidth(), H = getHeight();
    if (degrees == 180) {
        turn(W, H, kTurnHalf);
    } else {
        if (!replaceHostPicture(H, W))
            return;
        turn(H, W, degrees == 90 ? kTurnLeft : kTurnRight);
    }
    if (KelvCanvasFacts::valid(KelvContextManager::getInstance()->getCurrentContext())) {
        const QSize canvas = canvasSize();
        const double x = getPosition().x(), y = getPosition().y();
        if (degrees == 90)
            setPosition(QPointF(y, canvas.width() - x - W));
        else if (degrees == -90)
            setPosition(QPointF(canvas.height() - y - H, x));
        else
            setPosition(QPointF(canvas.width() - W - x, canvas.height() - H - y));
    }
    refresh();
}

void KelvLayer::clip(QRect rect)
{
    if (!m_active || !currentEntireTexture(true))
        return;
    // A rectangle reaching beyond the layer would smear its edge texels into the result.
    rect = rect.normalized() & QRect(0, 0, getWidth(), getHeight());
    if (rect.isEmpty())
        return;
    const int w = rect.width(), h = rect.height();
    if (!replaceHostPicture(w, h))
        return;
    destroyFboTextureList();
    auto target = std::make_unique<KelvGLTexture2D>(w, h, renderFormat(), true);
    KelvToolUtil::copyTextureToTexture(target.get(), m_entire.get(), QRectF(0, 0, w, h), QRectF(rect));
    adoptEntireTexture(std::move(target));
    refresh();
}

void KelvLayer::resize(double scaleX, double scaleY)
{
    if (!m_host)
        return;
    const int W = getWidth(), H = getHeight();
    const double wantedWidth = std::trunc(W * scaleX), wantedHeight = std::trunc(H * scaleY);
    // An empty or oversized result would leave the layer without pixels.
    if (!fitsTexture(wantedWidth, wantedHeight) || !currentEntireTexture(true))
        return;
    const int targetWidth = int(wantedWidth), targetHeight = int(wantedHeight);
    if (!replaceHostPicture(targetWidth, targetHeight))
        return;
    destroyFboTextureList();
    // Reductions halve at most per pass so that the resize program sees every texel.
    int w = qMax(targetWidth, (W + 1) / 2), h = qMax(targetHeight, (H + 1) / 2);
    std::unique_ptr<KelvGLTexture2D> current = std::move(m_entire);
    {
        ReplacingBlend replace;
        for (;;) {
            auto step = std::make_unique<KelvGLTexture2D>(w, h, renderFormat(), true);
            KelvToolUtil::resizeTextureToTexture(step.get(), current.get(), QRectF(0, 0, w, h),
                                                 QRectF(0, 0, current->getWidth(), current->getHeight()),
                                                 getResizeFilter());
            current = std::move(step);
            if (w == targetWidth && h == targetHeight)
                break;
            w = qMax(targetWidth, (w + 1) / 2);
            h = qMax(targetHeight, (h + 1) / 2);
        }
    }
    adoptEntireTexture(std::move(current));
    updateThumb();
}

bool KelvLayer::canTransform()
{
    return KelvCanvasFacts::valid(KelvContextManager::getInstance()->getCurrentContext()) && m_entire && m_host && getWidth() > 0 && getHeight() > 0;
}

// The shape cut to the canvas rectangle (in layer coordinates) when the clipping
// decision says so.
QPolygonF KelvLayer::cutToCanvas(const QPolygonF &shape) const
{
    if (!cutsToCanvas(shape.boundingRect()))
        return shape;
    const QRectF canvas(-getPosition(), QSizeF(canvasSize()));
    return shape.intersected(QPolygonF(canvas));
}

// Rebuilds the layer as `box` (layer coordinates): the position moves by its corner, a
// new host picture and a cleared texture of its size are made, and `draw` resamples the
// full-size texture into that texture, `offset` being the box's corner.
bool KelvLayer::transformInto(const QRectF &box, bool fixEdges,
                              const std::function<void(KelvGLTexture2D *target, QPointF offset)> &draw)
{
    if (!fitsTexture(std::trunc(box.width()), std::trunc(box.height())))
        return false; // nothing of the layer would remain
    currentEntireTexture(false);
    const int w = int(box.width()), h = int(box.height());
    if (!replaceHostPicture(w, h))
        return false;
    setPosition(getPosition() + box.topLeft());
    destroyFboTextureList();
    auto target = clearedTexture(w, h, renderFormat());
    {
        ReplacingBlend replace;
        draw(target.get(), box.topLeft());
    }
    adoptEntireTexture(std::move(target));
    m_thumb.reset();
    if (fixEdges) {
        fixTransparentBlackEdge();
        if (!m_active)
            hostToEntireTexture(); // refresh rebuilds the texture only on the active layer
    }
    refresh();
    return true;
}

void KelvLayer::applyRotation()
{
    if (!canTransform())
        return;
    const QPointF centre = getRotationCenter();
    QTransform turning;
    turning.translate(centre.x(), centre.y());
    turning.rotate(getRotationAngle());
    turning.translate(-centre.x(), -centre.y());
    const QPolygonF shape = cutToCanvas(turning.map(rectangleCorners(getWidth(), getHeight())));
    const QPolygonF source = turning.inverted().map(shape);
    const bool done = transformInto(shape.boundingRect(), true, [&](KelvGLTexture2D *target, QPointF offset) {
        KelvToolUtil::copyTextureToTexture(target, m_entire.get(), shape.translated(-offset), source, kRotationFilter);
    });
    if (done)
        setRotationAngle(0);
}

void KelvLayer::applyAffine(QPolygonF corners)
{
    if (!canTransform() || corners.size() != 4)
        return;
    const QPolygonF source = rectangleCorners(getWidth(), getHeight());
    // What falls outside the (cut) box is lost: the uncut corners are drawn.
    transformInto(cutToCanvas(corners).boundingRect(), false, [&](KelvGLTexture2D *target, QPointF offset) {
        KelvToolUtil::copyTextureToTexture(target, m_entire.get(), corners.translated(-offset), source,
                                           kTransformFilter);
    });
}

void KelvLayer::tesselateAffine(QPolygonF corners, QList<QPointF> vertices, QList<QPointF> texCoords)
{
    if (!canTransform() || corners.isEmpty())
        return;
    transformInto(cutToCanvas(corners).boundingRect(), true, [&](KelvGLTexture2D *target, QPointF offset) {
        QList<QPointF> moved;
        moved.reserve(vertices.size());
        for (const QPointF &vertex : vertices)
            moved.append(vertex - offset);
        KelvToolUtil::tesselateTextureToTexture(target, m_entire.get(), QPolygonF(), QPolygonF(), moved, texCoords,
                                                kTransformFilter);
    });
}

void KelvLayer::setPreviewShape(const QList<QPointF> &vertices, const QList<QPointF> &texCoords)
{
    const qsizetype count = qMin(vertices.size(), texCoords.size());
    m_previewVertices = vertices.mid(0, count);
    m_previewTexCoords = texCoords.mid(0, count);
}

void KelvLayer::setPreviewQuad(const QPolygonF &corners)
{
    if (corners.size() != 4) {
        clearPreviewShape();
        return;
    }
    // Corners 1, 2, 0, 3 as a strip make the triangles (0, 1, 2) and (0, 2, 3), the ones
    // of the polygon the bake draws.
    static const int kOrder[4] = {1, 2, 0, 3};
    static const QPointF kTexCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    QList<QPointF> vertices, texCoords;
    for (int i : kOrder) {
        vertices << corners[i];
        texCoords << kTexCorners[i];
    }
    setPreviewShape(vertices, texCoords);
}

void KelvLayer::clearPreviewShape()
{
    m_previewVertices.clear();
    m_previewTexCoords.clear();
}
