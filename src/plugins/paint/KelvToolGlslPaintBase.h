#ifndef KELVTOOLGLSLPAINTBASE_H
#define KELVTOOLGLSLPAINTBASE_H

#include "KelvToolPaintBase.h"

#include <QString>

#include <memory>

class KelvGLTexture2D;
class KelvPictureHost;
class QOpenGLShader;
class QOpenGLShaderProgram;

// A painting tool that first renders the whole active layer once through a fragment
// program when it is activated on an image layer, and then paints like any brush on the
// processed pixels. A copy of the layer taken before the pass (the layer snapshot) lets
// its painter bring the unprocessed pixels back under the brush.
//
// The pass runs tile by tile over the layer's render targets, each tile sampling the
// whole-layer texture at its own place, so no framebuffer as large as the layer is
// needed. The program reads "image" (unit 0), "selection" (unit 1, at the document
// place of the tile) and "channelMask" (1 for each colour channel being edited, alpha 1);
// its one output colour replaces the tile pixel.
//
// The program is built once and kept from one activation to the next; an activation on
// another canvas builds it anew. A program that does not build refuses the activation:
// the layer stays as it was.
class KelvToolGlslPaintBase : public KelvToolPaintBase
{
    Q_OBJECT

public:
    explicit KelvToolGlslPaintBase(QObject *parent);
    ~KelvToolGlslPaintBase() override;

    void active(KelvContext *context) override;
    void disActive() override;
    QWidget *getWidget() override;

    // Builds the program from the shader resource when there is none; false when it
    // cannot be built (it was reported under the tool's name followed by "_paint").
    virtual bool loadShaderProgram();
    virtual void runLayerPass();

    QString getShaderPath() const { return m_shaderPath; }
    QOpenGLShaderProgram *getProgram() const { return m_program; }
    KelvPictureHost *getLayerSnapshot() const { return m_layerSnapshot.get(); }
    // The layer being rendered, during the pass only.
    KelvLayer *getPassLayer() const { return m_passLayer; }

protected:
    // The image layer the pass works on, or null (a text layer is refused with a message
    // when `refuseText` is set).
    KelvLayer *passableLayer(KelvContext *context, bool refuseText);
    // Drops the program when the context's canvas is not the one it was built for.
    void forgetProgramOfOtherCanvas(KelvContext *context);
    void dropProgram();
    void dropLayerSnapshot();
    // The layer's pixels newest in host memory: its textures are brought up to date.
    static void prepareTextures(KelvLayer *layer);

    QString m_shaderPath;
    QOpenGLShader *m_shader = nullptr;         // owned
    QOpenGLShaderProgram *m_program = nullptr; // owned
    std::unique_ptr<KelvPictureHost> m_layerSnapshot;

private:
    void renderTile(KelvLayer *layer, KelvGLTexture2D *tile, const QRect &rect);

    KelvLayer *m_passLayer = nullptr;
    KelvCanvas *m_programCanvas = nullptr; // the canvas of the context the program was built for
};

#endif // KELVTOOLGLSLPAINTBASE_H
