/*
 * Holds one layer's pixels in host memory and, while it is active, also in a full-size texture,
 * reduced copies and render targets, and draws the on-screen thumbnail from whichever fits.
 * m_latestPlace says where the current pixels are: 0 host memory, 1 the full-size texture, 2 both.
 * Pixels arrive through setKelvPictureHost or replacePicture, go up to the GPU in refresh, and
 * come back through readBackIfNewer when the layer is deactivated or rendered to an image. The
 * stream operators save a layer and rebuild it with its mask.
 */
#include "KelvLayer.h"

#include "KelvCanvasFacts.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTexture2D.h"
#include "KelvGLTextureLuminance.h"
#include "KelvGlobalSettings.h"
#include "KelvLayerManager.h"
#include "KelvLayerMask.h"
#include "KelvPictureHost.h"
#include "KelvSafeStream.h"
#include "KelvToolUtil.h"

#include <cmath>
#include <cstring>

namespace {

// A layer past any one of these limits, total pixels or either side, gets its render targets in
// four parts; see fboRegions.
constexpr qint64 kSplitPixels = 16793603;
constexpr int kSplitSide = 5999;

int reducedSide(int side, double factor)
{
    // Rounded up so that an odd last column or row still has a place in the copy: 101 pixels at
    // 0.5 give 51.
    return int(std::ceil(side * factor));
}

// One row of the covered span of a layer blended over an image row (8-bit channels).
void blendRow(const KelvPictureHost *host, int y, int firstX, int lastX, float opacity, uchar *imageRow, int px)
{
    for (int x = firstX; x <= lastX; ++x) {
        const Pixel8bit s = host->getPixel8bit(x, y);
        // Coverage from 0 to 1. The conversions below truncate: opaque white at opacity 0.5 over
        // an all-zero pixel gives 127 in all four bytes.
        const float a = float(s.alpha * opacity / 255.0f);
        uchar *d = imageRow + qint64(x + px) * 4;
        d[0] = uchar(a * s.blue + (1 - a) * d[0]);
        d[1] = uchar(a * s.green + (1 - a) * d[1]);
        d[2] = uchar(a * s.red + (1 - a) * d[2]);
        d[3] = uchar(255 * a + (1 - a) * d[3]);
    }
}

// Gives fully clear pixels the colour of the first non-clear pixel found within the radius,
// scanning rows from the top and each row from the left, so not necessarily the nearest. Their
// alpha stays 0, and a pixel with no such neighbour is left as it was.
template <typename Channel>
void fillTransparent(Channel *pixels, const Channel *copy, int width, int height, int radius)
{
#pragma omp parallel for schedule(dynamic, 16)
    // Rows cost very different amounts, since opaque pixels are skipped and clear ones search a
    // window, so they are dealt out in batches of 16 as threads become free.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Channel *p = pixels + (qint64(y) * width + x) * 4;
            if (p[3] != 0)
                continue;
            bool found = false;
            // The break below leaves just the inner loop; testing found here ends the outer one.
            for (int sy = qMax(0, y - radius); sy <= qMin(height - 1, y + radius) && !found; ++sy) {
                for (int sx = qMax(0, x - radius); sx <= qMin(width - 1, x + radius); ++sx) {
                    const Channel *q = copy + (qint64(sy) * width + sx) * 4;
                    if (q[3] != 0) {
                        p[0] = q[0];
                        p[1] = q[1];
                        p[2] = q[2];
                        found = true;
                        break;
                    }
                }
            }
        }
    }
}

} // namespace

KelvLayer::KelvLayer(const QString &name)
    : KelvLayerBase(name, nullptr)
{
    setresizefilter(2);
}

KelvLayer::~KelvLayer()
{
    // Must come before the host is deleted, because disactive may still read the full-size texture
    // back into it.
    if (m_active)
        disactive(true);
    delete m_host; // its buffer goes back to the memory budget
    destroyFboTextureList();
}

// The layer keeps ownership. While m_latestPlace is 1 these pixels lag behind the full-size
// texture until readBackIfNewer runs.
KelvPictureHost *KelvLayer::getPictureHost()
{
    return m_host;
}

int KelvLayer::getWidth()
{
    return m_host ? m_host->getWidth() : 0;
}

int KelvLayer::getHeight()
{
    return m_host ? m_host->getHeight() : 0;
}

// Null until a thumbnail has been drawn. A change of region or scale replaces the texture, so the
// pointer should not be kept across updates.
KelvGLTexture2D *KelvLayer::getThumbTexture()
{
    return m_thumb.get();
}

QPolygonF KelvLayer::getThumbQuadOnFbo(QPointF origin, float scale)
{
    const double k = m_thumbScale;
    const double width = m_thumb ? m_thumb->getActualWidth() : 0;
    const double height = m_thumb ? m_thumb->getActualHeight() : 0;
    const QPointF position = getPosition();
    return QPolygonF(QRectF(float((m_thumbRegion.x() + position.x() - origin.x()) / scale),
                            float((m_thumbRegion.y() + position.y() - origin.y()) / scale),
                            float(width * k * k / scale / scale), float(height * k * k / scale / scale)));
}

