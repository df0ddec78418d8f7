#ifndef KELVCOLORTOOLFIXTURE_H
#define KELVCOLORTOOLFIXTURE_H

// The colour plug-in's tools for the tests of its filters: loaded from the built plug-in
// as the tool manager loads it, on documents of the filter-base tests' fixture.
#include "KelvFilterFixture.h"
#include "KelvToolPlugin.h"

#include <QAbstractSpinBox>
#include <QHash>
#include <QLibrary>
#include <QTest>

namespace KelvColorTools {

inline KelvGetInstanceFunction instanceFunction()
{
    static QLibrary library(QStringLiteral(KELV_COLORS_PLUGIN));
    return reinterpret_cast<KelvGetInstanceFunction>(library.resolve("getInstance"));
}

// A new tool of the plug-in, owned by the caller; null for a name without a tool.
inline KelvToolBase *newTool(const QString &name)
{
    KelvGetInstanceFunction instance = instanceFunction();
    return instance ? qobject_cast<KelvToolBase *>(instance(nullptr, name)) : nullptr;
}

// One tool per name for the whole test program, kept as the tool manager keeps them.
inline KelvToolBase *tool(const QString &name)
{
    static QHash<QString, KelvToolBase *> tools;
    KelvToolBase *&shared = tools[name];
    if (!shared)
        shared = newTool(name);
    return shared;
}

// Replaces the spin box's text by typing `text`, as a user would.
inline void type(QAbstractSpinBox *spin, const QString &text)
{
    spin->selectAll();
    QTest::keyClicks(spin, text);
}

// Bytes written through a data stream with the settings of stored bytes.
template <class Write>
QByteArray streamed(Write write)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_7);
    write(stream);
    return bytes;
}

// A picture whose alpha varies too, for filters that must keep it.
inline QImage translucentPattern(int width, int height)
{
    QImage image = KelvGLTest::patternImage(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb c = image.pixel(x, y);
            image.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), (x * 29 + y * 13 + 7) & 255));
        }
    }
    return image;
}

} // namespace KelvColorTools

#endif // KELVCOLORTOOLFIXTURE_H
