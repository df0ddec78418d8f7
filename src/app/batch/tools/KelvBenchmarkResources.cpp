// Writes the benchmark's and the demo's resources from the tools as the plug-ins load
// them: the step lists with each tool's default parameter bytes, the test picture and
// the theme's warm-up picture.
//
//   KelvBenchmarkResources <plug-in folder> <output folder> [--list]

#include "KelvBatchActionFilter.h"
#include "KelvToolBase.h"
#include "KelvToolManager.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr qint32 kBenchmarkFileVersion = 20101116;
constexpr qint32 kDemoFileVersion = 20111231;
constexpr int kPictureSide = 4096;
const char *const kFloodGuid = "8C90753A-1851-4829-991C-08DE29F38D57";

// The plug-ins whose filters the benchmark runs, in the order of the step list.
const char *const kBenchmarkPlugins[] = {"colors", "blurs", "sharpens", "distorts"};

// Filters left out: the presets of the digital colour filter (the plain one runs), those
// that wait for a point on the picture or take minutes on a large picture where the
// others take a second, and some near twins of those that run.
const char *const kLeftOut[] = {
    "Auto White Balance", "White Balance", "HDR/HALO", "HDR/BLOW", "New Highlight/Shadow", "Highlight/Shadow",
    "Ruddy Skin Effect", "Monochrome", "Defog Filter", "Fill Color",
    "Stained Glass", "Classical Picture Frame", "Textured Picture Frame", "SurfaceBlur", "KNN Denoisng",
    "NLM Denoisng", "Median",
    "Background Blur lens", "TS lens", "Advanced Defog", "Isolated Point Noise Reduction", "Soften Skin", "Movie",
    "Shear", "RectangularToPolar", "PolarToRectangular",
};
const QString kColorFilterPresets = QStringLiteral("Digital Color Filter:");

// The filters run eight times instead of four.
const char *const kTwice[] = {"Bright Contrast", "Curves", "Gaussian Blur", "Sharpen", "HSL", "Twirl"};

bool benchmarkToolNamed(const char *const *begin, const char *const *end, const QString &name)
{
    return std::any_of(begin, end, [&name](const char *entry) { return name == QLatin1String(entry); });
}

QList<KelvToolBase *> benchmarkTools(KelvToolManager *manager)
{
    QList<KelvToolBase *> tools;
    for (const char *plugin : kBenchmarkPlugins) {
        QList<KelvToolBase *> ofPlugin;
        for (const QString &type : manager->getToolTypes()) {
            for (IKelvTool *tool : manager->getTools(type)) {
                auto *filter = dynamic_cast<KelvToolBase *>(tool);
                if (filter && QDir(filter->getPath()).dirName() == QLatin1String(plugin) && !ofPlugin.contains(filter))
                    ofPlugin << filter;
            }
        }
        std::sort(ofPlugin.begin(), ofPlugin.end(),
                  [](KelvToolBase *a, KelvToolBase *b) { return a->getGUID() < b->getGUID(); });
        tools << ofPlugin;
    }
    return tools;
}

void writeStep(QDataStream &stream, KelvToolBase *tool)
{
    KelvBatchActionFilter step;
    step.setName(tool->getName());
    step.setGuid(tool->getGUID());
    step.setParamByteArray(new QByteArray(tool->paramBytes()));
    stream << qint32(KelvBatchAction::Filter) << &step;
}

bool writeList(const QString &path, qint32 version, const QList<KelvToolBase *> &steps)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_4_7);
    stream << version << qint32(steps.size());
    for (KelvToolBase *tool : steps)
        writeStep(stream, tool);
    return stream.status() == QDataStream::Ok;
}