// The thumbnail region as fractions of the layer: x 100 and width 200 in a layer 400 wide give
// 0.25 and 0.5. The layer's size is the divisor, so it must not be zero.
QRectF KelvLayer::getThumbTexCoord()
{
    const double w = getWidth(), h = getHeight();
    const QRectF &r = m_thumbRegion;
    return QRectF(float(r.x() / w), float(r.y() / h), float(r.width() / w), float(r.height() / h));
}

// Takes a canvas rectangle and returns the part inside the thumbnail region as fractions of that
// region. With the layer at x 10 and a region from 0 to 100, a rectangle at x 35 with width 50
// starts at 25 in the layer and gives 0.25 and 0.5.
QRectF KelvLayer::getThumbRegionCoord(QRectF rect)
{
    const QRectF &r = m_thumbRegion;
    const QRectF t = rect.translated(-getPosition()) & r;
    return QRectF(float((t.x() - r.x()) / r.width()), float((t.y() - r.y()) / r.height()),
                  float(t.width() / r.width()), float(t.height() / r.height()));
}

// Splits outer minus inner into strips that do not overlap; inner must lie within outer. The top
// and bottom strips take the full width, the side strips just the height of inner. Outer 100 x 80
// with inner at (20, 10) sized 50 x 40 gives 100 x 10, 100 x 30, 20 x 40 and 30 x 40.
QVector<QRectF> KelvLayer::getCompRegions(QRectF outer, QRectF inner)
{
    const QRectF &o = outer, &i = inner;
    const QRectF strips[] = {
        QRectF(o.x(), o.y(), o.width(), i.y() - o.y()),
        QRectF(o.x(), i.y() + i.height(), o.width(), o.y() + o.height() - (i.y() + i.height())),
        QRectF(o.x(), i.y(), i.x() - o.x(), i.height()),
        QRectF(i.x() + i.width(), i.y(), o.x() + o.width() - (i.x() + i.width()), i.height()),
    };
    QVector<QRectF> parts;
    for (const QRectF &strip : strips) {
        // Where inner touches an edge of outer the strip has no area and is left out.
        if (strip.width() > 0 && strip.height() > 0)
            parts.append(strip);
    }
    return parts;
}

namespace {

// The view's scale as thumbnails use it: up to 200 % they hold screen resolution,
// beyond it layer resolution.
double thumbViewScale()
{
    // The scale counts layer pixels per screen pixel, so 0.5 is 200 % and gives a thumbnail with
    // two texels per layer pixel along each side. At 0.4 the result is 1, one texel per layer
    // pixel.
    const double s = KelvCanvasFacts::scale(KelvContextManager::getInstance()->getCurrentContext());
    return s < 0.5 ? 1.0 : s;
}

// Layer pixels covering `part`, corners inclusive, truncated to whole pixels.
QRect wholePixels(const QRectF &part)
{
    // The minus one is there because QRect built from two points includes both: x 10 with width 20
    // covers pixels 10 to 29.
    return QRect(QPoint(int(part.x()), int(part.y())),
                 QPoint(int(part.x() + part.width() - 1), int(part.y() + part.height() - 1)));
}

QRectF scaled(const QRectF &r, double factor)
{
    return QRectF(r.x() * factor, r.y() * factor, r.width() * factor, r.height() * factor);
}

} // namespace

// The texture has whole texels while its actual size keeps the fraction: a region 101 wide at
// scale 2 allocates 51 texels and records 50.5, which the drawing code uses as the true extent.
std::unique_ptr<KelvGLTexture2D> KelvLayer::newThumbTexture(QRectF region, double scale) const
{
    auto thumb = std::make_unique<KelvGLTexture2D>(int(std::ceil(region.width() / scale)),
                                                   int(std::ceil(region.height() / scale)), GL_RGBA8, true);
    thumb->setActualWidth(region.width() / scale);
    thumb->setActualHeight(region.height() / scale);
    return thumb;
}

// The smallest copy that still has at least the thumbnail's resolution, else the
// full-size texture; false when the layer has neither and host memory must serve.
bool KelvLayer::fillThumbFromTextures(KelvGLTexture2D *thumb, QRectF region, double scale) const
{
    const QRectF target(0, 0, thumb->getActualWidth(), thumb->getActualHeight());
    const std::pair<KelvGLTexture2D *, double> reduced[] = {
        {m_eighth.get(), 8}, {m_quarter.get(), 4}, {m_half.get(), 2}};
    // Runs from the smallest copy to the largest, so the first match is the cheapest. At scale 5
    // the eighth is too coarse, and the quarter serves, with a region 400 wide read as 100 of its
    // texels.
    for (const auto &[copy, factor] : reduced) {
        if (copy && scale >= factor) {
            KelvToolUtil::copyTextureToTexture(thumb, copy, target, scaled(region, 1 / factor));
            return true;
        }
    }
    if (!m_entire)
        return false;
    // The region as it stands, fractions included, as the reduced copies and host memory
    // draw it: a layer looks the same whichever of them it is drawn from.
    KelvToolUtil::copyTextureToTexture(thumb, m_entire.get(), target, region);
    return true;
}

