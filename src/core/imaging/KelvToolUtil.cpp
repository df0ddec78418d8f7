/*
 * Copies, blends and resamples one texture into another by drawing textured shapes into a
 * temporary framebuffer around the target. A draw is bracketed by beginPass or beginProgramPass
 * and endPass, which share the static framebuffer and program pointers, so one pass must end
 * before the next begins, with a GL context current throughout. Copies first try routes that move
 * texels without drawing and fall back to a quad. Resizes first try two passes, across into float
 * rows and then down in bands, and fall back to a single program pass. Rectangles are in texels
 * and are turned into texture coordinates just before drawing.
 */
#include "KelvToolUtil.h"

#include "GLExtensionFunctions.h"
#include "KelvGLContext.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvGLTextureStamps.h"
#include "KelvNearestSampling.h"
#include "KelvResizePrograms.h"
#include "KelvShaderLoader.h"

#include <QOpenGLContext>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>

#include <cmath>
#include <optional>

// Shared by the static methods and held for one pass: useFbo creates it, destroyFbo deletes and
// nulls it. A pass begun inside another would resize or delete the framebuffer the outer one still
// draws into.
KelvGLFramebufferObject *KelvToolUtil::m_fbo = nullptr;
QOpenGLShader *KelvToolUtil::m_resizeshader = nullptr;
QOpenGLShaderProgram *KelvToolUtil::m_resizeprogram = nullptr;
// The program bound by the running pass, not owned here: it points either at one from
// KelvResizePrograms or at m_resizeprogram. It stays null during a plain copy, which is how
// endPass knows to leave the caller's program bound.
QOpenGLShaderProgram *KelvToolUtil::m_passProgram = nullptr;

namespace {

const char kResizeResource[] = ":/Resources/resize.glsl_";

// Callers test this before normalise, which divides by the width and height.
bool isEmpty(const KelvGLTexture *texture)
{
    return !texture || texture->getWidth() < 1 || texture->getHeight() < 1;
}

qint64 texels(const KelvGLTexture *texture)
{
    // Widened before multiplying: 65536 by 65536 texels would overflow a 32-bit int.
    return qint64(texture->getWidth()) * texture->getHeight();
}

} // namespace

KelvToolUtil::KelvToolUtil()
{
    m_resizeshader = nullptr;
    m_resizeprogram = nullptr;
}

// The pointers are static, so destroying one object takes the program away for all users. Nulling
// them lets loadResizeProgram build it again.
KelvToolUtil::~KelvToolUtil()
{
    delete m_resizeprogram;
    m_resizeprogram = nullptr;
    delete m_resizeshader;
    m_resizeshader = nullptr;
}

bool KelvToolUtil::initShaderProgram(const QString &resource, QOpenGLShader *&shader,
                                     QOpenGLShaderProgram *&program, QObject *parent,
                                     const QString &title)
{
    return KelvShaderLoader::load(resource, shader, program, parent, title, true);
}

bool KelvToolUtil::loadResizeProgram(bool showWarnings)
{
    // Reuses a program that is still there. Since endPass deletes it, in practice an operation
    // that needs this fallback loads it afresh.
    if (m_resizeprogram)
        return true;
    return KelvShaderLoader::load(QString::fromLatin1(kResizeResource), m_resizeshader, m_resizeprogram,
                       nullptr, QStringLiteral("resize shader"), showWarnings);
}

void KelvToolUtil::useFbo(int width, int height)
{
    // A framebuffer of another size is replaced, not stretched: after 200 by 100, a request for
    // 200 by 50 deletes the old one and creates a new one.
    if (m_fbo && (m_fbo->getWidth() != width || m_fbo->getHeight() != height))
        destroyFbo();
    if (!m_fbo)
        m_fbo = new KelvGLFramebufferObject(width, height);
}

void KelvToolUtil::destroyFbo()
{
    delete m_fbo;
    m_fbo = nullptr;
}

