// The library's side of bench/compare.sh: each command is one whole process doing one
// job from files to files, so that it can be timed against an outside tool doing the
// same job. Pictures travel as raw blue-green-red-alpha bytes, rows packed (the
// script gives the peer tools the same bytes in their own uncompressed format).
//
//   kelvcompare prepare <photo> <folder> <width> <height>
//       the photo scaled to width x height: <folder>/photo.jpg and layer0..3.raw
//   kelvcompare jpeg-pixels <file.jpg>             JPEG into a host picture
//   kelvcompare jpeg-texture <file.jpg>            the same, then into a texture
//   kelvcompare blur <in.raw> <out.raw> <width> <height> <radius>
//   kelvcompare composite <out.raw> <width> <height> <in0.raw> <in1.raw> <in2.raw> <in3.raw>
//       the bottom layer normal, then multiply, screen and overlay; the whole document
//       exported
//   kelvcompare memory <file.jpg>
//       opens the picture as a one-layer document shown in a window-sized view and prints
//       the process's peak resident memory in KiB
// GL commands need an X server (xvfb-run -a). With KELV_COMPARE_PHASES set, each command
// but prepare prints the time and resident memory of each step (the JPEG commands from
// the start of main, the toolkit and GL context included).
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLContext.h"
#include "KelvGLTexture2D.h"
#include "KelvHugePages.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMemory.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvPictureReader.h"
#include "KelvSelection.h"
#include "KelvTestDerivedFilters.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QOpenGLContext>
#include <QTransform>
#include <QtGui/qopengl.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int kMultiply = 30;
constexpr int kScreen = 80;
constexpr int kOverlay = 120;
constexpr int kWindowWidth = 1600;
constexpr int kWindowHeight = 1000;

int fail(const char *what)
{
    fprintf(stderr, "kelvcompare: %s\n", what);
    return 1;
}

// With KELV_COMPARE_PHASES set, the milliseconds since the last phase on stderr.
void phase(const char *name, QElapsedTimer &clock)
{
    static const bool show = qEnvironmentVariableIsSet("KELV_COMPARE_PHASES");
    if (show) {
        if (QOpenGLContext::currentContext())
            glFinish();
        QFile status(QStringLiteral("/proc/self/statm"));
        const QList<QByteArray> pages =
            status.open(QIODevice::ReadOnly) ? status.readAll().split(' ') : QList<QByteArray>();
        const long resident = pages.size() > 1 ? pages[1].toLong() * 4 : 0;
        fprintf(stderr, "%-10s %6lld ms %8ld KiB resident\n", name, clock.restart(), resident);
    }
}

long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool writeRaw(const QString &path, const unsigned char *pixels, qint64 bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(reinterpret_cast<const char *>(pixels), bytes) == bytes;
}

// A host picture of width x height read from a raw file of exactly that many pixels.
KelvPictureHost *readRaw(const QString &path, int width, int height)
{
    QFile file(path);
    const qint64 bytes = qint64(width) * height * 4;
    if (!file.open(QIODevice::ReadOnly) || file.size() != bytes)
        return nullptr;
    auto host = std::make_unique<KelvPictureHost>(unsigned(width), unsigned(height), 4u);
    if (!host->getData() || file.read(reinterpret_cast<char *>(host->getData()), bytes) != bytes)
        return nullptr;
    return host.release();
}

int prepare(const QString &photo, const QString &folder, int width, int height)
{
    const QImage scaled = QImage(photo)
                              .convertToFormat(QImage::Format_ARGB32)
                              .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return fail("cannot read the photo");
    if (!scaled.save(folder + QStringLiteral("/photo.jpg"), "JPEG", 92))
        return fail("cannot write photo.jpg");
    // Four different layers of the same photo: as it is, mirrored, flipped, and both.
    const QImage layers[] = {scaled, scaled.mirrored(true, false), scaled.mirrored(false, true),
                             scaled.mirrored(true, true)};
    for (int i = 0; i < 4; ++i) {
        const QImage &layer = layers[i];
        if (!writeRaw(folder + QStringLiteral("/layer%1.raw").arg(i), layer.constBits(), layer.sizeInBytes()))
            return fail("cannot write a layer");
    }
    return 0;
}

// The reader decodes a JPEG straight into a host picture for an open document.
std::unique_ptr<KelvContext> openDocument()
{
    auto context = std::make_unique<KelvContext>();
    KelvContextManager *contexts = KelvContextManager::getInstance();
    contexts->addContext(context.get());
    contexts->setCurrentContext(contexts->indexOfContext(context.get()));
    return context;
}

int jpegToPixels(const QString &path, QElapsedTimer &clock)
{
    const std::unique_ptr<KelvContext> context = openDocument();
    KelvPictureReader reader;
    std::unique_ptr<KelvPictureHost> host(reader.ReadPictureToHost(path));
    phase("read", clock);
    return host ? 0 : fail("cannot read the JPEG");
}

int jpegToTexture(const QString &path, QElapsedTimer &clock)
{
    const std::unique_ptr<KelvContext> context = openDocument();
    KelvPictureReader reader;
    std::unique_ptr<KelvPictureHost> host(reader.ReadPictureToHost(path));
    phase("read", clock);
    if (!host)
        return fail("cannot read the JPEG");
    std::unique_ptr<KelvGLTexture2D> texture(host->getEntireTexture());
    glFinish();
    phase("uploaded", clock);
    return texture && !texture->failed() ? 0 : fail("no texture");
}