// The origin is the layer point at the thumbnail's top left corner. It stays the corner of the
// whole region even when part is just a strip of it.
void KelvLayer::drawThumbFromHost(KelvGLTexture2D *thumb, QRectF part, double scale, QPointF origin) const
{
    m_host->writeThumbTexture(thumb, wholePixels(part), scale, scale, origin);
}

// While deferred, updates merely set m_thumbDue, so any number of them ends in one redraw here.
// The old texture has to go first, because updateThumb() would otherwise draw into one sized for
// an earlier region or scale.
void KelvLayer::setThumbDeferred(bool deferred)
{
    m_thumbDeferred = deferred;
    if (!deferred && m_thumbDue) {
        m_thumbDue = false;
        m_thumb.reset(); // drawn anew for the region and scale as they are now
        updateThumb();
    }
}

void KelvLayer::updateThumb()
{
    if (m_thumbDeferred) {
        m_thumbDue = true;
        return;
    }
    if (!m_host || !KelvCanvasFacts::valid(KelvContextManager::getInstance()->getCurrentContext()))
        return;
    // An existing thumbnail is drawn over in place, which is right only while its size matches
    // m_thumbRegion and m_thumbScale.
    if (!m_thumb)
        m_thumb = newThumbTexture(m_thumbRegion, m_thumbScale);
    // Has to run before the fill below, which can pick just those copies that exist by then.
    ensureReducedCopies(m_thumbScale);
    if (!fillThumbFromTextures(m_thumb.get(), m_thumbRegion, m_thumbScale))
        drawThumbFromHost(m_thumb.get(), m_thumbRegion, m_thumbScale, m_thumbRegion.topLeft());
    setRotationCenter(QPointF(getWidth() * 0.5, getHeight() * 0.5));
}

// Takes the visible rectangle in canvas coordinates and keeps the layer's share of it in layer
// coordinates. A layer 400 wide at x 100, seen through a view from 0 to 300, gets a region from 0
// to 200.
void KelvLayer::updateVisibleRect(QRectF visible)
{
    if (!m_host)
        return;
    // Kept because the existing thumbnail was drawn for these values, and reusing its pixels needs
    // them.
    const QRectF oldRegion = m_thumbRegion;
    const double oldScale = m_thumbScale;
    const QRectF layer(getPosition(), QSizeF(getWidth(), getHeight()));
    m_thumbRegion = (layer & visible).translated(-getPosition());
    m_thumbScale = KelvCanvasFacts::valid(KelvContextManager::getInstance()->getCurrentContext()) ? thumbViewScale() : 1.0;
    updateThumb(oldRegion, m_thumbRegion, float(oldScale), float(m_thumbScale));
}

// Moves the thumbnail to a new region or scale. The new texture is built beside the old one, as
// reuseThumb copies out of m_thumb, and takes its place at the end.
void KelvLayer::updateThumb(QRectF oldRegion, QRectF newRegion, float oldScale, float newScale)
{
    if (m_thumbDeferred) {
        m_thumbDue = true;
        return;
    }
    if (!m_host || !KelvCanvasFacts::valid(KelvContextManager::getInstance()->getCurrentContext()))
        return;
    ensureReducedCopies(newScale);
    if (!m_thumb) {
        m_thumb = newThumbTexture(newRegion, newScale);
        if (!fillThumbFromTextures(m_thumb.get(), newRegion, newScale))
            drawThumbFromHost(m_thumb.get(), newRegion, newScale, newRegion.topLeft());
        return;
    }
    if (oldRegion == newRegion && oldScale == newScale)
        return;
    std::unique_ptr<KelvGLTexture2D> thumb = newThumbTexture(newRegion, newScale);
    if (!fillThumbFromTextures(thumb.get(), newRegion, newScale))
        reuseThumb(thumb.get(), oldRegion, newRegion, oldScale, newScale);
    m_thumb = std::move(thumb);
}