void KelvToolUtil::beginPass(KelvGLTexture *target)
{
    useFbo(target->getWidth(), target->getHeight());
    m_fbo->begin(target->getHandle());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit becomes one target texel, with y 0 at texel row 0, so callers can pass target
    // rectangles in texels unchanged. On a 200 by 100 target the vertex (50, 25) gets the clip
    // coordinates (-0.5, -0.5).
    glOrtho(0, m_fbo->getWidth(), 0, m_fbo->getHeight(), -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
}

void KelvToolUtil::endPass()
{
    glBindTexture(GL_TEXTURE_2D, 0);
    // Only a program of this pass: a plain copy draws with whatever program its caller bound.
    if (m_passProgram) {
        // Released before the deletion below, because this may be m_resizeprogram itself.
        m_passProgram->release();
        m_passProgram = nullptr;
    }
    m_fbo->end();
    // The program is built anew by the next operation; its shader object stays until then.
    delete m_resizeprogram;
    // Nulled so that loadResizeProgram sees there is nothing to reuse.
    m_resizeprogram = nullptr;
    destroyFbo();
}

// Prefers a program made for this filter, alpha mode and pass, and otherwise sets the three as
// uniforms on the general program. On null no pass was begun, so the caller must return without
// endPass; on success the caller must draw and then call endPass.
QOpenGLShaderProgram *KelvToolUtil::beginProgramPass(KelvGLTexture *target, KelvGLTexture *source, int filter,
                                                     bool sampleAlpha, int pass)
{
    // Unit 0 must be active before the source is bound, as the samplers below read from unit 0.
    getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
    QOpenGLShaderProgram *program = KelvResizePrograms::getInstance()->forPass(filter, sampleAlpha, pass);
    // The rectangle resize shows compiler warnings; the partial-coverage draws do not.
    if (!program && !loadResizeProgram(!sampleAlpha))
        return nullptr; // reported; drawing without the program would resample wrongly
    beginPass(target);
    glEnable(GL_BLEND); // with the blend function left current
    glBindTexture(GL_TEXTURE_2D, source->getHandle());
    if (!program) {
        program = m_resizeprogram;
        // Bound before its uniforms are set, since setUniformValue acts on the current program.
        program->bind();
        program->setUniformValue("filter", filter);
        program->setUniformValue("sampleAlpha", sampleAlpha ? 1 : 0);
        program->setUniformValue("pass", pass);
    }
    // Needed for a program that came from KelvResizePrograms; the general one is already bound by
    // now.
    program->bind();
    m_passProgram = program;
    program->setUniformValue("image", 0);
    // Both samplers name unit 0, so whichever texture is bound there is the one read. resizeDown
    // relies on this when it swaps the source for the float rows.
    program->setUniformValue("rows", 0);
    // These sizes describe the real source and target even when pass 2 reads the float rows
    // instead, which is why resizeDown still hands over the source.
    program->setUniformValue("srcwidth", source->getWidth());
    program->setUniformValue("srcheight", source->getHeight());
    program->setUniformValue("dstwidth", target->getWidth());
    program->setUniformValue("dstheight", target->getHeight());
    return program;
}

// Pairs (s0, t0) with the corner at r.x(), r.y() and (s1, t1) with the opposite one, so nothing is
// flipped unless the caller swaps coordinates. The current colour and program apply.
void KelvToolUtil::drawQuad(const QRectF &r, float s0, float t0, float s1, float t1)
{
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t0);
    glVertex2d(r.x(), r.y());
    glTexCoord2f(s1, t0);
    glVertex2d(r.x() + r.width(), r.y());
    glTexCoord2f(s1, t1);
    glVertex2d(r.x() + r.width(), r.y() + r.height());
    glTexCoord2f(s0, t1);
    glVertex2d(r.x(), r.y() + r.height());
    glEnd();
}

