#ifndef KELVRAWTOOLNEIGHBORSENSTIVE_H
#define KELVRAWTOOLNEIGHBORSENSTIVE_H

#include "KelvRawTool.h"

#include <QRectF>

#include <memory>

class KelvGLFramebufferObject;
class KelvGLTexture2D;
class KelvRawCanvas;
class KelvRawData;
class QOpenGLShader;
class QOpenGLShaderProgram;

// A develop tool that runs passes of its own over the picture's neighbourhood. It never
// touches the lookup tables: a render for it reuses the tables as they are. Each tool has
// one fragment program, built once on the raw canvas's GL context; a program that does not
// build is reported and never used, and the pass then draws nothing.
class KELVRAW_EXPORT KelvRawToolNeighborSenstive : public KelvRawTool
{
    Q_OBJECT

public:
    // Two neighbouring blur levels and the distance between them for a radius. A lower
    // level of kPictureLevel stands for the picture's own, unblurred texture.
    struct BlurChoice {
        int lower;
        int upper;
        double distance;
    };
    static constexpr int kPictureLevel = -1;

    ~KelvRawToolNeighborSenstive() override;

    // The tool's pass: the rectangle `rect` (pixels of `data`) of the input drawn into the
    // whole `target`, through `fbo` when given (else one of the target's size made for the
    // call). Tools that read the picture itself take `data`'s source texture and ignore
    // `source`; the others read `source`. False, nothing drawn, for the base, without the
    // raw canvas, a usable program or the textures the pass reads.
    virtual bool renderPass(KelvGLTexture2D *target, KelvGLTexture2D *source, KelvRawData *data,
                            const QRectF &rect, KelvGLFramebufferObject *fbo);

    // Where the radius `radius` lies on a pyramid of `levelCount` levels at `scale` of the
    // picture, level j standing for 3^(j+1) pixels. Radii at or below 3 pixels of the
    // pyramid use levels 0 and 1 at a distance below 0 (extrapolated) or, with
    // `pictureBelow`, the picture itself and level 0 at a distance of 0 to 1.
    static BlurChoice chooseBlurLevels(double radius, double scale, int levelCount, bool pictureBelow);

    // The panel's own operations: show it, hide it, or hide and delete it, after which
    // the tool has no panel (getWidget gives null) and the page that held it lays out
    // without it. Each does nothing while the tool has no panel.
    void showWidget();
    void hideWidget();
    void deleteWidget();

    bool hasProgram() const { return m_program != nullptr; }
    // Builds the program from the tool's resource on the raw canvas's context, once: nothing
    // without the canvas, when it exists or after a build that failed.
    void initShader();

protected:
    KelvRawToolNeighborSenstive(const QString &name, const QString &guid, QObject *parent);
    KelvRawToolNeighborSenstive(const QString &name, const QString &guid, const QString &shaderPath,
                                const QString &shaderTitle, QObject *parent);

    QOpenGLShaderProgram *program() const { return m_program; }
    // Runs the canvas's pre-pass again, renders and repaints it; nothing without a canvas.
    static void rerenderCanvas();
    // `rect` (pixels of `picture`) as normalised texture coordinates of the picture.
    static QRectF pictureCoordinates(const QRectF &rect, const KelvGLTexture2D *picture);
    // The raw canvas with its context current, when the tool's program can draw.
    KelvRawCanvas *passCanvas();
    // `fbo`, or a new one of the target's size kept in `own` for the call.
    static KelvGLFramebufferObject *passFramebuffer(KelvGLTexture2D *target, KelvGLFramebufferObject *fbo,
                                                    std::unique_ptr<KelvGLFramebufferObject> &own);
    // Releases the program and the framebuffer, unbinds units 0 to 2 and leaves unit 0
    // selected.
    void endPass(KelvGLFramebufferObject *fbo);

private:
    QString m_shaderPath;
    QString m_shaderTitle;
    QOpenGLShader *m_shader = nullptr;
    QOpenGLShaderProgram *m_program = nullptr;
    bool m_shaderTried = false;
};

#endif // KELVRAWTOOLNEIGHBORSENSTIVE_H