// A layer without textures: the overlap moves over from the old thumbnail on the GPU
// and host memory draws only the rest, unless shrinking from a reduced thumbnail
// would lose detail.
void KelvLayer::reuseThumb(KelvGLTexture2D *thumb, QRectF oldRegion, QRectF newRegion, double oldScale,
                           double newScale) const
{
    const QRectF overlap = oldRegion & newRegion;
    // Going from scale 4 to 2 needs twice the detail the old thumbnail has, so everything is drawn
    // from the host. Going from 1 to 0.5 can reuse it, since it already holds each layer pixel.
    if (overlap.isEmpty() || (newScale < oldScale && oldScale > 1)) {
        drawThumbFromHost(thumb, newRegion, newScale, newRegion.topLeft());
        return;
    }
    // Both rectangles are in texels of their own thumbnail. With an old region from 0 to 200, a
    // new one from 50 to 250 and scale 2 for both, the overlap 50 to 200 is read from 25 to 100
    // and written to 0 to 75.
    KelvToolUtil::copyTextureToTexture(thumb, m_thumb.get(),
                                       scaled(overlap.translated(-newRegion.topLeft()), 1 / newScale),
                                       scaled(overlap.translated(-oldRegion.topLeft()), 1 / oldScale));
    // Rounded inwards to whole layer pixels, so that pixels cut by the edge of the overlap are
    // drawn again from the host: 10.4 to 50.6 becomes 11 to 50.
    const double left = std::ceil(overlap.x()), top = std::ceil(overlap.y());
    const QRectF interior(left, top, std::floor(overlap.x() + overlap.width()) - left,
                          std::floor(overlap.y() + overlap.height()) - top);
    // Also when magnifying from a thumbnail of at most full resolution: what was not
    // shown before has no pixels in the old thumbnail.
    for (const QRectF &part : getCompRegions(newRegion, interior))
        drawThumbFromHost(thumb, part, newScale, newRegion.topLeft());
}

// Redraws the changed layer pixels from host memory, not from the textures, so the host must hold
// them before the call. The reduced copies are not touched.
void KelvLayer::updateThumbRegion(QRect rect)
{
    if (!m_host)
        return;
    if (m_thumbDeferred) {
        m_thumbDue = true;
        return;
    }
    if (!m_thumb) {
        m_thumb = newThumbTexture(m_thumbRegion, m_thumbScale);
        drawThumbFromHost(m_thumb.get(), m_thumbRegion, m_thumbScale, m_thumbRegion.topLeft());
    }
    m_host->writeThumbTexture(m_thumb.get(), rect, m_thumbScale, m_thumbScale, m_thumbRegion.topLeft());
}

// Chosen from the host's bytes per pixel, where 8 means four 16-bit channels; a layer without a
// host gets the 8-bit format.
unsigned KelvLayer::renderFormat() const
{
    // A 16-bit layer keeps 16 bits through filters.
    return m_host && m_host->getPixelWidth() == 8 ? GL_RGBA16 : GL_RGBA8;
}

// The layer takes ownership of the host. A host it already had is not deleted here; replacePicture
// does that itself.
void KelvLayer::setKelvPictureHost(KelvPictureHost *host)
{
    if (!host)
        return;
    // The first host starts with the whole picture as its region. Later ones keep the region and
    // scale the view has set.
    if (!m_host) {
        m_thumbRegion = QRectF(0, 0, host->getWidth(), host->getHeight());
        KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
        m_thumbScale = qMax(1.0, KelvCanvasFacts::valid(document) ? KelvCanvasFacts::scale(document) : 1.0);
    }
    m_host = host;
    // Textures made from earlier pixels no longer count as current.
    m_latestPlace = 0;
    setRotationCenter(QPointF(host->getWidth() * 0.5, host->getHeight() * 0.5));
    // Needs m_host in place, since the size is worked out from the layer's width and height.
    calcHistogramSize();
}

// Takes ownership of the new host and frees the old one; null or the present host changes nothing.
// An active layer uploads the new pixels at once, an inactive one drops its textures so that
// active() uploads them later.
void KelvLayer::replacePicture(KelvPictureHost *host)
{
    if (!host || host == m_host)
        return;
    KelvPictureHost *old = m_host;
    m_host = nullptr; // the thumbnail region starts over at the new size
    setKelvPictureHost(host);
    delete old;
    setPosition(QPointF(0, 0));
    if (!m_active) {
        deleteTextures();
        destroyFboTextureList();
        return;
    }
    refresh();
    m_latestPlace = 2;
}

// Switching off frees the copies at once. Switching on just sets the flags; the copies are made by
// the next refresh of an active layer or by ensureReducedCopies.
void KelvLayer::setKeepsReducedCopies(bool keep)
{
    m_keepHalf = m_keepQuarter = m_keepEighth = keep;
    if (!keep) {
        m_half.reset();
        m_quarter.reset();
        m_eighth.reset();
    }
}

void KelvLayer::calcHistogramSize()
{
    const double s = KelvCanvasFacts::histogramThumbScale(KelvContextManager::getInstance()->getCurrentContext());
    // Truncation can give 0 for a thin layer: 15 pixels at 0.05 make 0.75. updateFullThumb skips
    // such a size.
    m_histogramThumbWidth = int(s * getWidth());
    m_histogramThumbHeight = int(s * getHeight());
}