// A current document of width x height shown in a window-sized view, without layers.
std::unique_ptr<KelvContext> document(int width, int height)
{
    std::unique_ptr<KelvContext> context = openDocument();
    KelvCanvas *canvas = KelvCanvas::getInstance(16, 16, nullptr);
    context->setCanvas(canvas);
    canvas->reSizeCanvas(width, height, false);
    canvas->setWindowSize(QRect(0, 0, kWindowWidth, kWindowHeight));
    canvas->moveToCenter(false); // fitted, as a document opens
    context->setSelection(new KelvSelection(nullptr, width, height));
    return context;
}

KelvLayer *addLayer(KelvContext *context, KelvPictureHost *host, int mode)
{
    auto *layer = new KelvLayer(QStringLiteral("layer"));
    layer->setKelvPictureHost(host);
    layer->setBlendMode(mode);
    context->getLayerManager()->addLayer(layer, false);
    return layer;
}

int blur(const QString &in, const QString &out, int width, int height, float radius)
{
    QElapsedTimer clock;
    clock.start();
    KelvPictureHost *host = readRaw(in, width, height);
    if (!host)
        return fail("cannot read the picture");
    std::unique_ptr<KelvContext> context = document(width, height);
    KelvLayer *layer = addLayer(context.get(), host, 0);
    context->getSelection()->selectAll();
    KelvTestGaussianFilter tool;
    phase("opened", clock);
    tool.setBlurRadius(radius);
    phase("blurred", clock);
    tool.applyEntire(true);
    phase("applied", clock);
    layer->readBackIfNewer();
    phase("read back", clock);
    if (!writeRaw(out, layer->getPictureHost()->getData(), layer->getPictureHost()->byteSize()))
        return fail("cannot write the result");
    return 0;
}

int composite(const QString &out, int width, int height, const QStringList &inputs)
{
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<KelvContext> context = document(width, height);
    const int modes[] = {0, kMultiply, kScreen, kOverlay};
    for (int i = 0; i < 4; ++i) {
        KelvPictureHost *host = readRaw(inputs.at(i), width, height);
        if (!host)
            return fail("cannot read a layer");
        phase("read", clock);
        addLayer(context.get(), host, modes[i]);
        phase("added", clock);
    }
    std::unique_ptr<QImage> image(context->getCanvas()->renderToImage(context.get()));
    phase("exported", clock);
    if (!image || !writeRaw(out, image->constBits(), image->sizeInBytes()))
        return fail("cannot export");
    phase("written", clock);
    return 0;
}

int memory(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    phase("started", clock);
    std::unique_ptr<KelvContext> context = openDocument();
    KelvPictureReader reader;
    KelvPictureHost *host = reader.ReadPictureToHost(path);
    phase("read", clock);
    if (!host)
        return fail("cannot read the JPEG");
    const qint64 pixelBytes = host->byteSize();
    // The document takes the picture's size, as opening a file makes it.
    KelvCanvas *canvas = KelvCanvas::getInstance(16, 16, nullptr);
    phase("view", clock);
    context->setCanvas(canvas);
    canvas->reSizeCanvas(host->getWidth(), host->getHeight(), false);
    canvas->setWindowSize(QRect(0, 0, kWindowWidth, kWindowHeight));
    canvas->moveToCenter(false);
    context->setSelection(new KelvSelection(nullptr, host->getWidth(), host->getHeight()));
    phase("document", clock);
    addLayer(context.get(), host, 0);
    phase("layer", clock);
    canvas->Render(context.get());
    phase("shown", clock);
    const long peak = peakResidentKiB();
    printf("%ld KiB peak, %.2f x the pixel bytes\n", peak, double(peak) * 1024.0 / double(pixelBytes));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // As the program itself starts.
    KelvHugePages::relaunchWithHugePages(argv);
    QElapsedTimer clock; // for the JPEG commands' phases, from here
    clock.start();
    const QStringList gl = {QStringLiteral("jpeg-texture"), QStringLiteral("blur"), QStringLiteral("composite"),
                            QStringLiteral("memory")};
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QStringList args;
    for (int i = 2; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    if (!gl.contains(command)) {
        QCoreApplication application(argc, argv);
        phase("toolkit", clock);
        if (command == QLatin1String("prepare") && args.size() == 4)
            return prepare(args[0], args[1], args[2].toInt(), args[3].toInt());
        if (command == QLatin1String("jpeg-pixels") && args.size() == 1)
            return jpegToPixels(args[0], clock);
        return fail("usage: see the head of bench/kelvcompare.cpp");
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    if (!KelvGLContext::getInstance()->makeCurrent())
        return fail("no GL context: run under an X server (xvfb-run -a)");
    phase("toolkit", clock);
    KelvMessageSink::getInstance()->setMessageHandler([](const KelvMessageSink::Message &) { return QMessageBox::Ok; });
    int result = 1;
    if (command == QLatin1String("jpeg-texture") && args.size() == 1)
        result = jpegToTexture(args[0], clock);
    else if (command == QLatin1String("blur") && args.size() == 5)
        result = blur(args[0], args[1], args[2].toInt(), args[3].toInt(), args[4].toFloat());
    else if (command == QLatin1String("composite") && args.size() == 7)
        result = composite(args[0], args[1].toInt(), args[2].toInt(), args.mid(3));
    else if (command == QLatin1String("memory") && args.size() == 1)
        result = memory(args[0]);
    else
        result = fail("usage: see the head of bench/kelvcompare.cpp");
    // Only the commands with a document have a view; asking for it makes one.
    if (command != QLatin1String("jpeg-texture"))
        delete KelvCanvas::getInstance(0, 0, nullptr);
    return result;
}
