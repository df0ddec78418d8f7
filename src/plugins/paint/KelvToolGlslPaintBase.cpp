/*
 * Runs a fragment program over the active image layer when the tool is activated, then hands over
 * to the ordinary brush activation. active() checks the layer, gets the program, copies the pixels
 * and calls runLayerPass(), which draws the tiles one after another through renderTile(). The
 * layer's latest place tells which copy of the pixels is newest: 0 the host memory, 1 the tile
 * textures, 2 both alike. prepareTextures() must see that value before a pass, and the pass must
 * leave it at 1. The GL context has to be current before textures or the program are touched.
 */
#include "KelvToolGlslPaintBase.h"

#include "GLExtensionFunctions.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLContext.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvGlobalSettings.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "KelvShaderLoader.h"

#include <QCursor>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>
#include <QVector4D>
#include <QtGui/qopengl.h>

namespace {

// Bit 1 is red, 2 green, 4 blue. Channels 5, for example, gives (1, 0, 1, 1): green is masked out
// and alpha stays on.
QVector4D glslPaintChannelMask(int channels)
{
    return QVector4D((channels & 1) ? 1 : 0, (channels & 2) ? 1 : 0, (channels & 4) ? 1 : 0, 1);
}

void glslPaintTexCoord(GLenum unit, double s, double t)
{
    getGLExtensionFunctions().glMultiTexCoord2fARB(unit, float(s), float(t));
}

} // namespace

KelvToolGlslPaintBase::KelvToolGlslPaintBase(QObject *parent)
    : KelvToolPaintBase(parent)
{
}

KelvToolGlslPaintBase::~KelvToolGlslPaintBase()
{
    dropProgram();
}

QWidget *KelvToolGlslPaintBase::getWidget()
{
    return nullptr;
}

void KelvToolGlslPaintBase::dropLayerSnapshot()
{
    m_layerSnapshot.reset();
}

// Unbinds the program and detaches its shader before either object is deleted. The pointers are
// nulled, so a second call finds nothing to do and loadShaderProgram() knows it has to build
// again.
void KelvToolGlslPaintBase::dropProgram()
{
    if (m_program) {
        m_program->release();
        m_program->removeAllShaders();
    }
    delete m_program;
    m_program = nullptr;
    delete m_shader;
    m_shader = nullptr;
    m_programCanvas = nullptr;
}

void KelvToolGlslPaintBase::forgetProgramOfOtherCanvas(KelvContext *context)
{
    // Has to run before loadShaderProgram(), which accepts an existing program without looking at
    // the canvas.
    if (m_program && m_programCanvas != context->getCanvas())
        dropProgram();
}

bool KelvToolGlslPaintBase::loadShaderProgram()
{
    if (m_program)
        return true;
    KelvGLContext::getInstance()->makeCurrent();
    if (!KelvShaderLoader::load(m_shaderPath, m_shader, m_program, nullptr, m_name + QStringLiteral("_paint"), true))
        return false;
    // Taken from m_context, so active() sets that first. With no context a null canvas is
    // recorded, and the next activation on a real canvas builds the program anew.
    m_programCanvas = m_context ? m_context->getCanvas() : nullptr;
    return true;
}

KelvLayer *KelvToolGlslPaintBase::passableLayer(KelvContext *context, bool refuseText)
{
    if (!context || context->getLayerManager()->getLayerCount() == 0)
        return nullptr;
    KelvLayerBase *active = context->getLayerManager()->getActiveLayer();
    if (!active)
        return nullptr;
    // Type 0 is the image layer; other types yield null, with the message only on request.
    if (active->getType() != 0) {
        if (refuseText)
            KelvMessageSink::information(tr("Error"), tr("This tool does not support text layer!"));
        return nullptr;
    }
    auto *layer = qobject_cast<KelvLayer *>(active);
    return layer && layer->getPictureHost() ? layer : nullptr;
}

// Uploads when the host is newest or the whole-layer texture does not exist yet. Otherwise the
// textures are left alone, since reloading from the host could overwrite newer tile pixels.
void KelvToolGlslPaintBase::prepareTextures(KelvLayer *layer)
{
    if (layer->getLatestPlace() == 0 || !layer->getEntireTexture()) {
        if (!layer->getEntireTexture())
            layer->active();
        layer->refresh();
        layer->setLatestPlace(2);
    }
}

// Activation ----------------------------------------------------------------------------------

void KelvToolGlslPaintBase::active(KelvContext *context)
{
    if (!context || m_active)
        return;
    KelvLayerBase *activeLayer = context->getLayerManager()->getActiveLayer();
    if (activeLayer && activeLayer->getType() != 0) {
        KelvMessageSink::information(tr("Error"), tr("This tool does not support text layer!"));
        disActive();
        return;
    }
    // No message is asked for here: a text layer has already been reported just above.
    KelvLayer *layer = passableLayer(context, false);
    if (!layer)
        return;
    forgetProgramOfOtherCanvas(context);
    m_context = context;
    // Nothing changes before the program is known to work: a tool whose program is
    // missing or broken is refused with the layer as it was.
    if (!loadShaderProgram())
        return;
    // Copied before the pass, because the base's activation later overwrites the host pixels with
    // the processed ones.
    m_layerSnapshot = std::make_unique<KelvPictureHost>(layer->getPictureHost());
    KelvGLContext::getInstance()->makeCurrent();
    prepareTextures(layer);

    // Switched on early because runLayerPass() returns at once on an inactive tool; it goes off
    // again afterwards so that the base's active() starts from an inactive one. initParams() comes
    // before the pass, which hands the parameters to the program.
    m_active = true;
    context->setCurrentTool(this);
    initParams();
    // The unique connection keeps repeated activations from stacking timer calls; disActive()
    // takes it away again.
    connect(canvas(), &KelvCanvas::timeOut, this, &KelvToolPaintBase::onTimeout, Qt::UniqueConnection);
    runLayerPass();
    // The base's activation reads the pass back into the host pixels (latest place 1).
    m_active = false;
    KelvToolPaintBase::active(context);
}