// Splits large layers into quarters, clockwise from the top left. The right and bottom parts take
// the odd pixel: a width of 7001 gives 3500 and 3501. The product is formed in 64 bits so that
// large sides cannot overflow it.
QVector<QRect> KelvLayer::fboRegions(int width, int height)
{
    if (qint64(width) * height > kSplitPixels || width > kSplitSide || height > kSplitSide) {
        const int a = width / 2, b = height / 2;
        return {QRect(0, 0, a, b), QRect(a, 0, width - a, b), QRect(a, b, width - a, height - b),
                QRect(0, b, a, height - b)};
    }
    return {QRect(0, 0, width, height)};
}

// The list holds the parts' rectangles at once and their textures from the first time it
// is asked for: a picture that is only shown never needs render targets as large as it.
void KelvLayer::initFboTextureList()
{
    destroyFboTextureList();
    if (!m_host)
        return;
    for (const QRect &region : fboRegions(getWidth(), getHeight()))
        m_fboTextures.append({nullptr, region});
}

void KelvLayer::destroyFboTextureList()
{
    for (const FboTexture &part : m_fboTextures)
        delete part.first;
    m_fboTextures.clear();
}

QVector<KelvLayer::FboTexture> KelvLayer::getFboTextureList() const
{
    // Making the textures changes no state the layer shows; the layer object itself is
    // never const.
    // Every pass into them clears them first.
    for (FboTexture &part : const_cast<KelvLayer *>(this)->m_fboTextures) {
        // release() hands the texture to the list, and destroyFboTextureList deletes it.
        if (!part.first)
            part.first = KelvGLTexture2D::scratch(part.second.width(), part.second.height(), renderFormat(), true)
                             .release();
    }
    // The returned list shares the layer's raw texture pointers, which dangle once the layer is
    // deactivated or an active layer is refreshed.
    return m_fboTextures;
}

void KelvLayer::active()
{
    if (m_active || !m_host)
        return;
    initFboTextureList();
    // Set before refresh, which makes the full-size texture just for an active layer.
    m_active = true;
    // The full-size texture survived the inactive time and is current, so no upload is needed.
    if (m_latestPlace != 0 && m_entire)
        return;
    refresh();
    m_latestPlace = 2;
}

void KelvLayer::readBackIfNewer()
{
    if (m_latestPlace == 1 && m_host && m_entire) {
        m_host->readEntireTexture(m_entire.get());
        m_latestPlace = 2;
    }
}

// Edits still held just by the texture are read back first, or dropping it would lose them. If the
// texture is kept, the next active() can skip the upload.
void KelvLayer::disactive(bool dropFullTexture)
{
    if (!m_active)
        return;
    readBackIfNewer();
    if (dropFullTexture && m_entire) {
        m_entire.reset();
        m_latestPlace = 0;
    }
    destroyFboTextureList();
    m_active = false;
}

// Ignored for an active layer, which still works on the texture. Newer pixels are saved to the
// host first, leaving it the one current place.
void KelvLayer::deleteFullTexture()
{
    if (m_active)
        return;
    if (m_latestPlace == 1) {
        readBackIfNewer();
        m_latestPlace = 0;
    }
    m_entire.reset();
}

// Unlike deleteFullTexture this reads nothing back, so edits held just by the texture are gone. It
// suits cases such as replacePicture, where the host already has the pixels that count.
void KelvLayer::deleteTextures()
{
    m_entire.reset();
    m_half.reset();
    m_quarter.reset();
    m_eighth.reset();
    m_latestPlace = 0;
}

// Reads the full-size texture, not the render targets, so fboToEntireTexture must run first for
// their content to be included. m_latestPlace is not changed.
void KelvLayer::fboTextureToHost(bool)
{
    if (m_host && m_entire)
        m_host->readEntireTexture(m_entire.get());
}

// Uploads the whole picture into the existing texture, whose size must match. m_latestPlace is
// left to the caller.
void KelvLayer::hostToEntireTexture()
{
    if (m_host && m_host->getHeight() > 0 && m_entire)
        m_host->writeTexture(m_entire.get(), QRect(0, 0, getWidth(), getHeight()), QPoint(0, 0));
}

// Puts the render targets together in the full-size texture. Each part overwrites its whole
// rectangle, so all of them must have been rendered before. The reduced copies follow from the
// joined result.
void KelvLayer::fboToEntireTexture()
{
    if (!m_host || !m_entire)
        return;
    for (const FboTexture &part : getFboTextureList())
        KelvToolUtil::copyTextureToTexture(m_entire.get(), part.first, QRectF(part.second),
                                           QRectF(0, 0, part.second.width(), part.second.height()));
    updateMipmaps();
}

// Needs m_entire. The new texture has no picture in it until updateReduced fills it.
void KelvLayer::replaceReduced(std::unique_ptr<KelvGLTexture2D> &copy, double factor)
{
    const int w = reducedSide(m_entire->getWidth(), factor), h = reducedSide(m_entire->getHeight(), factor);
    copy = std::make_unique<KelvGLTexture2D>(w, h, renderFormat(), true);
}