// A landscape of soft gradients, discs and ripples with a little grain: detail for the
// filters to work on that still compresses to a modest file.
QImage benchmarkPicture()
{
    QImage image(kPictureSide, kPictureSide, QImage::Format_RGB32);
    for (int y = 0; y < kPictureSide; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double v = double(y) / kPictureSide;
        for (int x = 0; x < kPictureSide; ++x) {
            const double u = double(x) / kPictureSide;
            const double ripple = std::sin(u * 40 + std::sin(v * 13) * 3) * std::cos(v * 31 + u * 7);
            line[x] = qRgb(int(40 + 150 * v + 30 * ripple), int(70 + 120 * u * (1 - v) + 25 * ripple),
                           int(200 - 140 * v + 20 * std::sin(u * 9)));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(20101116);
    for (int i = 0; i < 140; ++i) {
        const QColor colour(random.bounded(256), random.bounded(256), random.bounded(256), 40 + random.bounded(160));
        const int radius = 20 + random.bounded(380);
        painter.setPen(QPen(colour.darker(150), 1 + random.bounded(12)));
        painter.setBrush(colour);
        painter.drawEllipse(QPoint(random.bounded(kPictureSide), random.bounded(kPictureSide)), radius, radius);
    }
    painter.end();
    for (int i = 0; i < kPictureSide * kPictureSide / 64; ++i) {
        const int x = random.bounded(kPictureSide), y = random.bounded(kPictureSide);
        const int d = random.bounded(-24, 25);
        const QRgb p = image.pixel(x, y);
        image.setPixel(x, y, qRgb(std::clamp(qRed(p) + d, 0, 255), std::clamp(qGreen(p) + d, 0, 255),
                                  std::clamp(qBlue(p) + d, 0, 255)));
    }
    return image;
}

// The small downward arrow of the theme's tool buttons.
QImage indicatorPicture()
{
    QImage image(7, 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 4; ++y) {
        for (int x = y; x < 7 - y; ++x)
            image.setPixel(x, y, qRgba(80, 80, 80, 255));
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: KelvBenchmarkResources <plug-in folder> <output folder> [--list]\n");
        return 2;
    }
    KelvToolManager manager;
    manager.setToolsPath(arguments.at(1));
    manager.loadTools();
    const QList<KelvToolBase *> tools = benchmarkTools(&manager);
    if (arguments.contains(QStringLiteral("--list"))) {
        QTextStream out(stdout);
        for (KelvToolBase *tool : tools)
            out << QDir(tool->getPath()).dirName() << '\t' << tool->getGUID() << '\t' << tool->getName() << '\t'
                << tool->paramBytes().size() << '\n';
        return 0;
    }

    QList<KelvToolBase *> chosen;
    for (KelvToolBase *tool : tools) {
        if (!benchmarkToolNamed(std::begin(kLeftOut), std::end(kLeftOut), tool->getName())
            && !tool->getName().startsWith(kColorFilterPresets))
            chosen << tool;
    }
    if (chosen.size() != 50) {
        std::fprintf(stderr, "%d filters instead of 50\n", int(chosen.size()));
        return 1;
    }
    // Four rounds over every filter, then four more over the six favourites.
    QList<KelvToolBase *> steps;
    for (int round = 0; round < 8; ++round) {
        for (KelvToolBase *tool : chosen) {
            if (round < 4 || benchmarkToolNamed(std::begin(kTwice), std::end(kTwice), tool->getName()))
                steps << tool;
        }
    }
    if (steps.size() != 224) {
        std::fprintf(stderr, "%d steps instead of 224\n", int(steps.size()));
        return 1;
    }
    auto *flood = dynamic_cast<KelvToolBase *>(manager.getTool(QString::fromLatin1(kFloodGuid)));
    const QDir out(arguments.at(2));
    const bool written = flood && writeList(out.filePath(QStringLiteral("benchmarkLite.kba")), kBenchmarkFileVersion, steps)
                         && writeList(out.filePath(QStringLiteral("demoAction.kba")), kDemoFileVersion, {flood})
                         && benchmarkPicture().save(out.filePath(QStringLiteral("benchmark.jpg")), "JPEG", 88)
                         && indicatorPicture().save(out.filePath(QStringLiteral("toolbutton_indicator.png")), "PNG");
    return written ? 0 : 1;
}
