#ifndef KELVRAWCOLORMAPPINGPASS_H
#define KELVRAWCOLORMAPPINGPASS_H

#include "KelvRawGlobal.h"

#include <QObject>

class KelvGLFramebufferObject;
class KelvGLTexture;
class QOpenGLShader;
class QOpenGLShaderProgram;

// The colour-mapping pass shared by the preview, the full-size develop and the histogram:
// draws a picture through the render control's final lookup tables into a target texture.
// The program is built once in the process's GL context; a program that does not build is
// reported and never used, and the pass then draws nothing.
class KELVRAW_EXPORT KelvRawColorMappingPass : public QObject
{
    Q_OBJECT

public:
    explicit KelvRawColorMappingPass(QObject *parent = nullptr);
    ~KelvRawColorMappingPass() override;

    bool hasProgram() const { return m_program != nullptr; }
    // Maps the whole input into the whole target through `fbo` (of the target's size);
    // false, nothing drawn, without a program, a render control or a texture.
    bool run(KelvGLTexture *input, KelvGLTexture *target, KelvGLFramebufferObject *fbo);

    KelvRawColorMappingPass(const KelvRawColorMappingPass &) = delete;
    KelvRawColorMappingPass &operator=(const KelvRawColorMappingPass &) = delete;

private:
    QOpenGLShader *m_shader = nullptr;
    QOpenGLShaderProgram *m_program = nullptr;
};

#endif // KELVRAWCOLORMAPPINGPASS_H