namespace {

// A rectangle of source texels as texture coordinates, in single precision.
struct Normalised {
    float s0, t0, s1, t1;
};

// The source must not be empty. For a 200 by 100 source, the rectangle at (50, 25) of size 100 by
// 50 gives 0.25, 0.25, 0.75, 0.75.
Normalised normalise(const QRectF &r, const KelvGLTexture *source)
{
    const float w = float(source->getWidth());
    const float h = float(source->getHeight());
    return {float(r.x()) / w, float(r.y()) / h, float(r.x() + r.width()) / w,
            float(r.y() + r.height()) / h};
}

bool isWhole(double value)
{
    return qFuzzyIsNull(value - std::round(value));
}

// True when every target texel takes exactly one source texel: equal sizes, moved by
// whole texels.
bool texelForTexel(const QRectF &target, const QRectF &source)
{
    // It is the distance moved that must be whole, not the positions: x 0.5 to x 3.5 passes, x 10
    // to x 12.5 does not. copyStorage therefore also asks wholeTexelsInside.
    return qFuzzyCompare(target.width(), source.width()) && qFuzzyCompare(target.height(), source.height())
           && isWhole(target.x() - source.x()) && isWhole(target.y() - source.y());
}

// A rectangle of whole texels lying inside the texture.
bool wholeTexelsInside(const QRectF &r, const KelvGLTexture *texture)
{
    // Rounding with lround is exact enough here because isWhole has passed first. The far edge may
    // touch the texture's size: in a width of 100, x 60 with width 40 fits and width 41 does not.
    return isWhole(r.x()) && isWhole(r.y()) && isWhole(r.width()) && isWhole(r.height()) && r.width() >= 1
           && r.height() >= 1 && std::lround(r.x()) >= 0 && std::lround(r.y()) >= 0
           && std::lround(r.x() + r.width()) <= texture->getWidth()
           && std::lround(r.y() + r.height()) <= texture->getHeight();
}

// Colour textures of one format: their texels can move as bytes.
bool sameColourStorage(const KelvGLTexture *target, const KelvGLTexture *source)
{
    // A texture of another class makes the cast null and the answer false, which sends the copy to
    // the draw.
    const auto *a = dynamic_cast<const KelvGLTexture2D *>(target);
    const auto *b = dynamic_cast<const KelvGLTexture2D *>(source);
    return a && b && a->getFormat() == b->getFormat() && !a->failed() && !b->failed();
}

// True when a plain textured quad would write the source's texels unchanged: no program,
// no per-fragment test or operation, and no other texture taking part.
bool plainDrawState()
{
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    if (program != 0)
        return false;
    // A storage copy skips the whole fragment pipeline, so any of these being enabled could make
    // its result differ from the draw it replaces.
    for (GLenum capability : {GLenum(GL_SCISSOR_TEST), GLenum(GL_ALPHA_TEST), GLenum(GL_COLOR_LOGIC_OP),
                              GLenum(GL_FOG), GLenum(GL_STENCIL_TEST)}) {
        if (glIsEnabled(capability))
            return false;
    }
    // A draw would keep the channels masked out here, while a storage copy would overwrite them.
    GLboolean mask[4] = {GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    if (!mask[0] || !mask[1] || !mask[2] || !mask[3])
        return false;
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    GLint units = 1;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    bool plain = true;
    for (GLint unit = 0; unit < units && plain; ++unit) {
        // Texture enables and the environment mode belong to the active unit, so each unit has to
        // be selected before it is asked.
        gl.glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        // On unit 0 an enabled 3D or cube map texture would take precedence over the 2D one. A 1D
        // texture there yields to the 2D texture that beginPass enables, but on further units 1D
        // or 2D would be combined into the colour.
        plain = !glIsEnabled(GL_TEXTURE_3D) && !glIsEnabled(GL_TEXTURE_CUBE_MAP)
                && (unit == 0 || (!glIsEnabled(GL_TEXTURE_1D) && !glIsEnabled(GL_TEXTURE_2D)));
        if (plain && unit == 0) {
            // The plain copy draws in white, so modulating and replacing both give the texel
            // itself; other modes are not accepted.
            GLint mode = GL_MODULATE;
            glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
            plain = mode == GL_MODULATE || mode == GL_REPLACE;
        }
    }
    // Reached also when the loop stops early, so unit 0 is active again for the caller.
    gl.glActiveTexture(GL_TEXTURE0);
    return plain;
}

using CopyImageEntry = PFNGLCOPYIMAGESUBDATAPROC;

// The storage copy of the current context, null where it offers none.
CopyImageEntry copyImageEntry()
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return nullptr;
    static const QOpenGLContext *resolvedFor = nullptr;
    static CopyImageEntry entry = nullptr;
    // The lookup is repeated only when the current context changes; a null result is remembered as
    // well.
    if (context != resolvedFor) {
        resolvedFor = context;
        // Pairs compare major version first: 4.2 needs the extension, while 4.3 and 4.6 pass by
        // themselves. The check comes before getProcAddress because some platforms return an
        // address for functions the context does not support.
        const bool offered = context->format().version() >= qMakePair(4, 3)
                             || context->hasExtension(QByteArrayLiteral("GL_ARB_copy_image"));
        entry = offered ? reinterpret_cast<CopyImageEntry>(context->getProcAddress("glCopyImageSubData")) : nullptr;
    }
    return entry;
}

} // namespace

