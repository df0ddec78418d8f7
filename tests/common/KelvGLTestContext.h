#ifndef KELVGLTESTCONTEXT_H
#define KELVGLTESTCONTEXT_H

#include "KelvGLContext.h"

#include <QImage>
#include <QTest>
#include <QtGui/qopengl.h>

// GL tests run in the process-wide GL context on its offscreen surface (under a
// virtual X server; the "offscreen" platform has no GL). Call KELV_REQUIRE_GL() in
// initTestCase() and again wherever another context may have been made current.
#define KELV_REQUIRE_GL()                                                                    \
    QVERIFY2(KelvGLContext::getInstance()->makeCurrent(),                                    \
             "no GL context: GL tests need an X server (xvfb-run -a)")

namespace KelvGLTest {

// Drops the GL errors left by earlier calls, so a test sees only its own.
inline void clearErrors()
{
    while (glGetError() != GL_NO_ERROR) {
    }
}

// The largest difference of any channel of any pixel of two same-sized images.
inline int maxDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar *p = x.constScanLine(row);
        const uchar *q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 4; ++i)
            worst = qMax(worst, qAbs(int(p[i]) - int(q[i])));
    }
    return worst;
}

// An opaque picture whose every pixel differs from its neighbours.
inline QImage patternImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba((x * 37 + y * 11) & 255, (x * 5 + y * 53) & 255,
                                       (x * 91 + y * 7 + 13) & 255, 255));
    }
    return image;
}

} // namespace KelvGLTest

// The main() of a test whose GL widgets draw textures of the process's context: the
// contexts must share, which is set before the application object exists.
#define KELV_SHARED_GL_TEST_MAIN(TestClass)                                                  \
    int main(int argc, char **argv)                                                          \
    {                                                                                        \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                          \
        QApplication application(argc, argv);                                                \
        TestClass test;                                                                      \
        return QTest::qExec(&test, argc, argv);                                              \
    }

#endif // KELVGLTESTCONTEXT_H
