#include "KelvSavedDrawState.h"

#include "GLExtensionFunctions.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

KelvSavedDrawState::KelvSavedDrawState()
{
    // Read and set one by one: the attribute stack does not bring blending back on every
    // driver once framebuffer objects were bound in between.
    m_blendOn = glIsEnabled(GL_BLEND);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, m_clear);
    glGetFloatv(GL_CURRENT_COLOR, m_colour);
    for (int i = 0; i < 4; ++i)
        glGetIntegerv(kBlendFactors[i], &m_blend[i]);
    glGetIntegerv(GL_MATRIX_MODE, &m_matrixMode);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &m_unit);
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    gl.glActiveTexture(GL_TEXTURE0);
    m_textureOn = glIsEnabled(GL_TEXTURE_2D);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &m_bound);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
}

KelvSavedDrawState::~KelvSavedDrawState()
{
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GLenum(m_matrixMode));
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    gl.glActiveTexture(GL_TEXTURE0);
    m_textureOn ? glEnable(GL_TEXTURE_2D) : glDisable(GL_TEXTURE_2D);
    // A texture the operation deleted (a layer's old one) is bound no more.
    glBindTexture(GL_TEXTURE_2D, glIsTexture(GLuint(m_bound)) ? GLuint(m_bound) : 0);
    gl.glActiveTexture(GLenum(m_unit));
    m_blendOn ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    QOpenGLContext::currentContext()->functions()->glBlendFuncSeparate(
        GLenum(m_blend[0]), GLenum(m_blend[1]), GLenum(m_blend[2]), GLenum(m_blend[3]));
    glClearColor(m_clear[0], m_clear[1], m_clear[2], m_clear[3]);
    glColor4f(m_colour[0], m_colour[1], m_colour[2], m_colour[3]);
}
