/*
 * Renders a developed picture at full size into a block of 8-bit RGBA pixels. render first lets
 * renderNeighborhood replace the source texture with a sharpened and colour-denoised one, then has
 * the canvas draw into a texture, with luminance denoising as an optional last pass, and reads the
 * result back. Tools that are off are skipped, and a pass that fails is replaced by a plain copy.
 * The data is changed on the way: its blur textures are gone afterwards and its source texture may
 * be the processed one.
 */
#include "KelvRawOutputRender.h"

#include "GLExtensionFunctions.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvMemory.h"
#include "KelvRawCanvas.h"
#include "KelvRawData.h"
#include "KelvRawToolColorDenoise.h"
#include "KelvRawToolLuminanceDenoise.h"
#include "KelvRawToolManager.h"
#include "KelvRawToolUsm.h"
#include "KelvToolUtil.h"

#include <memory>

unsigned KelvRawOutputRender::intermediateFormat(int width, int height)
{
    // Widened before multiplying, because 50000 x 50000 = 2500000000 does not fit an int.
    const bool large = qint64(width) * qint64(height) > kSixteenBitPixelLimit;
    // The condition groups as (large or Intel) ? GL_RGBA : GL_RGBA16, so either reason alone gives
    // up the 16-bit format.
    return large || KelvRawData::isIntelGpu() ? GL_RGBA : GL_RGBA16;
}

KelvRawToolNeighborSenstive *KelvRawOutputRender::enabledTool(const char *guidSuffix)
{
    KelvRawTool *tool = KelvRawToolManager::getInstance()->getTool(KelvRawToolManager::guidFor(guidSuffix));
    // The cast gives null for a null tool and for one of another type, so callers need just one
    // test.
    auto *neighborhood = qobject_cast<KelvRawToolNeighborSenstive *>(tool);
    return neighborhood && neighborhood->isEnabled() ? neighborhood : nullptr;
}

void KelvRawOutputRender::renderNeighborhoodPasses(KelvRawData *data, KelvGLTexture2D *target, const QRectF &rect,
                                                   unsigned format, KelvGLFramebufferObject *fbo)
{
    KelvRawToolNeighborSenstive *usm = enabledTool(KelvRawToolUsm::kGuidSuffix);
    KelvRawToolNeighborSenstive *colorDenoise = enabledTool(KelvRawToolColorDenoise::kGuidSuffix);
    const QRectF whole(0, 0, target->getWidth(), target->getHeight());
    std::unique_ptr<KelvGLTexture2D> sharpened;
    // A pass cannot read the texture it draws into, so colour denoising needs an extra texture for
    // its input; without it the first pass draws straight into the target.
    if (colorDenoise)
        sharpened = std::make_unique<KelvGLTexture2D>(target->getWidth(), target->getHeight(), format, true);
    // Reached with the sharpening off as well: the source is then copied into first, so colour
    // denoising still finds its input there.
    KelvGLTexture2D *first = colorDenoise ? sharpened.get() : target;
    getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
    // A pass that cannot draw leaves its input in its place.
    if (!usm || !usm->renderPass(first, data->getTexture(), data, rect, fbo))
        KelvToolUtil::copyTextureToTexture(first, data->getTexture(), whole, rect);
    // The fallback copies whole to whole, not from rect, because first already holds just that
    // part at the target's size.
    if (colorDenoise && !colorDenoise->renderPass(target, first, data, rect, fbo))
        KelvToolUtil::copyTextureToTexture(target, first, whole, whole);
}

// Unsharp mask and colour denoising at full size; their result replaces the source texture.
void KelvRawOutputRender::renderNeighborhood(KelvRawData *data, unsigned format)
{
    KelvRawToolNeighborSenstive *usm = enabledTool(KelvRawToolUsm::kGuidSuffix);
    KelvRawToolNeighborSenstive *colorDenoise = enabledTool(KelvRawToolColorDenoise::kGuidSuffix);
    if (!usm && !colorDenoise) {
        // The blur levels are released on both ways out, here because no pass will run.
        data->releaseBlurTextures();
        return;
    }
    const int width = data->getWidth();
    const int height = data->getHeight();
    const QRectF whole(0, 0, width, height);
    auto result = std::make_unique<KelvGLTexture2D>(width, height, format, true);
    getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
    {
        // The block ends the framebuffer's life before the result is handed to the data.
        KelvGLFramebufferObject fbo(width, height);
        glFinish();
        renderNeighborhoodPasses(data, result.get(), whole, format, &fbo);
        glFinish();
    }
    // Released after the passes, which receive the data with its blur levels still in place.
    data->releaseBlurTextures();
    data->setTexture(result.release()); // replaces and deletes the source texture
}

unsigned char *KelvRawOutputRender::render(KelvRawCanvas *canvas, KelvRawData *data)
{
    if (!canvas || !data || !data->getTexture() || !canvas->makeCurrent())
        return nullptr;
    const unsigned format = intermediateFormat(data->getWidth(), data->getHeight());
    // Must precede the canvas's drawing, so that the data already holds the processed texture by
    // then.
    renderNeighborhood(data, format);

    const int width = data->getWidth();
    const int height = data->getHeight();
    KelvGLTexture2D output(width, height, GL_RGBA8, true);
    if (KelvRawToolNeighborSenstive *luminanceDenoise = enabledTool(KelvRawToolLuminanceDenoise::kGuidSuffix)) {
        // Keeps the chosen intermediate format until the last pass, so the reduction to 8 bits
        // comes after the denoising.
        KelvGLTexture2D mapped(width, height, format, true);
        canvas->renderToTexture(&mapped);
        const QRectF whole(0, 0, width, height);
        if (!luminanceDenoise->renderPass(&output, &mapped, data, whole, nullptr))
            KelvToolUtil::copyTextureToTexture(&output, &mapped, whole, whole);
    } else {
        canvas->renderToTexture(&output);
    }
    glFinish();
    // Four bytes per pixel, counted in 64 bits: 30000 x 30000 pixels need 3600000000 bytes, more
    // than an int holds. The block passes to the caller, and a failed allocation is returned as
    // null.
    unsigned char *pixels = KelvMemory::getInstance()->alloc(qint64(width) * height * 4);
    if (pixels)
        output.write(reinterpret_cast<unsigned *>(pixels));
    return pixels;
}
