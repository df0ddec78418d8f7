#ifndef KELVRAWGAUSSIANBLUR_H
#define KELVRAWGAUSSIANBLUR_H

#include "KelvRawGlobal.h"

#include <QObject>

class KelvRawCanvas;
class KelvRawData;
class QOpenGLShader;
class QOpenGLShaderProgram;

// Fills a developed raw picture's blur levels on the raw canvas: level 0 is a blurred,
// reduced copy of the source texture and each further level a more strongly blurred copy
// of the one before, the blur's step tripling from level to level (1, 3, 9, 27 texels).
// One instance, a child of the raw canvas; GUI thread only.
class KELVRAW_EXPORT KelvRawGaussianBlur : public QObject
{
    Q_OBJECT

public:
    static constexpr float kStepFactor = 3.0f;

    // The blur, created on the first call as a child of `canvas`; its program is built
    // on the canvas's context. Null without a canvas.
    static KelvRawGaussianBlur *getInstance(KelvRawCanvas *canvas);
    ~KelvRawGaussianBlur() override;

    // Renders the picture's source texture into its blur levels, level by level; stops at
    // the first missing level. Nothing happens without the raw canvas, a usable program
    // or a source texture.
    virtual void blur(KelvRawData *data);

    bool hasProgram() const { return m_program != nullptr; }

    KelvRawGaussianBlur(const KelvRawGaussianBlur &) = delete;
    KelvRawGaussianBlur &operator=(const KelvRawGaussianBlur &) = delete;

private:
    explicit KelvRawGaussianBlur(KelvRawCanvas *canvas);

    QOpenGLShader *m_shader = nullptr;
    QOpenGLShaderProgram *m_program = nullptr;
};

#endif // KELVRAWGAUSSIANBLUR_H
