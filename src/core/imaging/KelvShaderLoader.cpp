/*
 * Builds a fragment shader program from an enciphered resource: the text is read and deciphered,
 * chosen int uniforms may be turned into constants, then the shader is compiled and linked. load
 * and loadFixed both lead to build, which replaces the caller's shader and program and leaves both
 * pointers null when it fails.
 */
#include "KelvShaderLoader.h"

#include "KelvEnDecodeTool.h"
#include "KelvLog.h"
#include "KelvMessageSink.h"

#include <QCoreApplication>
#include <QFile>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>
#include <QRegularExpression>

namespace {

// The log gets the text in either case; show only decides whether a message goes out as well.
void reportShader(const QString &title, const QString &text, bool show)
{
    const QByteArray line = (title + QStringLiteral(": ") + text).toLocal8Bit();
    KelvLog::Instance()->Log("%s\n", line.constData());
    if (show)
        KelvMessageSink::warning(title, text);
}

// Once the file is open, the result rests on DES_Decrypt alone, where 1 counts as success.
bool readEncipheredSource(const QString &resource, QString &source)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray cipher = file.readAll();
    file.close();
    QString key;
    if (!KelvEnDecodeTool::KelvGetKV(key))
        KelvLog::Instance()->Log("The key resource is missing\n");
    return KelvEnDecodeTool::DES_Decrypt(cipher, key, source) == 1;
}

// Turns the declaration "uniform int <name>;" into a constant; false without one.
bool fixUniform(QString &source, const KelvShaderLoader::Fixed &fixed)
{
    // The name is escaped so that it matches literally. A list such as "uniform int a, b;" does
    // not match.
    const QRegularExpression declaration(
        QStringLiteral("uniform\\s+int\\s+%1\\s*;").arg(QRegularExpression::escape(fixed.name)));
    if (!source.contains(declaration))
        return false;
    // With the name mode and the value 3, "uniform int mode;" becomes "const int mode = 3;", so
    // the compiler can fold tests on it.
    source.replace(declaration, QStringLiteral("const int %1 = %2;").arg(fixed.name).arg(fixed.value));
    return true;
}

} // namespace

bool KelvShaderLoader::load(const QString &resource, QOpenGLShader *&shader, QOpenGLShaderProgram *&program,
                            QObject *parent, const QString &title, bool showWarnings)
{
    return build(resource, shader, program, parent, title, showWarnings, {});
}

bool KelvShaderLoader::loadFixed(const QString &resource, QOpenGLShader *&shader, QOpenGLShaderProgram *&program,
                                 const QString &uniform, int value)
{
    return loadFixed(resource, shader, program, QList<Fixed>{{uniform, value}});
}

// An empty list is refused before build runs, so the caller's old shader and program stay as they
// were.
bool KelvShaderLoader::loadFixed(const QString &resource, QOpenGLShader *&shader, QOpenGLShaderProgram *&program,
                                 const QList<Fixed> &fixed)
{
    return !fixed.isEmpty() && build(resource, shader, program, nullptr, QString(), false, fixed);
}

bool KelvShaderLoader::build(const QString &resource, QOpenGLShader *&shader, QOpenGLShaderProgram *&program,
                             QObject *parent, const QString &title, bool showWarnings, const QList<Fixed> &fixed)
{
    // Both pointers must be null or own their objects on entry, as whatever they point to is
    // deleted here.
    delete program;
    program = nullptr;
    delete shader;
    shader = nullptr;

    QString source;
    if (!readEncipheredSource(resource, source)) {
        reportShader(title, QCoreApplication::translate("KelvToolUtil", "Cannot read %1").arg(resource), true);
        return false;
    }
    for (const Fixed &uniform : fixed) {
        if (!fixUniform(source, uniform))
            return false;
    }
    // A variant with a fixed uniform is an optimisation: the general program has
    // reported whatever its source has to say, and the caller falls back to it.
    const bool report = fixed.isEmpty();
    shader = new QOpenGLShader(QOpenGLShader::Fragment);
    const bool compiled = shader->compileSourceCode(source);
    const QString compileLog = shader->log().trimmed();
    // A log from a successful compile reaches the user only with showWarnings; a failed one is
    // shown regardless.
    if (report && (!compiled || !compileLog.isEmpty()))
        reportShader(title, compileLog, showWarnings || !compiled);
    if (!compiled) {
        delete shader;
        shader = nullptr;
        return false;
    }
    // Only the program gets the parent. addShader does not take ownership, so the shader stays
    // with the caller.
    program = new QOpenGLShaderProgram(parent);
    program->addShader(shader);
    if (!program->isLinked() && !program->link()) {
        if (report)
            reportShader(title, program->log().trimmed(), true);
        delete program;
        program = nullptr;
        delete shader;
        shader = nullptr;
        return false;
    }
    return true;
}
