#ifndef KELVCOLORTOOLFIXTURE_H
#define KELVCOLORTOOLFIXTURE_H

// The colour plug-in's tools for the tests of its filters: loaded from the built plug-in
// as the tool manager loads it, on documents of the filter-base tests' fixture.
#include "KelvFilterFixture.h"
#include "KelvHistory.h"
#include "KelvMessageSink.h"
#include "KelvParamMemo.h"
#include "KelvTextLayer.h"
#include "KelvToolPlugin.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QColorDialog>
#include <QHash>
#include <QLibrary>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QTest>
#include <QVector4D>

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <utility>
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

// Bytes of `values` as stored doubles, in order.
inline QByteArray doubleBytes(std::initializer_list<double> values)
{
    return streamed([values](QDataStream &stream) {
        for (double value : values)
            stream << value;
    });
}

// Uniform `name` of `program` as `pass` sets it on the bound program: up to four
// components, an int converted to a float.
template <class Pass>
QVector4D uniformAfter(QOpenGLShaderProgram &program, const char *name, Pass pass)
{
    program.bind();
    pass();
    GLfloat v[4] = {};
    QOpenGLContext::currentContext()->functions()->glGetUniformfv(program.programId(), program.uniformLocation(name),
                                                                  v);
    program.release();
    return {v[0], v[1], v[2], v[3]};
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

// A pixel's red, green and blue as fractions of the full level.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

// The colour of HSL hue h (turns), saturation s and lightness l, as the programs
// convert it.
inline Rgb fromHsl(double h, double s, double l)
{
    const auto channel = [](double p, double q, double t) {
        t -= std::floor(t);
        if (t < 1.0 / 6)
            return p + (q - p) * 6 * t;
        if (t < 0.5)
            return q;
        if (t < 2.0 / 3)
            return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
    return {channel(p, q, h + 1.0 / 3), channel(p, q, h), channel(p, q, h - 1.0 / 3)};
}

// Checks a render of `layer` against `reference`, a function of a source pixel's Rgb
// giving the filtered one: edited values within `tolerance` levels of the reference
// (clamped to the range and rounded), every other value as before. With `slack`, a
// value may also be what the reference gives for sources up to that many levels off
// (all three moved together), where a steep curve turns the program's rounding of its
// input into several output levels.
template <class Reference>
bool rendersLike(const RenderCase &layer, const QByteArray &before, const QByteArray &after, Reference reference,
                 int tolerance = 2, int slack = 0)
{
    const double top = layer.maximum();
    const auto level = [top](double value) { return std::lround(std::clamp(value, 0.0, 1.0) * top); };
    for (int pixel = 0; pixel < layer.width * layer.height; ++pixel) {
        const int at = pixel * 4; // blue, green, red, alpha
        const Rgb source{layer.value(before, at + 2) / top, layer.value(before, at + 1) / top,
                         layer.value(before, at) / top};
        long low[3], high[3];
        for (int moved = -slack; moved <= slack; ++moved) {
            const double d = moved / top;
            const Rgb f = reference(Rgb{std::clamp(source.r + d, 0.0, 1.0), std::clamp(source.g + d, 0.0, 1.0),
                                        std::clamp(source.b + d, 0.0, 1.0)});
            const long values[] = {level(f.b), level(f.g), level(f.r)};
            for (int channel = 0; channel < 3; ++channel) {
                low[channel] = moved == -slack ? values[channel] : std::min(low[channel], values[channel]);
                high[channel] = moved == -slack ? values[channel] : std::max(high[channel], values[channel]);
            }
        }
        for (int channel = 0; channel < 4; ++channel) {
            const int i = at + channel;
            const int was = layer.value(before, i), is = layer.value(after, i);
            const bool edited = layer.edited(i);
            if (edited ? is < low[channel] - tolerance || is > high[channel] + tolerance : is != was) {
                qWarning("value %d (pixel %d, channel %d): %d for %ld to %ld, was %d", i, pixel, channel, is,
                         edited ? low[channel] : long(was), edited ? high[channel] : long(was), was);
                return false;
            }
        }
    }
    return true;
}

// Opens `layer` with a translucent pattern, activates `tool`, gives it the parameter
// bytes `step` and applies it with OK: the layer's pixels before and after.
inline std::pair<QByteArray, QByteArray> applyStep(KelvFilterFixture &fixture, KelvToolBase *tool,
                                                   const RenderCase &layer, const QByteArray &step)
{
    layer.open(fixture, translucentPattern(layer.width, layer.height));
    const QByteArray before = fixture.pixels();
    tool->active(fixture.document());
    tool->readParamBytes(step);
    tool->ok();
    return {before, fixture.pixels()};
}

// Opens `layer` with a translucent pattern and uses the one-shot `tool` once: the
// layer's pixels before and after.
inline std::pair<QByteArray, QByteArray> applyOnce(KelvFilterFixture &fixture, KelvToolBase *tool,
                                                   const RenderCase &layer)
{
    layer.open(fixture, translucentPattern(layer.width, layer.height));
    const QByteArray before = fixture.pixels();
    tool->active(fixture.document());
    return {before, fixture.pixels()};
}

// Uses the one-shot `tool` twice on the fixture's picture: each use changes it and is
// one undo step with empty parameter bytes, and no tool stays active.
inline void checkEveryUseIsOneStep(KelvFilterFixture &fixture, KelvToolBase *tool)
{
    KelvHistory *history = fixture.document()->getHistory();
    const QByteArray s0 = fixture.pixels();
    tool->active(fixture.document());
    QVERIFY(!tool->isActive());
    const QByteArray s1 = fixture.pixels();
    QVERIFY(s1 != s0);
    auto *step = qobject_cast<KelvParamMemo *>(fixture.document()->getLastMemo());
    QVERIFY(step);
    QCOMPARE(*step->getParams(), QByteArray());
    tool->active(fixture.document());
    QVERIFY(fixture.pixels() != s1);
    history->stepBackward();
    QCOMPARE(fixture.pixels(), s1);
    history->stepBackward();
    QCOMPARE(fixture.pixels(), s0);
    QVERIFY(!history->isUndoAble());
}

// Answers the next colour dialog: moves through `passing`, then picks `chosen`, or
// cancels when that is not valid. Clear the handler in the test's cleanup.
inline void answerColorDialog(const QList<QColor> &passing, const QColor &chosen)
{
    KelvMessageSink::getInstance()->setDialogHandler([passing, chosen](QDialog *dialog) {
        auto *chooser = qobject_cast<QColorDialog *>(dialog);
        if (!chooser)
            return int(QDialog::Rejected);
        for (const QColor &colour : passing)
            chooser->setCurrentColor(colour);
        if (!chosen.isValid())
            return int(QDialog::Rejected);
        chooser->setCurrentColor(chosen);
        return int(QDialog::Accepted);
    });
}

// Grabs the panel's window into KELV_SCREENSHOT_DIR/`name`.png, when that is set.
inline bool saveScreenshot(KelvToolBase *tool, const QString &name)
{
    const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
    return folder.isEmpty() || tool->getWidget()->window()->grab().save(folder + "/" + name + ".png");
}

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

// The test case of a panel tool built from the plug-in's sources: one tool with its
// panel for the whole program, as the plug-in keeps it. `Tool` may be a test's class
// derived from the tool, to reach its program.
template <class Tool>
class KelvPanelToolTestCase : public KelvFilterTestCase
{
protected:
    static Tool *tool()
    {
        static auto *shared = new Tool(nullptr);
        return shared;
    }
    // Activates the tool on the fixture's document: false when it refused.
    bool activate()
    {
        tool()->active(m_fixture->document());
        return tool()->isActive();
    }
};

#endif // KELVCOLORTOOLFIXTURE_H
