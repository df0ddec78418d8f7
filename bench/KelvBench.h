#ifndef KELVBENCH_H
#define KELVBENCH_H

// What the GL benchmarks share: their main() and a current document on the canvas view.
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLContext.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "KelvToolBase.h"
#include "KelvToolPlugin.h"

#include <QApplication>
#include <QLibrary>
#include <QtGui/qopengl.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>

// Runs the benchmarks in an application sharing its GL contexts, with the process's GL
// context current and every message answered OK (a modal box would wait for a click).
// `atEnd` runs after them, while the application is still there.
inline int kelvBenchMain(int argc, char **argv, const std::function<void()> &atEnd = {})
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    if (!KelvGLContext::getInstance()->makeCurrent()) {
        fprintf(stderr, "No GL context: run under an X server (xvfb-run -a)\n");
        return 1;
    }
    KelvMessageSink::getInstance()->setMessageHandler([](const KelvMessageSink::Message &) { return QMessageBox::Ok; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (atEnd)
        atEnd();
    return 0;
}

// A picture of width x height with `bytesPerPixel` bytes a pixel: varied, opaque words.
inline KelvPictureHost *kelvBenchPicture(int width, int height, int bytesPerPixel = 4)
{
    auto *host = new KelvPictureHost(unsigned(width), unsigned(height), unsigned(bytesPerPixel));
    auto *words = reinterpret_cast<unsigned *>(host->getData());
    for (qint64 i = 0; i < host->byteSize() / 4; ++i)
        words[i] = unsigned(i * 2654435761u) | 0xFF000000u;
    return host;
}

// A new current document of width x height on the canvas view, without layers.
inline std::unique_ptr<KelvContext> kelvBenchDocument(int width, int height)
{
    auto context = std::make_unique<KelvContext>();
    KelvContextManager *contexts = KelvContextManager::getInstance();
    contexts->addContext(context.get());
    contexts->setCurrentContext(contexts->indexOfContext(context.get()));
    KelvCanvas *canvas = KelvCanvas::getInstance(16, 16, nullptr);
    context->setCanvas(canvas);
    canvas->reSizeCanvas(width, height, false);
    return context;
}

// The same with a selection and one layer of kelvBenchPicture, centred in a 1200 x 800
// window; the layer is the active one.
inline std::unique_ptr<KelvContext> kelvBenchDocumentWithLayer(int width, int height, int bytesPerPixel = 4)
{
    std::unique_ptr<KelvContext> context = kelvBenchDocument(width, height);
    context->setSelection(new KelvSelection(nullptr, width, height));
    KelvCanvas *canvas = context->getCanvas();
    canvas->setWindowSize(QRect(0, 0, 1200, 800));
    auto *layer = new KelvLayer(QStringLiteral("bench"));
    layer->setKelvPictureHost(kelvBenchPicture(width, height, bytesPerPixel));
    context->getLayerManager()->addLayer(layer, false);
    canvas->moveToCenter(true);
    return context;
}

// A new filter tool `name` of the tool plug-in at `path` (loaded once, kept loaded), or
// null; the caller owns it.
inline KelvToolBase *kelvBenchFilter(const QString &path, const QString &name)
{
    QLibrary library(path);
    auto instance = reinterpret_cast<KelvGetInstanceFunction>(library.resolve("getInstance"));
    return instance ? qobject_cast<KelvToolBase *>(instance(nullptr, name)) : nullptr;
}

// Applies the filter with the parameter bytes over the whole active layer of the current
// document on each iteration, as OK does (undo step included), waiting for the GPU.
inline void kelvBenchApplyEntire(benchmark::State &state, KelvToolBase *tool, const QByteArray &bytes)
{
    tool->readParamBytes(bytes);
    for (auto _ : state) {
        tool->applyEntire(false);
        glFinish();
    }
}

// Applies `tool` with the parameter bytes over the whole layer of a new width x height
// document of range(0) bytes a pixel, as kelvBenchApplyEntire does, and counts its pixels;
// skipped with `failure` when there is no tool (its plug-in did not load).
inline void kelvBenchApplyToLayer(benchmark::State &state, KelvToolBase *tool, const char *failure,
                                  const QByteArray &bytes, int width, int height)
{
    if (!tool) {
        state.SkipWithError(failure);
        return;
    }
    std::unique_ptr<KelvContext> context = kelvBenchDocumentWithLayer(width, height, int(state.range(0)));
    kelvBenchApplyEntire(state, tool, bytes);
    state.SetItemsProcessed(state.iterations() * qint64(width) * height);
}

#endif // KELVBENCH_H
