/*
 * Keeps one shader program for each requested combination of filter, alpha sampling and pass,
 * built on first request and reused afterwards. forPass needs a current OpenGL context; the cache
 * deletes its programs itself, so callers must not.
 */
#include "KelvResizePrograms.h"

#include "KelvShaderLoader.h"

#include <QOpenGLContext>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>

namespace {

const char kResizeProgramResource[] = ":/Resources/resize.glsl_";

} // namespace

KelvResizePrograms *KelvResizePrograms::getInstance()
{
    static KelvResizePrograms *instance = new KelvResizePrograms; // its programs go with the context
    return instance;
}

QOpenGLShaderProgram *KelvResizePrograms::forPass(int filter, bool sampleAlpha, int pass)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return nullptr;
    // Programs are valid only within the share group that made them, so a change of group empties
    // the cache before the lookup.
    if (context->shareGroup() != m_group) {
        clear();
        m_group = context->shareGroup();
    }
    const Key key(filter, sampleAlpha, pass);
    auto found = m_variants.find(key);
    if (found == m_variants.end()) {
        QOpenGLShader *shader = nullptr;
        QOpenGLShaderProgram *program = nullptr;
        KelvShaderLoader::loadFixed(QString::fromLatin1(kResizeProgramResource), shader, program,
                                    {{QStringLiteral("filter"), filter},
                                     {QStringLiteral("sampleAlpha"), sampleAlpha ? 1 : 0},
                                     {QStringLiteral("pass"), pass}});
        // Whatever the loader left is stored, even null, so a failed variant is not built again
        // before clear().
        found = m_variants.emplace(key, std::make_pair(shader, program)).first;
    }
    return found->second.second;
}

void KelvResizePrograms::clear()
{
    for (auto &variant : m_variants) {
        delete variant.second.second;
        delete variant.second.first;
    }
    m_variants.clear();
    m_group = nullptr;
}
