// Not a test: the saver that tst_kelvsave kills at random moments. It saves two pictures
// over one .jpg file in turns, through the Save command's own routine (the JPEG options
// confirmed with their OK button, the save worker, the Exif data), until it is killed.
//
//   kelv_jpeg_save_turns <folder>
//
// First it writes <folder>/first.jpg and <folder>/second.jpg, each the whole file one
// turn leaves, and prints "ready"; then it turns <folder>/target.jpg from one to the other.
#include "KelvContext.h"
#include "KelvDialog.h"
#include "KelvInsideToolSave.h"
#include "KelvMessageSink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// Noise compresses badly: a large file, whose writing takes a while.
QImage noisePicture(quint32 seed)
{
    QImage picture(1600, 1200, QImage::Format_ARGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    return picture;
}

bool saveOver(KelvInsideToolSave &save, KelvContext &document, const QImage &picture, const QString &fileName)
{
    QImage composite = picture.copy();
    return save.saveToFile(&document, &composite, fileName);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // The JPEG options read the settings below the current folder.
    QDir::setCurrent(folder.path());
    KelvMessageSink::getInstance()->setDialogHandler([](QDialog *dialog) {
        if (qobject_cast<KelvDialog *>(dialog))
            if (auto *ok = dialog->findChild<QAbstractButton *>(QStringLiteral("okBtn")))
                ok->click();
        return dialog->result();
    });
    KelvContext document;
    KelvInsideToolSave save(nullptr, false);
    const QImage pictures[2] = {noisePicture(1), noisePicture(2)};
    if (!saveOver(save, document, pictures[0], folder.filePath(QStringLiteral("first.jpg")))
        || !saveOver(save, document, pictures[1], folder.filePath(QStringLiteral("second.jpg"))))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    const QString target = folder.filePath(QStringLiteral("target.jpg"));
    for (int turn = 0;; turn = 1 - turn) {
        if (!saveOver(save, document, pictures[turn], target))
            return 1;
    }
}
