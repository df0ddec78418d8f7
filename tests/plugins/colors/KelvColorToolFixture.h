#ifndef KELVCOLORTOOLFIXTURE_H
#define KELVCOLORTOOLFIXTURE_H

// The colour plug-in's tools for the tests of its filters: loaded from the built plug-in
// as the tool manager loads it, on documents of the filter-base tests' fixture.
#include "KelvFilterFixture.h"
#include "KelvHistory.h"
#include "KelvTextLayer.h"
#include "KelvToolPlugin.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QHash>
#include <QLibrary>
#include <QMouseEvent>
#include <QTest>

#include <vector>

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

// A render check's layer: `channels` edited (1 red, 2 green, 4 blue), and only its
// `selectedWidth` left columns selected (0: no selection, the whole layer filtered).
struct RenderCase {
    int width = 40;
    int height = 30;
    int bytesPerPixel = 4;
    int channels = 7;
    int selectedWidth = 0;

    // Opens `picture`, of width x height.
    void open(KelvFilterFixture &fixture, const QImage &picture) const
    {
        Q_ASSERT(picture.width() == width && picture.height() == height);
        fixture.open(picture, bytesPerPixel);
        fixture.document()->setCurrentChannel(channels);
        if (selectedWidth > 0) {
            const std::vector<unsigned char> mask(size_t(selectedWidth) * size_t(height), 255);
            KelvSelection *selection = fixture.document()->getSelection();
            selection->mode = KelvSelection::New;
            selection->addMask(mask.data(), selectedWidth, height, 0, 0);
        }
    }
    bool wide() const { return bytesPerPixel == 8; }
    int maximum() const { return wide() ? 65535 : 255; }
    // The number of channel values (blue, green, red, alpha a pixel).
    int values() const { return width * height * 4; }
    // Channel value i of raw pixels.
    int value(const QByteArray &pixels, int i) const
    {
        return wide() ? int(reinterpret_cast<const quint16 *>(pixels.constData())[i]) : int(uchar(pixels[i]));
    }
    // Whether the filter may change channel value i.
    bool edited(int i) const
    {
        const int channel = i % 4;
        return channel != 3 && (channels & (4 >> channel)) && (i / 4) % width < (selectedWidth ? selectedWidth : width);
    }
};

// Activates the one-shot `tool` over a text layer above the fixture's raster layer: the
// base's refusal, no step, the raster layer as it was.
inline void checkTextLayerRefused(KelvFilterFixture &fixture, KelvToolBase *tool)
{
    KelvLayer *raster = fixture.layer();
    const QByteArray before = fixture.pixels();
    fixture.document()->getLayerManager()->addLayer(new KelvTextLayer(QStringLiteral("text")), false);
    tool->active(fixture.document());
    QVERIFY(!tool->isActive());
    QCOMPARE(fixture.messages(),
             QStringList{"Error: This tool doesn't support text layer, please choose an image layer on the layer manager."});
    QCOMPARE(fixture.document()->getHistory()->getMemoCount(), 0);
    QCOMPARE(fixture.document()->getLastMemo(), nullptr);
    KelvPictureHost *host = raster->getPictureHost();
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(host->getData()), int(host->byteSize())), before);
}

// Presses the left button at the first point, moves with it held through the others
// and releases at the last.
inline void drag(QWidget *widget, const QVector<QPoint> &path)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, path.first());
    for (const QPoint &at : path.mid(1)) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, path.last());
}

// The texels of a mapping-table texture (256 x 2, RGBA bytes).
inline QByteArray tableTexels(unsigned handle)
{
    QByteArray bytes(256 * 2 * 4, 0);
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return bytes;
}

} // namespace KelvColorTools

#endif // KELVCOLORTOOLFIXTURE_H
