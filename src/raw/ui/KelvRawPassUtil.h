#ifndef KELVRAWPASSUTIL_H
#define KELVRAWPASSUTIL_H

#include "KelvRawGlobal.h"

#include <QRectF>

class KelvGLFramebufferObject;
class KelvGLTexture;

// The steps every full-target pass of the develop dialog takes: the colour mapping and the
// detail tools' passes. GUI thread only, with the process's GL context current.
class KELVRAW_EXPORT KelvRawPassUtil
{
public:
    // Binds the texture to that unit (GL_TEXTURE0 + n), leaving the unit selected.
    static void bindUnit(unsigned unit, unsigned texture);
    // Binds `fbo` to the target with blending off, 2D texturing on and a y-up projection
    // of the framebuffer's size; clears it to transparent black when asked.
    static void beginPass(KelvGLTexture *target, KelvGLFramebufferObject *fbo, bool clear);
    // Draws one white quad over the target rectangle with the texture rectangle (both as
    // left, bottom, width, height).
    static void drawQuad(const QRectF &vertices, const QRectF &texCoords);
    // Unbinds units 2, 1 and 0 and leaves unit 0 selected.
    static void unbindUnits();
};

#endif // KELVRAWPASSUTIL_H
