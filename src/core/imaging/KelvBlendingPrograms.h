#ifndef KELVBLENDINGPROGRAMS_H
#define KELVBLENDINGPROGRAMS_H

#include <QRectF>
#include <QString>

#include <map>
#include <utility>

class KelvGLTexture;
class QOpenGLShader;
class QOpenGLShaderProgram;

// The passes of the layer blending program, on screen and in the export. Each blend
// mode gets the program compiled with its mode as a constant, made when the mode is
// first drawn: a CPU driver runs every branch a program keeps over every pixel, and
// the general program keeps all 25 modes. A mode whose variant cannot be made uses the
// general program. GUI thread only, in the process's GL context.
class KelvBlendingPrograms
{
public:
    // One pass: `texture` (coordinate set 0 over texRect) blended over `below` (set 1
    // over belowCoords) with the mode and opacity, and the mask (set 2) when given.
    struct Pass {
        const KelvGLTexture *texture = nullptr;
        QRectF texRect;
        const KelvGLTexture *below = nullptr;
        QRectF belowCoords;
        const KelvGLTexture *mask = nullptr;
        QRectF maskRect;
        int mode = 0;
        float opacity = 1;
    };

    static KelvBlendingPrograms *getInstance();

    // Draws `quad` through the program for the pass's mode (or `general`, built from
    // `resource`), blending off: its output replaces the bound framebuffer's pixels.
    void draw(QOpenGLShaderProgram *general, const QString &resource, const QRectF &quad, const Pass &pass);
    // Deletes the variants; the canvas view does so before the context goes.
    void clear();

    KelvBlendingPrograms(const KelvBlendingPrograms &) = delete;
    KelvBlendingPrograms &operator=(const KelvBlendingPrograms &) = delete;

private:
    KelvBlendingPrograms() = default;
    QOpenGLShaderProgram *forMode(int mode, const QString &resource, QOpenGLShaderProgram *general);

    std::map<int, std::pair<QOpenGLShader *, QOpenGLShaderProgram *>> m_variants; // null when it failed
};

#endif // KELVBLENDINGPROGRAMS_H
