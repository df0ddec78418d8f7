/*
 * Shared base for the tools that draw their own shader pass: it manages the panel, the one-time
 * program build and the framebuffer handling. A pass first calls passCanvas, which builds the
 * program if needed and makes the context current, then passFramebuffer, then draws, and finishes
 * with endPass. Program and shader belong to the tool and live on the raw canvas's context, so
 * building and deleting them both start by making that context current.
 */
#include "KelvRawToolNeighborSenstive.h"

#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvRawCanvas.h"
#include "KelvRawPassUtil.h"
#include "KelvRawToolWidget.h"
#include "KelvToolUtil.h"

#include <QOpenGLShader>
#include <QOpenGLShaderProgram>

#include <cmath>

KelvRawToolNeighborSenstive::KelvRawToolNeighborSenstive(const QString &name, const QString &guid, QObject *parent)
    : KelvRawTool(name, guid, NeighborSensitive, parent)
{
}

KelvRawToolNeighborSenstive::KelvRawToolNeighborSenstive(const QString &name, const QString &guid,
                                                         const QString &shaderPath, const QString &shaderTitle,
                                                         QObject *parent)
    : KelvRawTool(name, guid, NeighborSensitive, parent)
    , m_shaderPath(shaderPath)
    , m_shaderTitle(shaderTitle)
{
}

KelvRawToolNeighborSenstive::~KelvRawToolNeighborSenstive()
{
    // GL names go with the process's context current when the canvas is still there.
    if (KelvRawCanvas *canvas = KelvRawCanvas::existingInstance())
        canvas->makeCurrent();
    delete m_program;
    delete m_shader;
}

void KelvRawToolNeighborSenstive::showWidget()
{
    if (KelvRawToolWidget *panel = getPanel())
        panel->show();
}

void KelvRawToolNeighborSenstive::hideWidget()
{
    if (KelvRawToolWidget *panel = getPanel())
        panel->hide();
}

void KelvRawToolNeighborSenstive::deleteWidget()
{
    KelvRawToolWidget *panel = getPanel();
    if (!panel)
        return;
    panel->hide();
    // The panel is deleted at once, not through the event loop, so raw pointers to it must not be
    // used after this call.
    delete panel; // the tool's and the page's guarded pointers become null
}

bool KelvRawToolNeighborSenstive::renderPass(KelvGLTexture2D *, KelvGLTexture2D *, KelvRawData *, const QRectF &,
                                             KelvGLFramebufferObject *)
{
    return false;
}

// Works on a base-3 logarithm because each level is three times as wide as the one below. With 4
// levels and scale 1, radius 10 gives m = 2.096 and so levels 1 and 2 (9 and 27 pixels) at
// distance 0.096.
KelvRawToolNeighborSenstive::BlurChoice KelvRawToolNeighborSenstive::chooseBlurLevels(double radius, double scale,
                                                                                      int levelCount,
                                                                                      bool pictureBelow)
{
    // Capping at 3^levelCount - 1 keeps m below levelCount, so the upper level stays inside the
    // pyramid; the qMin on k also covers rounding in the logarithm.
    const double top = std::pow(3.0, levelCount) - 1.0;
    const double l = qMin(scale * radius, top);
    const double m = l > 0.0 ? std::log(l) / std::log(3.0) : 0.0;
    if (m > 1.0) {
        const int k = qMin(int(std::floor(m)), levelCount - 1);
        return {k - 1, k, m - std::floor(m)};
    }
    // At or below 3 pixels the distance is linear in the radius: 2 gives 0.667 between picture and
    // level 0, or -0.333 on levels 0 and 1. Both forms reach exactly level 0 at 3. Zero and
    // negative radii count as 0.
    if (pictureBelow)
        return {kPictureLevel, 0, qMax(l, 0.0) / 3.0};
    return {0, 1, qMax(l, 0.0) / 3.0 - 1.0};
}

void KelvRawToolNeighborSenstive::initShader()
{
    KelvRawCanvas *canvas = KelvRawCanvas::existingInstance();
    if (m_program || m_shaderTried || m_shaderPath.isEmpty() || !canvas || !canvas->makeCurrent())
        return;
    // Set only once a current context is there: a missing canvas leaves a later call free to try,
    // while a failed build is not repeated on every pass.
    m_shaderTried = true;
    KelvToolUtil::initShaderProgram(m_shaderPath, m_shader, m_program, nullptr, m_shaderTitle);
}

KelvRawCanvas *KelvRawToolNeighborSenstive::passCanvas()
{
    initShader(); // when the tools were made before the canvas
    KelvRawCanvas *canvas = KelvRawCanvas::existingInstance();
    return m_program && canvas && canvas->makeCurrent() ? canvas : nullptr;
}

void KelvRawToolNeighborSenstive::rerenderCanvas()
{
    KelvRawCanvas *canvas = KelvRawCanvas::existingInstance();
    if (!canvas)
        return;
    canvas->updatePrePass();
    canvas->render();
    canvas->update();
}

QRectF KelvRawToolNeighborSenstive::pictureCoordinates(const QRectF &rect, const KelvGLTexture2D *picture)
{
    // At least 1, so an empty texture does not divide by zero. In a picture 4000 wide, x 500 and
    // width 1000 become 0.125 and 0.25.
    const double width = qMax(1, picture->getWidth());
    const double height = qMax(1, picture->getHeight());
    return QRectF(rect.x() / width, rect.y() / height, rect.width() / width, rect.height() / height);
}

// The result is a borrowed pointer: the caller must keep `own` alive until endPass. A given `fbo`
// is returned as it is and leaves `own` untouched.
KelvGLFramebufferObject *KelvRawToolNeighborSenstive::passFramebuffer(KelvGLTexture2D *target,
                                                                      KelvGLFramebufferObject *fbo,
                                                                      std::unique_ptr<KelvGLFramebufferObject> &own)
{
    if (fbo)
        return fbo;
    own = std::make_unique<KelvGLFramebufferObject>(target->getWidth(), target->getHeight());
    return own.get();
}

void KelvRawToolNeighborSenstive::endPass(KelvGLFramebufferObject *fbo)
{
    m_program->release();
    // Waits until the GL has completed the drawing, before the framebuffer is ended and the target
    // is used further.
    glFinish();
    fbo->end();
    KelvRawPassUtil::unbindUnits();
}