// True means the texels are in place. False means the caller must draw instead, which covers
// fractional, scaled or out-of-range rectangles, differing formats and a GL state that would alter
// the texels.
bool KelvToolUtil::copyStorage(KelvGLTexture *target, KelvGLTexture *source, const QRectF &targetRect,
                               const QRectF &sourceRect)
{
    // A software rasteriser draws a copy texel by texel through the whole pipeline;
    // the storage copy moves rows of bytes.
    if (!texelForTexel(targetRect, sourceRect) || !wholeTexelsInside(targetRect, target)
        || !wholeTexelsInside(sourceRect, source) || !sameColourStorage(target, source))
        return false;
    const CopyImageEntry copyImage = copyImageEntry();
    if (!copyImage || !plainDrawState())
        return false;
    // Earlier errors are dropped so that the glGetError below speaks for this copy alone.
    KelvGLContext::clearErrors();
    copyImage(source->getHandle(), GL_TEXTURE_2D, 0, GLint(std::lround(sourceRect.x())),
              GLint(std::lround(sourceRect.y())), 0, target->getHandle(), GL_TEXTURE_2D, 0,
              GLint(std::lround(targetRect.x())), GLint(std::lround(targetRect.y())), 0,
              GLsizei(std::lround(sourceRect.width())), GLsizei(std::lround(sourceRect.height())), 1);
    if (glGetError() != GL_NO_ERROR)
        return false; // refused (no storage, say): the draw does it
    // The copy bypasses beginPass and its framebuffer, so the write is recorded here by hand.
    KelvGLTextureStamps::noteWritten(target->getHandle());
    return true;
}

// Takes a bare texture name, whose size is not known here, so sourceRect must already be in
// texture coordinates. targetRect stays in texels.
void KelvToolUtil::copyTextureToTexture(KelvGLTexture *target, unsigned source, QRectF targetRect,
                                        QRectF sourceRect)
{
    if (isEmpty(target))
        return;
    getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
    beginPass(target);
    // Without this, transparent source texels would let the old target show through instead of
    // replacing it.
    glDisable(GL_BLEND);
    // White leaves texels unchanged when the texture environment multiplies them by the current
    // colour.
    glColor4f(1, 1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, source);
    drawQuad(targetRect, float(sourceRect.x()), float(sourceRect.y()),
             float(sourceRect.x() + sourceRect.width()), float(sourceRect.y() + sourceRect.height()));
    endPass();
}

namespace {

// Selects unscaled transfers into a target above the size limit from a source with fewer texels,
// where attaching the source instead of the target needs the smaller framebuffer.
bool takesLargeTargetCopy(const KelvGLTexture *target, const KelvGLTexture *source,
                          const QRectF &targetRect, const QRectF &sourceRect)
{
    return sourceRect.size() == targetRect.size() && texels(target) > KelvToolUtil::kLargeTargetTexels
           && texels(source) < texels(target);
}

} // namespace

// The usual roles are swapped: the source is attached to the framebuffer and the target is the
// bound texture that receives the pixels. False means the sizes do not call for this route and
// nothing was touched.
bool KelvToolUtil::copyThroughSourceFbo(KelvGLTexture *target, KelvGLTexture *source,
                                        const QRectF &targetRect, const QRectF &sourceRect)
{
    if (!takesLargeTargetCopy(target, source, targetRect, sourceRect))
        return false;
    // A framebuffer as large as the target may be refused: read from the smaller source.
    getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
    useFbo(source->getWidth(), source->getHeight());
    m_fbo->begin(source->getHandle());
    glBindTexture(GL_TEXTURE_2D, target->getHandle());
    KelvGLContext::clearErrors();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, int(targetRect.x()), int(targetRect.y()),
                        int(sourceRect.x()), int(sourceRect.y()), int(sourceRect.width()),
                        int(sourceRect.height()));
    KelvGLContext::logPendingError("GL Error after glCopyTexSubImage2D:%d\n");
    KelvGLTextureStamps::noteWritten(target->getHandle());
    glBindTexture(GL_TEXTURE_2D, 0);
    m_fbo->end();
    // Sized for the source, so it is dropped here as endPass would do after a draw.
    destroyFbo();
    return true;
}

