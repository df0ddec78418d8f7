#ifndef KELVCANVASDRAWING_H
#define KELVCANVASDRAWING_H

#include "GLExtensionFunctions.h"
#include "KelvGLTexture2D.h"
#include "KelvGLTextureStamps.h"

#include <QRect>
#include <QRectF>

#include <cmath>
#include <initializer_list>
#include <memory>

// Drawing steps the canvas view's passes share: on screen, in the export and in the
// histogram thumbnail. The process's GL context is current.
namespace KelvCanvasDrawing {

inline GLExtensionFunctions &ext()
{
    return getGLExtensionFunctions();
}

inline void setPixelProjection(int width, int height)
{
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// One quad, corners in the order top-left, top-right, bottom-right, bottom-left;
// texture coordinate set i runs over texRects[i] in the same order.
inline void drawQuad(const QRectF &quad, std::initializer_list<QRectF> texRects)
{
    const QPointF corners[] = {quad.topLeft(), quad.topRight(), quad.bottomRight(), quad.bottomLeft()};
    glBegin(GL_QUADS);
    for (int c = 0; c < 4; ++c) {
        GLenum unit = GL_TEXTURE0;
        for (const QRectF &t : texRects) {
            const QPointF coords[] = {t.topLeft(), t.topRight(), t.bottomRight(), t.bottomLeft()};
            ext().glMultiTexCoord2fARB(unit++, float(coords[c].x()), float(coords[c].y()));
        }
        glVertex2d(corners[c].x(), corners[c].y());
    }
    glEnd();
}

// `r` in the coordinates of a texture of the given size, 0 to 1.
inline QRectF normalised(const QRectF &r, double width, double height)
{
    return QRectF(r.x() / width, r.y() / height, r.width() / width, r.height() / height);
}

inline void bindUnit(GLenum unit, unsigned texture)
{
    ext().glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// The framebuffer pixels under a quad, copied for a pass that reads what it replaces.
// The box starts at the floor on both axes, so a quad whose edge falls inside a pixel
// row or column reads that row or column too.
struct Box {
    int x0 = 0, y0 = 0, width = 0, height = 0;
    QRectF quadCoords; // the quad in the copy's normalised coordinates

    explicit Box(const QRectF &quad)
        : x0(int(std::floor(quad.left())))
        , y0(int(std::floor(quad.top())))
        , width(int(std::ceil(quad.right())) - x0 + 1)
        , height(int(std::ceil(quad.bottom())) - y0 + 1)
        , quadCoords((quad.left() - x0) / width, (quad.top() - y0) / height, quad.width() / width,
                     quad.height() / height)
    {
    }

    // Reads the box from the bound framebuffer of the given size.
    std::unique_ptr<KelvGLTexture2D> copy(int framebufferWidth, int framebufferHeight) const
    {
        auto texture = std::make_unique<KelvGLTexture2D>(width, height, GL_RGBA8, true);
        const QRect inside = QRect(x0, y0, width, height) & QRect(0, 0, framebufferWidth, framebufferHeight);
        glBindTexture(GL_TEXTURE_2D, texture->getHandle());
        if (!inside.isEmpty())
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, inside.x() - x0, inside.y() - y0, inside.x(), inside.y(),
                                inside.width(), inside.height());
        glBindTexture(GL_TEXTURE_2D, 0);
        KelvGLTextureStamps::noteWritten(texture->getHandle());
        return texture;
    }
};

} // namespace KelvCanvasDrawing

#endif // KELVCANVASDRAWING_H
