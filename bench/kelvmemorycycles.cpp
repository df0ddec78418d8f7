// Memory across open-edit-save-close cycles of a 6000 x 4000 photo in the main window,
// every step through the window's own actions as the menus and keys reach them: Open,
// Auto Contrast (from the colour plug-in), Rotate 90 Degrees CW, Open as a Layer (the
// photo again), Undo, Redo, Save As .png and .kvd, Close Current Document. After each
// close it prints the resident size, the heap in use and the allocator's booked bytes.
// It checks that a close gives the memory back to where it started: after every close
// the heap in use and the resident size are to stay within 64 MB of their figures before
// the first open, and the resident size is to move by at most 50 MB after the first
// three cycles (the exit code is 1 when one of them fails).
//
//   xvfb-run -a build/bench/kelvmemorycycles [cycles, 30 by default]

#include "KelvActionManager.h"
#include "KelvBenchPhotoJpeg.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLContext.h"
#include "KelvLayerManager.h"
#include "KelvMemory.h"
#include "KelvMessageSink.h"
#include "KelvUI.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kSettledAfter = 3;
constexpr double kAllowedSpreadMB = 50;
constexpr double kAllowedGrowthMB = 64;

QString g_photo;
QString g_target;

double residentMB()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1 << 20) : 0;
}

// Open and Open as a Layer get the photo, Save As the current target; every message is
// answered as a user going on would, a save question with Discard.
void answerEverything()
{
    KelvMessageSink *sink = KelvMessageSink::getInstance();
    sink->setMessageHandler([](const KelvMessageSink::Message &message) {
        return message.buttons.testFlag(QMessageBox::Discard) ? QMessageBox::Discard
               : message.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes
                                                             : QMessageBox::Ok;
    });
    sink->setQueryHandler([](const KelvMessageSink::Query &query) {
        KelvMessageSink::Answer answer;
        answer.accepted = true;
        answer.files << (query.kind == KelvMessageSink::SaveFile ? g_target : g_photo);
        return answer;
    });
    sink->setDialogHandler([](QDialog *) { return int(QDialog::Accepted); });
}

// The action as a menu entry or key triggers it; false when it is not there or disabled.
bool trigger(const char *name)
{
    QAction *action = KelvActionManager::getInstance()->getActionByName(QLatin1String(name));
    if (!action || !action->isEnabled()) {
        fprintf(stderr, "the action \"%s\" is not available\n", name);
        return false;
    }
    action->trigger();
    QCoreApplication::processEvents();
    return true;
}

// The heap's blocks in use, large ones included, in MB: what the process still holds
// apart from free memory the heap keeps.
double heapInUseMB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1 << 20);
}

bool saveAs(const QString &folder, const char *name)
{
    g_target = QDir(folder).filePath(QLatin1String(name));
    QFile::remove(g_target);
    return trigger("Save As") && QFileInfo(g_target).size() > 0;
}

bool cycle(const QString &folder)
{
    if (!trigger("Open"))
        return false;
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    if (!document || document->getFileName() != g_photo) {
        fprintf(stderr, "the photo did not open\n");
        return false;
    }
    for (const char *name : {"Auto Contrast", "Rotate 90 Degrees CW", "Open as a Layer", "Undo", "Redo"})
        if (!trigger(name))
            return false;
    if (document->getLayerManager()->getLayerCount() != 2) {
        fprintf(stderr, "the photo was not added as a layer\n");
        return false;
    }
    if (!saveAs(folder, "saved.png") || !saveAs(folder, "saved.kvd"))
        return false;
    return trigger("Close Current Document");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    const int cycles = argc > 1 ? qMax(kSettledAfter + 1, QByteArray(argv[1]).toInt()) : 30;
    if (!KelvGLContext::getInstance()->makeCurrent()) {
        fprintf(stderr, "No GL context: run under an X server (xvfb-run -a)\n");
        return 1;
    }
    // The window reads and writes ./settings, ./data and ./plugin: a scratch folder with
    // the colour plug-in.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    const QString plugin = QStringLiteral(KELV_COLORS_PLUGIN);
    QDir().mkpath(QStringLiteral("plugin/colors"));
    QFile::copy(plugin, QStringLiteral("plugin/colors/") + QFileInfo(plugin).fileName());
    g_photo = folder.filePath(QStringLiteral("photo.jpg"));
    if (!kelvWritePhotoJpeg(g_photo, kWidth, kHeight))
        return 1;
    answerEverything();
    KelvUI::getInstance();

    printf("%d open-edit-save-close cycles of a %d x %d photo\n", cycles, kWidth, kHeight);
    const double startResident = residentMB(), startHeap = heapInUseMB();
    printf("start:    %7.1f MB resident, %6.1f MB heap in use\n", startResident, startHeap);
    std::vector<double> settled;
    double highestResident = 0, highestHeap = 0;
    QElapsedTimer clock;
    for (int i = 1; i <= cycles; ++i) {
        clock.start();
        if (!cycle(folder.path()))
            return 1;
        const double resident = residentMB(), heap = heapInUseMB();
        printf("cycle %2d: %7.1f MB resident after the close, %6.1f MB heap in use, %6.1f MB booked, %5.1f s\n", i,
               resident, heap, double(KelvMemory::getInstance()->getUsed()) / (1 << 20), clock.elapsed() / 1000.0);
        fflush(stdout);
        highestResident = std::max(highestResident, resident);
        highestHeap = std::max(highestHeap, heap);
        if (i > kSettledAfter)
            settled.push_back(resident);
    }
    const auto [low, high] = std::minmax_element(settled.begin(), settled.end());
    const double spread = *high - *low;
    const double heapGrowth = highestHeap - startHeap, residentGrowth = highestResident - startResident;
    printf("after every close: at most %.1f MB more heap in use and %.1f MB more resident than at the start "
           "(allowed %.0f)\n",
           heapGrowth, residentGrowth, kAllowedGrowthMB);
    printf("after cycle %d: %.1f to %.1f MB resident, a spread of %.1f MB (allowed %.0f)\n", kSettledAfter, *low,
           *high, spread, kAllowedSpreadMB);
    const bool gaveBack = heapGrowth <= kAllowedGrowthMB && residentGrowth <= kAllowedGrowthMB;
    return gaveBack && spread <= kAllowedSpreadMB ? 0 : 1;
}