void KelvToolUtil::copyTextureToTexture(KelvGLTexture *target, KelvGLTexture *source,
                                        QRectF targetRect, QRectF sourceRect)
{
    if (isEmpty(target) || isEmpty(source))
        return;
    // The order matters: the framebuffer route for large targets comes first, then the storage
    // copy, and the draw below serves whatever both decline.
    if (copyThroughSourceFbo(target, source, targetRect, sourceRect)
        || copyStorage(target, source, targetRect, sourceRect))
        return;
    const Normalised n = normalise(sourceRect, source);
    getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
    // Held in an optional so that nearest sampling, when wanted, lasts through the draw at the end
    // of the method. Scaled or fractionally moved copies keep the texture's own filter.
    std::optional<KelvNearestSampling> exact;
    if (texelForTexel(targetRect, sourceRect))
        exact.emplace(source->getHandle());
    copyTextureToTexture(target, source->getHandle(), targetRect,
                         QRectF(QPointF(n.s0, n.t0), QPointF(n.s1, n.t1)));
}

void KelvToolUtil::blendTextureToTexture(KelvGLTexture *target, KelvGLTexture *source,
                                         QRectF targetRect, QRectF sourceRect, float opacity)
{
    if (isEmpty(target) || isEmpty(source))
        return;
    // If the detour cannot be taken, blending falls through to a draw straight into the large
    // target.
    if (takesLargeTargetCopy(target, source, targetRect, sourceRect)
        && blendThroughRectangle(target, source, targetRect, sourceRect, opacity))
        return;
    drawBlend(target, source, targetRect, sourceRect, opacity);
}

// Copies the affected rectangle of the target into a small texture, blends there and copies it
// back, so no framebuffer of the target's size is needed for the blend. For a 64 by 32 rectangle
// at (100, 200) the part is 64 by 32 and `local` starts at (0, 0). False is returned before
// anything is written.
bool KelvToolUtil::blendThroughRectangle(KelvGLTexture *target, KelvGLTexture *source,
                                         const QRectF &targetRect, const QRectF &sourceRect, float opacity)
{
    // A plain copy here would put the source's transparent texels into the target.
    const auto *storage = dynamic_cast<const KelvGLTexture2D *>(target);
    // The part must have the target's format, which is read through KelvGLTexture2D.
    if (!storage)
        return false;
    const QRectF local(QPointF(0, 0), targetRect.size());
    KelvGLTexture2D part(int(std::lround(local.width())), int(std::lround(local.height())),
                         storage->getFormat(), false);
    if (part.failed())
        return false;
    // Every channel is taken out, also under a caller's colour mask: the copy back writes
    // them all.
    GLboolean mask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    copyTextureToTexture(&part, target, local, targetRect); // reads the target; draws into the part
    // The caller's mask is back before blending, so masked channels keep the values just taken out
    // and return to the target unchanged.
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    drawBlend(&part, source, local, sourceRect, opacity);
    copyTextureToTexture(target, &part, targetRect, local);
    return true;
}

void KelvToolUtil::drawBlend(KelvGLTexture *target, KelvGLTexture *source, const QRectF &targetRect,
                             const QRectF &sourceRect, float opacity)
{
    getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
    beginPass(target);
    glEnable(GL_BLEND);
    // With opacity 0.25, an opaque source value of 200 over 100 becomes 200 * 0.25 + 100 * 0.75 =
    // 125.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Opacity travels as the alpha of the current colour and takes effect where the texture
    // environment multiplies it with the texel.
    glColor4f(1, 1, 1, opacity);
    glBindTexture(GL_TEXTURE_2D, source->getHandle());
    const Normalised n = normalise(sourceRect, source);
    drawQuad(targetRect, n.s0, n.t0, n.s1, n.t1);
    endPass();
}

void KelvToolUtil::resizeTextureToTexture(KelvGLTexture *target, KelvGLTexture *source,
                                          QRectF targetRect, QRectF sourceRect, int filter)
{
    if (isEmpty(target) || isEmpty(source))
        return;
    // Filters outside this range go straight to the single pass, as do resizes the two-pass route
    // declines.
    if (filter >= Bilinear && filter <= Lanczos4 && resizeInTwoPasses(target, source, targetRect, sourceRect, filter))
        return;
    if (!beginProgramPass(target, source, filter, false))
        return;
    const Normalised n = normalise(sourceRect, source);
    drawQuad(targetRect, n.s0, n.t0, n.s1, n.t1);
    endPass();
}

