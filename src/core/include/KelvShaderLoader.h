#ifndef KELVSHADERLOADER_H
#define KELVSHADERLOADER_H

#include "KelvCoreGlobal.h"

#include <QList>
#include <QString>

class QObject;
class QOpenGLShader;
class QOpenGLShaderProgram;

// The one procedure by which an enciphered resource becomes a linked fragment-only
// program; the fixed-function vertex stage feeds it. Filters of the core and the
// painting tools' whole-layer pass use it.
class KELVCORE_EXPORT KelvShaderLoader
{
public:
    // An integer uniform of a source fixed at one value.
    struct Fixed {
        QString name;
        int value;
    };

    // Builds the program, first deleting the shader and program held. A compiler log is
    // logged and shown under `title` when `showWarnings` is set; failures always are,
    // and leave both null.
    static bool load(const QString &resource, QOpenGLShader *&shader, QOpenGLShaderProgram *&program,
                     QObject *parent, const QString &title, bool showWarnings);
    // The same with the integer uniform `uniform` fixed at `value`: its declaration
    // becomes a constant, so the compiler drops the code other values need (a program
    // run over millions of pixels by a CPU driver pays for every branch it keeps). False,
    // without a message, when the source declares no such uniform or the variant fails:
    // the caller then uses the general program.
    static bool loadFixed(const QString &resource, QOpenGLShader *&shader, QOpenGLShaderProgram *&program,
                          const QString &uniform, int value);
    // The same with several uniforms fixed; false when the source lacks one of them.
    static bool loadFixed(const QString &resource, QOpenGLShader *&shader, QOpenGLShaderProgram *&program,
                          const QList<Fixed> &fixed);

private:
    static bool build(const QString &resource, QOpenGLShader *&shader, QOpenGLShaderProgram *&program,
                      QObject *parent, const QString &title, bool showWarnings, const QList<Fixed> &fixed);
};

#endif // KELVSHADERLOADER_H
