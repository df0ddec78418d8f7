#ifndef KELVRESIZEPROGRAMS_H
#define KELVRESIZEPROGRAMS_H

#include "KelvCoreGlobal.h"

#include <map>
#include <tuple>
#include <utility>

class QOpenGLContextGroup;
class QOpenGLShader;
class QOpenGLShaderProgram;

// The resize program compiled with its filter, alpha sampling and pass as constants, one
// variant each, made when first asked for and kept for the share group it was made in:
// a CPU driver runs every branch and loop a program keeps over every pixel, and building
// a program costs more than many passes. GUI thread only, with a GL context current.
class KELVCORE_EXPORT KelvResizePrograms
{
public:
    static KelvResizePrograms *getInstance();

    // The variant, or null when it cannot be made (the caller uses the general program).
    QOpenGLShaderProgram *forPass(int filter, bool sampleAlpha, int pass);
    // Deletes the variants; the canvas view does so before the context goes.
    void clear();

    KelvResizePrograms(const KelvResizePrograms &) = delete;
    KelvResizePrograms &operator=(const KelvResizePrograms &) = delete;

private:
    KelvResizePrograms() = default;

    using Key = std::tuple<int, bool, int>;
    std::map<Key, std::pair<QOpenGLShader *, QOpenGLShaderProgram *>> m_variants; // null when it failed
    QOpenGLContextGroup *m_group = nullptr;
};

#endif // KELVRESIZEPROGRAMS_H