void KelvToolGlslPaintBase::disActive()
{
    if (!m_active)
        return;
    disconnect(canvas(), &KelvCanvas::timeOut, this, &KelvToolPaintBase::onTimeout);
    hideWidget();
    KelvToolPaintBase::disActive();
    if (m_context)
        m_context->setCurrentTool(nullptr);
    // Only the snapshot goes, after the base has finished deactivating. The program is kept for
    // the next activation.
    dropLayerSnapshot();
}

// The pass ------------------------------------------------------------------------------------

void KelvToolGlslPaintBase::runLayerPass()
{
    if (!m_active || !m_program)
        return;
    KelvContext *context = KelvContextManager::getInstance()->getCurrentContext();
    if (!context)
        return;
    // The pass follows the document that is current now, which need not be the one the tool was
    // activated on.
    m_context = context;
    KelvLayer *layer = passableLayer(context, true);
    if (!layer)
        return;
    KelvCanvas *view = context->getCanvas();
    // Saved after the last early return, so the busy cursor is replaced by the old one whenever it
    // was set.
    const QCursor cursor = view ? view->cursor() : QCursor();
    if (view)
        view->setCursor(Qt::BusyCursor);

    KelvGLContext::getInstance()->makeCurrent();
    prepareTextures(layer);
    // Lets passTextures() and passParamsToShader() reach the layer through getPassLayer() while
    // its tiles are drawn.
    m_passLayer = layer;
    for (const KelvLayer::FboTexture &tile : layer->getFboTextureList())
        renderTile(layer, tile.first, tile.second);
    m_passLayer = nullptr;
    // The results are in the tiles now. They are marked newest, then copied into the whole-layer
    // texture, which the loop only read, so a tile never samples the output of another.
    layer->setLatestPlace(1);
    layer->fboToEntireTexture();

    layer->updateThumb();
    layer->updateFullThumb();
    if (view) {
        view->Render(context);
        view->update();
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        if (settings->isHistogramVisible() && !settings->isHistogramRealtimeUpdate())
            view->updateHistogram();
        view->setCursor(cursor);
    }
    context->setSaveAble(true);
}

// One quad over the tile's framebuffer; unit 0 reads the whole-layer texture at the
// tile's place, unit 1 the selection at the tile's place in the document.
void KelvToolGlslPaintBase::renderTile(KelvLayer *layer, KelvGLTexture2D *tile, const QRect &rect)
{
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    KelvSelection *selection = m_context->getSelection();
    KelvGLTexture2D *source = layer->getEntireTexture();
    const double w = source->getWidth(), h = source->getHeight();
    const QRectF tileRect(rect);
    // Texture coordinates run from 0 to 1 over the whole layer: in a layer 1000 wide, a tile at x
    // 512 with width 256 starts at 0.512 and spans 0.256.
    const QRectF imageCoord(tileRect.x() / w, tileRect.y() / h, tileRect.width() / w, tileRect.height() / h);
    const QRectF selectionCoord =
        selection ? selection->getTexCoord(tileRect.translated(layer->getPosition())) : QRectF();

    KelvGLFramebufferObject fbo(rect.width(), rect.height());
    fbo.begin(tile->getHandle());
    // With blending off the program's output replaces the tile pixel, alpha included.
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one tile pixel. The quad pairs y 0 with the top of the image coordinates, so
    // rows keep their order without a flip.
    glOrtho(0, fbo.getWidth(), 0, fbo.getHeight(), -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    gl.glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source->getHandle());
    gl.glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, selection ? selection->getTextureHandle() : 0);
    // May leave another texture unit active: the quad names its units itself and the clean-up
    // selects them again.
    passTextures();

    m_program->bind();
    m_program->setUniformValue("image", 0);
    m_program->setUniformValue("selection", 1);
    m_program->setUniformValue("channelMask", glslPaintChannelMask(m_context->getCurrentChannel()));
    // Called while the program is bound, as uniforms go to the bound program.
    passParamsToShader();

    // Corners in the order top-left, top-right, bottom-right, bottom-left.
    const double u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        glslPaintTexCoord(GL_TEXTURE0, imageCoord.left() + u[i] * imageCoord.width(),
                          imageCoord.top() + v[i] * imageCoord.height());
        glslPaintTexCoord(GL_TEXTURE1, selectionCoord.left() + u[i] * selectionCoord.width(),
                          selectionCoord.top() + v[i] * selectionCoord.height());
        glVertex2d(u[i] * rect.width(), v[i] * rect.height());
    }
    glEnd();

    // Unit 0 is released last, which leaves GL's default unit active for later drawing.
    gl.glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    gl.glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    m_program->release();
    fbo.end();
}
