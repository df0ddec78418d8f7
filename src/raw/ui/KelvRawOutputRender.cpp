#include "KelvRawOutputRender.h"

#include "GLExtensionFunctions.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvMemory.h"
#include "KelvRawCanvas.h"
#include "KelvRawData.h"
#include "KelvRawToolManager.h"
#include "KelvRawToolNeighborSenstive.h"
#include "KelvToolUtil.h"

#include <memory>

namespace {

const char kOutputUsmSuffix[] = "20S1";
const char kOutputColorDenoiseSuffix[] = "20D2";
const char kOutputLuminanceDenoiseSuffix[] = "20D1";

} // namespace

unsigned KelvRawOutputRender::intermediateFormat(int width, int height)
{
    const bool large = qint64(width) * qint64(height) > kSixteenBitPixelLimit;
    return large || KelvRawData::isIntelGpu() ? GL_RGBA : GL_RGBA16;
}

KelvRawToolNeighborSenstive *KelvRawOutputRender::enabledTool(const char *guidSuffix)
{
    KelvRawTool *tool = KelvRawToolManager::getInstance()->getTool(KelvRawToolManager::guidFor(guidSuffix));
    auto *neighborhood = qobject_cast<KelvRawToolNeighborSenstive *>(tool);
    return neighborhood && neighborhood->isEnabled() ? neighborhood : nullptr;
}

// Unsharp mask and colour denoising at full size; their result replaces the source texture.
void KelvRawOutputRender::renderNeighborhood(KelvRawData *data, unsigned format)
{
    KelvRawToolNeighborSenstive *usm = enabledTool(kOutputUsmSuffix);
    KelvRawToolNeighborSenstive *colorDenoise = enabledTool(kOutputColorDenoiseSuffix);
    if (!usm && !colorDenoise) {
        data->releaseBlurTextures();
        return;
    }
    const int width = data->getWidth();
    const int height = data->getHeight();
    const QRectF whole(0, 0, width, height);
    auto result = std::make_unique<KelvGLTexture2D>(width, height, format, true);
    getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
    {
        KelvGLFramebufferObject fbo(width, height);
        if (!colorDenoise) {
            glFinish();
            usm->renderPass(result.get(), data->getTexture(), data, whole, &fbo);
            glFinish();
        } else {
            KelvGLTexture2D sharpened(width, height, format, true);
            if (usm)
                usm->renderPass(&sharpened, data->getTexture(), data, whole, &fbo);
            else
                KelvToolUtil::copyTextureToTexture(&sharpened, data->getTexture(), whole, whole);
            colorDenoise->renderPass(result.get(), &sharpened, data, whole, &fbo);
        }
    }
    data->releaseBlurTextures();
    data->setTexture(result.release()); // replaces and deletes the source texture
}

unsigned char *KelvRawOutputRender::render(KelvRawCanvas *canvas, KelvRawData *data)
{
    if (!canvas || !data || !data->getTexture() || !canvas->makeCurrent())
        return nullptr;
    const unsigned format = intermediateFormat(data->getWidth(), data->getHeight());
    renderNeighborhood(data, format);

    const int width = data->getWidth();
    const int height = data->getHeight();
    KelvGLTexture2D output(width, height, GL_RGBA8, true);
    if (KelvRawToolNeighborSenstive *luminanceDenoise = enabledTool(kOutputLuminanceDenoiseSuffix)) {
        KelvGLTexture2D mapped(width, height, format, true);
        canvas->renderToTexture(&mapped);
        const QRectF whole(0, 0, width, height);
        KelvToolUtil::copyTextureToTexture(&output, &mapped, whole, whole);
        luminanceDenoise->renderPass(&output, &mapped, data, whole, nullptr);
    } else {
        canvas->renderToTexture(&output);
    }
    glFinish();
    unsigned char *pixels = KelvMemory::getInstance()->alloc(qint64(width) * height * 4);
    if (pixels)
        output.write(reinterpret_cast<unsigned *>(pixels));
    return pixels;
}