// Brings one reduced copy up to date from the nearest larger copy that exists;
// each source comes with its reduction relative to the copy.
void KelvLayer::updateReduced(std::unique_ptr<KelvGLTexture2D> &copy, double factor,
                              std::initializer_list<std::pair<KelvGLTexture2D *, int>> sources)
{
    if (!m_host || !m_entire || !copy)
        return;
    // The picture may have changed size since the copy was made.
    if (copy->getWidth() != reducedSide(getWidth(), factor) || copy->getHeight() != reducedSide(getHeight(), factor))
        replaceReduced(copy, factor);
    for (const auto &[source, ratio] : sources) {
        if (!source)
            continue;
        const int w = copy->getWidth(), h = copy->getHeight();
        // The source rectangle is a whole multiple of the copy's size, to keep the reduction
        // exact. For a layer 101 wide the half copy has 51 texels and reads 102, one past the
        // edge.
        KelvToolUtil::copyTextureToTexture(copy.get(), source, QRectF(0, 0, w, h), QRectF(0, 0, ratio * w, ratio * h));
        return;
    }
}

void KelvLayer::updateHalfImage()
{
    updateReduced(m_half, 0.5, {{m_entire.get(), 2}});
}

void KelvLayer::updateQuarterImage()
{
    // The half copy comes first as the cheaper source, so it must already be up to date when this
    // runs.
    updateReduced(m_quarter, 0.25, {{m_half.get(), 2}, {m_entire.get(), 4}});
}

void KelvLayer::updateOcativeImage()
{
    updateReduced(m_eighth, 0.125, {{m_quarter.get(), 2}, {m_half.get(), 4}, {m_entire.get(), 8}});
}

// Goes from large to small because each copy is taken from the one before it; another order would
// carry old pixels into the smaller copies.
void KelvLayer::updateMipmaps()
{
    if (m_keepHalf)
        updateHalfImage();
    if (m_keepQuarter)
        updateQuarterImage();
    if (m_keepEighth)
        updateOcativeImage();
}

// Makes new textures even where copies exist, then fills them in the same order as updateMipmaps.
// m_entire must be set, as its size is used without a check.
void KelvLayer::buildReducedCopies()
{
    if (m_keepHalf) {
        replaceReduced(m_half, 0.5);
        updateHalfImage();
    }
    if (m_keepQuarter) {
        replaceReduced(m_quarter, 0.25);
        updateQuarterImage();
    }
    if (m_keepEighth) {
        replaceReduced(m_eighth, 0.125);
        updateOcativeImage();
    }
}

// A layer shown reduced is drawn from its reduced copies, whatever textures it holds:
// one that lost them or never had them (inactive when its pixels were read, restored or
// refreshed) makes them as an active layer does. Drawn from host memory instead, the same
// pixels would be resampled otherwise and two equal layers would no longer match on
// screen.
void KelvLayer::ensureReducedCopies(double scale)
{
    const bool missing = (m_keepHalf && !m_half) || (m_keepQuarter && !m_quarter) || (m_keepEighth && !m_eighth);
    // Below scale 2 fillThumbFromTextures would not pick a reduced copy, so making them would be
    // wasted work.
    if (scale < 2 || !missing || !m_host || !m_host->getData() || getWidth() < 1 || getHeight() < 1)
        return;
    const bool borrowed = !m_entire;
    if (!currentEntireTexture(true))
        return;
    buildReducedCopies();
    // A full-size texture obtained just for this is let go again, which leaves the host as the one
    // current place.
    if (borrowed) {
        m_entire.reset();
        m_latestPlace = 0;
    }
}

// Rebuilds everything from host memory. An active layer's full-size texture is dropped without
// being read back, so newer pixels in it must be saved before the call.
void KelvLayer::refresh()
{
    m_thumb.reset();
    m_histogramThumb.reset();
    if (m_active)
        m_entire.reset();
    m_half.reset();
    m_quarter.reset();
    m_eighth.reset();
    if (m_active && m_host) {
        m_entire.reset(m_host->getEntireTexture());
        m_histogramThumb = std::make_unique<KelvGLTexture2D>(m_histogramThumbWidth, m_histogramThumbHeight,
                                                             renderFormat(), true);
        initFboTextureList();
        // Comes before updateThumb below, which prefers these copies as its source.
        buildReducedCopies();
        updateFullThumb();
    }
    // An inactive layer keeps its entire texture: pixels changed in host memory reach it
    // before anything takes it for current.
    if (!m_active && m_entire && m_latestPlace == 0)
        hostToEntireTexture();
    updateThumb();
    if (m_entire && m_latestPlace == 0)
        m_latestPlace = 2;
}

