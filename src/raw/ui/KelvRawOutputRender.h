#ifndef KELVRAWOUTPUTRENDER_H
#define KELVRAWOUTPUTRENDER_H

#include "KelvRawGlobal.h"

#include <QRectF>
#include <QtGlobal>

class KelvGLFramebufferObject;
class KelvGLTexture2D;
class KelvRawCanvas;
class KelvRawData;
class KelvRawToolNeighborSenstive;

// The develop dialog's full-size develop: the picture through the neighbourhood tools that
// are on (unsharp mask, then colour denoising), the colour mapping of the final tables and
// luminance denoising, into 8-bit pixels in host memory. GUI thread, raw canvas's GL.
class KELVRAW_EXPORT KelvRawOutputRender
{
public:
    // Above this many pixels the intermediate results are 8-bit.
    static constexpr qint64 kSixteenBitPixelLimit = 12582912;

    // The format of the intermediate textures of a picture of that size: GL_RGBA16, or
    // GL_RGBA above the pixel limit or on an Intel GPU.
    static unsigned intermediateFormat(int width, int height);
    // The neighbourhood tool of that GUID suffix when it is registered and on; else null.
    static KelvRawToolNeighborSenstive *enabledTool(const char *guidSuffix);

    // Unsharp mask, then colour denoising, of `rect` (pixels of `data`) into the whole
    // target through `fbo` of the target's size, as far as they are on; a plain copy of
    // the rectangle when neither is, or for a pass that cannot draw. `format` is that of the
    // temporary between the two.
    static void renderNeighborhoodPasses(KelvRawData *data, KelvGLTexture2D *target, const QRectF &rect,
                                         unsigned format, KelvGLFramebufferObject *fbo);

    // Develops `data`, the picture the canvas shows, at full size: width x height pixels of
    // blue, green, red and alpha bytes in a buffer from KelvMemory that the caller releases.
    // With unsharp mask or colour denoising on, their result becomes the picture's source
    // texture. Null, nothing changed, without a canvas, a picture or its source texture.
    static unsigned char *render(KelvRawCanvas *canvas, KelvRawData *data);

private:
    static void renderNeighborhood(KelvRawData *data, unsigned format);
};

#endif // KELVRAWOUTPUTRENDER_H