namespace {

// The two-pass resize keeps its float rows within this many bytes, in bands of target rows.
constexpr qint64 kResizeBandBytes = qint64(64) << 20;
// The widest reach of the resize program's kernel, in source texels (its MAX_TAPS / 2).
constexpr int kResizeReach = 8;

} // namespace

bool KelvToolUtil::resizeInTwoPasses(KelvGLTexture *target, KelvGLTexture *source, const QRectF &targetRect,
                                     const QRectF &sourceRect, int filter)
{
    KelvResizePrograms *programs = KelvResizePrograms::getInstance();
    // Both programs are checked before any drawing, so a missing one leaves the target untouched
    // for the single pass. The height test also protects the division below.
    if (!programs->forPass(filter, false, 1) || !programs->forPass(filter, false, 2) || targetRect.height() <= 0)
        return false;
    const int width = target->getWidth(), sourceHeight = source->getHeight();
    // Target rows y0 to y1 take source rows around their centres, at most the reach away.
    const double rowsPerTarget = sourceRect.height() / targetRect.height();
    // A float RGBA texel takes 16 bytes. With width 4096 and 3 source rows per target row,
    // 67108864 / (4096 * 16 * 3) gives 341 rows, so 1000 target rows take three bands. Enlarging
    // counts as one source row per target row, and the kernel's extra rows come on top of the
    // budget.
    const int bandRows = int(qBound<qint64>(1, kResizeBandBytes / (qint64(width) * 16 * qMax(1.0, rowsPerTarget)),
                                            qint64(target->getHeight())));
    const Normalised n = normalise(sourceRect, source);
    // The source position (texel centres at .5) under a target position.
    auto sourceY = [&](double y) { return sourceRect.y() + (y - targetRect.y()) * rowsPerTarget; };
    const double bottom = targetRect.y() + targetRect.height();
    for (double y0 = targetRect.y(); y0 < bottom; y0 += bandRows) {
        // The last band may be shorter: 682 to 1000 in the example above.
        const double y1 = std::min(bottom, y0 + bandRows);
        // The rows the band's pixels reach, with a texel to spare on either side.
        const int firstRow = int(qBound(0.0, std::floor(sourceY(y0)) - kResizeReach - 1, double(sourceHeight - 1)));
        // For target rows 341 to 682 at 3 source rows each, the centres span 1023 to 2046, giving
        // rows 1014 to 2055. Both ends are clamped to the source, so a band at its edge has fewer
        // spare rows.
        const int lastRow = int(qBound(0.0, std::ceil(sourceY(y1)) + kResizeReach + 1, double(sourceHeight - 1)));
        // Every texel the second pass reads, the first one draws.
        const std::unique_ptr<KelvGLTexture2D> rows = KelvGLTexture2D::scratch(width, lastRow - firstRow + 1,
                                                                              GL_RGBA32F, false);
        if (rows->failed())
            return false;
        const QRectF band(targetRect.x(), y0, targetRect.width(), y1 - y0);
        {
            // Texel centres only: the texture's own filter would give the same texels, slower.
            KelvNearestSampling exact(source->getHandle());
            // The inner block ends nearest sampling of the source before the second pass starts.
            resizeAcross(rows.get(), source, band, n.s0, n.s1, firstRow, filter);
        }
        resizeDown(target, source, rows.get(), band, targetRect, n.t0, n.t1, firstRow, filter);
    }
    return true;
}

// Pass 1: source rows firstRow on, each resampled across into the float rows at the
// band's columns.
void KelvToolUtil::resizeAcross(KelvGLTexture *rows, KelvGLTexture *source, const QRectF &band, float s0, float s1,
                                int firstRow, int filter)
{
    if (!beginProgramPass(rows, source, filter, false, 1))
        return;
    glDisable(GL_BLEND); // the float rows take the sums as they are
    const float sourceHeight = float(source->getHeight());
    // Row 0 of the float texture receives source row firstRow. Because the quad is as many rows
    // high as the source rows it spans, each target row centre falls on a source row centre, and
    // no vertical mixing happens in this pass.
    drawQuad(QRectF(band.x(), 0, band.width(), rows->getHeight()), s0, float(firstRow) / sourceHeight, s1,
             float(firstRow + rows->getHeight()) / sourceHeight);
    endPass();
}

