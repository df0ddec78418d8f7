/*
 * Sets the fixed-function OpenGL state for passes that render into a texture and draws their
 * textured rectangles; beginPass comes before drawQuad, whose vertices count in the pixels of the
 * projection set there.
 */
#include "KelvRawPassUtil.h"

#include "GLExtensionFunctions.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture.h"

void KelvRawPassUtil::bindUnit(unsigned unit, unsigned texture)
{
    getGLExtensionFunctions().glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void KelvRawPassUtil::beginPass(KelvGLTexture *target, KelvGLFramebufferObject *fbo, bool clear)
{
    fbo->begin(target->getHandle());
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    if (clear) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one pixel: with an 800 x 600 framebuffer, a quad of that size from 0, 0 covers
    // it all.
    glOrtho(0, fbo->getWidth(), 0, fbo->getHeight(), -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void KelvRawPassUtil::drawQuad(const QRectF &vertices, const QRectF &texCoords)
{
    // White keeps a modulated texture's colours as they are.
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2d(texCoords.left(), texCoords.top());
    glVertex2d(vertices.left(), vertices.top());
    glTexCoord2d(texCoords.right(), texCoords.top());
    glVertex2d(vertices.right(), vertices.top());
    glTexCoord2d(texCoords.right(), texCoords.bottom());
    glVertex2d(vertices.right(), vertices.bottom());
    glTexCoord2d(texCoords.left(), texCoords.bottom());
    glVertex2d(vertices.left(), vertices.bottom());
    glEnd();
}

void KelvRawPassUtil::unbindUnits()
{
    // Unit 0 comes last because bindUnit leaves its unit selected.
    for (unsigned unit : {GL_TEXTURE2, GL_TEXTURE1, GL_TEXTURE0})
        bindUnit(unit, 0);
}