void KelvLayer::updateFullThumb()
{
    // The size may have been taken from another document's canvas when the layer got
    // its pixels (a document read while none was current): follow the current one.
    if (m_histogramThumb && m_entire
        && (m_histogramThumb->getWidth() != m_histogramThumbWidth
            || m_histogramThumb->getHeight() != m_histogramThumbHeight))
        m_histogramThumb = std::make_unique<KelvGLTexture2D>(m_histogramThumbWidth, m_histogramThumbHeight,
                                                             renderFormat(), true);
    if (!m_histogramThumb || !m_entire || m_histogramThumb->getWidth() < 1 || m_histogramThumb->getHeight() < 1)
        return;
    KelvToolUtil::copyTextureToTexture(m_histogramThumb.get(), m_entire.get(),
                                       QRectF(0, 0, m_histogramThumb->getWidth(), m_histogramThumb->getHeight()),
                                       QRectF(0, 0, m_entire->getWidth(), m_entire->getHeight()));
}

// Turns layer pixels into fractions of the layer. Nothing is clipped, so a rectangle outside the
// layer gives values outside 0 to 1.
QRectF KelvLayer::getBoundedTexCoord(QRectF rect)
{
    const double w = getWidth(), h = getHeight();
    return QRectF(float(rect.x() / w), float(rect.y() / h), float(rect.width() / w), float(rect.height() / h));
}

// Cuts the layer down to the given canvas rectangles, in layer coordinates; null sets no limit. If
// nothing is left the size is negative: a layer 100 wide cut by 150 to 200 gives a width of -50,
// so callers must test for it.
QRectF KelvLayer::getWorkingRect(QRectF *a, QRectF *b)
{
    double left = 0, top = 0, right = getWidth(), bottom = getHeight();
    for (QRectF *cut : {a, b}) {
        if (!cut)
            continue;
        const QRectF moved = cut->translated(-getPosition());
        left = qMax(left, moved.left());
        top = qMax(top, moved.top());
        right = qMin(right, moved.right());
        bottom = qMin(bottom, moved.bottom());
    }
    return QRectF(left, top, right - left, bottom - top);
}

void KelvLayer::createLayerMask()
{
    if (!m_mask)
        m_mask = new KelvLayerMask(getWidth(), getHeight(), this);
}

// Lets go of the pointer without deleting the mask.
void KelvLayer::removeLayerMask()
{
    m_mask = nullptr;
}

void KelvLayer::setLayerMask(KelvLayerMask *mask)
{
    m_mask = mask;
}

KelvGLTextureLuminance *KelvLayer::getLayerMaskTexture() const
{
    return m_mask ? m_mask->getEntireTexture() : nullptr;
}

QRectF KelvLayer::getLayerMaskTexCoord()
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    if (!m_mask || !KelvCanvasFacts::valid(document))
        return QRectF();
    const QRectF visible = KelvCanvasFacts::visibleRect(document).translated(-getPosition())
                           & QRectF(0, 0, getWidth(), getHeight());
    return m_mask->getTexCoord(visible);
}

bool KelvLayer::isLayerMaskVisible()
{
    // removeLayerMask leaves the flag as it was, so it is corrected when next asked for.
    if (!m_mask)
        m_maskVisible = false;
    return m_maskVisible;
}

void KelvLayer::setLayerMaskVisible(bool visible)
{
    m_maskVisible = m_mask && visible;
}

bool KelvLayer::isEdittingMask()
{
    if (!m_mask)
        m_editingMask = false;
    return m_editingMask;
}

void KelvLayer::setEdittingMask(bool editing)
{
    m_editingMask = m_mask && editing;
}

bool KelvLayer::needShaderBlending()
{
    return m_mask || needsBlendingProgram();
}

void KelvLayer::renderToImage(QImage *image, KelvContext *document)
{
    // The rows below come from host memory, so edits held by the texture must be there first.
    readBackIfNewer();
    if (!m_host || !m_host->getData() || !image || image->isNull() || !KelvCanvasFacts::valid(document))
        return;
    const QSize canvas = KelvCanvasFacts::canvasSize(document);
    if (image->size() != canvas || image->depth() != 32)
        return;
    const int W = getWidth(), H = getHeight();
    const int px = int(getPosition().x()), py = int(getPosition().y());
    // The layer columns that fall on the canvas, both ends included. A layer 100 wide at x -30 on
    // a canvas 50 wide gives 30 to 79.
    const int firstX = qMax(0, -px), lastX = qMin(W - 1, canvas.width() - 1 - px);
    const int firstY = qMax(0, -py), lastY = qMin(H - 1, canvas.height() - 1 - py);
    if (firstX > lastX || firstY > lastY)
        return;
    KelvLayerManager *layers = document->getLayerManager();
    // The bottom layer at full opacity with 8-bit channels is copied row by row, alpha included,
    // instead of being blended with what the image held.
    const bool replaces = layers && layers->getLayerIndex(this) == 0 && m_host->getPixelWidth() == 4
                          && getAlpha() == 1.0f;
    const float opacity = getAlpha();
#pragma omp parallel for
    for (int y = firstY; y <= lastY; ++y) {
        uchar *row = image->scanLine(y + py);
        if (replaces)
            memcpy(row + qint64(firstX + px) * 4, m_host->getData() + (qint64(y) * W + firstX) * 4,
                   size_t(lastX - firstX + 1) * 4);
        else
            blendRow(m_host, y, firstX, lastX, opacity, row, px);
    }
}

