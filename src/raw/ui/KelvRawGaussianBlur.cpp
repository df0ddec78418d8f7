/*
 * Fills the blur levels of a raw picture as a chain on the GPU. The first getInstance call with a
 * canvas builds the shared object and its program; blur then draws the source texture into level 0
 * and each level into the next. The constructor and blur make the canvas's GL context current
 * before they touch GL.
 */
#include "KelvRawGaussianBlur.h"

#include "KelvGLTexture2D.h"
#include "KelvRawCanvas.h"
#include "KelvRawData.h"
#include "KelvToolUtil.h"

#include <QOpenGLShader>
#include <QOpenGLShaderProgram>

namespace {

KelvRawGaussianBlur *g_blur = nullptr;

const char kBlurResource[] = ":/Resources/gaussianBlurRaw.glsl_";

} // namespace

KelvRawGaussianBlur *KelvRawGaussianBlur::getInstance(KelvRawCanvas *canvas)
{
    // Once the object exists the argument is ignored, so null fetches it too.
    if (!g_blur && canvas)
        g_blur = new KelvRawGaussianBlur(canvas); // a child of the canvas, deleted with it
    return g_blur;
}

KelvRawGaussianBlur::KelvRawGaussianBlur(KelvRawCanvas *canvas)
    : QObject(canvas)
{
    if (canvas->makeCurrent())
        KelvToolUtil::initShaderProgram(QString::fromLatin1(kBlurResource), m_shader, m_program, this,
                                        QStringLiteral("raw gaussian blur"));
}

KelvRawGaussianBlur::~KelvRawGaussianBlur()
{
    // Lets a later getInstance build a new object instead of returning a deleted one.
    if (g_blur == this)
        g_blur = nullptr;
    // The canvas deletes its children with its context current.
    delete m_program;
    delete m_shader;
}

void KelvRawGaussianBlur::blur(KelvRawData *data)
{
    KelvRawCanvas *canvas = KelvRawCanvas::existingInstance();
    if (!canvas || !m_program || !data || !data->getTexture() || !canvas->makeCurrent())
        return;
    KelvGLTexture2D *input = data->getTexture();
    KelvGLTexture2D *const *levels = data->getBlurTextures();
    float step = 1.0f;
    for (int i = 0; i < data->getBlurLevelCount(); ++i) {
        KelvGLTexture2D *level = levels[i];
        // The next level would read this one, so the chain ends here; the size test also keeps
        // zero out of the divisions below.
        if (!level || level->getWidth() < 1 || level->getHeight() < 1)
            break;
        m_program->bind();
        m_program->setUniformValue("image", 0);
        // Texture coordinates run from 0 to 1, so the step in texels is divided by the level's
        // size: at step 3 a level 400 wide gets 3 / 400 = 0.0075.
        m_program->setUniformValue("stepX", step / float(level->getWidth()));
        m_program->setUniformValue("stepY", step / float(level->getHeight()));
        KelvToolUtil::copyTextureToTexture(level, input, QRectF(0, 0, level->getWidth(), level->getHeight()),
                                           QRectF(0, 0, input->getWidth(), input->getHeight()));
        m_program->release();
        input = level;
        step *= kStepFactor;
    }
}
