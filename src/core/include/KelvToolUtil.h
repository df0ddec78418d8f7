#ifndef KELVTOOLUTIL_H
#define KELVTOOLUTIL_H

#include "KelvCoreGlobal.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

class KelvGLFramebufferObject;
class KelvGLTexture;
class QObject;
class QOpenGLShader;
class QOpenGLShaderProgram;

// Moves pixels between textures on the GPU: rectangle copies, copies with opacity,
// filtered resizes, and copies through polygons or triangle strips (rotations, affine
// and free transforms). Target coordinates are texels of the target, row 0 being the
// texture's first row. Operations do nothing when a texture has a width or height
// below 1, and leave neither a framebuffer object nor the resize program behind.
// GUI thread only, with the process's GL context current; not reentrant.
class KELVCORE_EXPORT KelvToolUtil
{
public:
    // The resampling kinds of the resize program ("filter").
    enum ResizeFilter { Nearest = 0, Bilinear, Bicubic, CatmullRom, Lanczos3, Lanczos4 };

    // Above this many target texels an equal-sized copy from a smaller source copies
    // through a framebuffer of the source's size instead of one of the target's.
    static constexpr qint64 kLargeTargetTexels = 36000000;

    KelvToolUtil();
    ~KelvToolUtil();

    // Draws the texture named `source` into `targetRect`; `sourceRect` is normalised (0 to 1).
    static void copyTextureToTexture(KelvGLTexture *target, unsigned source, QRectF targetRect,
                                     QRectF sourceRect);
    // The same with `sourceRect` in source texels.
    static void copyTextureToTexture(KelvGLTexture *target, KelvGLTexture *source,
                                     QRectF targetRect, QRectF sourceRect);
    // Draws over the target's content with alpha blending, the source's alpha times `opacity`.
    static void blendTextureToTexture(KelvGLTexture *target, KelvGLTexture *source,
                                      QRectF targetRect, QRectF sourceRect, float opacity);
    // Draws through the resize program with the given ResizeFilter.
    static void resizeTextureToTexture(KelvGLTexture *target, KelvGLTexture *source,
                                       QRectF targetRect, QRectF sourceRect, int filter);
    // One polygon through the resize program: target corner i samples the source at
    // corner i of `sourcePolygon` (source texels). Texels outside the source are transparent.
    static void copyTextureToTexture(KelvGLTexture *target, KelvGLTexture *source,
                                     QPolygonF targetPolygon, QPolygonF sourcePolygon, int filter);
    // Clears the target to transparent black and draws one triangle strip through the
    // resize program: vertex i (target texels) takes texture coordinate i (normalised).
    // The two polygons are not used.
    static void tesselateTextureToTexture(KelvGLTexture *target, KelvGLTexture *source, QPolygonF,
                                          QPolygonF, QList<QPointF> vertexList,
                                          QList<QPointF> texCoordList, int filter);

    // Deletes a framebuffer object left by an interrupted operation; the main window
    // calls it before the GL context goes.
    static void destroyFbo();
    static bool hasFbo() { return m_fbo != nullptr; }
    static bool hasResizeProgram() { return m_resizeprogram != nullptr; }

    // Builds a fragment-only program from an enciphered resource, first deleting the
    // shader and program held. A compiler log is logged and shown under `title`; a
    // shader that does not compile or link leaves both null and returns false, and the
    // caller must not draw with it.
    static bool initShaderProgram(const QString &resource, QOpenGLShader *&shader,
                                  QOpenGLShaderProgram *&program, QObject *parent = nullptr,
                                  const QString &title = QStringLiteral("util shader"));

private:
    static bool loadResizeProgram(bool showWarnings);
    static void beginPass(KelvGLTexture *target);
    static void endPass();
    static void useFbo(int width, int height);
    // Loads the resize program (its variant for the filter, alpha sampling and pass, else
    // the general one), begins the pass into the target with blending on and sets the
    // program's uniforms; null (nothing begun) when the program is unusable.
    static QOpenGLShaderProgram *beginProgramPass(KelvGLTexture *target, KelvGLTexture *source, int filter,
                                                  bool sampleAlpha, int pass = 0);
    // A rectangle resize in two passes, across into float rows and then down, band by
    // band of target rows; false (nothing done) when the passes' programs or rows cannot
    // be had.
    static bool resizeInTwoPasses(KelvGLTexture *target, KelvGLTexture *source, const QRectF &targetRect,
                                  const QRectF &sourceRect, int filter);
    static void resizeAcross(KelvGLTexture *rows, KelvGLTexture *source, const QRectF &band, float s0, float s1,
                             int firstRow, int filter);
    static void resizeDown(KelvGLTexture *target, KelvGLTexture *source, KelvGLTexture *rows, const QRectF &band,
                           const QRectF &targetRect, float t0, float t1, int firstRow, int filter);
    static void drawQuad(const QRectF &targetRect, float s0, float t0, float s1, float t1);
    static bool copyThroughSourceFbo(KelvGLTexture *target, KelvGLTexture *source,
                                     const QRectF &targetRect, const QRectF &sourceRect);
    // A target whose size a framebuffer may refuse: the rectangle is blended in a texture of
    // its own size and copied back. False (nothing done) when no texture of that size can be made.
    static bool blendThroughRectangle(KelvGLTexture *target, KelvGLTexture *source,
                                      const QRectF &targetRect, const QRectF &sourceRect, float opacity);
    static void drawBlend(KelvGLTexture *target, KelvGLTexture *source, const QRectF &targetRect,
                          const QRectF &sourceRect, float opacity);
    // Copies texel for texel from storage to storage, without drawing, when the draw
    // would give the same texels; false (nothing done) otherwise.
    static bool copyStorage(KelvGLTexture *target, KelvGLTexture *source, const QRectF &targetRect,
                            const QRectF &sourceRect);

    static KelvGLFramebufferObject *m_fbo;
    static QOpenGLShader *m_resizeshader;
    static QOpenGLShaderProgram *m_resizeprogram;
    static QOpenGLShaderProgram *m_passProgram; // bound by the pass under way
};

#endif // KELVTOOLUTIL_H