// Pass 2: the band of target rows from the float rows, with the blending of a single pass.
void KelvToolUtil::resizeDown(KelvGLTexture *target, KelvGLTexture *source, KelvGLTexture *rows, const QRectF &band,
                              const QRectF &targetRect, float t0, float t1, int firstRow, int filter)
{
    QOpenGLShaderProgram *program = beginProgramPass(target, source, filter, false, 2);
    if (!program)
        return;
    // Replaces the source that beginProgramPass bound on unit 0, so it has to come after that
    // call.
    glBindTexture(GL_TEXTURE_2D, rows->getHandle());
    // The float texture holds just a slice of the source, so the program is told which source row
    // it starts at and how many rows it has.
    program->setUniformValue("firstRow", float(firstRow));
    program->setUniformValue("rowCount", float(rows->getHeight()));
    // The band's share of the whole rectangle's rows of texture coordinates.
    const double h = targetRect.height();
    // With t from 0 to 1 over 1000 rows, the band 341 to 682 gets 0.341 to 0.682. Taking the share
    // from the whole rectangle lets neighbouring bands meet at the same coordinate.
    const float bandT0 = float(t0 + (t1 - t0) * (band.y() - targetRect.y()) / h);
    const float bandT1 = float(t0 + (t1 - t0) * (band.y() + band.height() - targetRect.y()) / h);
    const float w = float(rows->getWidth());
    // The float rows are as wide as the target, so columns map one to one: x 100 of 400 reads at
    // 0.25.
    const float c0 = float(band.x()) / w, c1 = float(band.x() + band.width()) / w;
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    glBegin(GL_QUADS);
    const QRectF &r = band;
    // Unit 0 carries the source's vertical coordinate and unit 1 the column in the float rows.
    // Both must be set before glVertex2d, which takes the current values for its vertex.
    auto corner = [&](float t, float c, double x, double y) {
        gl.glMultiTexCoord2fARB(GL_TEXTURE0, 0, t);
        gl.glMultiTexCoord2fARB(GL_TEXTURE1, c, 0);
        glVertex2d(x, y);
    };
    corner(bandT0, c0, r.x(), r.y());
    corner(bandT0, c1, r.x() + r.width(), r.y());
    corner(bandT1, c1, r.x() + r.width(), r.y() + r.height());
    corner(bandT1, c0, r.x(), r.y() + r.height());
    glEnd();
    endPass();
}

// Maps the corners of one polygon to those of another by index, both in texels. GL_POLYGON expects
// the target corners to form a convex outline in order.
void KelvToolUtil::copyTextureToTexture(KelvGLTexture *target, KelvGLTexture *source,
                                        QPolygonF targetPolygon, QPolygonF sourcePolygon,
                                        int filter)
{
    if (isEmpty(target) || isEmpty(source))
        return;
    if (!beginProgramPass(target, source, filter, true))
        return;
    const float w = float(source->getWidth());
    const float h = float(source->getHeight());
    // Surplus corners of the longer polygon are ignored, which keeps the indexing in range; with
    // fewer than three pairs nothing is drawn.
    const int corners = int(qMin(sourcePolygon.size(), targetPolygon.size()));
    glBegin(GL_POLYGON);
    for (int i = 0; i < corners; ++i) {
        glTexCoord2f(float(sourcePolygon[i].x()) / w, float(sourcePolygon[i].y()) / h);
        glVertex2d(targetPolygon[i].x(), targetPolygon[i].y());
    }
    glEnd();
    endPass();
}

// The two polygons are unused: the shape comes from the lists alone. Unlike the polygon copy, the
// texture coordinates are passed on as they are and must already be normalised.
void KelvToolUtil::tesselateTextureToTexture(KelvGLTexture *target, KelvGLTexture *source,
                                             QPolygonF, QPolygonF, QList<QPointF> vertexList,
                                             QList<QPointF> texCoordList, int filter)
{
    if (isEmpty(target) || isEmpty(source))
        return;
    if (!beginProgramPass(target, source, filter, true))
        return;
    glClearColor(0, 0, 0, 0);
    // Clears beyond the strip too, so the target's former content is replaced by transparency and
    // not drawn over.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const int vertices = int(qMin(texCoordList.size(), vertexList.size()));
    // After the first two, each vertex adds a triangle with the two before it, so 5 vertices give
    // 3 triangles and the list order decides the shape.
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < vertices; ++i) {
        glTexCoord2f(float(texCoordList[i].x()), float(texCoordList[i].y()));
        glVertex2d(vertexList[i].x(), vertexList[i].y());
    }
    glEnd();
    endPass();
}
