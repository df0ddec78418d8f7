#include "KelvShearTexture.h"

#include "GLExtensionFunctions.h"
#include "KelvGLContext.h"

namespace {

// Runs `work` with the table's unit active, then makes unit 0 active again. 2-D
// texturing stays off there: the program samples the unit all the same, and the
// fixed-function draws of the layer and view must not pick the table up.
template <class Work>
void onTableUnit(Work work)
{
    const GLExtensionFunctions &gl = getGLExtensionFunctions();
    gl.glActiveTexture(GL_TEXTURE0 + KelvShearTexture::kUnit);
    work();
    gl.glActiveTexture(GL_TEXTURE0);
}

} // namespace

KelvShearTexture::~KelvShearTexture()
{
    if (m_name && KelvGLContext::getInstance()->makeCurrent())
        drop();
}

void KelvShearTexture::create()
{
    drop();
    onTableUnit([this] {
        glGenTextures(1, &m_name);
        glBindTexture(GL_TEXTURE_2D, m_name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE8, 256, 10, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
    });
}

void KelvShearTexture::upload(const KelvShearTable::Texels &texels)
{
    if (!m_name)
        create();
    onTableUnit([&] {
        glBindTexture(GL_TEXTURE_2D, m_name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE16, KelvShearTable::kColumns, KelvShearTable::kRows, 0,
                     GL_LUMINANCE, GL_UNSIGNED_SHORT, texels.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glBindTexture(GL_TEXTURE_2D, 0);
    });
}

void KelvShearTexture::bind()
{
    getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0 + kUnit);
    glBindTexture(GL_TEXTURE_2D, m_name);
}

void KelvShearTexture::drop()
{
    if (m_name)
        glDeleteTextures(1, &m_name);
    m_name = 0;
}
