// The colour plug-in's filters applied to a 6000 x 4000 layer, end to end as OK does it
// (undo step, render part by part, reduced copies and thumbnails), each with a stored
// step of non-neutral parameters. range(0) is the bytes per pixel (4 or 8). Run under an
// X server (xvfb-run -a).
#include "KelvBench.h"
#include "KelvToolBase.h"
#include "KelvToolPlugin.h"

#include <QColor>
#include <QDataStream>
#include <QIODevice>
#include <QLibrary>
#include <QVector3D>
#include <QVector4D>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// Builds a byte array of stored parameters for each filter, registers one benchmark per filter
// under a readable label, and then runs them through kelvBenchMain. The bytes are made once, in
// main, and kept in the registered function until its runs start. Each run creates its own filter
// from the plug-in and passes it with the bytes to the shared helper. The bytes hold bare values
// without names or types, so the order and the C++ type of every streamed value are part of the
// format.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// The library object is static, so all calls share one loaded plug-in. The result is null when the
// library or its entry point cannot be resolved, or when the object returned is not a
// KelvToolBase; otherwise the caller owns it.
KelvToolBase *colorTool(const char *name)
{
    static QLibrary library(QStringLiteral(KELV_COLORS_PLUGIN));
    auto instance = reinterpret_cast<KelvGetInstanceFunction>(library.resolve("getInstance"));
    return instance ? qobject_cast<KelvToolBase *>(instance(nullptr, QString::fromLatin1(name))) : nullptr;
}

// A stored mapping table with a midtone curve on every column: 1024 little-endian floats.
void writeMidtoneTable(QDataStream &stream)
{
    for (int level = 0; level < 256; ++level) {
        for (int column = 0; column < 4; ++column) {
            // The exponent rises from 0.7 in column 0 to 1.0 in column 3, so level 128 becomes
            // about 157 in the first column and stays 128 in the last. Levels 0 and 255 keep their
            // values in every column.
            const float value = float(255 * std::pow(level / 255.0, 0.7 + 0.1 * column));
            // The float is written as raw bytes because the stream's own operator would store it
            // big-endian and, at this stream version with the default precision, widened to 8
            // bytes. The raw write adds no length prefix, so the table takes exactly 256 * 4 * 4 =
            // 4096 bytes.
            quint32 bits;
            std::memcpy(&bits, &value, sizeof bits);
            char raw[4];
            qToLittleEndian(bits, raw);
            stream.writeRawData(raw, 4);
        }
    }
}

template <class Write>
QByteArray stepOf(Write write)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The version is set before anything is written, since it decides how floats and Qt types are
    // encoded.
    stream.setVersion(QDataStream::Qt_4_7);
    write(stream);
    return bytes;
}

// Default records and the midtone table.
QByteArray levelsStep()
{
    // A record takes 24 bytes: four 4-byte integers and the 1.0f, which the stream widens to 8
    // bytes. Four records, the integer after them and the table make 96 + 4 + 4096 = 4196 bytes.
    return stepOf([](QDataStream &stream) {
        for (int record = 0; record < 4; ++record)
            stream << 0 << 1.0f << 255 << 0 << 255;
        stream << 0;
        writeMidtoneTable(stream);
    });
}

// A point on each curve and the midtone table.
QByteArray curvesStep()
{
    // Each curve is a point count followed by that many x, y pairs. The middle point moves with
    // the curve, from (100, 140) to (103, 140), so the four curves differ; the count must follow
    // any change in the points.
    return stepOf([](QDataStream &stream) {
        for (int curve = 0; curve < 4; ++curve)
            stream << quint32(3) << 0.0 << 0.0 << 100.0 + curve << 140.0 << 255.0 << 255.0;
        stream << 0;
        writeMidtoneTable(stream);
    });
}

void applyEntire(benchmark::State &state, const char *name, const QByteArray &step)
{
    std::unique_ptr<KelvToolBase> tool(colorTool(name));
    kelvBenchApplyToLayer(state, tool.get(), "the colour plug-in did not load", step, kWidth, kHeight);
}

void registerTool(const char *label, const char *name, const QByteArray &step)
{
    // The step is captured by value because the caller's temporary is gone before the benchmark
    // runs. Only the pointer of the name is copied, so it has to be a string literal or otherwise
    // outlive the runs.
    benchmark::RegisterBenchmark(label, [name, step](benchmark::State &state) { applyEntire(state, name, step); })
        ->Arg(4)
        ->Arg(8)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5);
}

} // namespace