// Clear pixels often hold black, which smoothing would mix into the edge of the picture. They take
// the colour of a pixel nearby instead and stay clear.
void KelvLayer::fixTransparentBlackEdge()
{
    if (!m_host || !m_host->getData())
        return;
    const int W = getWidth(), H = getHeight();
    // Large layers search at most 49 pixels for each clear one, smaller layers 121. 1024 x 1024 is
    // the first square size to use the smaller radius.
    const int radius = qint64(W) * H > 1048575 ? 3 : 5;
    KelvPictureHost copy(m_host);
    if (!copy.getData())
        return;
    if (m_host->getPixelWidth() == 8)
        fillTransparent(reinterpret_cast<quint16 *>(m_host->getData()),
                        reinterpret_cast<const quint16 *>(copy.getData()), W, H, radius);
    else
        fillTransparent(m_host->getData(), copy.getData(), W, H, radius);
    // Textures made earlier no longer match; a refresh brings them up to date.
    m_latestPlace = 0;
}

// The order of fields must match the reading operator. Pixels come from the host as it stands, so
// newer ones in the texture must be read back before saving.
QDataStream &operator<<(QDataStream &stream, KelvLayer *layer)
{
    stream << layer->getAlpha() << layer->getLayerName() << layer->getPosition()
           << qint32(layer->getPermanentIndex()) << layer->getPictureHost() << qint32(layer->getBlendMode())
           << layer->isVisible() << layer->hasLayerMask();
    if (layer->hasLayerMask())
        stream << layer->getLayerMask();
    stream << layer->isEdittingMask() << layer->isLayerMaskVisible();
    if (KelvGlobalSettings::getInstance()->getKvdVersion() > 1)
        stream << layer->isLayerMaskLocked() << layer->getLayerMaskPosition();
    return stream;
}

// On failure the layer comes back null and the stream carries an error status. Host and mask are
// held by smart pointers as soon as they are read, so an early return frees them.
QDataStream &operator>>(QDataStream &stream, KelvLayer *&layer)
{
    layer = nullptr;
    float opacity = 0;
    QString name;
    QPointF position;
    qint32 permanentIndex = -1, blendMode = 0;
    KelvPictureHost *host = nullptr;
    stream >> opacity;
    if (!KelvSafeStream::readString(stream, name))
        return stream;
    stream >> position >> permanentIndex >> &host;
    std::unique_ptr<KelvPictureHost> picture(host);
    bool visible = true, hasMask = false;
    stream >> blendMode >> visible >> hasMask;
    KelvLayerMask *mask = nullptr;
    if (hasMask)
        stream >> mask;
    std::unique_ptr<KelvLayerMask> ownedMask(mask);
    bool editingMask = false, maskVisible = false, maskLocked = false;
    QPointF maskPosition;
    stream >> editingMask >> maskVisible;
    // Depends on the version of the document being read, while writing goes by the version to be
    // saved; the two fields are absent from older documents.
    if (KelvGlobalSettings::getInstance()->getKvdDocVersion() > 1)
        stream >> maskLocked >> maskPosition;
    if (stream.status() != QDataStream::Ok || !picture || (hasMask && !mask) || !KelvLayerBase::isBlendMode(blendMode)
        || !KelvSafeStream::isUsablePoint(position) || !KelvSafeStream::isUsablePoint(maskPosition)) {
        // An error the stream already reports, such as a premature end, is kept.
        if (stream.status() == QDataStream::Ok)
            stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    // A mask must cover the layer it belongs to.
    if (mask && (mask->getWidth() != picture->getWidth() || mask->getHeight() != picture->getHeight())) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }

    auto read = std::make_unique<KelvLayer>(name);
    read->setAlpha(opacity);
    read->setLayerName(name);
    read->setPosition(position);
    read->setKelvPictureHost(picture.release());
    read->setPermanentIndex(permanentIndex);
    read->setLatestPlace(0);
    read->setBlendMode(blendMode);
    read->setVisible(visible);
    if (mask) {
        mask->setParent(read.get());
        read->setLayerMask(ownedMask.release());
    }
    // Must follow setLayerMask, since both setters store false for a layer without a mask.
    read->setEdittingMask(editingMask);
    read->setLayerMaskVisible(maskVisible);
    read->setLayerMaskLocked(maskLocked);
    read->setLayerMaskPosition(maskPosition);
    layer = read.release();
    return stream;
}
