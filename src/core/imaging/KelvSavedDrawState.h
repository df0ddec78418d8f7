#ifndef KELVSAVEDDRAWSTATE_H
#define KELVSAVEDDRAWSTATE_H

#include <QtGui/qopengl.h>

// The drawing state that an operation sets for itself (mirrors and quarter turns, and the
// texture utilities they call; the driver's release after a close), given back as found
// when the operation ends, so that whoever draws next finds blending and texturing as
// they left them: the enables, the current and clear colours, the blend function, the
// active unit and the texture bound to unit 0, the matrix mode and both matrices.
// Unit 0 is the active one while the object lives. GUI thread, with the process's GL
// context current.
class KelvSavedDrawState
{
public:
    KelvSavedDrawState();
    ~KelvSavedDrawState();

    KelvSavedDrawState(const KelvSavedDrawState &) = delete;
    KelvSavedDrawState &operator=(const KelvSavedDrawState &) = delete;

private:
    static constexpr GLenum kBlendFactors[4] = {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA,
                                                GL_BLEND_DST_ALPHA};
    GLboolean m_blendOn = GL_FALSE;
    GLboolean m_textureOn = GL_FALSE;
    GLfloat m_clear[4] = {0, 0, 0, 0};
    GLfloat m_colour[4] = {1, 1, 1, 1};
    GLint m_blend[4] = {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO};
    GLint m_matrixMode = GL_MODELVIEW;
    GLint m_unit = GL_TEXTURE0;
    GLint m_bound = 0;
};

#endif // KELVSAVEDDRAWSTATE_H