int main(int argc, char **argv)
{
    // Every registration has to come before the call of kelvBenchMain at the end.
    registerTool("brightnessContrast", "Bright Contrast", stepOf([](QDataStream &stream) { stream << 1.3 << 1.6; }));
    registerTool("invert", "Invert", QByteArray());
    registerTool("levels", "Levels", levelsStep());
    registerTool("curves", "Curves", curvesStep());
    // Its stretch counts the canvas histogram on every application.
    registerTool("autoContrast", "Auto Contrast", QByteArray());
    registerTool("abColor", "ABColor", stepOf([](QDataStream &stream) { stream << 0.7; }));
    registerTool("blackAndWhite", "Black and White", stepOf([](QDataStream &stream) { stream << 0.3; }));
    registerTool("exposure", "Exposure", stepOf([](QDataStream &stream) { stream << 0.8 << 0.02 << 1.6; }));
    registerTool("channelMixer", "Channel Mixer", stepOf([](QDataStream &stream) {
                     stream << QVector4D(0.8f, 0.3f, -0.1f, 0) << QVector4D(0.1f, 0.9f, 0, 0.05f)
                            << QVector4D(0, 0.2f, 0.8f, 0) << QVector4D(0.4f, 0.4f, 0.2f, 0) << false;
                 }));
    registerTool("colorBalance", "Color Balance", stepOf([](QDataStream &stream) {
                     stream << QVector3D(0.2f, 0, -0.1f) << QVector3D(0, 0.1f, 0) << QVector3D(-0.05f, 0, 0.3f) << true;
                 }));
    registerTool("hsl", "HSL", stepOf([](QDataStream &stream) {
                     // The default-constructed vectors are zeros, but they must still be written
                     // to keep the later values in their places.
                     stream << QVector3D(0.05f, 0.2f, 0) << QVector3D(0.1f, -0.3f, 0.1f) << QVector3D() << QVector3D()
                            << QVector3D(0, 0.4f, 0) << QVector3D() << QVector3D(-0.1f, 0, -0.2f) << 0.5;
                 }));
    registerTool("selectiveColor", "Selective Color", stepOf([](QDataStream &stream) {
                     for (int target = 0; target < 9; ++target)
                         stream << QVector4D(-0.4f, 0.2f, 0.35f, 0.1f);
                     stream << QVector3D() << QVector3D(1, 1, 1) << 0.0 << 1.0 << true << qint32(7);
                 }));
    registerTool("monochrome", "Monochrome", stepOf([](QDataStream &stream) { stream << 0.1 << 0.6 << -0.2; }));
    registerTool("ruddySkin", "Ruddy Skin Effect", stepOf([](QDataStream &stream) {
                     stream << QVector4D(-0.5f, 0.11f, -0.3f, 0.05f);
                 }));
    registerTool("digitalColorFilter", "Digital Color Filter", stepOf([](QDataStream &stream) {
                     stream << 70.0 << true << 0 << 2 << QColor(20, 60, 200) << QColor(240, 40, 90)
                            << QColor(255, 250, 128);
                 }));
    // The decimal point in 4300.0 matters: a plain 4300 would be streamed as a 4-byte integer
    // instead of an 8-byte double and would shift the 1.4 after it.
    registerTool("whiteBalance", "White Balance", stepOf([](QDataStream &stream) { stream << 4300.0 << 1.4; }));
    // Its gains count the canvas histogram on every application.
    registerTool("autoWhiteBalance", "Auto White Balance", QByteArray());
    registerTool("darkCorner", "Dark Corner", stepOf([](QDataStream &stream) { stream << 1.2 << false; }));
    registerTool("defog", "Defog Filter", QByteArray());
    registerTool("adobeRgbToSrgb", "Adobe RGB to standard RGB", QByteArray());
    registerTool("highlightShadow", "Highlight/Shadow", stepOf([](QDataStream &stream) { stream << 0.6 << 0.3; }));
    // Takes the same two values as the entry before it, so the two timings can be compared
    // directly.
    registerTool("newHighlightShadow", "New Highlight/Shadow", stepOf([](QDataStream &stream) { stream << 0.6 << 0.3; }));
    registerTool("shadowHighlight", "Shadow/Highlight", stepOf([](QDataStream &stream) { stream << 0.25 << 0.25; }));
    registerTool("fillLight", "Fill Color", stepOf([](QDataStream &stream) { stream << 0.5 << 0.2 << 30.0; }));
    registerTool("posterize", "Posterize", stepOf([](QDataStream &stream) { stream << qint32(10); }));
    registerTool("hdrBlow", "HDR/BLOW", stepOf([](QDataStream &stream) { stream << 1.25; }));
    registerTool("hdrHalo", "HDR/HALO", stepOf([](QDataStream &stream) { stream << 1.25; }));
    registerTool("negative", "Negative", stepOf([](QDataStream &stream) { stream << 0.3 << 0.6; }));
    registerTool("reversalFilm", "Reversal Film", stepOf([](QDataStream &stream) { stream << 0.8; }));
    registerTool("crossProcessing", "Cross Processing", stepOf([](QDataStream &stream) { stream << 0.8 << 0.9; }));
    registerTool("sunsetGlow", "Sunset Glow", stepOf([](QDataStream &stream) { stream << 0.6 << 0.4 << 0.45; }));
    return kelvBenchMain(argc, argv);
}
